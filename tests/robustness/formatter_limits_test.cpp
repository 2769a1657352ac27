// The formatter's fixed limits: 64 routine names and 255 open blocks with
// 8-bit depth counters. Beyond them the output changes in a known way and the
// run goes on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/reformat_run.h"

namespace trellin {
namespace {

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> All;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);)
    All.push_back(Line.ends_with('\r') ? Line.substr(0, Line.size() - 1) : Line);
  return All;
}

std::vector<std::string> EndLines(const std::string& Text) {
  std::vector<std::string> Ends;
  for (const std::string& Line : Lines(Text))
    if (const auto At = Line.find("END"); At != std::string::npos)
      Ends.push_back(Line.substr(At));
  return Ends;
}

// The program's name and P1 to P63 fill the name stack; P64 to P70 are not
// kept. So the END of P70 names P63, each END names the one below, the END of
// P7 takes the program's name, and the ENDs after it find the stack empty.
TEST(FormatterLimits, RoutineNamesBeyondSixtyFourAreNotKept) {
  constexpr int Depth = 70;
  std::string Source = "program Deep;\r\n";
  for (int N = 1; N <= Depth; ++N)
    Source += "procedure P" + std::to_string(N) + ";\r\n";
  for (int N = 1; N <= Depth; ++N)
    Source += "begin end;\r\n";
  Source += "begin end.\r\n";
  const std::vector<std::string> Ends = EndLines(ReformatText(Source, tRunOptions{}));
  ASSERT_EQ(Ends.size(), Depth + 1u);
  EXPECT_EQ(Ends[0], "END {P63};");
  EXPECT_EQ(Ends[62], "END {P1};");
  EXPECT_EQ(Ends[63], "END {Deep};");
  for (int K = 64; K < Depth; ++K)
    EXPECT_EQ(Ends[K], "END {};") << K;
  EXPECT_EQ(Ends[Depth], "END {}.");
}

// The 256th BEGIN brings the 8-bit block depth back to 0, and the block stack
// is full, so it is not pushed. The innermost END then finds depth 0 and
// closes the program, with its name; every END after it closes a routine
// that has no name left.
TEST(FormatterLimits, TheTwoHundredFiftySixthOpenBlockWrapsTheDepth) {
  std::string Source = "program p;\r\n";
  for (int N = 0; N < 256; ++N)
    Source += "begin\r\n";
  for (int N = 0; N < 255; ++N)
    Source += "end;\r\n";
  Source += "end.\r\n";
  const std::string Result = ReformatText(Source, tRunOptions{});
  const std::vector<std::string> All = Lines(Result);
  ASSERT_GT(All.size(), 257u);
  // Indentation is 2 blanks per level, counted modulo 256.
  EXPECT_EQ(All[128], std::string(254, ' ') + "BEGIN");
  EXPECT_EQ(All[129], "BEGIN");
  EXPECT_EQ(All[256], std::string(254, ' ') + "BEGIN");
  const std::vector<std::string> Ends = EndLines(Result);
  ASSERT_EQ(Ends.size(), 256u);
  EXPECT_EQ(All[257], "END {p};");
  for (std::size_t K = 1; K < 255; ++K)
    EXPECT_EQ(Ends[K], "END {};") << K;
  EXPECT_EQ(Ends[255], "END {}.");
}

} // namespace
} // namespace trellin
