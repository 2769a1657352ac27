// Tests of the file error messages the user sees.
#include "app/io_error.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace trellin {
namespace {

// Checks both ways a file error number reaches the user: as a text, where several errno values
// share one message, and as an EInOutError that carries that text and the number. A number outside
// the groups is shown in the text itself, so the 5 and 22 expected here are the values of EIO and
// EINVAL on Linux.
TEST(IoErrorMessage, GroupsErrorNumbersIntoTheUsersMessages) {
  const struct {
    int ErrNo;
    const char* Message;
  } Cases[] = {
      {ENOENT, "File not found"},      {ENOTDIR, "File not found"},
      {EACCES, "File access denied"},  {EPERM, "File access denied"},
      {EROFS, "File access denied"},   {EISDIR, "File access denied"},
      {EEXIST, "File access denied"},  {ETXTBSY, "File access denied"},
      {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"},
      {ENOSPC, "Disk full"},           {EFBIG, "Disk full"},
      {EDQUOT, "Disk full"},           {EIO, "I/O error 5"},
      {EINVAL, "I/O error 22"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(IoErrorMessage(C.ErrNo), C.Message) << C.ErrNo;
}

TEST(RaiseIoError, ThrowsTheMessageAndKeepsTheNumber) {
  try {
    RaiseIoError(ENOSPC);
    // Reached only if RaiseIoError returns; without it a missing throw would pass unnoticed.
    FAIL() << "no exception";
  } catch (const EInOutError& E) {
    EXPECT_STREQ(E.what(), "Disk full");
    EXPECT_EQ(E.ErrorCode, ENOSPC);
  }
}

} // namespace
} // namespace trellin
