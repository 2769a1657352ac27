// The scanner's events for small inputs: lexemes, comment spans, directives,
// the characters that make no lexeme, and the end of the input.
#include "parser/scanner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace trellin {
namespace {

// Writes every event as one short line: W word, N number, Q string, S
// symbol, C comment span, D directive, X stray characters. Where keeps, for each, the reader's
// Position, Lines and, for a word, WordStart. The words "eat" and "hop" move
// the reader, as the parser's look-arounds do: "eat" takes the next
// character, "hop" jumps five bytes on.
class tLexemeRecorder : public oParser {
public:
  std::vector<std::string> Events;
  std::vector<std::string> Where;

protected:
  void DoComment(std::int32_t StartPos, std::int32_t EndPos) override {
    Note("C:" + std::to_string(StartPos) + "-" + std::to_string(EndPos));
  }
  void DoDirective(std::string_view Text) override { Add("D:", Text); }
  void DoWord(std::string_view Text) override {
    Add("W:", Text);
    Where.back() += " w" + std::to_string(WordStart);
    if (Text == "eat")
      Note("E:" + std::to_string(static_cast<unsigned char>(GetChar())));
    else if (Text == "hop")
      GotoPos(Position() + 5);
  }
  void DoNumber(std::string_view Text) override { Add("N:", Text); }
  void DoString(std::string_view Text) override { Add("Q:", Text); }
  void DoSymbol(std::string_view Text) override { Add("S:", Text); }
  void DoStray(std::string_view Text) override { Add("X:", Text); }

  void Note(std::string Event) {
    Events.push_back(std::move(Event));
    Where.push_back(std::to_string(Position()) + " l" + std::to_string(Lines));
  }

private:
  void Add(const char* Tag, std::string_view Text) { Note(Tag + std::string(Text)); }
};

// Also writes O and the code of each character that makes no lexeme; so
// the scanner hands it every character one at a time.
class tEventRecorder : public tLexemeRecorder {
protected:
  void DoOtherChar(char Ch) override {
    Events.push_back("O:" + std::to_string(static_cast<unsigned char>(Ch)));
    Where.emplace_back();
  }
};

std::string Join(const std::vector<std::string>& Events, bool WithOther) {
  std::string All;
  for (const std::string& E : Events) {
    if (!WithOther && E.starts_with("O:"))
      continue;
    if (!All.empty())
      All += " | ";
    All += E;
  }
  return All;
}

std::string AllEvents(const std::string& Text) {
  tEventRecorder R;
  R.ScanText(Text);
  return Join(R.Events, true);
}

std::string Lexemes(const std::string& Text) {
  tEventRecorder R;
  R.ScanText(Text);
  return Join(R.Events, false);
}

struct tCase {
  const char* Input;
  const char* Expected;
};

TEST(Scanner, LexemesOfSmallInputs) {
  const tCase Cases[] = {
      {"x:=y+1;", "W:x | S::= | W:y | S:+ | N:1 | S:;"},
      {"myVar Begin x_1 _y", "W:myVar | W:Begin | W:x_1 | W:_y"},
      {"a[1..10]", "W:a | S:[ | N:1 | S:.. | N:10 | S:]"},
      {"(a; ...)", "S:( | W:a | S:; | S:... | S:)"},
      {"1.5E-3 2E10 3. 1.e5 7e+ $FF $ $1g", "N:1.5E-3 | N:2E10 | N:3. | N:1.e5 | N:7e+ | N:$FF | "
                                            "N:$ | N:$1 | W:g"},
      {"'it''s'", "Q:'it''s'"},
      {"'abc'#13#10'def'", "Q:'abc' | Q:#13 | Q:#10 | Q:'def'"},
      {"#$0D#$0a", "Q:#$0D | Q:#$0a"},
      {"'a\r\nb'", "Q:'a | W:b | Q:'"},
      {"'a\nb", "Q:'a | W:b"},
      {"{}{ }{$R+}(*$R+*)", "C:2-5 | D:{$R+} | D:(*$R+*)"},
      {"(**)", "C:0-4"},
      {"(*)x*)", "C:0-6"},
      {"{(*}(*}*)", "C:0-4 | C:4-9"},
      {"a{x}b", "W:a | C:1-4 | W:b"},
      {"(.x.)", "S:( | S:. | W:x | S:. | S:)"},
      {"//x y", "C:0-5"},
      {"a//'{(*}\r\nb//\nc", "W:a | C:1-8 | W:b | C:11-13 | W:c"},
      {"a/b/=c", "W:a | S:/ | W:b | S:/= | W:c"},
      {"** <> <= >= < > : . = ^ , @", "S:** | S:<> | S:<= | S:>= | S:< | S:> | S:: | S:. | "
                                      "S:= | S:^ | S:, | S:@"},
      {"+=-=*=/=<<>>><**+-*", "S:+= | S:-= | S:*= | S:/= | S:<< | S:>> | S:>< | S:** | S:+ | "
                              "S:- | S:*"},
      {"%0101 &777 &begin &_x1 %2 &9 & x", "N:%0101 | N:&777 | W:&begin | W:&_x1 | X:% | N:2 | "
                                           "X:& | N:9 | X:& | W:x"},
      {"a?b!%c \x80 Gr\xc3\xb6\xc3\x9f"
       "e \xe2\x95\x90|}",
       "W:a | X:? | W:b | X:!% | W:c | "
       "W:\x80 | W:Gr\xc3\xb6\xc3\x9f"
       "e | W:\xe2\x95\x90 | X:|}"},
      {"p^.x:=-a/b", "W:p | S:^ | S:. | W:x | S::= | S:- | W:a | S:/ | W:b"},
      {"x\x1Ay", "W:x"},
      {"{abc", "C:0-4"},
      {"(*abc", "C:0-5"},
  };
  for (const tCase& C : Cases)
    EXPECT_EQ(Lexemes(C.Input), C.Expected) << "input: " << C.Input;
}

// A string or directive still open at the end ends with the text; the NUL
// that GetChar returns there is not part of it, while a NUL byte of the file
// inside a string is.
TEST(Scanner, OpenLexemesAtTheEndStopAtTheText) {
  const std::string Nul(1, '\0');
  EXPECT_EQ(Lexemes("'ab"), "Q:'ab");
  EXPECT_EQ(Lexemes("{$R"), "D:{$R");
  EXPECT_EQ(Lexemes("(*$R"), "D:(*$R");
  EXPECT_EQ(Lexemes("x'a\r\n"), "W:x | Q:'a");
  EXPECT_EQ(Lexemes("x//a"), "W:x | C:1-4");
  EXPECT_EQ(Lexemes("'a" + Nul + "b'"), "Q:'a" + Nul + "b'");
}

// Characters that start no lexeme are kept in runs; bytes from 128 up are
// letters of names.
TEST(Scanner, LayoutIsOtherCharsAndUnknownCharactersAreKept) {
  EXPECT_EQ(AllEvents("a b\r\n"), "W:a | O:32 | W:b | O:13 | O:10 | O:0");
  EXPECT_EQ(AllEvents("!%&?\\|~\"`}\t\x80\xff"), "X:!%&?\\|~\"`} | O:9 | W:\x80\xff");
}

TEST(Scanner, CtrlZEndsTheText) {
  EXPECT_EQ(AllEvents("a \x1A b"), "W:a | O:32 | O:26");
  EXPECT_EQ(AllEvents("{a\x1A}b"), "C:0-3");
}

TEST(Scanner, LongLexemesAreDeliveredWhole) {
  const std::string Word(300, 'w');
  const std::string Quoted = "'" + std::string(400, 'q') + "'";
  EXPECT_EQ(Lexemes(Word + " " + Quoted), "W:" + Word + " | Q:" + Quoted);
}

// Words and numbers that run across a block end, or up to it, come whole.
TEST(Scanner, LexemesAcrossABlockEndAreDeliveredWhole) {
  const std::string Blanks(tZBuffer::BlockSize - 2, ' ');
  EXPECT_EQ(Lexemes(Blanks + "abcd;"), "W:abcd | S:;");
  EXPECT_EQ(Lexemes(Blanks + "1234;"), "N:1234 | S:;");
  EXPECT_EQ(Lexemes(Blanks + "12.5;"), "N:12.5 | S:;");
  EXPECT_EQ(Lexemes(Blanks + "ab;"), "W:ab | S:;");
  EXPECT_EQ(Lexemes(Blanks + "x2"), "W:x2");
  EXPECT_EQ(Lexemes(Blanks + "...;"), "S:... | S:;");
  EXPECT_EQ(Lexemes(Blanks + "..x"), "S:.. | W:x");
}

// A class that does not listen to DoOtherChar lets the scanner raise the
// lexemes that lie whole in the block in place: it must see what one that
// listens sees, with the reader in the same state at each event. Each text
// is also placed so that a block end falls at each of its bytes, and
// scanned with line feeds skipped.
TEST(Scanner, LexemesInPlaceAsCharacterByCharacter) {
  const std::string Nul(1, '\0');
  const std::string Texts[] = {
      "unit U;\r\ninterface\r\n  x := y + 1;\n\tz:=a[1..9];\r",
      "{ brace }(* paren *)(**)(*)*){$I+}(*$R-*){}x{a\r\nb}y(*c\r\n*)z",
      "s := 'it''s' + #13#10 + #$0D + 'a\r\nb' + '';",
      "1.5E-3 2e10 3. 1.e5 7e+ 8E-x $FF $ 1..9 12..34 5.6.7",
      "p^.x := -a / b <> c <= d >= e < f > g : h . i , j @ k ;",
      "a\r\n\r\n  b\rc\n\n d" + Nul + "e !%&?\\|~\"`}\x80\xff",
      "eat;eat eatx hop abcdefgh hop\r\n1234 eat",
      "const S = 'open",
      "f(a; ...); x += 1; y := a<<2>>3><s**2/c // c\r\nz //\n%01 &7 &n ?! Gr\xc3\xb6"
      "e 'open\r\nq 'o\nr",
      "x \x1a y",
      "{open comment",
      // Line ends of CR LF: after a word, a string, a comment, a line
      // comment and between lexemes, inside comments and directives.
      "begin\r\n  x;\r\n\r\nend\r\neat\r\nhop\r\n'a'\r\n{a\r\n\r\nb}\r\n{$I\r\n+}x// c\r\ny",
      "{a\r\nb\x1a}c\r\n'q'\x1a;\r\n// d\x1a\r\nw\r",
  };
  for (const std::string& Text : Texts)
    for (std::size_t Cut = 0; Cut <= Text.size(); ++Cut)
      for (const bool SkipLineFeeds : {false, true}) {
        // A comment fills the block before the text, at the cost of one event.
        const std::string Placed =
            Cut == 0 ? Text : "{" + std::string(tZBuffer::BlockSize - Cut - 1, '.') + "}" + Text;
        tLexemeRecorder InPlace;
        tEventRecorder ByChars;
        for (tLexemeRecorder* R : {&InPlace, static_cast<tLexemeRecorder*>(&ByChars)}) {
          R->SkipChars['\n'] = SkipLineFeeds;
          R->ScanText(Placed);
          for (std::size_t I = R->Events.size(); I-- > 0;)
            if (R->Events[I].starts_with("O:")) {
              R->Events.erase(R->Events.begin() + static_cast<std::ptrdiff_t>(I));
              R->Where.erase(R->Where.begin() + static_cast<std::ptrdiff_t>(I));
            }
        }
        const std::string Case =
            Text + " cut " + std::to_string(Cut) + " skip " + std::to_string(SkipLineFeeds);
        EXPECT_EQ(InPlace.Events, ByChars.Events) << Case;
        EXPECT_EQ(InPlace.Where, ByChars.Where) << Case;
        EXPECT_EQ(InPlace.Lines, ByChars.Lines) << Case;
      }
}

TEST(Scanner, ScanFileGivesTheEventsOfScanText) {
  const std::string Text = "unit U; {c} interface (* d *) const S = 'x'#13; {$I+}\r\n";
  const auto Path = std::filesystem::temp_directory_path() / "trellin_scanner_test.pas";
  std::ofstream(Path, std::ios::binary) << Text;
  tEventRecorder FromFile;
  FromFile.ScanFile(Path.string());
  std::filesystem::remove(Path);
  tEventRecorder FromText;
  FromText.ScanText(Text);
  EXPECT_EQ(FromFile.ErrorCode, 0);
  EXPECT_EQ(FromFile.Events, FromText.Events);
}

TEST(Scanner, MissingFileSetsErrorCodeAndRaisesNothing) {
  tEventRecorder R;
  R.ScanFile("/nonexistent/trellin/none.pas");
  EXPECT_EQ(R.ErrorCode, 2);
  EXPECT_TRUE(R.Events.empty());
}

} // namespace
} // namespace trellin
