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
/// text. Until Commit the file is removed when the object ends, and when an
/// interrupt ends the process.
class tResultFile {
public:
  /// Creates ".NAME.trellin-XXXXXX" beside SourceName with the mode of
  /// Source and, where the process may, its owner and group.
  tResultFile(const std::string& SourceName, const struct stat& Source);
  ~tResultFile();
  tResultFile(const tResultFile&) = delete;
  tResultFile& operator=(const tResultFile&) = delete;

  const std::string& Name() const { return FileName; }
  /// The open descriptor, which the caller closes from now on.
  int TakeFd();
  /// Whether Name still holds the file created here.
  bool StillOurs() const;
  /// The file has taken its final name: there is nothing to remove.
  void Commit() { Committed = true; }

private:
  void Prepare(const struct stat& Source);

  std::string FileName;
  int Fd = -1;
  dev_t Dev = 0;
  ino_t Ino = 0;
  bool Committed = false;
  std::optional<tRemovedOnInterrupt> Cleanup;
};

} // namespace trellin
