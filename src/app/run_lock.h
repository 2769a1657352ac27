// Keeps two runs on files that share a backup name, in any processes, from
// interleaving.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/interrupt_cleanup.h"
#include "app/result_file.h"

namespace trellin {

/// How a run waits for the lock.
struct tLockWait {
  std::chrono::milliseconds Timeout{30000};
  /// Told "waiting for another run on FILE" once a wait has lasted a second.
  std::function<void(const std::string& Msg)> Notice;
  /// FILE of the notice and of the error at the end of the wait.
  std::string Shown;
};

/// The lock is a second name of the run's result file beside the backup,
/// ".NAME.BAK.trellin-lock", made with link, which never replaces: only one
/// run at a time can hold the name. Sources that share a backup name
/// (UNIT1.PAS, UNIT1.DPR) share the lock, whether or not a backup exists.
///
/// Why not flock on the source or the backup: every user who may read a
/// file may flock it, and a run would wait on a plain reader. The result
/// file has mode 0600 while it is the lock, and opens for its owner only.
/// Why not a lock file of its own: each run would create and delete a file,
/// and the file system's search for free inodes slows down with every
/// inode deleted recently; the result needs its inode anyway, and giving up
/// the second name deletes none.
///
/// A name left by a killed run is recognised by the result file's flock,
/// which the system dropped with the process: it is removed, and the lock
/// taken afresh. One of another user's that does not open counts as held.
/// On a file system without hard links runs are not serialised.
class tRunLock {
public:
  /// Waits for the lock of the backup name BackupName, with Result as the
  /// holder. Raises EInOutError when the wait gives up.
  tRunLock(const std::string& BackupName, const tResultFile& Result, const tLockWait& Wait);
  /// Removes the lock's name; Result must still exist.
  ~tRunLock();
  tRunLock(const tRunLock&) = delete;
  tRunLock& operator=(const tRunLock&) = delete;

private:
  enum class tTry { Taken, Held, Again };
  tTry TryTake();
  tTry RemoveIfStale();

  std::string LockName;
  const tResultFile& Holder;
  bool Named = false; ///< the lock's name exists and is ours
  std::optional<tRemovedOnInterrupt> Cleanup;
};

} // namespace trellin
