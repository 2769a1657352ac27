// The I/O error of a run and the messages the user sees for it.
#include "app/io_error.h"

#include <cerrno>
#include <cstdio>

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
  case EEXIST:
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
    char Message[32];
    std::snprintf(Message, sizeof Message, "I/O error %d", ErrNo);
    return Message;
  }
}

void RaiseIoError(int ErrNo) {
  throw EInOutError(ErrNo);
}

} // namespace trellin
