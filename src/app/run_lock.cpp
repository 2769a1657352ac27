// Taking, waiting for and releasing the lock of one run.
#include "app/run_lock.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/file_steps.h"
#include "base/io_error.h"

namespace trellin {

namespace {

constexpr std::string_view LockSuffix = ".trellin-lock";
constexpr std::string_view ResultMark = ".trellin-";

constexpr auto NoticeAfter = std::chrono::seconds(1);
/// The longest pause between two tries: a waiting run starts at most this
/// late after the other one has ended.
constexpr auto LongestPause = std::chrono::milliseconds(50);

bool SameInode(const struct stat& A, const struct stat& B) {
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

/// Removes the hidden result that a killed run left beside LockName, the
/// file the lock's name shares. Only a hidden result's name is removed: a
/// run killed after its result took the source's name leaves the lock's
/// name on the file under that name. Rare, so a read of the directory is
/// no cost.
void RemoveLeftResult(const std::string& LockName, const struct stat& Left) {
  const std::size_t Slash = LockName.rfind('/');
  const std::string Dir = Slash == std::string::npos ? "." : LockName.substr(0, Slash + 1);
  DIR* Stream = ::opendir(Dir.c_str());
  if (!Stream) {
    return;
  }
  const int DirFd = ::dirfd(Stream);
  while (const dirent* Entry = ::readdir(Stream)) {
    struct stat St;
    const std::string_view Name = Entry->d_name;
    if (Entry->d_ino == Left.st_ino && Name.starts_with(".") &&
        Name.find(ResultMark) != std::string_view::npos && !Name.ends_with(LockSuffix) &&
        ::fstatat(DirFd, Entry->d_name, &St, AT_SYMLINK_NOFOLLOW) == 0 && SameInode(St, Left)) {
      ::unlinkat(DirFd, Entry->d_name, 0);
    }
  }
  ::closedir(Stream);
}

} // namespace

tRunLock::tRunLock(const std::string& BackupName, const tResultFile& Result, const tLockWait& Wait)
    : LockName(HiddenSibling(BackupName, LockSuffix)), Holder(Result) {
  const auto Start = std::chrono::steady_clock::now();
  auto Pause = std::chrono::milliseconds(1);
  bool Told = false;
  for (;;) {
    const tTry Outcome = TryTake();
    if (Outcome == tTry::Taken) {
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
  if (Named && Holder.IsUnder(LockName)) {
    ::unlink(LockName.c_str());
  }
}

tRunLock::tTry tRunLock::TryTake() {
  if (::link(Holder.Name().c_str(), LockName.c_str()) == 0) {
    Named = true;
    Cleanup.emplace(LockName);
    return tTry::Taken;
  }
  if (errno == EPERM || errno == EOPNOTSUPP) {
    return tTry::Taken;
  }
  if (errno != EEXIST) {
    RaiseIoError(errno);
  }
  return RemoveIfStale();
}

// Only the process that holds the name's flock may remove the name, so two
// runs that find it stale cannot remove each other's.
tRunLock::tTry tRunLock::RemoveIfStale() {
  const int Fd =
      ::open(LockName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) {
    return errno == ENOENT ? tTry::Again : tTry::Held;
  }
  const tFdCloser Closer{Fd};
  if (::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
    return tTry::Held;
  }
  struct stat Mine;
  if (::fstat(Fd, &Mine) == 0 && NameIsInode(LockName, Mine.st_dev, Mine.st_ino)) {
    RemoveLeftResult(LockName, Mine);
    ::unlink(LockName.c_str());
  }
  return tTry::Again;
}

} // namespace trellin
