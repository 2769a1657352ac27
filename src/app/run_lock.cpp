// Taking and releasing the advisory locks of one run.
#include "app/run_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/io_error.h"
#include "app/text_helpers.h"

namespace trellin {

tRunLock::tRunLock(std::string Name) : Source(std::move(Name)) {
  for (;;) {
    Backup = ChangeExt(Source, "BAK");
    if (TakeBoth()) {
      return;
    }
    Release();
  }
}

tRunLock::~tRunLock() {
  Release();
}

// The source opens without following a link, so that a link shows at once
// and the names locked are those of the file it points to. Both files open
// before either is locked: the source's identity is then known in time to
// refuse a backup name that is the source itself, whose lock would wait for
// ourselves.
bool tRunLock::TakeBoth() {
  Src = Open(Source, O_NOFOLLOW);
  if (Src.Fd < 0 && errno == ELOOP) {
    std::string Target = ResolveLink(Source);
    if (Target != Source) {
      Source = std::move(Target);
      return false;
    }
  }
  Bak = Open(Backup, 0);
  if (Bak.Id.Exists && Src.Id.SameFile(Bak.Id)) {
    // Another run may have renamed the source to its backup between the two
    // opens: then the source's name has moved on, and the names are taken
    // again. Only names that still share one file are refused.
    if (!IdentifyFile(Source).SameFile(Src.Id)) {
      return false;
    }
    Release();
    RaiseIoError(EEXIST);
  }
  Lock(Bak);
  Lock(Src);
  return IdentifyFile(Backup).SameFile(Bak.Id) && IdentifyFile(Source).SameFile(Src.Id);
}

// O_NONBLOCK keeps the open of a FIFO from hanging. A name that does not
// open is looked up with stat, unless the open already showed that stat
// would fail too. errno is left as the open set it.
tRunLock::tHeld tRunLock::Open(const std::string& Name, int Flags) {
  tHeld Held;
  Held.Fd = ::open(Name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | Flags);
  if (Held.Fd >= 0) {
    Held.Id = IdentifyFd(Held.Fd);
    return Held;
  }
  const int Error = errno;
  if (Error != ENOENT && Error != ENOTDIR && Error != ELOOP) {
    Held.Id = IdentifyFile(Name);
  }
  errno = Error;
  return Held;
}

void tRunLock::Lock(const tHeld& Held) {
  if (Held.Fd >= 0) {
    while (::flock(Held.Fd, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
}

void tRunLock::Release() {
  for (tHeld* Held : {&Src, &Bak}) {
    if (Held->Fd >= 0) {
      ::close(Held->Fd);
    }
    *Held = tHeld{};
  }
}

} // namespace trellin
