// Reads standard input to its end with the run's file errors.
#include "cli/standard_input.h"

#include <cerrno>
#include <unistd.h>

#include "app/io_error.h"

namespace trellin {

std::string ReadStandardInput() {
  std::string Text(65536, '\0');
  std::size_t Used = 0;
  for (;;) {
    if (Used == Text.size())
      Text.resize(Text.size() * 2);
    const ssize_t Got = read(STDIN_FILENO, Text.data() + Used, Text.size() - Used);
    if (Got == 0)
      break;
    if (Got < 0 && errno != EINTR)
      RaiseIoError(errno);
    if (Got > 0)
      Used += static_cast<std::size_t>(Got);
  }
  Text.resize(Used);
  return Text;
}

} // namespace trellin
