// Opening, reading, renaming and naming the files of a run.
#include "app/file_steps.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "base/huge_pages.h"
#include "base/io_error.h"

namespace trellin {

namespace {

/// How much fresh room a read is given at a time: well inside a core's own
/// cache.
constexpr std::size_t ReadStep = std::size_t{256} << 10;

} // namespace

tFdCloser::~tFdCloser() {
  if (Fd >= 0) {
    ::close(Fd);
  }
}

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; on a regular
// file it changes nothing.
int OpenSourceFile(const std::string& Name, bool FollowLink, struct stat& St) {
  const int Fd = ::open(Name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                                          (FollowLink ? 0 : O_NOFOLLOW));
  if (Fd < 0) {
    RaiseIoError(errno);
  }
  tFdCloser Closer{Fd};
  if (::fstat(Fd, &St) != 0) {
    RaiseIoError(errno);
  }
  if (S_ISDIR(St.st_mode)) {
    RaiseIoError(EISDIR);
  }
  if (!S_ISREG(St.st_mode)) {
    RaiseNotRegularFile();
  }
  Closer.Fd = -1;
  return Fd;
}

std::string ReadFileText(const std::string& Name, tTextSpare* Spare) {
  struct stat St;
  const tFdCloser Closer{OpenSourceFile(Name, true, St)};
  return ReadOpenFile(Closer.Fd, St.st_size, Spare);
}

std::string ReadOpenFile(int Fd, off_t KnownSize, tTextSpare* Spare) {
  const std::size_t Known = KnownSize > 0 ? static_cast<std::size_t>(KnownSize) : 0;
  // Read straight into the text; one byte more than the size lets a file
  // that grew meanwhile show it, and a file that grows grows the text.
  const std::size_t Room = Known > 0 ? Known + 1 : 65536;
  std::string Text;
  if (Spare != nullptr)
    Spare->Take(Text, Room);
  ReserveHuge(Text, Room);
  std::size_t Used = 0;
  for (;;) {
    // Fresh room is cleared a step at a time, right before the read fills
    // it: the zeros and the file's bytes then meet in the cache, where
    // clearing it all first would send both through memory.
    if (Used == Text.size()) {
      Text.resize(Used < Room ? std::min(Room, Used + ReadStep) : 2 * Used);
    }
    const ssize_t Got = ::read(Fd, Text.data() + Used, Text.size() - Used);
    if (Got < 0) {
      if (errno == EINTR) {
        continue;
      }
      RaiseIoError(errno);
    }
    Used += static_cast<std::size_t>(Got);
    // A read that stops at the known size, short of the room it was given,
    // has met the end: asking again would only return nothing.
    if (Got == 0 || (Known > 0 && Used == Known)) {
      Text.resize(Used);
      return Text;
    }
  }
}

namespace {

/// Whether two stats are of the same file, unchanged: the same inode, size,
/// modification and change time.
bool SameFileUnchanged(const struct stat& A, const struct stat& B) {
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino && A.st_size == B.st_size &&
         A.st_mtim.tv_sec == B.st_mtim.tv_sec && A.st_mtim.tv_nsec == B.st_mtim.tv_nsec &&
         A.st_ctim.tv_sec == B.st_ctim.tv_sec && A.st_ctim.tv_nsec == B.st_ctim.tv_nsec;
}

} // namespace

bool NameHoldsFile(const std::string& Name, const struct stat& St) {
  struct stat Now;
  return ::lstat(Name.c_str(), &Now) == 0 && SameFileUnchanged(Now, St);
}

bool NameIsInode(const std::string& Name, dev_t Dev, ino_t Ino) {
  struct stat Now;
  return ::lstat(Name.c_str(), &Now) == 0 && Now.st_dev == Dev && Now.st_ino == Ino;
}

// POSIX rename would silently replace To: an older backup that could not be
// erased, or a file saved under the name during the run.
void RenameNoReplace(const std::string& From, const std::string& To) {
  if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0) {
    return;
  }
  if (errno != EINVAL) {
    RaiseIoError(errno);
  }
  // The file system cannot rename without replacing; a hard link under the
  // new name can never replace, and the old name goes after.
  if (::link(From.c_str(), To.c_str()) != 0 || ::unlink(From.c_str()) != 0) {
    RaiseIoError(errno);
  }
}

std::string ResolveLink(const std::string& Name) {
  struct stat St;
  if (::lstat(Name.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) {
    return Name;
  }
  const std::unique_ptr<char, decltype(&std::free)> Target(::realpath(Name.c_str(), nullptr),
                                                           &std::free);
  if (!Target) {
    RaiseIoError(errno);
  }
  return Target.get();
}

std::string HiddenSibling(const std::string& Path, std::string_view Suffix) {
  const std::size_t Slash = Path.rfind('/');
  const std::size_t Start = Slash == std::string::npos ? 0 : Slash + 1;
  std::string_view Own = std::string_view(Path).substr(Start);
  const std::size_t Room = NAME_MAX > Suffix.size() + 1 ? NAME_MAX - Suffix.size() - 1 : 0;
  Own = Own.substr(0, Room);
  std::string Hidden = Path.substr(0, Start);
  Hidden += '.';
  Hidden += Own;
  Hidden += Suffix;
  return Hidden;
}

} // namespace trellin
