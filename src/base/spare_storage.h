// Storage that one run leaves behind for the next run of the same owner, so
// that a batch of files touches fresh memory only for a file larger than all
// the files before it. Whoever runs a batch owns the spares and hands them
// down; a stage given none simply takes fresh storage.
#pragma once

#include <cstddef>

namespace trellin {

/// A text released while its run goes on is let go when it holds more than
/// this, so that it does not add to the peak of the stages after the scan.
/// What a run leaves once it is over is kept whatever its size: the run's
/// peak held it already, and the next large file reuses its pages instead
/// of having the kernel fault in and clear fresh ones.
constexpr std::size_t MaxSpareTextBytes = std::size_t{64} << 20;

/// The spare storage of one container of one use.
template <typename Container> class tSpare {
public:
  /// Gives the empty C the storage kept, when that is larger.
  void Take(Container& C) {
    if (Kept.capacity() > C.capacity())
      C.swap(Kept);
    C.clear();
  }
  /// Keeps the storage of C, emptied, for the next Take, when it is larger
  /// than what is kept; called at the end of a run.
  void Keep(Container& C) {
    if (C.capacity() <= Kept.capacity())
      return;
    C.clear();
    C.swap(Kept);
  }

  /// Gives C the storage kept, contents and all: for a container whose
  /// every element its user leaves as it found it.
  void TakeWhole(Container& C) { C.swap(Kept); }
  /// Keeps the storage of C, contents and all, for the next TakeWhole,
  /// when it holds more elements than what is kept.
  void KeepWhole(Container& C) {
    if (C.size() > Kept.size())
      C.swap(Kept);
  }

private:
  Container Kept;
};

} // namespace trellin
