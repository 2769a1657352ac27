// Storage that one run leaves behind for the next one on the same thread, so
// that a batch of files touches fresh memory only for a file larger than all
// the files before it.
#pragma once

#include <cstddef>

namespace trellin {

/// A text released while its run goes on is let go when it holds more than
/// this, so that it does not add to the peak of the stages after the scan.
/// What a run leaves once it is over is kept whatever its size: the run's
/// peak held it already, and the next large file reuses its pages instead
/// of having the kernel fault in and clear fresh ones.
constexpr std::size_t MaxSpareTextBytes = std::size_t{64} << 20;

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
/// it is larger than what is kept; called at the end of a run.
template <typename Tag, typename Container> void KeepSpare(Container& C) {
  Container& Spare = SpareStorage<Tag, Container>();
  if (C.capacity() <= Spare.capacity())
    return;
  C.clear();
  C.swap(Spare);
}

/// The use of a source text's buffer, from reading the file to the end of
/// the run's reader.
struct tSourceTextSpare;

} // namespace trellin
