// Keeps two runs on files that share a backup name, in any processes, from
// interleaving.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/interrupt_cleanup.h"

namespace trellin {

/// How a run waits for the lock.
struct tLockWait {
  std::chrono::milliseconds Timeout{30000};
  /// Told "waiting for another run on FILE" once a wait has lasted a second.
  std::function<void(const std::string& Msg)> Notice;
  /// FILE of the notice and of the error at the end of the wait.
  std::string Shown;
};

/// The lock is a hidden file beside the backup, ".NAME.BAK.trellin-lock",
/// created with mode 0600 and held with flock. Why not the source or the
/// backup themselves: every user who may read a file may flock it, and a
/// run would wait on a plain reader; a file of mode 0600 opens only for its
/// owner (and root), who can run on the file anyway. Sources that share a
/// backup name (UNIT1.PAS, UNIT1.DPR) share the lock, whether or not a
/// backup exists yet.
///
/// The holder removes the file before it lets go; a run that took the lock
/// looks the name up again, and one that holds a file no longer under the
/// name starts over. A lock file left by a killed run is free to take, as
/// the system dropped its flock; one of another user's shows as held.
class tRunLock {
public:
  /// Waits for the lock of the backup name BackupName. Raises EInOutError
  /// when the lock file cannot be made, or the wait gives up.
  tRunLock(const std::string& BackupName, const tLockWait& Wait);
  ~tRunLock();
  tRunLock(const tRunLock&) = delete;
  tRunLock& operator=(const tRunLock&) = delete;

private:
  enum class tTry { Taken, Held, Again };
  tTry TryTake();

  std::string LockName;
  int Fd = -1;
  std::optional<tRemovedOnInterrupt> Cleanup;
};

} // namespace trellin
