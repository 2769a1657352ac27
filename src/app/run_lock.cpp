// Taking, waiting for and releasing the lock of one run.
#include "app/run_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/file_steps.h"
#include "app/io_error.h"

namespace trellin {

namespace {

constexpr auto NoticeAfter = std::chrono::seconds(1);
/// The longest pause between two tries: a waiting run starts at most this
/// late after the other one has ended.
constexpr auto LongestPause = std::chrono::milliseconds(50);

bool Exists(const std::string& Name) {
  struct stat St;
  return ::lstat(Name.c_str(), &St) == 0;
}

} // namespace

tRunLock::tRunLock(const std::string& BackupName, const tLockWait& Wait)
    : LockName(HiddenSibling(BackupName, ".trellin-lock")) {
  const auto Start = std::chrono::steady_clock::now();
  auto Pause = std::chrono::milliseconds(1);
  bool Told = false;
  for (;;) {
    const tTry Outcome = TryTake();
    if (Outcome == tTry::Taken) {
      Cleanup.emplace(LockName);
      return;
    }
    if (Outcome == tTry::Again) {
      continue;
    }
    const auto Waited = std::chrono::steady_clock::now() - Start;
    if (Waited >= Wait.Timeout) {
      throw EInOutError(EWOULDBLOCK, "gave up waiting for another run on " + Wait.Shown);
    }
    if (!Told && Waited >= NoticeAfter && Wait.Notice) {
      Wait.Notice("waiting for another run on " + Wait.Shown);
      Told = true;
    }
    std::this_thread::sleep_for(Pause);
    Pause = std::min(2 * Pause, LongestPause);
  }
}

tRunLock::~tRunLock() {
  struct stat Mine;
  struct stat Named;
  if (::fstat(Fd, &Mine) == 0 && ::lstat(LockName.c_str(), &Named) == 0 &&
      Mine.st_dev == Named.st_dev && Mine.st_ino == Named.st_ino) {
    ::unlink(LockName.c_str());
  }
  ::close(Fd);
}

// A lock file that does not open for us but exists is another user's, or
// something planted under its name: it counts as held. Any other failure to
// open (a read-only directory, a full disk) is the run's error.
tRunLock::tTry tRunLock::TryTake() {
  const int Opened = ::open(
      LockName.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
  if (Opened < 0) {
    const int Error = errno;
    if ((Error == EACCES || Error == EPERM || Error == ELOOP) && Exists(LockName)) {
      return tTry::Held;
    }
    RaiseIoError(Error);
  }
  tFdCloser Closer{Opened};
  if (::flock(Opened, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK || errno == EINTR) {
      return tTry::Held;
    }
    RaiseIoError(errno);
  }
  struct stat Mine;
  struct stat Named;
  if (::fstat(Opened, &Mine) != 0 || ::lstat(LockName.c_str(), &Named) != 0 ||
      Mine.st_dev != Named.st_dev || Mine.st_ino != Named.st_ino) {
    return tTry::Again;
  }
  Fd = Opened;
  Closer.Fd = -1;
  return tTry::Taken;
}

} // namespace trellin
