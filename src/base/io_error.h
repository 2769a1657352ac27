// The I/O error of a run: every failed create, write, close, erase or rename
// raises it with the message that the user sees.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace trellin {

/// The user-facing text for an operating-system error number: "File not
/// found", "File access denied", "Too many open files", "Disk full", or the
/// system's own words for the others ("File name too long", ...).
std::string IoErrorMessage(int ErrNo);

class EInOutError : public std::runtime_error {
public:
  explicit EInOutError(int ErrNo) : std::runtime_error(IoErrorMessage(ErrNo)), ErrorCode(ErrNo) {}
  /// A cause that no error number names well, such as "Not a regular file".
  EInOutError(int ErrNo, const std::string& Message)
      : std::runtime_error(Message), ErrorCode(ErrNo) {}
  int ErrorCode; ///< the operating system's error number
};

/// Throws EInOutError for ErrNo.
[[noreturn]] void RaiseIoError(int ErrNo);
/// Refuses a device, a FIFO or a socket: reading one may never end.
[[noreturn]] void RaiseNotRegularFile();

/// The message for a failure of any kind: its cause in words, never the
/// name of an exception's type.
std::string FailureMessage(const std::exception& E);

} // namespace trellin
