// The buffered result file: bytes, line-end translation and failures.
#include "output/out_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "base/io_error.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace trellin {
namespace {

namespace fs = std::filesystem;

using testing_support::ReadFileBytes;

/// Runs Writes through a memory file with the given line end.
std::string WriteToMemory(const std::vector<std::string>& Writes, tLineEnd LineEnd) {
  tOutFile Out;
  Out.LineEnd = LineEnd;
  Out.RewriteToMemory();
  for (const std::string& W : Writes) {
    // The marker "<ln>" stands for a call of WriteLn, so a case can mix line ends made by the
    // writer with CR and LF bytes in the text.
    if (W == "<ln>") {
      Out.WriteLn();
    } else {
      Out.Write(W);
    }
  }
  return Out.TakeText();
}

// In "\r\r\n\r" the first CR stays, the pair becomes one LF and the last CR stays, giving
// "\r\n\r". A CR written just before WriteLn is no half of a pair either: it stays in front of the
// line end.
TEST(OutFileTest, LineFeedModeJoinsEveryCrLfPairOnly) {
  struct {
    std::vector<std::string> Writes;
    std::string Lf;
  } const Cases[] = {
      {{"ab", "<ln>", "cd"}, "ab\ncd"},
      {{"a\r\nb\r\n"}, "a\nb\n"},
      {{"a\r", "\nb"}, "a\nb"},         // a pair split across two writes
      {{"a", "\r", "\n", "b"}, "a\nb"}, // and across single characters
      {{"a\rb"}, "a\rb"},               // a lone CR in a comment stays
      {{"a\r", "b"}, "a\rb"},
      {{"\r\r\n\r"}, "\r\n\r"}, // a CR at the very end stays too
      {{"\r", "<ln>"}, "\r\n"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(WriteToMemory(C.Writes, tLineEnd::Lf), C.Lf);
    // With CrLf the text must pass unchanged, so the expected bytes are the writes joined, with
    // "\r\n" for each marker.
    std::string CrLf;
    for (const std::string& W : C.Writes) {
      CrLf += W == "<ln>" ? "\r\n" : W;
    }
    EXPECT_EQ(WriteToMemory(C.Writes, tLineEnd::CrLf), CrLf);
  }
}

TEST(OutFileTest, ComparingFindsEveryDifferenceAcrossBufferBoundaries) {
  const std::string Text(3 * tOutFile::BufferSize + 17, 'x');
  std::string Late = Text;
  // Puts the only difference into the third buffer load, so a comparison that looked at the first
  // load alone would miss it.
  Late[2 * tOutFile::BufferSize + 5] = 'y';
  struct {
    std::string Expected;
    bool Matched;
  } const Cases[] = {
      {Text, true},
      {Late, false},
      {Text.substr(0, Text.size() - 1), false}, // the result is longer
      {Text + "x", false},                      // or shorter
      {Text.substr(0, tOutFile::BufferSize), false},
  };
  for (const auto& C : Cases) {
    tOutFile Out;
    Out.RewriteToCompare(C.Expected);
    Out.Write(Text);
    // Matched is read after Close because the last 17 characters do not fill a buffer, and a
    // result that is too short shows only at its end.
    Out.Close();
    EXPECT_EQ(Out.Matched(), C.Matched) << C.Expected.size();
  }
}

/// The file Path, created empty for writing, as a run creates its result.
int CreatedFile(const fs::path& Path) {
  const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  EXPECT_GE(Fd, 0) << Path;
  return Fd;
}

class OutFileOnDisk : public testing::Test {
protected:
  testing_support::tTempDir Temp;
  // Must stay declared after Temp: members are initialised in declaration order, and Dir takes its
  // value from Temp.
  const fs::path Dir = Temp.Root();
};

TEST_F(OutFileOnDisk, FileAndMemoryGetTheSameBytesAcrossBufferBoundaries) {
  std::string Text;
  for (int i = 0; Text.size() < 3 * tOutFile::BufferSize; ++i) {
    Text += "line " + std::to_string(i) + "\r\n";
  }
  tOutFile File;
  File.LineEnd = tLineEnd::Lf;
  File.Attach(CreatedFile(Dir / "r.pas"));
  tOutFile Memory;
  Memory.LineEnd = tLineEnd::Lf;
  Memory.RewriteToMemory();
  // The pieces ignore line ends and buffer size, so a CR and its LF may fall into different
  // writes. For the last piece, substr stops at the end of the text.
  for (std::size_t At = 0; At < Text.size(); At += 7919) {
    File.Write(std::string_view(Text).substr(At, 7919));
    Memory.Write(std::string_view(Text).substr(At, 7919));
  }
  File.Close();
  const std::string Got = ReadFileBytes(Dir / "r.pas");
  EXPECT_EQ(Got, Memory.TakeText());
  EXPECT_EQ(Got.find('\r'), std::string::npos);
  // Each CR in Text belongs to a CR LF pair, so the file must be shorter by exactly the number of
  // CRs.
  EXPECT_EQ(Got.size(), Text.size() - std::count(Text.begin(), Text.end(), '\r'));
}

/// Runs Step and gives the message and errno of the EInOutError it raises.
template <typename F> std::pair<std::string, int> IoFailure(F Step) {
  try {
    Step();
  } catch (const EInOutError& E) {
    return {E.what(), E.ErrorCode};
  }
  // Returned when Step raises nothing, so a missing error shows up as a failed comparison with the
  // expected code.
  return {"no error", 0};
}

TEST(OutFileTest, WritingToNoOpenFileRaisesTheOsError) {
  tOutFile Closed;
  EXPECT_EQ(IoFailure([&] { Closed.Write("x"); }).second, EBADF);
  EXPECT_EQ(IoFailure([&] { Closed.Close(); }).second, EBADF);
}

// On Linux, writes to /dev/full fail with ENOSPC. The short text fits in the buffer, so its Write
// succeeds and the error comes from Close. One character more than the buffer holds makes Write
// itself fail.
TEST(OutFileTest, AFullDiskFailsTheWriteAndAbandonThenSucceeds) {
  tOutFile File;
  File.Attach(CreatedFile("/dev/full"));
  File.Write("some text");
  EXPECT_EQ(IoFailure([&] { File.Close(); }), std::make_pair(std::string("Disk full"), ENOSPC));
  // Abandon has to work after a failed Close and leave the object ready for the next Attach.
  File.Abandon();

  File.Attach(CreatedFile("/dev/full"));
  EXPECT_EQ(IoFailure([&] { File.Write(std::string(tOutFile::BufferSize + 1, 'x')); }).second,
            ENOSPC);
  File.Abandon();
  // After Abandon no file is open, so a write gives EBADF again instead of the earlier ENOSPC.
  EXPECT_EQ(IoFailure([&] { File.Write("x"); }).second, EBADF);
}

} // namespace
} // namespace trellin
