// Tests of the output line buffer: texts of every copy size, the blanks
// around them, long texts, growth past the first storage, and the lines
// held before the current one.
#include "formatter/line_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/out_file.h"

namespace trellin {
namespace {

// Each length from empty to past the short-copy limit goes through another
// branch of the copy; the blanks around it are asked for in every pairing.
TEST(LineText, AppendsEveryLengthWithItsBlanks) {
  const std::string Letters = "abcdefghijklmnopqrstu";
  for (std::size_t Length = 0; Length <= Letters.size(); ++Length) {
    for (int Blanks = 0; Blanks < 4; ++Blanks) {
      const bool Before = (Blanks & 1) != 0, After = (Blanks & 2) != 0;
      tLineText Line;
      Line.Append("x");
      Line.Append(Before, std::string_view(Letters).substr(0, Length), After);
      Line.Append("y");
      const std::string Expected = "x" + std::string(Before ? " " : "") +
                                   Letters.substr(0, Length) + (After ? " " : "") + "y";
      EXPECT_EQ(Line.View(), Expected) << "length " << Length << ", blanks " << Blanks;
    }
  }
}

// A blank that is not asked for must not show: it is stored past the end
// and the next text overwrites it.
TEST(LineText, BlankNotAskedForLeavesNoTrace) {
  tLineText Line;
  Line.Append(false, "ab", false);
  Line.Append(false, "", false);
  Line.Append(false, "cd", false);
  EXPECT_EQ(Line.View(), "abcd");
  EXPECT_EQ(Line.size(), 4u);
}

// A line far longer than the first storage keeps every character, whether
// it grows by short pieces or by one long one, and starts afresh on clear.
TEST(LineText, GrowsPastItsStorageAndClears) {
  tLineText Line;
  std::string Expected;
  for (int I = 0; I < 300; ++I) {
    Line.Append(true, "abc", false);
    Expected += " abc";
  }
  const std::string Long(1000, 'z');
  Line.Append(false, Long, true);
  Expected += Long + " ";
  EXPECT_EQ(Line.View(), Expected);
  Line.clear();
  Line.Append("q");
  EXPECT_EQ(Line.View(), "q");
}

// The lines before the current one stay in the text, which is what goes to
// the file; what measures the line sees the current one alone.
TEST(LineText, HoldsEndedLinesBeforeTheCurrentOne) {
  tLineText Line;
  Line.Append("ab\r\n");
  Line.StartLine();
  EXPECT_EQ(Line.Line(), "");
  Line.Append(true, "cd", false);
  EXPECT_EQ(Line.Line(), " cd");
  EXPECT_EQ(Line.View(), "ab\r\n cd");
  Line.clear();
  Line.Append("e");
  EXPECT_EQ(Line.Line(), "e");
}

// A long line goes to the file in pieces as it grows: the file gets every
// byte in order, and the line keeps its head for what measures it. A line of
// blanks alone is kept whole, as whether it holds more than blanks is asked.
TEST(LineText, LongLineGoesToTheFileInPiecesAndKeepsItsHead) {
  for (const bool BlankHead : {false, true}) {
    tOutFile File;
    File.RewriteToMemory();
    tLineText Line;
    Line.WriteTo(&File);
    Line.Append("held\r\n");
    Line.StartLine();
    const std::string Lead = BlankHead ? std::string(tLineText::HeadSize, ' ') : "a";
    Line.Append(Lead);
    std::string Expected = "held\r\n" + Lead;
    for (std::size_t I = 0; Expected.size() < 3 * tLineText::SpillFrom; ++I) {
      const std::string Piece = std::to_string(I);
      Line.Append(true, Piece, false);
      Expected += " " + Piece;
    }
    EXPECT_EQ(Line.Line().substr(0, tLineText::HeadSize), Expected.substr(6, tLineText::HeadSize));
    EXPECT_EQ(Line.Line().size() < 2 * tLineText::SpillFrom, !BlankHead);
    Line.Flush();
    File.Close();
    EXPECT_EQ(File.TakeText(), Expected) << "blank head " << BlankHead;
  }
}

// The blanks that end a flushed line wait in the file: they go out before
// text and not before a line end, and blanks held again with nothing
// written between (a line of blanks flushed twice) add up.
TEST(LineText, BlanksHeldByTheFileGoOutOnlyBeforeText) {
  struct {
    std::vector<std::string> Held; ///< texts each flushed holding its blanks
    const char* Next;              ///< what is written after them
    const char* Expected;
  } Cases[] = {
      {{"a  "}, "b", "a  b"},
      {{"a  "}, "\r\n", "a\r\n"},
      {{"a  ", "   "}, "b", "a     b"},
      {{"a  ", "   "}, "\r\n", "a\r\n"},
  };
  for (const auto& C : Cases) {
    tOutFile File;
    File.RewriteToMemory();
    tLineText Line;
    Line.WriteTo(&File);
    for (const std::string& Text : C.Held) {
      Line.Append(Text);
      Line.FlushHoldingBlanks();
    }
    Line.Append(C.Next);
    Line.Flush();
    File.Close();
    EXPECT_EQ(File.TakeText(), C.Expected) << C.Held.size() << " holds, then " << C.Next;
  }
}

} // namespace
} // namespace trellin
