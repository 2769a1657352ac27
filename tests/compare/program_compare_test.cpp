// The "same program" comparison: layout, letter case and remarks do not
// count; the formatter's own BEGIN ... END; pairs are allowed, nothing else.
#include "compare/program_compare.h"

#include <gtest/gtest.h>

namespace trellin {
namespace {

TEST(ProgramCompare, LayoutCaseAndRemarksDoNotCount) {
  EXPECT_TRUE(ComparePrograms("program p; var X: integer; begin x:=$ff; {note} end.",
                              "PROGRAM P;\r\n\r\nVAR\r\n  x : INTEGER;\r\nBEGIN\r\n"
                              "  X := $FF; {note}\r\nEND {p}.\r\n",
                              true)
                  .Same);
}

TEST(ProgramCompare, TheFormattersInsertedBlocksAreAllowed) {
  struct tCase {
    const char* Source;
    const char* Result;
  };
  const tCase Cases[] = {
      // The ELSE part of a CASE.
      {"case x of 1: a; else b; c; end;", "CASE x OF 1: a; ELSE BEGIN b; c; END; END;"},
      {"begin case x of 1: a; else b end end.", "BEGIN CASE x OF 1: a; ELSE BEGIN b END; END END."},
      {"case x of 1: a; else end;", "CASE x OF 1: a; ELSE BEGIN END; END;"},
      // A CASE as the body of a loop.
      {"for i := 1 to 2 do case i of 1: a; end; b;",
       "FOR i := 1 TO 2 DO BEGIN CASE i OF 1: a; END; END; b;"},
      {"begin while c do case i of 1: a end end.",
       "BEGIN WHILE c DO BEGIN CASE i OF 1: a END END; END."},
      // Before ELSE or UNTIL, or at the end of the text, without its ";".
      {"if a then for i := 1 to 2 do case i of 1: x end else y;",
       "IF a THEN FOR i := 1 TO 2 DO BEGIN CASE i OF 1: x END END ELSE y;"},
      {"repeat while c do case i of 1: x end until d;",
       "REPEAT WHILE c DO BEGIN CASE i OF 1: x END END UNTIL d;"},
      {"while c do case i of 1: x end", "WHILE c DO BEGIN CASE i OF 1: x END END"},
      // Both, nested.
      {"with r do case k of 1: a; else case j of 2: b; else c; end; end;",
       "WITH r DO BEGIN CASE k OF 1: a; ELSE BEGIN CASE j OF 2: b; ELSE BEGIN c; END; END; "
       "END; END; END;"},
  };
  for (const tCase& C : Cases)
    EXPECT_TRUE(ComparePrograms(C.Source, C.Result, true).Same)
        << C.Source << "\n"
        << DescribeDifference(ComparePrograms(C.Source, C.Result, true));
}

TEST(ProgramCompare, ReportsTheFirstDifferenceWithItsLines) {
  struct tCase {
    const char* Source;
    const char* Result;
    const char* SourceText;
    int SourceLine;
    const char* ResultText;
    int ResultLine;
  };
  const tCase Cases[] = {
      {"begin\n  a := 1;\n  b := 2\nend.", "BEGIN\r\n  a := 1\r\n  b := 2\r\nEND.", ";", 2, "b", 3},
      {"x := 1;", "y := 1;", "x", 1, "y", 1},
      {"a;\nb", "a;", "b", 2, "", 1},
      {"a;", "a;\nb", "", 1, "b", 2},
      // BEGIN ... END; pairs the formatter never inserts.
      {"if c then a;", "IF c THEN BEGIN a; END;", "a", 1, "BEGIN", 1},
      {"while c do a;", "WHILE c DO BEGIN a; END;", "a", 1, "BEGIN", 1},
      {"begin a; end.", "BEGIN a; END; END.", ".", 1, ";", 1},
      // A literal whose digits changed.
      {"n := $1F;", "n := $1E;", "$1F", 1, "$1E", 1},
      // Read as current compilers read them: a line comment that took in the
      // next line, one whose text changed, a prefix lost, symbols split, a
      // stray character lost, a string left open.
      {"a; // c\nb;", "a; // c b;", "b", 2, "", 1},
      {"a; // set\nb;", "a; // SET\nb;", "// set", 1, "// SET", 1},
      {"a; // c\n", "a;\n", "// c", 1, "", 1},
      {"n := %1000;", "n := 1000;", "%1000", 1, "1000", 1},
      {"i += 1;", "i + = 1;", "+=", 1, "+", 1},
      {"x := a ? b;", "x := a b;", "?", 1, "b", 1},
      {"s := 'a\nb;", "s := 'a b;", "'a", 1, "'a b;", 1},
  };
  for (const tCase& C : Cases) {
    const tProgramDifference D = ComparePrograms(C.Source, C.Result, true);
    EXPECT_FALSE(D.Same) << C.Source;
    EXPECT_EQ(D.SourceText, C.SourceText) << C.Source;
    EXPECT_EQ(D.SourceLine, C.SourceLine) << C.Source;
    EXPECT_EQ(D.ResultText, C.ResultText) << C.Source;
    EXPECT_EQ(D.ResultLine, C.ResultLine) << C.Source;
  }
}

TEST(ProgramCompare, ADifferenceFarIntoALargeTextHasItsLines) {
  // Many pieces of the scan lie before it, on both sides.
  std::string Source, Result;
  for (int Line = 1; Line <= 40000; ++Line) {
    Source += "a := 1; // " + std::to_string(Line) + "\r\n";
    Result += std::string(Line == 30000 ? "a := 1 " : "  a := 1; ") + "// " + std::to_string(Line) +
              "\r\n";
  }
  EXPECT_EQ(DescribeDifference(ComparePrograms(Source, Result, true)),
            "the source has ';' at line 30000, the result has 'a' at line 30001");
  Result = Source;
  Result.replace(Result.find("// 35000"), 8, "// 3500O");
  EXPECT_EQ(DescribeDifference(ComparePrograms(Source, Result, true)),
            "the source has '// 35000' at line 35000, the result has '// 3500O' at line 35000");
}

TEST(ProgramCompare, DescribesBothSides) {
  EXPECT_EQ(DescribeDifference(ComparePrograms("a;\nb := 1;", "a;\nc := 1;", true)),
            "the source has 'b' at line 2, the result has 'c' at line 2");
  EXPECT_EQ(DescribeDifference(ComparePrograms("a;\nb", "a;", true)),
            "the source has 'b' at line 2, the result ends after line 1");
  // A long constant is shown from shortly before the place where it differs.
  const std::string Long(50, 'a');
  EXPECT_EQ(
      DescribeDifference(ComparePrograms("s := '" + Long + "X';", "s := '" + Long + "Y';", true)),
      "the source has '...aaaaaaaaaaX'' at line 1, the result has '...aaaaaaaaaaY'' at line 1");
  // A control character in a token is escaped: the message stays one line.
  EXPECT_EQ(DescribeDifference(ComparePrograms("s := 'a\tb';", "s := 'a\x01z';", true)),
            "the source has ''a\\tb'' at line 1, the result has ''a\\x01z'' at line 1");
}

} // namespace
} // namespace trellin
