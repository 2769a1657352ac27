// Heap settings of the command-line process: few, large steps of growth, on
// huge pages where the kernel has them.
#include "cli/process_heap.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "app/file_steps.h"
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

std::uintptr_t HexAt(std::string_view& Text) {
  std::uintptr_t Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value, 16);
  Text.remove_prefix(Error == std::errc() ? static_cast<std::size_t>(End - Text.data())
                                          : Text.size());
  return Value;
}

struct tMapping {
  std::uintptr_t Start = 0;
  std::uintptr_t End = 0;
};

/// The mapping of the process's memory that holds A, when it is one of
/// plain anonymous memory ("START-END PERMS OFFSET DEV INODE" and no name):
/// only the kernel's own list tells where a mapping that the allocator made
/// begins and ends.
tMapping AnonymousMappingOf(std::uintptr_t A) {
  std::string Maps;
  try {
    Maps = ReadFileText("/proc/self/maps");
  } catch (const std::exception&) {
    return {};
  }
  for (std::string_view Rest = Maps; !Rest.empty();) {
    const std::size_t Eol = std::min(Rest.find('\n'), Rest.size());
    std::string_view Line = Rest.substr(0, Eol);
    Rest.remove_prefix(std::min(Eol + 1, Rest.size()));
    tMapping M;
    M.Start = HexAt(Line);
    if (!Line.starts_with('-'))
      continue;
    Line.remove_prefix(1);
    M.End = HexAt(Line);
    if (A < M.Start || A >= M.End)
      continue;
    // The four fields after the range; a name would follow them.
    for (int Field = 0; Field < 4; ++Field) {
      Line.remove_prefix(std::min(Line.find_first_not_of(' '), Line.size()));
      Line.remove_prefix(std::min(Line.find(' '), Line.size()));
    }
    const bool Named = Line.find_first_not_of(' ') != std::string_view::npos;
    return Named ? tMapping{} : M;
  }
  return {};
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

void PrepareThreadHeap() {
#if defined(TRELLIN_OWN_HEAP_STEPS)
  // A thread's allocations come from an arena of its own, one mapping that
  // the process's heap step lets the allocator reserve whole; its first
  // allocation has made it. The arena's records have touched its first
  // huge page already: the room below the next one is taken for the rest
  // of the thread, never to be freed and never touched, as on the main
  // heap.
  void* volatile Probe = std::malloc(1);
  const std::uintptr_t Room = Address(Probe);
  const tMapping Arena = AnonymousMappingOf(Room);
  const std::uintptr_t First = HugePageAbove(Room + BlockHeader);
  if (Arena.End > First) {
    ::madvise(reinterpret_cast<void*>(Arena.Start), Arena.End - Arena.Start, MADV_HUGEPAGE);
    [[maybe_unused]] void* volatile Below = std::malloc(First - Room - BlockHeader);
  }
  std::free(Probe);
#endif
}

} // namespace trellin
