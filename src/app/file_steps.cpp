// Identifying, reading, renaming and resolving the files of a run.
#include "app/file_steps.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/huge_pages.h"
#include "app/io_error.h"
#include "reader/text_spare.h"

namespace trellin {

namespace {

tFileId FromStat(const struct stat& St) {
  return {true, St.st_dev, St.st_ino, St.st_mode, St.st_size};
}

/// Closes a descriptor when the read ends, however it ends.
struct tFdCloser {
  int Fd;
  ~tFdCloser() { ::close(Fd); }
};

} // namespace

tFileId IdentifyFile(const std::string& Name) {
  struct stat St;
  return ::stat(Name.c_str(), &St) == 0 ? FromStat(St) : tFileId{};
}

tFileId IdentifyFd(int Fd) {
  struct stat St;
  return ::fstat(Fd, &St) == 0 ? FromStat(St) : tFileId{};
}

std::string ReadFileText(const std::string& Name) {
  const int Fd = ::open(Name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) {
    RaiseIoError(errno);
  }
  const tFdCloser Closer{Fd};
  return ReadOpenFile(Fd, IdentifyFd(Fd).Size);
}

std::string ReadOpenFile(int Fd, off_t KnownSize) {
  const std::size_t Known = KnownSize > 0 ? static_cast<std::size_t>(KnownSize) : 0;
  // Read straight into the text; one byte more than the size lets a file
  // that grew meanwhile show it, and a file that grows grows the text.
  const std::size_t Room = Known > 0 ? Known + 1 : 65536;
  std::string Text;
  TakeTextSpare(Text, Room);
  ReserveHuge(Text, Room);
  Text.resize(Room);
  std::size_t Used = 0;
  for (;;) {
    if (Used == Text.size()) {
      Text.resize(2 * Text.size());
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

// An older backup that could not be erased must stop the run here, as it
// would where a rename never replaces; POSIX rename would silently replace it.
void RenameNoReplace(const std::string& From, const std::string& To) {
  if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0) {
    return;
  }
  if (errno != EINVAL) {
    RaiseIoError(errno);
  }
  // The file system cannot rename without replacing: test first instead.
  if (IdentifyFile(To).Exists) {
    RaiseIoError(EEXIST);
  }
  if (std::rename(From.c_str(), To.c_str()) != 0) {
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

} // namespace trellin
