// Inputs the fuzzer found, cut down to what shows the fault: each result
// must hold the same program as its input, and so must its own result.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/reformat_run.h"
#include "compare/program_compare.h"

namespace trellin {
namespace {

void ExpectSameProgramTwice(std::initializer_list<const char*> Inputs) {
  for (const bool Delphi : {true, false}) {
    tRunOptions Options;
    Options.DelphiSyntax = Delphi;
    for (const char* Input : Inputs) {
      const std::string Once = ReformatText(Input, Options);
      const auto First = ComparePrograms(Input, Once, Delphi);
      EXPECT_TRUE(First.Same) << Input << "\n" << DescribeDifference(First);
      const auto Again = ComparePrograms(Once, ReformatText(Once, Options), Delphi);
      EXPECT_TRUE(Again.Same) << Input << "\n" << DescribeDifference(Again);
    }
  }
}

// Two periods written side by side would read back as the range symbol.
TEST(FuzzFindings, PeriodsStayApart) {
  ExpectSameProgramTwice({
      "program p;\r\nbegin\r\n  x := a. .b;\r\nend.\r\n",
      "unit u;\r\ninterface\r\nimplementation\r\ninitialization\r\nend. .",
  });
}

// A "$" still waiting for its digits must not take them from the word after
// it: "$" and CLASS written as one read back as the number "$C" and "LASS".
TEST(FuzzFindings, ANumberWithoutDigitsTakesNoneFromTheNextWord) {
  ExpectSameProgramTwice({
      "type TView $ class(TControl) end;",
      "type TView $ class end;\r\nconst C = $ abc;",
  });
}

// OF and OBJECT of a type declaration without a name must not be written as
// one word.
TEST(FuzzFindings, WordsOfANamelessTypeStayApart) {
  ExpectSameProgramTwice({"type=of object=;t of object"});
}

// A module name that is a string holding "}" must not end the remark after
// the final END early: the rest of the remark would become program text.
TEST(FuzzFindings, ARemarkKeepsItsCommentClosed) {
  ExpectSameProgramTwice({"program '}';\r\nbegin\r\nend.\r\n", "library'}'END"});
}

// Leaving the formatter's "{}" marks out of the end of an assembler block
// must not take the brace that closes a comment of the block.
TEST(FuzzFindings, AnAsmBlockKeepsTheBraceThatClosesItsComment) {
  ExpectSameProgramTwice({"asm{{}END\nEND", "asm{ {}END END", "asm{\n{}END\nEND"});
  const std::string Result =
      ReformatText("program p;\r\nbegin\r\n  asm nop {x{}end;\r\nend.\r\n", tRunOptions{});
  EXPECT_NE(Result.find("asm nop {x{}"), std::string::npos) << Result;
}

// A format-off region that runs to the end hangs on the END before it; the
// END's remark must not land after the region, where each run would read a
// different program.
TEST(FuzzFindings, ARegionAfterEndKeepsTheProgram) {
  ExpectSameProgramTwice({".END{F-}{.F-}."});
}

// The text ends inside a CASE branch for which the formatter opened a block.
TEST(FuzzFindings, ATextEndingInsideAnInsertedBlockKeepsItsProgram) {
  ExpectSameProgramTwice({"case\rTYPE;else\n2do case\nEND"});
}

} // namespace
} // namespace trellin
