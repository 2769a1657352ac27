// Creating, guarding and removing the result file of a run.
#include "app/result_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/file_steps.h"
#include "base/io_error.h"

namespace trellin {

// mkostemp opens with O_CREAT | O_EXCL, which fails on any name that exists,
// a link as much as a file, and tries another name then.
tResultFile::tResultFile(const std::string& SourceName)
    : FileName(HiddenSibling(SourceName, ".trellin-XXXXXX")) {
  Fd = ::mkostemp(FileName.data(), O_CLOEXEC);
  if (Fd < 0) {
    RaiseIoError(errno);
  }
  Cleanup.emplace(FileName);
  try {
    Prepare();
  } catch (...) {
    ::close(Fd);
    ::unlink(FileName.c_str());
    throw;
  }
}

void tResultFile::Prepare() {
  struct stat St;
  if (::fstat(Fd, &St) != 0 || ::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
    RaiseIoError(errno);
  }
  Dev = St.st_dev;
  Ino = St.st_ino;
  Owner = St.st_uid;
  Group = St.st_gid;
  LockFd = ::fcntl(Fd, F_DUPFD_CLOEXEC, 0);
  if (LockFd < 0) {
    RaiseIoError(errno);
  }
}

tResultFile::~tResultFile() {
  if (!Committed && IsUnder(FileName)) {
    ::unlink(FileName.c_str());
  }
  for (const int Open : {Fd, LockFd}) {
    if (Open >= 0) {
      ::close(Open);
    }
  }
}

int tResultFile::TakeFd() {
  const int Taken = Fd;
  Fd = -1;
  return Taken;
}

// The owner goes first: a change of owner may clear bits of the mode. An
// ordinary user may give a file only a group of its own, root any owner; a
// file that has the source's already is left alone.
void tResultFile::TakeAttributes(const struct stat& Source) {
  if ((Source.st_uid != Owner || Source.st_gid != Group) &&
      ::fchown(LockFd, Source.st_uid, Source.st_gid) != 0) {
    (void)::fchown(LockFd, static_cast<uid_t>(-1), Source.st_gid);
  }
  if (::fchmod(LockFd, Source.st_mode & 0777) != 0) {
    RaiseIoError(errno);
  }
}

bool tResultFile::IsUnder(const std::string& Name) const {
  return NameIsInode(Name, Dev, Ino);
}

} // namespace trellin
