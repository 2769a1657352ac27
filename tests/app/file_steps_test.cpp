// Reading a whole file through an open descriptor, whatever size its stat
// gave before the read.
#include "app/file_steps.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "run_fixture.h"

namespace trellin {
namespace {

using FileStepsTest = RunFixture;

// The size is only a hint: a file that grew or shrank since its stat, or
// one whose size is not known, is still read to its very end.
TEST_F(FileStepsTest, AnOpenFileIsReadWholeWhateverSizeWasKnown) {
  std::string Text;
  for (int I = 0; Text.size() < 150000; ++I)
    Text += "line " + std::to_string(I) + "\r\n";
  const off_t Actual = static_cast<off_t>(Text.size());
  WriteFileBytes(Path("UNIT1.PAS"), Text);
  for (const off_t Known : {Actual, Actual - 1, Actual / 2, Actual + 1, off_t{1}, off_t{0}}) {
    const int Fd = ::open(Path("UNIT1.PAS").c_str(), O_RDONLY);
    ASSERT_GE(Fd, 0);
    EXPECT_EQ(ReadOpenFile(Fd, Known), Text) << "known size " << Known;
    ::close(Fd);
  }
  EXPECT_EQ(ReadFileText(Path("UNIT1.PAS")), Text);
}

} // namespace
} // namespace trellin
