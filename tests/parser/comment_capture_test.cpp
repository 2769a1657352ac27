// The comment records that comments, directives and format-off regions give:
// their token, kind, column and text, and the comments that are dropped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace trellin {
namespace {

struct tCase {
  const char* Input;
  std::vector<std::string> Expected;
};

void ExpectRecords(const std::vector<tCase>& Cases) {
  for (const tCase& C : Cases) {
    auto P = Parse(C.Input);
    EXPECT_EQ(Records(*P), C.Expected) << "input: " << C.Input;
  }
}

TEST(CommentCapture, ColumnsOfComments) {
  ExpectRecords({
      {"\r\nx := 1; { set x }", {"4:col:9:{ set x }"}},
      {"x\r\n    {ab}", {"1:col:5:{ab}"}},
      {"x\n    (*ab*)", {"1:col:5:(*ab*)"}},
      // The first line counts from 1 as well; at the very first byte the
      // column is 1, never "new line".
      {"abcd{x1}", {"1:col:5:{x1}"}},
      {"{c1} (*c2*) x", {"1:col:1:{c1}", "1:col:6:(*c2*)"}},
      {"{$R+} x", {"1:own:0:{$R+}"}},
      {"x {ab} {$I-} (*b*)", {"1:col:3:{ab}", "1:own:0:{$I-}", "1:col:14:(*b*)"}},
  });
}

TEST(CommentCapture, ColumnsFarFromTheLastLineFeed) {
  // Columns are kept to 8 bits; the second comment reuses the first one's
  // long search for the line feed.
  auto P = Parse("x\n" + std::string(300, ' ') + "{a1} {b2}\r\n{c3}");
  EXPECT_EQ(Records(*P),
            (std::vector<std::string>{"1:col:45:{a1}", "1:col:50:{b2}", "1:col:1:{c3}"}));
}

TEST(CommentCapture, FillerCommentsAreDropped) {
  ExpectRecords({
      {"x {-----} { } {x} {==} { - }", {"1:col:24:{ - }"}},
      {"x (*-*)", {"1:col:3:(*-*)"}},
  });
}

TEST(CommentCapture, RemarksAfterEndAreDropped) {
  ExpectRecords({
      {"begin x end {TMain.Run}", {}},
      {"x end {WHILE}", {}},
      {"x {while}", {}},
      {"x { Case }", {}},
      {"x end{Loop}", {}},
      {"x end  {Loop}", {}},
      {"x }end{Loop}", {}},
      // END that starts a line, after any kind of line end.
      {"x\r\nend {Demo}.", {}},
      {"x\nend {Demo}.", {}},
      {"x\rend {Demo}.", {}},
      {"x {begin}", {"1:col:3:{begin}"}},
      {"x end; {TMain.Run}", {"3:col:8:{TMain.Run}"}},
      {"end {two words}", {"1:col:5:{two words}"}},
      {"x end   {Loop}", {"2:col:9:{Loop}"}},
      {"x end { Loop }", {"2:col:7:{ Loop }"}},
      {"x extend {Loop}", {"2:col:10:{Loop}"}},
      {"end (*Loop*)", {"1:col:5:(*Loop*)"}},
  });
}

TEST(CommentCapture, RemarksAfterCommentsOnEndAreDropped) {
  // A remark written after a comment that hangs on END, and the remarks of
  // later runs after it, each at most two blanks after the comment before.
  ExpectRecords({
      {"end(*c*) {Qu} {Qu}  {Qu}{Qu};", {"1:col:4:(*c*)"}},
      {"end {a b} {Qu}", {"1:col:5:{a b}"}},
      {"end(*c*) { Qu }", {"1:col:4:(*c*)", "1:col:10:{ Qu }"}},
      {"end (*c*)\r\n    (*d*) {Qu}", {"1:col:5:(*c*)", "1:col:5:(*d*)"}},
      // Three blanks away, after a remark the plain rule dropped, with a
      // token between, or not shaped like a remark: kept.
      {"end(*c*)   {Qu}", {"1:col:4:(*c*)", "1:col:12:{Qu}"}},
      {"x end {Qu} {Ru}", {"2:col:12:{Ru}"}},
      {"end(*c*); {Qu}", {"1:col:4:(*c*)", "2:col:11:{Qu}"}},
      {"end(*c*) {begin} {x y}", {"1:col:4:(*c*)", "1:col:10:{begin}", "1:col:18:{x y}"}},
      {"end(*c*) {Qu}   {Ru}", {"1:col:4:(*c*)", "1:col:17:{Ru}"}},
  });
}

TEST(CommentCapture, FormatOffRegionIsOneRecord) {
  ExpectRecords({
      {"a; {.F-} x  :=  1; {.f+} b;", {"2:own:0:{.F-} x  :=  1; {.f+}"}},
      {"a; {.f-}\r\n x := 1;", {"2:own:0:{.f-}\r\n x := 1;"}},
      // Any brace opens a candidate, inside strings too; only ".F+" closes.
      {"{.F-} 'a{b}' {.F+ on} c", {"1:own:0:{.F-} 'a{b}' {.F+ on}"}},
      {"{.F-} (*{.F*) {.F+} c", {"1:own:0:{.F-} (*{.F*) {.F+} c"}},
      // Close behind an END, a control comment is still no remark of ours.
      {"end\r\n{.F-} x {.F+}", {"1:own:0:{.F-} x {.F+}"}},
      {"end {.delphi}", {"1:own:0:{.delphi}"}},
  });
  auto P = Parse("a; {.F-} x := 1; {.F+} b;");
  EXPECT_EQ(TokenTexts(*P), "a ; b ;");
}

TEST(CommentCapture, DelphiSwitchTurnsDelphiWordsOn) {
  auto P = Parse("try x; {.delphi} try", false);
  EXPECT_TRUE(P->Tokens.DelphiSyntax);
  EXPECT_EQ(Records(*P), std::vector<std::string>{"3:own:0:{.delphi}"});
  EXPECT_EQ(P->Tokens.ItemAt(1)->Kind(), tkIdentifier);
  EXPECT_EQ(P->Tokens.ItemAt(4)->Kind(), tkReserved);
  EXPECT_EQ(TokenTexts(*P), "try x ; TRY");
}

TEST(CommentCapture, LongCommentsKeepAllTextAndNoRecogniser) {
  const std::string Filler = "{" + std::string(298, '-') + "}";
  const std::string Delphi = "{.DELPHI" + std::string(291, ' ') + "}";
  const std::string Off = "{.F-" + std::string(295, ' ') + "}";
  const std::string Paren = "(*" + std::string(300, 'p') + "*)";
  auto P = Parse("x " + Filler + " " + Delphi + " " + Off + " y " + Paren + " end {Run}", false);
  EXPECT_FALSE(P->Tokens.DelphiSyntax);
  EXPECT_EQ(Records(*P), (std::vector<std::string>{"1:col:0:" + Filler, "1:col:0:" + Delphi,
                                                   "1:col:0:" + Off, "2:col:0:" + Paren}));
  EXPECT_EQ(TokenTexts(*P), "x y END");
}

TEST(CommentCapture, UnterminatedCommentRunsToTheEnd) {
  ExpectRecords({
      {"x {abc\r\ny", {"1:col:3:{abc\r\ny"}},
      {"x (* abc", {"1:col:3:(* abc"}},
      {"x {", {}},
  });
}

} // namespace
} // namespace trellin
