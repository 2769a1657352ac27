// Golden tests: every tests/golden/NAME.pas must format to exactly the bytes
// of NAME.expected.pas, and the expected text must format to itself; so must
// the input laid out as one token per line and as one line, where it holds
// no comments for the layout to move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/reformat_run.h"
#include "support/file_bytes.h"
#include "support/lexeme_joiner.h"

namespace fs = std::filesystem;

namespace {

const fs::path GoldenDir = fs::path(TRELLIN_TEST_DATA) / "golden";

using trellin::testing_support::LexemeJoiner;
using trellin::testing_support::ReadFileBytes;

std::string FirstLine(const std::string& Text) {
  return Text.substr(0, Text.find('\n'));
}

std::vector<std::string> GoldenNames() {
  std::vector<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(GoldenDir)) {
    const std::string File = Entry.path().filename().string();
    const std::string Suffix = ".pas";
    if (File.ends_with(Suffix) && !File.ends_with(".expected.pas"))
      Names.push_back(File.substr(0, File.size() - Suffix.size()));
  }
  std::sort(Names.begin(), Names.end());
  return Names;
}

/// Shows line ends, so a missing CR or a trailing blank is visible.
std::string Visible(std::string_view Text) {
  std::string Out;
  for (char Ch : Text) {
    if (Ch == '\r')
      Out += "\\r";
    else if (Ch == '\n')
      Out += "\\n\n";
    else
      Out += Ch;
  }
  return Out;
}

/// The first line where two texts differ, for a readable failure message.
std::string FirstDifference(const std::string& Expected, const std::string& Actual) {
  std::istringstream E(Expected), A(Actual);
  std::string LineE, LineA;
  for (int Line = 1;; ++Line) {
    const bool MoreE = static_cast<bool>(std::getline(E, LineE));
    const bool MoreA = static_cast<bool>(std::getline(A, LineA));
    if (!MoreE && !MoreA)
      return "texts differ only in their last line end";
    if (!MoreE || !MoreA || LineE != LineA)
      return "first difference at line " + std::to_string(Line) +
             "\n  expected: " + (MoreE ? Visible(LineE + "\n") : "(end of text)") +
             "  actual:   " + (MoreA ? Visible(LineA + "\n") : "(end of text)");
  }
}

trellin::tRunOptions OptionsFor(const std::string& Input) {
  trellin::tRunOptions Options;
  Options.DelphiSyntax = FirstLine(Input).find("[no delphi]") == std::string::npos;
  return Options;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, FormatsToExpectedBytes) {
  const std::string Input = ReadFileBytes(GoldenDir / (GetParam() + ".pas"));
  const std::string Expected = ReadFileBytes(GoldenDir / (GetParam() + ".expected.pas"));
  ASSERT_FALSE(Expected.empty()) << "missing " << GetParam() << ".expected.pas";

  const trellin::tRunOptions Options = OptionsFor(Input);
  const std::string Actual = trellin::ReformatText(Input, Options);
  EXPECT_EQ(Expected, Actual) << FirstDifference(Expected, Actual);

  if (FirstLine(Input).find("[not stable]") == std::string::npos) {
    const std::string Again = trellin::ReformatText(Expected, Options);
    EXPECT_EQ(Expected, Again) << "expected text is not stable: "
                               << FirstDifference(Expected, Again);
  }
}

// The result with LF line ends is the same text with every CR dropped: the
// writer of long structured constants, which ends their lines itself, ends
// them as the file's other lines are.
TEST_P(Golden, LineFeedResultIsTheSameLines) {
  const std::string Input = ReadFileBytes(GoldenDir / (GetParam() + ".pas"));
  trellin::tRunOptions Options = OptionsFor(Input);
  std::string CrLf = trellin::ReformatText(Input, Options);
  std::erase(CrLf, '\r');
  Options.LineEnd = trellin::tLineEnd::Lf;
  const std::string Lf = trellin::ReformatText(Input, Options);
  EXPECT_EQ(CrLf, Lf) << FirstDifference(CrLf, Lf);
}

/// The cases whose result the rules themselves make depend on the lines of
/// the input, and why.
const std::map<std::string, std::string, std::less<>> LayoutBound = {
    {"modern_stray_touching", "a stray run keeps touching the tokens it touched in the source"},
    {"stmt_end_of_list", "a fragment is written back byte for byte"},
    {"stray_at_text_end", "a stray run keeps touching the tokens it touched in the source"},
};

/// The line that says what a case shows, when it holds nothing but comments:
/// it stays as it is, in front of the relaid rest.
std::string CaptionLine(const std::string& Input) {
  const std::size_t End = Input.find('\n');
  if (End == std::string::npos)
    return {};
  const std::string Line = Input.substr(0, End + 1);
  return LexemeJoiner(Line, " ").Joined.empty() ? Line : std::string{};
}

TEST_P(Golden, LayoutOfTheInputDoesNotMatter) {
  if (const auto Bound = LayoutBound.find(GetParam()); Bound != LayoutBound.end())
    GTEST_SKIP() << Bound->second;
  const std::string Input = ReadFileBytes(GoldenDir / (GetParam() + ".pas"));
  const std::string Expected = ReadFileBytes(GoldenDir / (GetParam() + ".expected.pas"));
  const std::string Caption = CaptionLine(Input);
  const std::string Body = Input.substr(Caption.size());
  for (const std::string Separator : {"\n", " "}) {
    const LexemeJoiner Relaid(Body, Separator);
    if (Relaid.HasComments || Relaid.HasVerbatim)
      GTEST_SKIP() << "comments and copied code keep the places they had";
    const std::string Actual = trellin::ReformatText(Caption + Relaid.Joined, OptionsFor(Input));
    EXPECT_EQ(Expected, Actual) << (Separator == " " ? "on one line: " : "one token a line: ")
                                << FirstDifference(Expected, Actual);
  }
}

std::string CaseName(const testing::TestParamInfo<std::string>& Info) {
  std::string Name = Info.param;
  std::replace_if(
      Name.begin(), Name.end(), [](char C) { return !std::isalnum(C); }, '_');
  return Name;
}

INSTANTIATE_TEST_SUITE_P(Files, Golden, testing::ValuesIn(GoldenNames()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);

} // namespace
