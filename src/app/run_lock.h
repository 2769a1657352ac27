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
///
/// What the lock learnt on the way is kept for the run: the source's stat,
/// its open descriptor, and whether an older backup opened for reading.
class tRunLock {
public:
  /// Waits for the lock on the file Name (through a symbolic link, on the
  /// file it points to) and its backup name. Raises EEXIST when both names
  /// are one file, since erasing the older backup would erase the source.
  explicit tRunLock(std::string Name);
  ~tRunLock();
  tRunLock(const tRunLock&) = delete;
  tRunLock& operator=(const tRunLock&) = delete;

  /// The source's name, its symbolic link resolved.
  const std::string& SourceName() const { return Source; }
  /// The backup name of SourceName.
  const std::string& BackupName() const { return Backup; }
  /// The source file as it was when the lock was taken.
  const tFileId& SourceId() const { return Src.Id; }
  /// The source opened for reading at offset 0, or -1 when it did not open.
  int SourceFd() const { return Src.Fd; }
  /// Whether a file under the backup name opened for reading.
  bool BackupOpened() const { return Bak.Fd >= 0; }

private:
  struct tHeld {
    int Fd = -1;
    tFileId Id;
  };
  static tHeld Open(const std::string& Name, int Flags);
  static void Lock(const tHeld& Held);
  bool TakeBoth();
  void Release();

  std::string Source;
  std::string Backup;
  tHeld Bak;
  tHeld Src;
};

} // namespace trellin
