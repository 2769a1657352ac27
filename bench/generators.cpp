// Inputs for the benchmark: real-looking units and the shapes of source that
// stress particular parts of the pipeline.
#include "generators.h"

#include <string_view>

namespace trellin::bench {

namespace {

/// One chunk of a real-looking unit; N makes its names distinct.
std::string UnitChunk(std::size_t N) {
  // The number ends only the outer names: 7 gives TShape7, TPoint7, MaxItems7, Names7, Counter7
  // and Log7, while members such as FWidth recur in every chunk. Blocks, comments and the $IFDEF
  // all close within the chunk, so chunks can follow one another in any number.
  const std::string S = std::to_string(N);
  return "type\n"
         "  TShape" +
         S +
         " = class(TObject)\n"
         "  private\n"
         "    FWidth, FHeight: Integer;\n"
         "    FName: string;\n"
         "  public\n"
         "    constructor Create(AWidth, AHeight: Integer);\n"
         "    function Area: LongInt; virtual;\n"
         "    property Name: string read FName write FName;\n"
         "  end;\n"
         "  TPoint" +
         S +
         " = record\n"
         "    X, Y: Integer;\n"
         "    case Kind: Byte of\n"
         "      0: (Z: Integer);\n"
         "      1: (R, Phi: Real);\n"
         "  end;\n"
         "const\n"
         "  MaxItems" +
         S +
         " = 100;\n"
         "  Names" +
         S +
         ": array[1..3] of string = ('one', 'two', 'three');\n"
         "var\n"
         "  Counter" +
         S +
         ": Integer;\n"
         "(* The shape's constructor keeps its size. *)\n"
         "constructor TShape" +
         S +
         ".Create(AWidth, AHeight: Integer);\n"
         "begin\n"
         "  inherited Create;\n"
         "  FWidth := AWidth; { the width in pixels }\n"
         "  FHeight := AHeight;\n"
         "end;\n"
         "\n"
         "function TShape" +
         S +
         ".Area: LongInt;\n"
         "var\n"
         "  i: Integer;\n"
         "begin\n"
         "  Result := 0;\n"
         "  for i := 1 to FWidth do\n"
         "    if (i mod 2 = 0) and (FHeight > 0) then\n"
         "      Result := Result + FHeight\n"
         "    else\n"
         "      Result := Result - 1;\n"
         "  case FWidth of\n"
         "    0: Result := 0;\n"
         "    1, 2: Result := 1;\n"
         "  else\n"
         "    Result := -1;\n"
         "  end;\n"
         "  while Result > 1000 do Result := Result div 2;\n"
         "  repeat Dec(Result) until Result < 500;\n"
         "  try\n"
         "    Counter" +
         S + " := Counter" + S +
         " + 1;\n"
         "  except\n"
         "    Counter" +
         S +
         " := 0;\n"
         "  end;\n"
         "end;\n"
         "\n"
         "{$IFDEF DEBUG}\n"
         "procedure Log" +
         S +
         "(const Msg: string);\n"
         "begin\n"
         "  WriteLn('Log: ', Msg, #13#10);\n"
         "end;\n"
         "{$ENDIF}\n\n";
}

/// Repeats Chunk(i) between Head and Tail until the text holds Bytes.
std::string Repeat(std::size_t Bytes, std::string_view Head,
                   const std::function<std::string(std::size_t)>& Chunk, std::string_view Tail) {
  std::string Text(Head);
  Text.reserve(Bytes + 4096);
  // The size is tested before a chunk is added, so chunks stay whole and the text overshoots.
  // DeepBegins at 1 MB starts with 20 bytes and adds 11008 per chunk: 95 chunks give 1045780,
  // still below 1048576, so a 96th follows, and Tail brings the total to 1056793.
  for (std::size_t I = 0; Text.size() < Bytes; ++I)
    Text += Chunk(I);
  Text += Tail;
  return Text;
}

std::string Realistic(std::size_t Bytes) {
  return Repeat(Bytes,
                "unit Generated;\n{ A generated unit. }\ninterface\nuses SysUtils, Classes;\n"
                "implementation\n",
                UnitChunk, "end.\n");
}

/// First occurrences in ascending key order: the worst case of a search tree.
std::string SortedIdentifiers(std::size_t Bytes) {
  return Repeat(
      Bytes, "program Sorted;\nvar\n",
      [](std::size_t I) {
        // Zeros pad the number to ten digits so that text order equals numeric order: unpadded,
        // Name10 would sort before Name9. The padding count is unsigned, so the index must not
        // exceed ten digits; at 27 bytes a line that lasts for about 270 GB.
        std::string Digits = std::to_string(I);
        return "  Name" + std::string(10 - Digits.size(), '0') + Digits + ": Integer;\n";
      },
      "begin\nend.\n");
}

/// Lines longer than a block with a comment at their end: finding the
/// comment's column walks back into the previous block.
std::string CommentsAfterLongLines(std::size_t Bytes) {
  std::string Line = "  x :=";
  while (Line.size() < 33000)
    Line += " x + 1";
  Line += "; { why }\n";
  // Line outlives the call to Repeat, so the lambda can capture it by reference.
  return Repeat(
      Bytes, "program Long;\nbegin\n", [&](std::size_t) { return Line; }, "end.\n");
}

std::string DeepBegins(std::size_t Bytes) {
  std::string Nest;
  // Both loops must run equally often: each chunk then returns to the depth it began at, and
  // nesting does not deepen as Bytes grows.
  for (int I = 0; I < 1000; ++I)
    Nest += "begin\n";
  Nest += "x := 1;\n";
  for (int I = 0; I < 1000; ++I)
    Nest += "end;\n";
  return Repeat(
      Bytes, "program Deep;\nbegin\n", [&](std::size_t) { return Nest; }, "end.\n");
}

std::string LongParenthesis(std::size_t Bytes) {
  // Each chunk ends in a comma, so Tail supplies a last argument, 0, before it closes the call.
  // Names wrap after a999, so a larger text lengthens the expression without adding names.
  return Repeat(
      Bytes, "program Paren;\nbegin\n  x := f(",
      [](std::size_t I) { return "(a" + std::to_string(I % 1000) + " + b) * c, "; }, "0);\nend.\n");
}

std::string ManyRoutines(std::size_t Bytes) {
  return Repeat(
      Bytes, "unit Many;\ninterface\nimplementation\n",
      [](std::size_t I) {
        const std::string S = std::to_string(I);
        return "procedure P" + S + "(A: Integer);\nbegin\n  Q" + S + "(A);\nend;\n";
      },
      "end.\n");
}

std::string OneLine(std::size_t Bytes) {
  // Neither Head nor the chunks hold a line end; the only one comes from Tail.
  return Repeat(
      Bytes, "program OneLine; begin",
      [](std::size_t I) { return " x" + std::to_string(I % 100) + " := y + 1;"; }, " end.\n");
}

std::string HugeComments(std::size_t Bytes) {
  std::string Comment = "{";
  // A single chunk already exceeds 1 MB, so a request for 1 MB gives one comment and a request for
  // 4 MB gives four.
  while (Comment.size() < (1u << 20))
    Comment += " a comment line of a megabyte-long comment\r\n";
  Comment += "}\n";
  return Repeat(
      Bytes, "program Comments;\nbegin\n", [&](std::size_t) { return "  x := 1; " + Comment; },
      "end.\n");
}

} // namespace

// The benchmark measures the kinds in this order and matches its --only text against the names.
// Two names repeat constants from their generators, the depth of 1000 and the 1 MB comment, and
// must change with them.
std::vector<tInputKind> InputKinds() {
  return {
      {"realistic unit", Realistic},
      {"sorted identifiers", SortedIdentifiers},
      {"comments after long lines", CommentsAfterLongLines},
      {"1000-deep BEGIN nesting", DeepBegins},
      {"long parenthesised expression", LongParenthesis},
      {"many routines", ManyRoutines},
      {"one long line", OneLine},
      {"1 MB comments", HugeComments},
  };
}

} // namespace trellin::bench
