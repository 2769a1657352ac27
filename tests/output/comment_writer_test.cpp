// Placement of comment records on the output line, written to memory.
#include "output/comment_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/out_file.h"

namespace trellin {
namespace {

// One comment record of a case. Flush turns a case's records, in this order, into the tComment
// ring that FlushComments walks.
struct tRecord {
  CommentKind Kind;
  std::uint8_t StartCol;
  std::string Text;
};

struct tPlacementCase {
  const char* Name;
  std::uint8_t Col; ///< characters on the line before the flush ("x" each)
  std::vector<tRecord> Records;
  std::string Expected; ///< what the flush writes after the line's text
  // The column is kept in 8 bits, so long text wraps it: 250 characters plus a comment of 12 make
  // 262, which is stored as 6.
  std::uint8_t ColAfter;
  std::int32_t LinesAfter;
  std::uint8_t Indent = 0;
  // Goes into Out.SameLine before the flush: the first record then follows the text directly,
  // whatever its own column says.
  bool Same = false;
};

// Columns count from 1, so a comment at column N after Col characters needs N - 1 - Col blanks:
// column 30 after 7 characters takes Sp(22).
std::string Sp(int N) {
  return std::string(N, ' ');
}

struct tFlushResult {
  std::string Text;
  std::uint8_t Col;
  std::int32_t OutLines;
  bool SameLine;
};

/// Writes Col characters, then flushes the records as one ring.
tFlushResult Flush(const tPlacementCase& C, tLineEnd LineEnd = tLineEnd::CrLf) {
  std::vector<tComment> Ring;
  for (const tRecord& R : C.Records) {
    Ring.push_back(tComment{R.StartCol, R.Kind, R.Text, nullptr});
  }
  // Linked only once the vector has its final size, since push_back may move the elements and
  // leave earlier pointers dangling. The remainder makes the last record point back to the first.
  for (std::size_t i = 0; i < Ring.size(); ++i) {
    Ring[i].Next = &Ring[(i + 1) % Ring.size()];
  }
  tOutput Out(LineEnd);
  Out.File.RewriteToMemory();
  Out.File.Write(std::string(C.Col, 'x'));
  Out.IndentCol = C.Indent;
  Out.SameLine = C.Same;
  std::uint8_t Col = C.Col;
  bool LineClosed = false;
  // A ring is passed by its last record, whose Next is the first one in source order; nullptr
  // means no records.
  Out.FlushComments(Ring.empty() ? nullptr : &Ring.back(), Col, LineClosed);
  std::string Text = Out.File.TakeText();
  return {Text.substr(C.Col), Col, Out.OutLines, Out.SameLine};
}

// At 300 characters this is more than an 8-bit column can count: after 12 characters it leaves 312
// - 256 = 56.
const std::string Long(300, 'L');
const std::string Asm = "ASM\r\n  MOV AX,1\r\nEND";

// A column already passed is replaced by column 50 if it is 17 or more and fewer than 50
// characters are on the line: 40 characters and column 30 give 9 blanks. Otherwise the comment
// takes a new line at its own column. Records in a ring build on each other: in RingInSourceOrder,
// 5 characters, 4 blanks and "{1}" reach 12, "(*2*)" takes a line of its own with a break on both
// sides, and "{3}" then starts at column 4 and ends at 6.
const tPlacementCase Cases[] = {
    {"BeforeColumn", 7, {{ckAtColumn, 30, "{c}"}}, Sp(22) + "{c}", 32, 0},
    {"PassedPulledTo50", 40, {{ckAtColumn, 30, "{c}"}}, Sp(9) + "{c}", 52, 0},
    {"PassedLowColumn", 40, {{ckAtColumn, 10, "{c}"}}, "\r\n" + Sp(9) + "{c}", 12, 1},
    {"PassedBeyond50", 55, {{ckAtColumn, 30, "{c}"}}, "\r\n" + Sp(29) + "{c}", 32, 1},
    {"FarColumnPulledTo50", 20, {{ckAtColumn, 70, "{c}"}}, Sp(29) + "{c}", 52, 0},
    {"FarColumnKept", 60, {{ckAtColumn, 70, "{c}"}}, Sp(9) + "{c}", 72, 0},
    {"AtColumnNoBlank", 20, {{ckAtColumn, 20, "{c}"}}, "{c}", 23, 0},
    {"Column17Pulled", 49, {{ckAtColumn, 17, "{c}"}}, "{c}", 52, 0},
    {"Column16NewLine", 20, {{ckAtColumn, 16, "{c}"}}, "\r\n" + Sp(15) + "{c}", 18, 1},
    {"Passed50NewLine", 50, {{ckAtColumn, 17, "{c}"}}, "\r\n" + Sp(16) + "{c}", 19, 1},
    {"Column50Kept", 20, {{ckAtColumn, 50, "{c}"}}, Sp(29) + "{c}", 52, 0},
    {"At50BeyondKept", 50, {{ckAtColumn, 51, "{c}"}}, "{c}", 53, 0},
    {"ColumnZero", 10, {{ckAtColumn, 0, "{c}"}}, "\r\n{c}", 3, 1},
    {"ColumnWraps", 250, {{ckAtColumn, 251, "{0123456789}"}}, "{0123456789}", 6, 0},
    {"SameLineThenOwnColumn",
     12,
     {{ckAtColumn, 70, "{a}"}, {ckAtColumn, 30, "{b}"}},
     "{a}" + Sp(14) + "{b}",
     32,
     0,
     0,
     true},
    {"DirectiveNewLineIndented", 10, {{ckOwnLine, 0, "{$R+}"}}, "\r\n    {$R+}", 9, 1, 4},
    {"DirectiveEmptyLine", 0, {{ckOwnLine, 0, "{$R+}"}}, "{$R+}", 5, 0, 4},
    {"DirectiveNotPastIndent", 3, {{ckOwnLine, 0, "{$R+}"}}, "{$R+}", 8, 0, 4},
    {"ParenDirectiveOwnLine", 0, {{ckOwnLine, 0, "(*$R+*)"}}, "\r\n(*$R+*)\r\n", 0, 2, 4},
    {"AsmBlock", 10, {{ckOwnLine, 3, Asm}}, "\r\n  " + Asm + "\r\n", 0, 4},
    {"OwnLinePairGetsEmptyLine",
     0,
     {{ckOwnLine, 0, "{.F-}"}, {ckOwnLine, 0, "{.F+}"}},
     "\r\n{.F-}\r\n\r\n{.F+}\r\n",
     0,
     4},
    {"LongAtColumn", 10, {{ckAtColumn, 0, Long}}, "\r\n" + Long + "\r\n", 0, 2},
    {"LongOwnLine", 0, {{ckOwnLine, 0, Long}}, "\r\n" + Long + "\r\n\r\n", 0, 3},
    {"LongOwnLineEndingInBreak",
     0,
     {{ckOwnLine, 0, Long + "\r\n"}},
     "\r\n" + Long + "\r\n\r\n",
     0,
     3},
    {"LongSameLine", 12, {{ckAtColumn, 0, Long}}, Long, 56, 0, 0, true},
    {"LongDirectiveIsGeneral",
     0,
     {{ckOwnLine, 0, "{$" + Long}},
     "\r\n{$" + Long + "\r\n\r\n",
     0,
     3},
    {"RingInSourceOrder",
     5,
     {{ckAtColumn, 10, "{1}"}, {ckOwnLine, 0, "(*2*)"}, {ckAtColumn, 4, "{3}"}},
     Sp(4) + "{1}\r\n(*2*)\r\n" + Sp(3) + "{3}",
     6,
     2},
};

class PlacementTest : public testing::TestWithParam<tPlacementCase> {};

TEST_P(PlacementTest, WritesAtItsPlace) {
  const tPlacementCase& C = GetParam();
  const tFlushResult R = Flush(C);
  EXPECT_EQ(R.Text, C.Expected);
  EXPECT_EQ(R.Col, C.ColAfter);
  EXPECT_EQ(R.OutLines, C.LinesAfter);
  // Cases with Same set enter the flush with the flag true, so this checks that the flush clears
  // it.
  EXPECT_FALSE(R.SameLine);
}

// The line end chosen for the result changes the bytes only, never a column
// or the line count.
TEST_P(PlacementTest, BareLineFeedsKeepTheLayout) {
  const tPlacementCase& C = GetParam();
  const tFlushResult R = Flush(C, tLineEnd::Lf);
  std::string Expected;
  for (std::size_t i = 0; i < C.Expected.size(); ++i) {
    // Drops a CR only where a LF follows, so a lone CR would stay in the expected text. The bound
    // on i + 1 keeps the look-ahead inside the string.
    if (!(C.Expected[i] == '\r' && i + 1 < C.Expected.size() && C.Expected[i + 1] == '\n')) {
      Expected += C.Expected[i];
    }
  }
  EXPECT_EQ(R.Text, Expected);
  EXPECT_EQ(R.Col, C.ColAfter);
  EXPECT_EQ(R.OutLines, C.LinesAfter);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest, testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(FlushCommentsTest, DisposesOfEveryRecordAndLeavesTheRingVariable) {
  std::vector<tComment> Ring(3);
  for (std::size_t i = 0; i < Ring.size(); ++i) {
    Ring[i] = tComment{0, ckAtColumn, "{" + std::to_string(i) + "}", &Ring[(i + 1) % 3]};
  }
  tComment* Head = &Ring[2];
  std::uint8_t Col = 0;
  tOutput Out(tLineEnd::CrLf);
  Out.File.RewriteToMemory();
  bool LineClosed = false;
  Out.FlushComments(Head, Col, LineClosed);
  EXPECT_EQ(Out.File.TakeText(), "\r\n{0}\r\n{1}\r\n{2}");
  EXPECT_EQ(Out.OutLines, 3);
  EXPECT_EQ(Head, &Ring[2]);
  // The vector still owns the records after the flush, so they can be read here; what the flush
  // gives up is their text.
  for (const tComment& Rec : Ring) {
    EXPECT_TRUE(Rec.Text.empty());
  }
}

// Only a LF adds to OutLines, while CR and LF both set the column back to 0. Thus "a\nb\rcd"
// counts one line and ends at column 2, for the "cd" after the CR. Starting at column 10 tells a
// restart from plain counting: "abc" gives 13.
TEST(PutCharsTest, CountsLineFeedsAndRestartsTheColumnAfterEitherBreak) {
  struct {
    std::string Text;
    std::uint8_t Col;
    std::int32_t Lines;
  } const Cases[] = {{"abc", 13, 0},     {"a\rbc", 2, 0}, {"a\nbc", 2, 1},
                     {"a\r\n\nb", 1, 2}, {"ab\r", 0, 0},  {"a\nb\rcd", 2, 1}};
  for (const auto& C : Cases) {
    tOutput Out(tLineEnd::CrLf);
    Out.File.RewriteToMemory();
    std::uint8_t Col = 10;
    Out.PutChars(C.Text, Col);
    EXPECT_EQ(Out.File.TakeText(), C.Text);
    EXPECT_EQ(Col, C.Col) << C.Text;
    EXPECT_EQ(Out.OutLines, C.Lines) << C.Text;
  }
}

} // namespace
} // namespace trellin
