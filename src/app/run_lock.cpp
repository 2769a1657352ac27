// Taking and releasing the advisory locks of one run.
#include "app/run_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/io_error.h"

namespace trellin {

tRunLock::tRunLock(const std::string& Source, const std::string& Backup) {
  for (;;) {
    Bak = Take(Backup);
    if (Bak.Id.Exists && IdentifyFile(Source).SameFile(Bak.Id)) {
      // A second flock on the same file would wait for ourselves.
      Release();
      RaiseIoError(EEXIST);
    }
    Src = Take(Source);
    if (IdentifyFile(Backup).SameFile(Bak.Id) && IdentifyFile(Source).SameFile(Src.Id)) {
      return;
    }
    Release();
  }
}

tRunLock::~tRunLock() {
  Release();
}

// O_NONBLOCK keeps the open of a FIFO from hanging; flock itself waits.
tRunLock::tHeld tRunLock::Take(const std::string& Name) {
  tHeld Held;
  Held.Fd = ::open(Name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (Held.Fd < 0) {
    Held.Id = IdentifyFile(Name);
    return Held;
  }
  while (::flock(Held.Fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  Held.Id = IdentifyFd(Held.Fd);
  return Held;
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
