// The option parser: what each spelling sets, and the mistakes it refuses.
#include "cli/command_line_options.h"

#include <gtest/gtest.h>

namespace trellin {
namespace {

tCliOptions Parse(std::vector<std::string_view> Args) {
  return ParseCommandLine(Args);
}

// The defaults are Delphi syntax, CR LF line ends and every mode off. Jobs stays 0 when no -j is
// given, a value that -j itself refuses.
TEST(CommandLineOptions, DefaultsMatchTheWindow) {
  const tCliOptions O = Parse({"a.pas"});
  EXPECT_EQ(O.Paths, std::vector<std::string>{"a.pas"});
  EXPECT_TRUE(O.Run.DelphiSyntax);
  EXPECT_EQ(O.Run.LineEnd, tLineEnd::CrLf);
  EXPECT_FALSE(O.Recursive || O.Check || O.ToStdout || O.Verify || O.Quiet);
  EXPECT_EQ(O.Jobs, 0u);
}

TEST(CommandLineOptions, FlagsAndValuesInEverySpelling) {
  // One call mixes bundled short flags (-rq), a value as the next argument (--eol lf) and a value
  // joined to its letter (-j8). The paths d and e stand on either side of an option and must still
  // come out in their order.
  const tCliOptions O =
      Parse({"-rq", "--no-delphi", "--check", "--verify", "--eol", "lf", "d", "-j8", "e"});
  EXPECT_TRUE(O.Recursive && O.Quiet && O.Check && O.Verify);
  EXPECT_FALSE(O.Run.DelphiSyntax);
  EXPECT_EQ(O.Run.LineEnd, tLineEnd::Lf);
  EXPECT_EQ(O.Jobs, 8u);
  EXPECT_EQ(O.Paths, (std::vector<std::string>{"d", "e"}));

  EXPECT_EQ(Parse({"-j", "3", "x"}).Jobs, 3u);
  EXPECT_EQ(Parse({"--jobs=4", "x"}).Jobs, 4u);
  EXPECT_EQ(Parse({"--jobs", "5", "x"}).Jobs, 5u);
  // The last of several --eol options wins: lf replaces the first crlf, and the final crlf
  // replaces lf.
  EXPECT_EQ(Parse({"--eol=crlf", "--eol=lf", "--eol=crlf", "x"}).Run.LineEnd, tLineEnd::CrLf);
  EXPECT_TRUE(Parse({"--stdout", "--recursive", "--quiet", "x"}).ToStdout);

  const tCliOptions D = Parse({"--diff", "x"});
  EXPECT_TRUE(D.Diff);
  EXPECT_EQ(D.Color, tColorMode::Auto);
  EXPECT_EQ(Parse({"--color=always", "x"}).Color, tColorMode::Always);
  EXPECT_EQ(Parse({"--color", "never", "x"}).Color, tColorMode::Never);
}

TEST(CommandLineOptions, PathsThatLookLikeOptions) {
  EXPECT_EQ(Parse({"-"}).Paths, std::vector<std::string>{"-"});
  // After -- everything is a path, even the spelling of a known option.
  EXPECT_EQ(Parse({"--", "-r", "--check"}).Paths, (std::vector<std::string>{"-r", "--check"}));
}

TEST(CommandLineOptions, HelpAndVersionNeedNoPath) {
  EXPECT_TRUE(Parse({"--help"}).Help);
  EXPECT_TRUE(Parse({"-h"}).Help);
  EXPECT_TRUE(Parse({"--version"}).Version);
  EXPECT_EQ(VersionText(), "trellin 1.0.0");
}

TEST(CommandLineOptions, MistakesAreUsageErrors) {
  // Where a case tests an option, it also names a path, so that a missing path cannot be what
  // makes it throw. The first two cases are the ones without a path; the last names standard input
  // twice.
  const std::vector<std::vector<std::string_view>> Cases = {
      {},
      {"-q"},
      {"--bogus", "a"},
      {"-x", "a"},
      {"-j", "0", "a"},
      {"-j", "2x", "a"},
      {"-j", "-1", "a"},
      {"a", "-j"},
      {"--eol", "cr", "a"},
      {"--check=yes", "a"},
      {"--check", "--stdout", "a"},
      {"--diff", "--check", "a"},
      {"--diff", "--stdout", "a"},
      {"--color", "blue", "a"},
      {"--diff=yes", "a"},
      {"-", "b", "-"},
  };
  for (const auto& Args : Cases) {
    std::string Joined;
    for (const auto A : Args)
      Joined += std::string(A) + " ";
    // Joined puts the arguments into the failure message, since all cases share this line.
    EXPECT_THROW(Parse(Args), EUsageError) << Joined;
  }
}

} // namespace
} // namespace trellin
