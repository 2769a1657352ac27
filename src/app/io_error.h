// The I/O error of a run: every failed create, write, close, erase or rename
// raises it with the message that the user sees.
#pragma once

#include <stdexcept>
#include <string>

namespace trellin {

/// The user-facing text for an operating-system error number: "File not
/// found", "File access denied", "Too many open files", "Disk full", or
/// "I/O error N" for the others.
std::string IoErrorMessage(int ErrNo);

class EInOutError : public std::runtime_error {
public:
  explicit EInOutError(int ErrNo) : std::runtime_error(IoErrorMessage(ErrNo)), ErrorCode(ErrNo) {}
  int ErrorCode; ///< the operating system's error number
};

/// Throws EInOutError for ErrNo.
[[noreturn]] void RaiseIoError(int ErrNo);

} // namespace trellin
