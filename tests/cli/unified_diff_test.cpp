// The diff text of --diff: hunks, their headers and context as "diff -u"
// writes them, line ends, and whether patch gets the result back from it.
#include "cli/unified_diff.h"

#include <random>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace trellin::test {
namespace {

/// "l1\n" to "lN\n", with the lines named in Changed replaced by their text.
std::string Numbered(int N, const std::vector<std::pair<int, std::string>>& Changed = {}) {
  // Lines are counted from 1, as in hunk headers. A number in Changed above N matches nothing, and
  // of two entries for one line the later wins.
  std::string Text;
  for (int I = 1; I <= N; ++I) {
    std::string Line = "l" + std::to_string(I);
    for (const auto& [At, New] : Changed)
      if (At == I)
        Line = New;
    Text += Line + "\n";
  }
  return Text;
}

// UnifiedDiff takes a single name, so both header lines carry it.
const std::string Headers = "--- f.pas\n+++ f.pas\n";

TEST(UnifiedDiff, HunksAsDiffUWritesThem) {
  struct tCase {
    const char* What;
    std::string Source, Result, Expected;
  };
  const std::vector<tCase> Cases = {
      {"equal texts give nothing", "a\n", "a\n", ""},
      {"three lines of context on each side", Numbered(10), Numbered(10, {{5, "X"}}),
       Headers + "@@ -2,7 +2,7 @@\n l2\n l3\n l4\n-l5\n+X\n l6\n l7\n l8\n"},
      {"changes six unchanged lines apart share a hunk", Numbered(16),
       Numbered(16, {{3, "A"}, {10, "B"}}),
       Headers + "@@ -1,13 +1,13 @@\n l1\n l2\n-l3\n+A\n l4\n l5\n l6\n l7\n l8\n l9\n-l10\n+B\n"
                 " l11\n l12\n l13\n"},
      {"seven apart, they get a hunk each", Numbered(16), Numbered(16, {{3, "A"}, {11, "B"}}),
       Headers + "@@ -1,6 +1,6 @@\n l1\n l2\n-l3\n+A\n l4\n l5\n l6\n"
                 "@@ -8,7 +8,7 @@\n l8\n l9\n l10\n-l11\n+B\n l12\n l13\n l14\n"},
      {"a count of one is left out", "a\n", "x\na\n", Headers + "@@ -1 +1,2 @@\n+x\n a\n"},
      {"an empty range names the line before it", "", "a\n", Headers + "@@ -0,0 +1 @@\n+a\n"},
      {"everything removed", "a\n", "", Headers + "@@ -1 +0,0 @@\n-a\n"},
      {"a last line without its end is marked", "a\nb", "a\nb\n",
       Headers + "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
      {"every line from LF to CR LF: told once, hunks in the source's ends", "a\nb\n", "a\r\nB\r\n",
       Headers + "line ends: LF -> CR LF on every line, not shown in the hunks\n"
                 "@@ -1,2 +1,2 @@\n a\n-b\n+B\n"},
      {"only the line ends change", "a\r\n", "a\n",
       Headers + "line ends: CR LF -> LF on every line, not shown in the hunks\n"},
      {"mixed line ends: told, and every byte in the hunks", "a\r\nb\n", "a\r\nb\r\n",
       Headers + "line ends: LF and CR LF -> CR LF\n@@ -1,2 +1,2 @@\n a\r\n-b\n+b\r\n"},
  };
  // The empty last argument stands for no colours, so the expected texts hold no escape sequences.
  for (const tCase& C : Cases)
    EXPECT_EQ(UnifiedDiff("f.pas", C.Source, C.Result, {}), C.Expected) << C.What;
}

TEST(UnifiedDiff, ColoursWrapEachLineBeforeItsEnd) {
  // The reset comes before the CR LF, so the source's line end stays whole. The header and hunk
  // lines end in a plain LF even here.
  EXPECT_EQ(UnifiedDiff("f.pas", "a\r\n", "b\r\n", TerminalColors()),
            "\033[1m--- f.pas\033[m\n\033[1m+++ f.pas\033[m\n\033[36m@@ -1 +1 @@\033[m\n"
            "\033[31m-a\033[m\r\n\033[32m+b\033[m\r\n");
}

/// A random text of a few short lines, so that many lines repeat.
std::vector<std::string> RandomLines(std::mt19937& Random) {
  // The count runs from 0 to 24, so empty texts are tried too.
  std::vector<std::string> Lines(Random() % 25);
  for (std::string& L : Lines)
    L = std::string(1, static_cast<char>('a' + Random() % 5));
  return Lines;
}

/// Lines removed, inserted and replaced at random places.
std::vector<std::string> Edited(std::vector<std::string> Lines, std::mt19937& Random) {
  for (int K = Random() % 6; K > 0; --K) {
    // The test for an empty list keeps the remainder from dividing by zero. Position 0 is then
    // still valid for the insertion, while removing and replacing need a line to work on.
    const std::size_t At = Lines.empty() ? 0 : Random() % Lines.size();
    switch (Random() % 3) {
    case 0:
      if (!Lines.empty())
        Lines.erase(Lines.begin() + At);
      break;
    case 1:
      // The new line goes before the one at At, so only an empty list gets a line at its end.
      Lines.insert(Lines.begin() + At, "new");
      break;
    default:
      if (!Lines.empty())
        Lines[At] = "changed";
    }
  }
  return Lines;
}

/// The lines joined with End, except where Mixed picks LF or CR LF by turns,
/// and the last line's end left out when Unended.
std::string Joined(const std::vector<std::string>& Lines, const std::string& End, bool Mixed,
                   bool Unended) {
  std::string Text;
  // Unended wins over Mixed for the last line. Mixed starts with CR LF at index 0, so a single
  // line never shows both kinds.
  for (std::size_t I = 0; I < Lines.size(); ++I)
    Text += Lines[I] + (Unended && I + 1 == Lines.size() ? ""
                        : Mixed                          ? (I % 2 ? "\n" : "\r\n")
                                                         : End);
  return Text;
}

TEST(UnifiedDiff, PatchTurnsTheSourcesIntoTheResults) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 Random(19);
  const tTempTree Tree;
  std::string AllDiffs;
  std::vector<std::pair<std::string, std::string>> Expected;
  // The loop counts the diffs kept, not the attempts. N also advances past skipped pairs, which
  // leaves gaps in the file names but no duplicates.
  for (int N = 0; Expected.size() < 200; ++N) {
    const std::vector<std::string> Before = RandomLines(Random);
    const std::vector<std::string> After = Edited(Before, Random);
    // Same line ends on both sides, or mixed ones made all CR LF.
    const int Ends = static_cast<int>(Random() % 3);
    const std::string End = Ends == 0 ? "\n" : "\r\n";
    const std::string Source =
        Joined(Before, End, Ends == 2 && Before.size() > 1, Random() % 4 == 0);
    const std::string Result = Joined(After, End, false, Random() % 4 == 0);
    const std::string Name = "f" + std::to_string(N) + ".pas";
    const std::string Diff = UnifiedDiff(Name, Source, Result, {});
    // The edits may leave the text as it was, and then there is nothing for patch to apply.
    if (Diff.empty())
      continue;
    Tree.Write(Name, Source);
    // All diffs go into one file, so patch runs once and finds each target by the name in its
    // headers.
    AllDiffs += Diff;
    Expected.emplace_back(Name, Result);
  }
  Tree.Write("all.diff", AllDiffs);
  // With -p0 patch uses the header names unstripped, as the files were written.
  const tRunResult Patch = RunProgram("patch", {"-p0", "-s", "-i", "all.diff"}, Tree.Root());
  // Stopping here shows patch's own messages instead of a mismatch for each file.
  ASSERT_EQ(Patch.Status, 0) << Patch.Out << Patch.Err;
  for (const auto& [Name, Result] : Expected)
    EXPECT_EQ(ReadFileBytes(Tree / Name), Result) << Name;
}

/// With every line distinct there is one shortest edit, so the text must be
/// the one diff -u prints, past its two dated headers.
TEST(UnifiedDiff, MatchesDiffUWhereTheEditIsUnique) {
  std::mt19937 Random(7);
  const tTempTree Tree;
  // The counter is never reset, so no line text occurs twice in any round.
  int Fresh = 0;
  for (int N = 0; N < 60; ++N) {
    std::vector<std::string> Before(Random() % 30);
    for (std::string& L : Before)
      L = "line" + std::to_string(Fresh++);
    std::vector<std::string> After;
    // Kept lines stay in their order and are unique, so they alone form the longest common
    // subsequence. Rolls 0 and 2 drop the line, 1 puts a new one before it, and the rest keep it.
    for (const std::string& L : Before) {
      const unsigned Roll = Random() % 10;
      if (Roll == 0)
        continue;
      if (Roll == 1)
        After.push_back("new" + std::to_string(Fresh++));
      if (Roll != 2)
        After.push_back(L);
    }
    if (Random() % 3 == 0)
      After.push_back("tail" + std::to_string(Fresh++));
    const std::string Source = Joined(Before, "\n", false, false);
    // Only the result may lack its last line end, so a kept last line can still count as changed.
    const std::string Result = Joined(After, "\n", false, Random() % 5 == 0);
    Tree.Write("a", Source);
    Tree.Write("b", Result);
    // The exit status is not checked, as diff returns 1 whenever the texts differ.
    const tRunResult Gnu = RunProgram("diff", {"-u", "a", "b"}, Tree.Root());
    const std::string Ours = UnifiedDiff("f", Source, Result, {});
    // Cuts after the second LF. For an empty diff, find gives npos, adding 1 wraps to 0, and the
    // body is empty.
    const auto Body = [](const std::string& Diff) {
      return Diff.substr(std::min(Diff.size(), Diff.find('\n', Diff.find('\n') + 1) + 1));
    };
    EXPECT_EQ(Body(Ours), Body(Gnu.Out)) << Source << "=>\n" << Result;
  }
}

} // namespace
} // namespace trellin::test
