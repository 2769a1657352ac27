// The result of a run, written beside its source under a hidden name that
// no one can predict, until it takes the source's name.
#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

#include "app/interrupt_cleanup.h"

namespace trellin {

/// Created exclusively (a name that exists, a symbolic link included, is
/// never opened), so that nothing put under a name beforehand receives the
/// text. The file has mode 0600 and is held with flock until the object
/// ends: it serves as the run's lock too (see tRunLock). Until Commit the
/// file is removed when the object ends, and when an interrupt ends the
/// process.
class tResultFile {
public:
  /// Creates ".NAME.trellin-XXXXXX" beside SourceName.
  explicit tResultFile(const std::string& SourceName);
  ~tResultFile();
  tResultFile(const tResultFile&) = delete;
  tResultFile& operator=(const tResultFile&) = delete;

  const std::string& Name() const { return FileName; }
  /// The descriptor to write the result to, which the caller closes; the
  /// lock stays held through a descriptor of its own.
  int TakeFd();
  /// A descriptor of the file that stays open until the object ends, to
  /// read the result back with pread once it is written.
  int ReadFd() const { return LockFd; }
  /// Gives the file the mode of Source and, where the process may, its
  /// owner and group: the last thing before it takes the source's name.
  void TakeAttributes(const struct stat& Source);
  /// Whether the file system name Name holds this file.
  bool IsUnder(const std::string& Name) const;
  /// The file has taken its final name: there is nothing to remove.
  void Commit() { Committed = true; }

private:
  void Prepare();

  std::string FileName;
  int Fd = -1;
  int LockFd = -1;
  dev_t Dev = 0;
  ino_t Ino = 0;
  uid_t Owner = 0;
  gid_t Group = 0;
  bool Committed = false;
  std::optional<tRemovedOnInterrupt> Cleanup;
};

} // namespace trellin
