// Tests of opening sources: files and texts in memory, failed opens and the
// report of the reader's own end-of-text handler.
#include "reader/zblkread.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "reader/reader_probe.h"
#include "support/temp_dir.h"

namespace trellin {
namespace {

using testing_support::tTempDir;

/// The observable state after one step of a reading.
struct tEvent {
  char Ch;
  std::int32_t Position;
  std::uint16_t Index;
  std::uint16_t Block;
  std::uint16_t LastByte;
  bool Open;
  std::int32_t Lines;
  std::size_t StopCount;
  bool operator==(const tEvent&) const = default;
};

/// Reads R through every kind of move, noting the state after each fetch.
std::vector<tEvent> Trace(tProbe& R) {
  std::vector<tEvent> Events;
  const auto Fetch = [&](int N) {
    for (int I = 0; I < N; ++I) {
      const char Ch = R.GetChar();
      Events.push_back(
          {Ch, R.Position(), R.Index, R.Block, R.LastByte, R.Open, R.Lines, R.Stops.size()});
    }
  };
  Fetch(300);
  R.GotoPos(40000);
  Fetch(20);
  R.UnGetStr("zz");
  Fetch(3);
  R.GotoPos(5);
  Fetch(3);
  R.GotoPos(69990);
  Fetch(20);
  return Events;
}

TEST(OpenFile, ServesAFileAsOpenTextServesItsContents) {
  std::string Text = Pattern(70000);
  for (std::size_t I = 100; I < Text.size(); I += 100)
    Text[I] = '\n';
  Text[150] = Text[50000] = '\x1a';
  const tTempDir Dir;
  tProbe FromFile;
  tProbe FromText;
  ASSERT_TRUE(FromFile.OpenFile(Dir.Write("unit1.pas", Text)));
  ASSERT_TRUE(FromText.OpenText(Text, "unit1.pas"));
  EXPECT_EQ(FromFile.FileSize, FromText.FileSize);
  const std::vector<tEvent> FileEvents = Trace(FromFile);
  const std::vector<tEvent> TextEvents = Trace(FromText);
  EXPECT_TRUE(FileEvents == TextEvents);
  EXPECT_EQ(FromFile.Stops, FromText.Stops);
  // The Ctrl-Z at 150 when read, both when GotoPos(69990) passes them, and
  // the ten fetches past the end.
  EXPECT_EQ(FromText.Stops.size(), 13u);
}

TEST(OpenFile, FailsWithTheErrorNumberAndLeavesTheTextBeingServed) {
  const tTempDir Dir;
  const std::string Plain = Dir.Write("plain.pas", "x");
  const std::string Big = Dir.Write("big.pas", "");
  ASSERT_EQ(truncate(Big.c_str(), std::int64_t{1} << 31), 0);
  const struct {
    std::string Name;
    int Error;
  } Cases[] = {
      {(Dir.Root() / "missing.pas").string(), ENOENT},
      {Plain + "/unit1.pas", ENOTDIR},
      {Dir.Root().string(), EISDIR},
      {Big, EFBIG},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    tProbe R;
    const std::string Text = Pattern(40000);
    R.OpenText(Text, "old.pas");
    R.Read(33000);
    EXPECT_FALSE(R.OpenFile(C.Name));
    EXPECT_EQ(R.OpenResult, C.Error);
    EXPECT_EQ(R.FileName(), C.Name);
    EXPECT_EQ(R.FileSize, 40000);
    EXPECT_EQ(R.Position(), 33000);
    EXPECT_EQ(R.GetChar(), Text[33000]);
    EXPECT_TRUE(R.GotoPos(32769));
    // An earlier block means reopening the file by its bound name.
    EXPECT_FALSE(R.GotoPos(100));
    EXPECT_EQ(R.Position(), 32769);
  }
}

TEST(OpenFile, ASuccessfulOpenClearsTheLastError) {
  const tTempDir Dir;
  tProbe R;
  EXPECT_FALSE(R.OpenFile((Dir.Root() / "missing.pas").string()));
  ASSERT_TRUE(R.OpenFile(Dir.Write("unit1.pas", "ab")));
  EXPECT_EQ(R.OpenResult, 0);
  EXPECT_EQ(R.Read(2), "ab");
}

// A text lets its storage go to the next one read, bytes and all: the next
// file must still hold only its own bytes.
TEST(OpenFile, AFileReadIntoAnEarlierTextsStorageHoldsOnlyItsOwnBytes) {
  const tTempDir Dir;
  const std::string Large = Dir.Write("large.pas", Pattern(70000));
  const std::string Small = Dir.Write("small.pas", "ab");
  tTextSpare Spare;
  tProbe R;
  R.UseTextSpare(&Spare);
  ASSERT_TRUE(R.OpenFile(Large));
  R.ReleaseText();
  ASSERT_TRUE(R.OpenFile(Small));
  EXPECT_EQ(R.FileSize, 2);
  EXPECT_EQ(R.Read(3), std::string("ab\0", 3));
  EXPECT_EQ(R.Stops.size(), 1u);
}

TEST(NoMoreText, ReportsTheStateAndStopsTheProgram) {
  const std::string Report = testing::TempDir() + "trellin_reader_report.txt";
  EXPECT_EXIT(
      {
        if (!std::freopen(Report.c_str(), "w", stdout))
          std::abort();
        tZBuffer R;
        R.OpenText("ab\r\ncd", "demo.pas");
        for (;;)
          R.GetChar();
      },
      testing::ExitedWithCode(0), "");
  std::ostringstream Printed;
  Printed << std::ifstream(Report).rdbuf();
  EXPECT_EQ(Printed.str(), "\nNo more Text in demo.pas\nLines    ... 1\nLastbyte ... 6\n"
                           "Index    ... 6\nFileSize ... 6\nBlock    ... 1\nOpen     ... FALSE\n");
  std::filesystem::remove(Report);
}

} // namespace
} // namespace trellin
