// Tests of the file error messages the user sees.
#include "base/io_error.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <new>

namespace trellin {
namespace {

// Covers the way from an error number to the text a user reads: IoErrorMessage picks the text,
// RaiseIoError throws it in an EInOutError, and FailureMessage gets a text from a caught
// exception. Several numbers share one text, EACCES and EEXIST for example, so the exact cause can
// be told only from ErrorCode.
TEST(IoErrorMessage, GroupsErrorNumbersIntoTheUsersMessages) {
  const struct {
    int ErrNo;
    const char* Message;
  } Cases[] = {
      {ENOENT, "File not found"},
      {ENOTDIR, "File not found"},
      {EACCES, "File access denied"},
      {EPERM, "File access denied"},
      {EROFS, "File access denied"},
      {EISDIR, "File access denied"},
      {EEXIST, "File access denied"},
      {ETXTBSY, "File access denied"},
      {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"},
      {ENOSPC, "Disk full"},
      {EFBIG, "Disk full"},
      {EDQUOT, "Disk full"},
      {ENOMEM, "Out of memory"},
      {EIO, "Input/output error"},
      {ELOOP, "Too many levels of symbolic links"},
      {ENAMETOOLONG, "File name too long"},
      {EBADF, "Bad file descriptor"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(IoErrorMessage(C.ErrNo), C.Message) << C.ErrNo;
}

TEST(FailureMessage, NamesTheCauseNotTheType) {
  // The what() text of bad_alloc is left to the library, so it gets the same wording as ENOMEM.
  EXPECT_EQ(FailureMessage(std::bad_alloc()), "Out of memory");
  EXPECT_EQ(FailureMessage(EInOutError(ELOOP)), "Too many levels of symbolic links");
}

TEST(RaiseIoError, ThrowsTheMessageAndKeepsTheNumber) {
  try {
    RaiseIoError(ENOSPC);
    // Without this line the test would pass if RaiseIoError simply returned.
    FAIL() << "no exception";
  } catch (const EInOutError& E) {
    EXPECT_STREQ(E.what(), "Disk full");
    EXPECT_EQ(E.ErrorCode, ENOSPC);
  }
}

} // namespace
} // namespace trellin
