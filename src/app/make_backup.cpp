// Turning the source file into its backup.
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "app/file_steps.h"
#include "app/reformat_run.h"
#include "base/io_error.h"
#include "base/text_helpers.h"

namespace trellin {

namespace {

/// Whether an older backup exists as far as it matters here: only one that
/// opens for reading is erased; one that does not is left for the rename to
/// fail on.
bool OpensForReading(const std::string& Name) {
  const int Fd = ::open(Name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) {
    return false;
  }
  if (::close(Fd) != 0) {
    RaiseIoError(errno);
  }
  return true;
}

} // namespace

void EraseOlderBackup(const std::string& BakName) {
  if (OpensForReading(BakName) && ::unlink(BakName.c_str()) != 0) {
    RaiseIoError(errno);
  }
}

void MakeBackup(std::string& FileName) {
  std::string BakName = ChangeExt(FileName, "BAK");
  EraseOlderBackup(BakName);
  RenameNoReplace(FileName, BakName);
  FileName = std::move(BakName);
}

} // namespace trellin
