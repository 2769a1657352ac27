// Inputs that are not ordinary Pascal: each gives a clear result and no
// crash, through the same pipeline as the file run.
#include <gtest/gtest.h>

#include <string>

#include "app/reformat_run.h"
#include "compare/program_compare.h"

namespace trellin {
namespace {

using namespace std::string_literals;

std::string Format(std::string_view Source) {
  return ReformatText(Source, tRunOptions{});
}

const std::string Demo = "program p;\r\nbegin\r\n  x := 1;\r\nend.\r\n";
const std::string DemoResult = "PROGRAM p;\r\nBEGIN\r\n  x := 1;\r\nEND {p}.\r\n";

TEST(BadInput, AnEmptyFileGivesAnEmptyResult) {
  EXPECT_EQ(Format(""), "");
}

// A NUL, like any character that starts no lexeme, vanishes from the tokens.
TEST(BadInput, NulBytesVanishLikeBlanks) {
  EXPECT_EQ(Format("\0program\0p;\0\r\nbegin\0\0x\0:=\0001;\r\nend.\0"s), DemoResult);
}

TEST(BadInput, AFileOfCommentsOnlyKeepsThemInPlace) {
  // No token follows the last comment, so no line end is written after it.
  EXPECT_EQ(Format("{ a }\r\n  (* b *)\r\n{ c }\r\n"), "{ a }\r\n  (* b *)\r\n{ c }");
}

// Whatever is still open at the end of the text ends there and is written
// as it was read, and reads back as the same program: nothing of the
// reader's end of text gets into it, which would grow with every run.
TEST(BadInput, WhatIsOpenAtTheEndIsWrittenAsRead) {
  const struct {
    const char* Tail;
    std::string Written;
  } Cases[] = {
      {"s := 'abc", "  s := 'abc"},       {"x := 1 { open", "{ open"},
      {"x := 1 (* open", "(* open"},      {"{$R+ open", "{$R+ open"},
      {"asm mov ax, 1", "asm mov ax, 1"}, {"{.F-} x:=1;   y :=2;", "{.F-} x:=1;   y :=2;"},
  };
  for (const auto& Case : Cases) {
    const std::string Result = Format("program p;\r\nbegin\r\n"s + Case.Tail);
    EXPECT_TRUE(Result.starts_with("PROGRAM p;\r\nBEGIN\r\n")) << Case.Tail;
    EXPECT_TRUE(Result.ends_with(Case.Written) || Result.ends_with(Case.Written + "\r\n"))
        << Case.Tail << "\n"
        << Result;
    EXPECT_TRUE(ComparePrograms(Result, Format(Result), true).Same) << Case.Tail;
  }
}

TEST(BadInput, CtrlZEndsTheTextAndWhatFollowsItIsKept) {
  const std::string After = std::string("\x1A") + "garbage'{(*";
  EXPECT_EQ(Format(Demo + After), DemoResult + After);
  EXPECT_EQ(Format(DemoResult + After), DemoResult + After);
  EXPECT_EQ(Format("program p;\r\nbegin\r\n  x := 1;\x1A y := 2;\r\nend.\r\n"),
            Format("program p;\r\nbegin\r\n  x := 1;") + "\x1A y := 2;\r\nend.\r\n");
  // A stray run before the Ctrl-Z still touches the word before it.
  EXPECT_EQ(Format("program p;\r\nbegin\r\n  if ARM7}\x1A"),
            "PROGRAM p;\r\nBEGIN\r\n  IF ARM7}\x1A");
}

// Lines are counted at carriage returns, comment columns measured from line
// feeds; without comments every kind of line end gives the same result.
TEST(BadInput, AnyLineEndsGiveTheSameProgram) {
  const std::string Lf = "program p;\nbegin\n  x := 1; { c }\n  y := 2;\nend.\n";
  const std::string CrLf = "program p;\r\nbegin\r\n  x := 1; { c }\r\n  y := 2;\r\nend.\r\n";
  EXPECT_EQ(Format(Lf), Format(CrLf));
  const std::string Bare = "program p;\rbegin\n  x := 1;\r\n  y := 2;\rend.\n";
  EXPECT_EQ(Format(Bare), Format("program p;\r\nbegin\r\n  x := 1;\r\n  y := 2;\r\nend.\r\n"));
  const std::string CrOnly = "program p;\rbegin\r  x := 1; { c }\r  y := 2;\rend.\r";
  const std::string Result = Format(CrOnly);
  EXPECT_TRUE(ComparePrograms(CrLf, Result, true).Same) << Result;
  EXPECT_NE(Result.find("{ c }"), std::string::npos) << Result;
}

// The mark is not program text, and dropping it would change how editors
// read the file.
TEST(BadInput, AByteOrderMarkStaysInFront) {
  const std::string Mark = "\xEF\xBB\xBF";
  EXPECT_EQ(Format(Mark + Demo), Mark + DemoResult);
  EXPECT_EQ(Format(Mark + DemoResult), Mark + DemoResult);
  EXPECT_EQ(Format(Mark + "{ first }\r\n" + Demo), Mark + "{ first }\r\n" + DemoResult);
}

TEST(BadInput, AMegabyteIdentifierIsKeptWhole) {
  const std::string Name(1 << 20, 'a');
  const std::string Source = "program p;\r\nbegin\r\n  " + Name + " := 1;\r\nend.\r\n";
  const std::string Result = Format(Source);
  EXPECT_EQ(Result, "PROGRAM p;\r\nBEGIN\r\n  " + Name + " := 1;\r\nEND {p}.\r\n");
}

TEST(BadInput, ATenMegabyteLineKeepsItsProgram) {
  std::string Line;
  while (Line.size() < (10u << 20))
    Line += "x := x + 1; ";
  const std::string Source = "program p;\r\nbegin " + Line + "end.";
  EXPECT_TRUE(ComparePrograms(Source, Format(Source), true).Same);
}

TEST(BadInput, AHundredThousandNestedBeginsKeepTheirProgram) {
  std::string Source = "program p;\r\n";
  for (int N = 0; N < 100000; ++N)
    Source += "begin ";
  for (int N = 1; N < 100000; ++N)
    Source += "end; ";
  Source += "end.";
  EXPECT_TRUE(ComparePrograms(Source, Format(Source), true).Same);
}

} // namespace
} // namespace trellin
