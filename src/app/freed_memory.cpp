// Keeping freed memory in the process between runs.
#include "app/freed_memory.h"

#include <climits>
#include <malloc.h>

namespace trellin {

namespace {

/// Allocations up to this size come from the heap, where a freed one is kept
/// for the next; the allocator's own upper bound for that choice. Larger
/// ones are mapped apart and go back when freed, as the spare storage of the
/// runs covers the large containers that matter.
constexpr int HeapUpTo = 32 << 20;

bool SetKeeping() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  // Fixing either value also stops the allocator from adjusting them as it
  // goes: the heap keeps what it has and never shrinks.
  ::mallopt(M_MMAP_THRESHOLD, HeapUpTo);
  ::mallopt(M_TRIM_THRESHOLD, INT_MAX);
#endif
  return true;
}

} // namespace

void KeepFreedMemory() {
  [[maybe_unused]] static const bool Done = SetKeeping();
}

} // namespace trellin
