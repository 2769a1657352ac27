// Removes a run's temporary files when the process is interrupted, so that
// Ctrl-C or a kill leaves no half-written result beside the source.
#pragma once

#include <string>

namespace trellin {

/// How many runs at once the cleanup can guard: each arms two names, its
/// result and its lock. A batch runs no more at once.
inline constexpr unsigned MaxGuardedRuns = 512;

/// While it lives, the file Path is removed should SIGINT, SIGTERM or SIGHUP
/// end the process; the signal then ends it as it would have. A signal that
/// the program handles or ignores itself is left as it is. SIGKILL cannot be
/// caught: what a killed run leaves is the run's own order's concern.
class tRemovedOnInterrupt {
public:
  explicit tRemovedOnInterrupt(const std::string& Path);
  ~tRemovedOnInterrupt();
  tRemovedOnInterrupt(const tRemovedOnInterrupt&) = delete;
  tRemovedOnInterrupt& operator=(const tRemovedOnInterrupt&) = delete;

private:
  int Slot; ///< -1 when the path could not be armed
};

} // namespace trellin
