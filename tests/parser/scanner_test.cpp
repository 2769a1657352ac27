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
// symbol, C comment span, D directive, O other character (its code).
class tEventRecorder : public oParser {
public:
  std::vector<std::string> Events;

protected:
  void DoComment(std::int32_t StartPos, std::int32_t EndPos) override {
    Events.push_back("C:" + std::to_string(StartPos) + "-" + std::to_string(EndPos));
  }
  void DoDirective(std::string_view Text) override { Add("D:", Text); }
  void DoWord(std::string_view Text) override { Add("W:", Text); }
  void DoNumber(std::string_view Text) override { Add("N:", Text); }
  void DoString(std::string_view Text) override { Add("Q:", Text); }
  void DoSymbol(std::string_view Text) override { Add("S:", Text); }
  void DoOtherChar(char Ch) override {
    Events.push_back("O:" + std::to_string(static_cast<unsigned char>(Ch)));
  }

private:
  void Add(const char* Tag, std::string_view Text) { Events.push_back(Tag + std::string(Text)); }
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
      {"1.5E-3 2E10 3. 1.e5 7e+ $FF $ $1g", "N:1.5E-3 | N:2E10 | N:3. | N:1.e5 | N:7e+ | N:$FF | "
                                            "N:$ | N:$1 | W:g"},
      {"'it''s'", "Q:'it''s'"},
      {"'abc'#13#10'def'", "Q:'abc' | Q:#13 | Q:#10 | Q:'def'"},
      {"#$0D#$0a", "Q:#$0D | Q:#$0a"},
      {"'a\r\nb'", "Q:'a\r\nb'"},
      {"{}{ }{$R+}(*$R+*)", "C:2-5 | D:{$R+} | D:(*$R+*)"},
      {"(**)", "C:0-4"},
      {"(*)x*)", "C:0-6"},
      {"{(*}(*}*)", "C:0-4 | C:4-9"},
      {"a{x}b", "W:a | C:1-4 | W:b"},
      {"(.x.)", "S:( | S:. | W:x | S:. | S:)"},
      {"//x y", "S:/ | S:/ | W:x | W:y"},
      {"** <> <= >= < > : . = ^ , @", "S:* | S:* | S:<> | S:<= | S:>= | S:< | S:> | S:: | S:. | "
                                      "S:= | S:^ | S:, | S:@"},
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
  EXPECT_EQ(Lexemes("x'a\r\n"), "W:x | Q:'a\r\n");
  EXPECT_EQ(Lexemes("'a" + Nul + "b'"), "Q:'a" + Nul + "b'");
}

TEST(Scanner, LayoutAndUnknownCharactersAreOtherChars) {
  EXPECT_EQ(AllEvents("a b\r\n"), "W:a | O:32 | W:b | O:13 | O:10 | O:0");
  EXPECT_EQ(AllEvents("!%&?\\|~\"`}\t\x80\xff"),
            "O:33 | O:37 | O:38 | O:63 | O:92 | O:124 | O:126 | O:34 | O:96 | O:125 | O:9 | "
            "O:128 | O:255 | O:0");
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
