// The token list that the parser builds, the verbatim assembler and inline
// regions, the anchor token, and the progress reports while reading.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace trellin {
namespace {

using tTexts = std::vector<std::string>;

TEST(PascalParser, TokensOfAProgram) {
  auto P = Parse("program Demo; var i: integer;\r\nbegin I:=1+$f; s:='a'#13 end.");
  EXPECT_EQ(TokenTexts(*P),
            "PROGRAM Demo ; VAR i : INTEGER ; BEGIN i := 1 + $f ; s := 'a'#13 END .");
  EXPECT_TRUE(Records(*P).empty());
  EXPECT_EQ(P->ErrorCode, 0);
}

// Short decimal numbers find their entry by value, the others by their key:
// each text keeps one entry either way, a string joined onto a number leaves
// that number's entry alone, and a leading zero or a seventh digit makes a
// text of its own.
TEST(PascalParser, EachNumberTextKeepsOneEntry) {
  auto P = Parse("x 12 12'a' 12 012 1023 1024 999999 1000000 1024 999999 1000000 $1F $1f 012");
  EXPECT_EQ(TokenTexts(*P), "x 12 12'a' 12 012 1023 1024 999999 1000000 1024 999999 1000000 "
                            "$1F $1F 012");
  const auto Entry = [&P](std::int32_t I) { return P->Tokens.ItemAt(I)->Entry(); };
  for (const auto& [First, Again] : {std::pair{2, 4}, {7, 10}, {8, 11}, {9, 12}, {13, 14}, {5, 15}})
    EXPECT_EQ(Entry(First), Entry(Again)) << First << " and " << Again;
  EXPECT_NE(Entry(2), Entry(3));
  EXPECT_NE(Entry(2), Entry(5));
  EXPECT_NE(Entry(6), Entry(7));
  EXPECT_NE(Entry(8), Entry(9));
}

TEST(PascalParser, AsmBlockBecomesOneRecordBeforeItsEnd) {
  auto P = Parse("procedure P; assembler; asm mov ax,1 end;");
  EXPECT_EQ(TokenTexts(*P), "PROCEDURE P ; ASSEMBLER ; END ;");
  EXPECT_EQ(Records(*P), tTexts{"5:own:3:asm mov ax,1"});
  for (std::int32_t I = 1; I <= P->Tokens.Count(); ++I)
    EXPECT_EQ(P->Tokens.ItemAt(I)->EndsAsm(), I == 6) << "token " << I;
}

TEST(PascalParser, AsmRecordEndsAtItsLastCharacterThatIsNotLayout) {
  // The formatter writes "{}" level marks before END; they and the layout
  // around them stay out of the record.
  auto P = Parse("begin ASM\r\n  mov ax,1\r\n  {}\r\n\t{} \r\nend; end.");
  EXPECT_EQ(Records(*P), tTexts{"1:own:3:ASM\r\n  mov ax,1"});
  EXPECT_EQ(TokenTexts(*P), "BEGIN END ; END .");
  EXPECT_TRUE(P->Tokens.ItemAt(2)->EndsAsm());
  EXPECT_FALSE(P->Tokens.ItemAt(4)->EndsAsm());
}

TEST(PascalParser, AsmEndIsAWholeWordOutsideBraces) {
  auto P = Parse("asm {end} mov ax,endx; mov bx,_end; mov cx,end2 end");
  EXPECT_EQ(Records(*P), tTexts{"1:own:3:asm {end} mov ax,endx; mov bx,_end; mov cx,end2"});
  EXPECT_EQ(TokenTexts(*P), "<> END");
  EXPECT_TRUE(P->Tokens.ItemAt(2)->EndsAsm());
}

TEST(PascalParser, AsmWithoutEndRunsToTheEnd) {
  auto P = Parse("x; asm nop\r\n");
  EXPECT_EQ(Records(*P), tTexts{"2:own:3:asm nop"});
  EXPECT_EQ(TokenTexts(*P), "x ;");
  EXPECT_FALSE(P->Tokens.ItemAt(2)->EndsAsm());
}

TEST(PascalParser, WordsSeenBeforeKeepTheirRegionsAndMarks) {
  // The second ASM, INLINE and END come after their first occurrence has
  // made a token of the word.
  auto P = Parse("begin end; asm nop end; inline($90); asm nop end; inline($91);");
  EXPECT_EQ(TokenTexts(*P), "BEGIN END ; END ; INLINE END ; INLINE");
  EXPECT_EQ(Records(*P),
            (tTexts{"3:own:3:asm nop", "6:col:0:($90);", "6:own:3:asm nop", "9:col:0:($91);"}));
  for (std::int32_t I = 1; I <= P->Tokens.Count(); ++I)
    EXPECT_EQ(P->Tokens.ItemAt(I)->EndsAsm(), I == 4 || I == 7) << "token " << I;
}

// The body starts right after the word, so layout before the parenthesis is kept, and it takes in
// a semicolon that directly follows the list. A parenthesis inside braces closes nothing.
TEST(PascalParser, InlineBodyHangsOnTheInlineToken) {
  struct {
    const char* Input;
    const char* Tokens;
    tTexts Records;
  } const Cases[] = {
      {"inline($90/$90); x", "INLINE x", {"1:col:0:($90/$90);"}},
      {"inline ($90) x", "INLINE x", {"1:col:0: ($90)"}},
      {"Inline({)}$90) x", "INLINE x", {"1:col:0:({)}$90)"}},
      {"inline($90)", "INLINE", {"1:col:0:($90)"}},
      {"inline($90", "INLINE", {"1:col:0:($90"}},
      // Without a code list, INLINE is a word like any other and keeps no body.
      {"inline; begin f(x) end", "INLINE ; BEGIN f ( x ) END", {}},
      {"inline\r\n  ($90) x", "INLINE x", {"1:col:0:\r\n  ($90)"}},
  };
  for (const auto& C : Cases) {
    auto P = Parse(C.Input);
    EXPECT_EQ(TokenTexts(*P), C.Tokens) << "input: " << C.Input;
    EXPECT_EQ(Records(*P), C.Records) << "input: " << C.Input;
  }
}

TEST(PascalParser, CommentsKeepSourceOrderOnTheirToken) {
  auto P = Parse("x {one} {$two} (*three*) y");
  EXPECT_EQ(Records(*P), (tTexts{"1:col:3:{one}", "1:own:0:{$two}", "1:col:16:(*three*)"}));
  EXPECT_EQ(TokenTexts(*P), "x y");
}

TEST(PascalParser, CommentBeforeTheFirstTokenHangsOnAnAnchor) {
  auto P = Parse("{$MODE TP}\r\n{ header }\r\nunit U;");
  EXPECT_EQ(TokenTexts(*P), "<> UNIT U ;");
  EXPECT_EQ(P->Tokens.ItemAt(1)->Kind(), tkNone);
  EXPECT_EQ(Records(*P), (tTexts{"1:own:0:{$MODE TP}", "1:col:1:{ header }"}));
}

std::string Lines(int Count, const std::string& Line) {
  std::string Text;
  for (int I = 0; I < Count; ++I)
    Text += Line;
  return Text;
}

TEST(PascalParser, ProgressIsReportedOncePer15Lines) {
  oPParser P;
  tTexts Msgs;
  P.OnProgress = [&](oPParser& Sender, const std::string& Msg) {
    EXPECT_EQ(&Sender, &P);
    Msgs.push_back(Msg);
  };
  P.ScanText(Lines(100, "x\r\n"));
  EXPECT_EQ(Msgs, (tTexts{"Reading(15)", "Reading(30)", "Reading(45)", "Reading(60)", "Reading(75)",
                          "Reading(90)"}));
  Msgs.clear();
  for (int Written = 1; Written <= 40; ++Written)
    P.ReportProgress(-Written);
  EXPECT_EQ(Msgs, (tTexts{"Writing(15)", "Writing(30)"}));
}

TEST(PascalParser, DroppedCommentsMakeNoProgressReport) {
  oPParser P;
  tTexts Msgs;
  P.OnProgress = [&](oPParser&, const std::string& Msg) { Msgs.push_back(Msg); };
  P.ScanText(Lines(20, "{while}\r\n") + "x");
  EXPECT_EQ(Msgs, tTexts{"Reading(20)"});
}

TEST(PascalParser, CommentsCountLinesAsTheReaderPassesThem) {
  // Capturing a comment moves the reader back and forth over its line; each
  // carriage return passed counts again, and progress follows that count.
  struct {
    std::string Input;
    std::int32_t Lines;
    // At least 15 lines lie between reports, but one jump may cover more: 118 lines give 7
    // reports, while 806 give 18 rather than 53.
    std::size_t Reports;
  } const Cases[] = {
      {Lines(40, "x := 1; {note}\r\n"), 118, 7},
      {Lines(20, "x {a\r\nb} {c}\r\n"), 806, 18},
      {Lines(20, "  {one}\r\n{two\r\n}\r\n"), 314, 19},
  };
  for (const auto& C : Cases) {
    oPParser P;
    std::size_t Reports = 0;
    P.OnProgress = [&](oPParser&, const std::string&) { ++Reports; };
    P.ScanText(C.Input);
    EXPECT_EQ(P.Lines, C.Lines) << C.Input;
    EXPECT_EQ(Reports, C.Reports) << C.Input;
  }
}

TEST(PascalParser, ProgressCountFollowsWithoutAHandler) {
  oPParser P;
  P.ScanText(Lines(40, "x\r\n"));
  std::vector<std::string> Msgs;
  P.OnProgress = [&](oPParser&, const std::string& Msg) { Msgs.push_back(Msg); };
  P.ReportProgress(44); // within 15 of the unheard report at 30
  P.ReportProgress(45);
  P.ReportProgress(-1);
  P.ReportProgress(-15);
  EXPECT_EQ(Msgs, (std::vector<std::string>{"Reading(45)", "Writing(15)"}));
}

} // namespace
} // namespace trellin
