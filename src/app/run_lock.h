// Keeps two runs on the same file, in any processes, from interleaving.
#pragma once

#include <string>

#include "app/file_steps.h"

namespace trellin {

/// Why not a lock file, or a lock on the directory: a lock file is left
/// behind when a run is killed, and a directory lock would serialise runs on
/// unrelated files of one directory. The lock is taken instead on the files
/// themselves, with flock, which the system drops when the process ends:
///
/// - the backup name's file (if any) first, then the source's; a run on the
///   same file holds both, since its source turns into the file under the
///   backup name, and while that run writes the result the backup name
///   refers to its locked source;
/// - after both are held, the two names are looked up again; a name that
///   another run renamed meanwhile refers to another file (or none), and
///   everything is released and taken afresh.
///
/// A second run on the same file therefore waits until the first has ended,
/// and sources that share a backup name (UNIT1.PAS, UNIT1.DPR) take turns.
/// A file that cannot be opened for reading is not locked; its run fails at
/// the steps that need it anyway.
class tRunLock {
public:
  /// Waits for the lock. Raises EEXIST when both names are one file, since
  /// erasing the older backup would erase the source.
  tRunLock(const std::string& Source, const std::string& Backup);
  ~tRunLock();
  tRunLock(const tRunLock&) = delete;
  tRunLock& operator=(const tRunLock&) = delete;

  /// The source file as it was when the lock was taken.
  const tFileId& SourceId() const { return Src.Id; }

private:
  struct tHeld {
    int Fd = -1;
    tFileId Id;
  };
  static tHeld Take(const std::string& Name);
  void Release();

  tHeld Bak;
  tHeld Src;
};

} // namespace trellin
