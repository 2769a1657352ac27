// Storage that one run leaves behind for the next one on the same thread, so
// that a batch of files touches fresh memory only for a file larger than all
// the files before it.
#pragma once

#include <cstddef>

namespace trellin {

/// Containers holding more than this are let go: keeping them would hold on
/// to the memory of one huge file long after its run.
constexpr std::size_t MaxSpareBytes = std::size_t{64} << 20;

/// The spare storage of one use (Tag) of one container type on this thread.
template <typename Tag, typename Container> Container& SpareStorage() {
  thread_local Container Spare;
  return Spare;
}

/// Gives the empty C the storage kept for its use, when that is larger.
template <typename Tag, typename Container> void TakeSpare(Container& C) {
  Container& Spare = SpareStorage<Tag, Container>();
  if (Spare.capacity() > C.capacity())
    C.swap(Spare);
  C.clear();
}

/// Keeps the storage of C, emptied, for the next TakeSpare of its use, when
/// it is larger than what is kept and not too large to keep.
template <typename Tag, typename Container> void KeepSpare(Container& C) {
  Container& Spare = SpareStorage<Tag, Container>();
  if (C.capacity() <= Spare.capacity() ||
      C.capacity() * sizeof(typename Container::value_type) > MaxSpareBytes)
    return;
  C.clear();
  C.swap(Spare);
}

/// The use of a source text's buffer, from reading the file to the end of
/// the run's reader.
struct tSourceTextSpare;

} // namespace trellin
