// Creating, guarding and removing the result file of a run.
#include "app/result_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "app/file_steps.h"
#include "app/io_error.h"

namespace trellin {

namespace {

/// Gives the new file the source's owner and group as far as the process
/// may: root any, an ordinary user a group of its own. The owner goes first:
/// a change of owner may clear bits of the mode.
void CopyOwnerAndMode(int Fd, const struct stat& Source) {
  if (::fchown(Fd, Source.st_uid, Source.st_gid) != 0) {
    (void)::fchown(Fd, static_cast<uid_t>(-1), Source.st_gid);
  }
  if (::fchmod(Fd, Source.st_mode & 0777) != 0) {
    RaiseIoError(errno);
  }
}

} // namespace

// mkostemp opens with O_CREAT | O_EXCL, which fails on any name that exists,
// a link as much as a file, and tries another name then.
tResultFile::tResultFile(const std::string& SourceName, const struct stat& Source)
    : FileName(HiddenSibling(SourceName, ".trellin-XXXXXX")) {
  Fd = ::mkostemp(FileName.data(), O_CLOEXEC);
  if (Fd < 0) {
    RaiseIoError(errno);
  }
  Cleanup.emplace(FileName);
  try {
    Prepare(Source);
  } catch (...) {
    ::close(Fd);
    ::unlink(FileName.c_str());
    throw;
  }
}

void tResultFile::Prepare(const struct stat& Source) {
  struct stat St;
  if (::fstat(Fd, &St) != 0) {
    RaiseIoError(errno);
  }
  Dev = St.st_dev;
  Ino = St.st_ino;
  CopyOwnerAndMode(Fd, Source);
}

tResultFile::~tResultFile() {
  if (Fd >= 0) {
    ::close(Fd);
  }
  if (!Committed && StillOurs()) {
    ::unlink(FileName.c_str());
  }
}

int tResultFile::TakeFd() {
  const int Taken = Fd;
  Fd = -1;
  return Taken;
}

bool tResultFile::StillOurs() const {
  struct stat St;
  return ::lstat(FileName.c_str(), &St) == 0 && St.st_dev == Dev && St.st_ino == Ino;
}

} // namespace trellin
