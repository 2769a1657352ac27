// Huge-page advice for the large arrays of a run.
#include "base/huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace trellin {

namespace {

// Trims a range to the whole 2 MB pages inside it and hands those to madvise, whose result is
// ignored.
constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
constexpr std::size_t WorthAdvising = std::size_t{4} << 20;

} // namespace

void AdviseHugePages(const void* Data, std::size_t Bytes) {
#ifdef MADV_HUGEPAGE
  if (Bytes < WorthAdvising)
    return;
  // The start rounds up, the end down: 5 MB from address 1 MB gives 2 to 6 MB.
  const auto From = (reinterpret_cast<std::uintptr_t>(Data) + HugePage - 1) & ~(HugePage - 1);
  const auto To = (reinterpret_cast<std::uintptr_t>(Data) + Bytes) & ~(HugePage - 1);
  if (To > From)
    ::madvise(reinterpret_cast<void*>(From), To - From, MADV_HUGEPAGE);
#else
  (void)Data;
  (void)Bytes;
#endif
}

} // namespace trellin
