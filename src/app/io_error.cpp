// The I/O error of a run and the messages the user sees for it.
#include "app/io_error.h"

#include <cerrno>

namespace trellin {

std::string IoErrorMessage(int ErrNo) {
  switch (ErrNo) {
  case ENOENT:
  case ENOTDIR:
    return "File not found";
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
  case ETXTBSY:
    return "File access denied";
  case EMFILE:
  case ENFILE:
    return "Too many open files";
  case ENOSPC:
  case EFBIG:
  case EDQUOT:
    return "Disk full";
  default:
    return "I/O error " + std::to_string(ErrNo);
  }
}

void RaiseIoError(int ErrNo) { throw EInOutError(ErrNo); }

} // namespace trellin
