// Turning the source file into its backup.
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "app/file_steps.h"
#include "app/io_error.h"
#include "app/reformat_run.h"
#include "app/text_helpers.h"

namespace trellin {

namespace {

/// An older backup is erased only when it opens for reading; one that does
/// not is left for the rename to fail on.
void EraseOlderBackup(const std::string& BakName) {
  const int Fd = ::open(BakName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) {
    return;
  }
  if (::close(Fd) != 0 || ::unlink(BakName.c_str()) != 0) {
    RaiseIoError(errno);
  }
}

} // namespace

void MakeBackup(std::string& FileName) {
  std::string BakName = ChangeExt(FileName, "BAK");
  EraseOlderBackup(BakName);
  RenameNoReplace(FileName, BakName);
  FileName = std::move(BakName);
}

} // namespace trellin
