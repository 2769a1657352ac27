// Whole-file reads with the errors of the run's own file steps.
#include "cli/text_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/io_error.h"

namespace trellin {

namespace {

/// Reads Fd to its end, growing Text as needed; EINTR is retried.
void ReadAll(int Fd, std::string& Text) {
  std::size_t Used = 0;
  for (;;) {
    if (Used == Text.size())
      Text.resize(Text.empty() ? 65536 : Text.size() * 2);
    const ssize_t Got = read(Fd, Text.data() + Used, Text.size() - Used);
    if (Got == 0)
      break;
    if (Got < 0) {
      if (errno == EINTR)
        continue;
      RaiseIoError(errno);
    }
    Used += static_cast<std::size_t>(Got);
  }
  Text.resize(Used);
}

/// Closes the descriptor however the read ends.
class tFd {
public:
  explicit tFd(int F) : Fd(F) {}
  ~tFd() { close(Fd); }
  tFd(const tFd&) = delete;
  tFd& operator=(const tFd&) = delete;
  int Fd;
};

} // namespace

std::string ReadFileText(const std::string& Name) {
  const tFd File(open(Name.c_str(), O_RDONLY | O_CLOEXEC));
  if (File.Fd < 0)
    RaiseIoError(errno);
  struct stat Info {};
  std::string Text;
  // One read of the right size for a regular file; the loop ends at the
  // first empty read.
  if (fstat(File.Fd, &Info) == 0 && S_ISREG(Info.st_mode))
    Text.resize(static_cast<std::size_t>(Info.st_size) + 1);
  ReadAll(File.Fd, Text);
  return Text;
}

std::string ReadStandardInput() {
  std::string Text;
  ReadAll(STDIN_FILENO, Text);
  return Text;
}

} // namespace trellin
