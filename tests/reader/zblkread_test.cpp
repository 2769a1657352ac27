// Tests of reading through the block reader: blocks, line counts, Ctrl-Z and
// characters given back.
#include "reader/zblkread.h"

#include <gtest/gtest.h>

#include "reader/reader_probe.h"
#include "support/temp_dir.h"

namespace trellin {
namespace {

using testing_support::tTempDir;

TEST(Reader, NewReaderSkipsLineFeedsAndStopsAtCtrlZ) {
  tProbe R;
  EXPECT_TRUE(R.SkipChars['\n']);
  // Line feed is the one byte a new reader drops; the tests that need to see line feeds clear the
  // set themselves.
  EXPECT_EQ(R.SkipChars.count(), 1u);
  EXPECT_TRUE(R.EofAtCtrlZ);
  EXPECT_FALSE(R.Open);
  // Nothing open: the first fetch finds the text exhausted.
  EXPECT_EQ(R.GetChar(), '\0');
  EXPECT_EQ(R.Stops.size(), 1u);
}

TEST(Reader, EmptyFileOpensAndIsExhaustedAtOnce) {
  const tTempDir Dir;
  tProbe R;
  ASSERT_TRUE(R.OpenFile(Dir.Write("empty.pas", "")));
  EXPECT_EQ(R.OpenResult, 0);
  EXPECT_FALSE(R.Open);
  EXPECT_EQ(R.Block, 1);
  EXPECT_EQ(R.LastByte, 0);
  EXPECT_EQ(R.FileSize, 0);
  EXPECT_EQ(R.GetChar(), '\0');
  // The stop lists Position, Index, Block, Lines and Open: an empty file still counts as being in
  // block 1, with nothing in it.
  EXPECT_EQ(R.Stops, (std::vector<tStop>{{0, 0, 1, 0, false}}));
}

// The sizes sit on the edges of the 32768-byte block: a single byte, exactly one block, one byte
// more, and 70000, which leaves 70000 - 65536 = 4464 bytes for the third block.
TEST(Reader, ServesFilesBlockByBlock) {
  const struct {
    std::int32_t Size;
    std::uint16_t LastBlock;
    std::uint16_t LastBlockBytes;
  } Cases[] = {{1, 1, 1}, {32768, 1, 32768}, {32769, 2, 1}, {70000, 3, 70000 - 65536}};
  const tTempDir Dir;
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Size);
    const std::string Text = Pattern(C.Size);
    tProbe R;
    ASSERT_TRUE(R.OpenFile(Dir.Write("blocks.pas", Text)));
    EXPECT_EQ(R.FileSize, C.Size);
    EXPECT_EQ(R.Block, 1);
    EXPECT_EQ(R.Index, 0);
    EXPECT_EQ(R.LastByte, std::min(C.Size, 32768));
    // Open tells whether more blocks are still to be loaded, so it is already false for a file
    // that fits its first block exactly.
    EXPECT_EQ(R.Open, C.Size > 32768);
    std::string Got = R.Read(std::min(C.Size, 32768));
    if (C.Size > 32768) {
      // A full first block is used up before the second is loaded.
      EXPECT_EQ(R.Block, 1);
      EXPECT_EQ(R.Index, 32768);
      Got += R.Read(1);
      EXPECT_EQ(R.Block, 2);
      EXPECT_EQ(R.Index, 1);
      Got += R.Read(C.Size - 32769);
    }
    EXPECT_EQ(Got, Text);
    EXPECT_EQ(R.Position(), C.Size);
    // Pattern puts a carriage return at each offset ending in 99, so 70000 bytes give 700 lines
    // and 32768 give 327.
    EXPECT_EQ(R.Lines, C.Size / 100);
    EXPECT_EQ(R.Block, C.LastBlock);
    EXPECT_EQ(R.Index, C.LastBlockBytes);
    EXPECT_EQ(R.LastByte, C.LastBlockBytes);
    EXPECT_FALSE(R.Open);
    EXPECT_TRUE(R.Stops.empty());
    EXPECT_EQ(R.GetChar(), '\0');
    EXPECT_EQ(R.Stops,
              (std::vector<tStop>{{C.Size, C.LastBlockBytes, C.LastBlock, C.Size / 100, false}}));
  }
}

TEST(Reader, CountsCarriageReturnsAndSkipsWhatSkipCharsHolds) {
  tProbe R;
  R.OpenText("a\r\nb\nc\r");
  EXPECT_EQ(R.Read(5), "a\rbc\r");
  EXPECT_EQ(R.Lines, 2);
  // Skipped bytes still move the position: five characters were delivered, but seven bytes passed.
  EXPECT_EQ(R.Position(), 7);

  R.SkipChars.reset();
  R.OpenText("a\r\nb\nc\r");
  EXPECT_EQ(R.Read(7), "a\r\nb\nc\r");
  // Two again, not four: opening a text starts the line count afresh.
  EXPECT_EQ(R.Lines, 2);
  EXPECT_EQ(R.LastChar, '\r');
}

TEST(Reader, CtrlZCallsNoMoreTextAndIsDeliveredItself) {
  tProbe R;
  // The literal is split because a hex escape takes in all hex digits that follow, and 'c' is one.
  R.OpenText("ab\x1a"
             "c\rd");
  EXPECT_EQ(R.Read(2), "ab");
  EXPECT_TRUE(R.Stops.empty());
  EXPECT_EQ(R.GetChar(), '\x1a');
  // Position and Index are still 2, so the handler runs before the Ctrl-Z is counted as read. The
  // probe's handler returns, which is why reading can go on behind it.
  EXPECT_EQ(R.Stops, (std::vector<tStop>{{2, 2, 1, 0, false}}));
  EXPECT_EQ(R.Read(3), "c\rd");
  EXPECT_EQ(R.Lines, 1);
  EXPECT_EQ(R.Stops.size(), 1u);

  R.Stops.clear();
  R.EofAtCtrlZ = false;
  R.OpenText("a\x1a"
             "b");
  EXPECT_EQ(R.Read(3), "a\x1a"
                       "b");
  EXPECT_TRUE(R.Stops.empty());
}

TEST(Reader, GivenBackCharactersComeFirstAndMoveNothing) {
  tProbe R;
  R.OpenText("ab\rc");
  EXPECT_EQ(R.GetChar(), 'a');
  R.UnGetStr("xy");
  R.UnGetStr("z");
  R.UnGetStr("\r");
  // The string given back last comes first, but each string keeps its own order: "\r", then "z",
  // then "xy".
  EXPECT_EQ(R.Read(4), "\rzxy");
  EXPECT_EQ(R.Position(), 1);
  // A carriage return given back adds no line; only the one read from the text later does.
  EXPECT_EQ(R.Lines, 0);
  EXPECT_EQ(R.LastChar, 'y');
  EXPECT_EQ(R.Read(3), "b\rc");
  EXPECT_EQ(R.Lines, 1);

  R.UnGetStr("q");
  R.ClearPushBack();
  EXPECT_EQ(R.GetChar(), '\0');
}

TEST(Reader, KeepsEveryCharacterGivenBack) {
  tProbe R;
  R.OpenText("!");
  const std::string Long = Pattern(600);
  R.UnGetStr(Long);
  EXPECT_EQ(R.Read(601), Long + "!");
}

TEST(Reader, AReleasedTextReadsAsExhausted) {
  tProbe R;
  // Three blocks, so that text not yet loaded remains when the storage is released.
  ASSERT_TRUE(R.OpenText(Pattern(3 * tZBuffer::BlockSize)));
  EXPECT_EQ(R.Read(5), "abcde");
  R.ReleaseText();
  EXPECT_EQ(R.GetChar(), '\0');
  ASSERT_EQ(R.Stops.size(), 1u);
  // The position stays where the reading left it.
  EXPECT_EQ(R.Stops[0].Position, 5);
  EXPECT_EQ(R.Stops[0].Index, 0);
  EXPECT_TRUE(R.TakeRun(tByteSet{}).empty());
  // Moving back finds nothing either.
  R.GotoPos(0);
  EXPECT_EQ(R.Position(), 0);
  EXPECT_EQ(R.GetChar(), '\0');
}

// GetChars returns a short string at the end of the text where GetChar would call NoMoreText.
TEST(GetChars, StopsWhenTheFileIsExhausted) {
  tProbe R;
  R.OpenText("abcdefg");
  EXPECT_EQ(R.GetChars(0), "");
  EXPECT_EQ(R.GetChars(4), "abcd");
  EXPECT_EQ(R.GetChars(5), "efg");
  EXPECT_TRUE(R.Stops.empty());

  // With the file exhausted only the first character given back comes.
  R.UnGetStr("xy");
  EXPECT_EQ(R.GetChars(5), "x");
  EXPECT_EQ(R.GetChar(), 'y');
}

TEST(GetChars, StopsOnlyAtTheEndOfTheLastBlock) {
  tProbe R;
  R.OpenText(Pattern(32770));
  R.GotoPos(32766);
  // Two bytes are left in the first block and two in the second, so four of the ten characters
  // asked for arrive.
  EXPECT_EQ(R.GetChars(10), Pattern(32770).substr(32766));
}

} // namespace
} // namespace trellin
