// The progress display of a batch: one line on a terminal, overprinted as the
// files go by ("[3/10] src/x.pas Writing(45)").
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>

namespace trellin {

/// Safe to call from several threads. A disabled line prints nothing, so the
/// callers need not ask.
class tProgressLine {
public:
  tProgressLine(std::FILE* Terminal, bool Enabled, std::size_t Total);
  ~tProgressLine(); ///< erases the line

  bool Enabled() const { return Out != nullptr; }
  /// A file's own progress text, such as "Reading(45)".
  void Update(const std::string& Path, const std::string& Stage);
  /// One more file finished.
  void FileDone();
  /// Erases the line so that a message can be printed; the next update
  /// draws it again.
  void Clear();

private:
  void DrawLocked(bool Force);
  void ClearLocked();

  std::FILE* Out;
  std::size_t Total;
  std::size_t Done = 0;
  std::string Path;
  std::string Stage;
  bool Shown = false;
  std::chrono::steady_clock::time_point LastDraw;
  /// When a stage text is next worth the lock, in clock ticks; 0 while the
  /// line is not shown.
  std::atomic<std::chrono::steady_clock::rep> NextDraw{0};
  std::mutex Mutex;
};

} // namespace trellin
