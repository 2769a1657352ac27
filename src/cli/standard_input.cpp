// Reads standard input to its end with the run's file errors.
#include "cli/standard_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include "app/file_steps.h"

namespace trellin {

// A redirected file tells its size, so that its text is read into room of
// that size at once; a pipe's text grows as it comes.
std::string ReadStandardInput() {
  struct stat St;
  const bool Regular = ::fstat(STDIN_FILENO, &St) == 0 && S_ISREG(St.st_mode);
  return ReadOpenFile(STDIN_FILENO, Regular ? St.st_size : 0);
}

} // namespace trellin
