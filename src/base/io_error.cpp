// The I/O error of a run and the messages the user sees for it.
#include "base/io_error.h"

#include <cerrno>
#include <new>
#include <system_error>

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
  case ENOMEM:
    return "Out of memory";
  default:
    // The generic category's text is the system's own and, unlike
    // strerror, safe on every thread.
    return std::error_code(ErrNo, std::generic_category()).message();
  }
}

void RaiseIoError(int ErrNo) {
  throw EInOutError(ErrNo);
}

void RaiseNotRegularFile() {
  throw EInOutError(EINVAL, "Not a regular file");
}

std::string FailureMessage(const std::exception& E) {
  if (dynamic_cast<const std::bad_alloc*>(&E) || dynamic_cast<const std::length_error*>(&E)) {
    return "Out of memory";
  }
  return E.what();
}

} // namespace trellin
