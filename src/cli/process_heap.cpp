// Heap settings of the command-line process: few, large steps of growth, on
// huge pages where the kernel has them.
#include "cli/process_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

// The sanitizers bring an allocator of their own.
#if defined(__GLIBC__) && defined(M_TOP_PAD) && defined(MADV_HUGEPAGE) &&                          \
    !defined(__SANITIZE_ADDRESS__)
#define TRELLIN_OWN_HEAP_STEPS 1
#endif

namespace trellin {

namespace {

#if defined(TRELLIN_OWN_HEAP_STEPS)
constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
/// How far the heap grows at a time: room for the run of a source of several
/// megabytes. Only what is touched becomes resident.
constexpr int HeapStep = 256 << 20;
/// What the allocator's records around a block may take.
constexpr std::uintptr_t BlockHeader = 256;

std::uintptr_t Address(const void* P) {
  return reinterpret_cast<std::uintptr_t>(P);
}

std::uintptr_t HugePageAbove(std::uintptr_t A) {
  return (A + HugePage - 1) & ~(HugePage - 1);
}
#endif

} // namespace

void PrepareProcessHeap() {
#if defined(TRELLIN_OWN_HEAP_STEPS)
  ::mallopt(M_TOP_PAD, HeapStep);
  // Where the heap's free room begins, and one allocation just larger than
  // that room: the heap takes its first step now, and the advice covers the
  // step before anything but the allocator's records has touched it. A huge
  // page that a byte of the allocation reaches is left out.
  void* volatile Probe = std::malloc(1);
  const std::uintptr_t Room = Address(Probe);
  const std::uintptr_t Size = Address(::sbrk(0)) - Room + BlockHeader;
  void* volatile Step = std::malloc(Size);
  const std::uintptr_t Start = Address(Step);
  std::free(Step);
  const std::uintptr_t First = HugePageAbove(Start + Size + BlockHeader);
  const std::uintptr_t Last = Address(::sbrk(0)) & ~(HugePage - 1);
  // A heap that could not grow in place leaves the allocation elsewhere.
  if (Probe != nullptr && Start >= Room && Last > First) {
    ::madvise(reinterpret_cast<void*>(First), Last - First, MADV_HUGEPAGE);
    // The room below the first huge page is taken for the rest of the
    // process, never to be freed, so that a small run's memory lies on huge
    // pages too. Never touched, it takes no memory.
    [[maybe_unused]] void* volatile Below = std::malloc(First - Start - BlockHeader);
  }
  std::free(Probe);
#endif
}

} // namespace trellin
