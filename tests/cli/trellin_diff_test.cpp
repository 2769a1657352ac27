// --diff on the real executable: a tree with a file to change, one already
// formatted and one that cannot be read; standard input; line ends; colours;
// verification; parallel jobs; and patch turning the sources into the results.
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "trellin_cli_fixtures.h"

namespace trellin::test {
namespace {

namespace fs = std::filesystem;

/// Every line of Text with Mark in front.
std::string Marked(const std::string& Text, char Mark) {
  std::string Out;
  // The mark is written only when a character follows, so a final line feed leaves no lone mark
  // behind. With '-', "a\nb\n" becomes "-a\n-b\n", and an empty text stays empty.
  bool LineStart = true;
  for (const char C : Text) {
    if (LineStart)
      Out += Mark;
    Out += C;
    LineStart = C == '\n';
  }
  return Out;
}

/// The demo's diff: none of its four lines survives among the nine.
std::string DemoDiff(const std::string& Name, const std::string& Note = "", bool Lf = false) {
  // Lf turns both sides to LF, for runs whose hunks show no CR. The hunk header is fixed: four
  // source lines go out and nine result lines come in, so a change to either demo text must change
  // these counts too. Note, if given, stands between the file names and the hunk.
  const std::string Source = Lf ? WithLf(DemoSource) : DemoSource;
  const std::string Result = Lf ? WithLf(DemoFormatted) : DemoFormatted;
  return "--- " + Name + "\n+++ " + Name + "\n" + Note + "@@ -1,4 +1,9 @@\n" + Marked(Source, '-') +
         Marked(Result, '+');
}

/// Runs trellin as user nobody when the tests run as root, so that a file
/// without read permission stays unread.
tRunResult RunUnprivileged(std::vector<std::string> Args, const tTempTree& Tree) {
  // Root reads a file whatever its permission bits say, so the locked file would not fail for it.
  if (::geteuid() != 0)
    return RunTrellin(Args, Tree.Root());
  // The other user must be able to list and enter the tree's root, or each path below it would
  // fail and not just the locked one.
  fs::permissions(Tree.Root(), fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);
  // The options of setpriv and the program it starts go in front, so the caller's arguments reach
  // trellin unchanged.
  Args.insert(Args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", TRELLIN_EXE});
  return RunProgram("setpriv", Args, Tree.Root());
}

TEST(TrellinDiff, ATreeGivesOneDiffAndOneErrorAndStaysUntouched) {
  const tTempTree Tree;
  Tree.Write("src/done.pas", DemoFormatted);
  Tree.Write("src/locked.pas", DemoSource);
  Tree.Write("src/raw.pas", DemoSource);
  fs::permissions(Tree / "src/locked.pas", fs::perms::none);
  const tRunResult R = RunUnprivileged({"--diff", "-r", "src"}, Tree);
  // The permissions come back before Snapshot below, which reads the bytes of every file in the
  // tree.
  fs::permissions(Tree / "src/locked.pas", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(R.Status, 2) << "an error outranks a file to change";
  // The formatted file adds nothing to the output, and the unreadable one does not keep the file
  // after it from being compared.
  EXPECT_EQ(R.Out, DemoDiff("src/raw.pas"));
  EXPECT_EQ(R.Err, "trellin: src/locked.pas: File access denied\n");

  const auto Before = Tree.Snapshot();
  // Without a failing file the status tells whether anything would change: 1 with raw.pas among
  // the files, 0 for done.pas alone.
  const tRunResult Clean = RunTrellin({"--diff", "src/done.pas", "src/raw.pas"}, Tree.Root());
  EXPECT_EQ(Clean.Status, 1) << Clean.Err;
  EXPECT_EQ(Clean.Out, DemoDiff("src/raw.pas"));
  EXPECT_EQ(RunTrellin({"--diff", "src/done.pas"}, Tree.Root()).Status, 0);
  EXPECT_EQ(Tree.Snapshot(), Before) << "no file is written, no backup made";
}

TEST(TrellinDiff, StandardInputIsNamedStdin) {
  const tTempTree Tree;
  // Standard input has no path, so both header lines carry the name <stdin>.
  const tRunResult Raw = RunTrellin({"--diff", "-"}, Tree.Root(), DemoSource);
  EXPECT_EQ(Raw.Status, 1) << Raw.Err;
  EXPECT_EQ(Raw.Out, DemoDiff("<stdin>"));
  const tRunResult Done = RunTrellin({"--diff", "-"}, Tree.Root(), DemoFormatted);
  EXPECT_EQ(Done.Status, 0) << Done.Err;
  EXPECT_EQ(Done.Out, "");
}

TEST(TrellinDiff, AnLfFileShowsItsNewLineEndsOnce) {
  const tTempTree Tree;
  Tree.Write("lf.pas", WithLf(DemoSource));
  Tree.Write("done.pas", WithLf(DemoFormatted));
  // Results get CR LF by default, so each line of an LF file changes. The note says this once, and
  // the hunks then show only the changes of the text.
  const std::string Note = "line ends: LF -> CR LF on every line, not shown in the hunks\n";

  EXPECT_EQ(RunTrellin({"--diff", "lf.pas"}, Tree.Root()).Out, DemoDiff("lf.pas", Note, true));
  // With --eol lf the ends stay as they are and the note disappears, while the hunk is the same as
  // before.
  EXPECT_EQ(RunTrellin({"--diff", "--eol", "lf", "lf.pas"}, Tree.Root()).Out,
            DemoDiff("lf.pas", "", true));
  // This file differs in nothing but its line ends: there is no hunk, yet it still counts as a
  // file to change.
  const tRunResult OnlyEnds = RunTrellin({"--diff", "done.pas"}, Tree.Root());
  EXPECT_EQ(OnlyEnds.Status, 1);
  EXPECT_EQ(OnlyEnds.Out, "--- done.pas\n+++ done.pas\n" + Note);
  EXPECT_EQ(RunTrellin({"--diff", "--eol=lf", "done.pas"}, Tree.Root()).Status, 0);
}

TEST(TrellinDiff, ARefusedResultIsAnErrorNotADiff) {
  const tTempTree Tree;
  Tree.Write("raw.pas", DemoSource);
  // The status is 2, not the 1 of a found difference, and no part of the diff may reach the
  // output.
  const tRunResult R =
      RunProgram(TRELLIN_BROKEN_EXE, {"--verify", "--diff", "raw.pas"}, Tree.Root());
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.Out, "");
  EXPECT_TRUE(R.Err.starts_with("trellin: raw.pas: the result is not the same program: ")) << R.Err;
}

TEST(TrellinDiff, ColoursOnATerminalOrWhenAsked) {
  const tTempTree Tree;
  Tree.Write("raw.pas", DemoSource);
  // The colour code stands before the minus sign, so finding this string shows that the whole
  // removed line is coloured.
  const std::string Red = "\033[31m-program Demo;";
  // script(1) gives the program a terminal and copies what it printed there.
  const auto OnTerminal = [&](const std::string& Options) {
    // TERM is set within the command, so the terminal type does not depend on where the tests run.
    const std::string Command =
        "TERM=xterm " + std::string(TRELLIN_EXE) + " -q --diff" + Options + " raw.pas";
    return RunProgram("script", {"-qec", Command, "/dev/null"}, Tree.Root()).Out;
  };
  EXPECT_NE(OnTerminal("").find(Red), std::string::npos);
  EXPECT_EQ(OnTerminal(" --color=never").find('\033'), std::string::npos);
  // RunProgram sends the output to a file, so the automatic mode must leave the colours out here,
  // while --color always keeps them.
  EXPECT_EQ(RunTrellin({"--diff", "raw.pas"}, Tree.Root()).Out.find('\033'), std::string::npos);
  EXPECT_NE(RunTrellin({"--diff", "--color", "always", "raw.pas"}, Tree.Root()).Out.find(Red),
            std::string::npos);
}

/// Real Pascal sources with LF line ends, in three directories.
void FillLfBatch(const tTempTree& Tree) {
  const std::vector<fs::path> Sources = SmallRtlSources();
  int Taken = 0;
  for (const fs::path& Source : Sources) {
    const std::string Text = ReadFileBytes(Source);
    // A source with any CR is left out, so the batch holds LF files only. Taken grows only for
    // files that are written, which deals up to 24 of them evenly to d0, d1 and d2.
    if (Text.find('\r') == Text.npos && Taken < 24)
      Tree.Write("batch/d" + std::to_string(Taken++ % 3) + "/" + Source.filename().string(), Text);
  }
  // These two are there even when no Pascal sources are installed: demo.pas makes sure of a
  // difference, and done.pas must not appear in the diff.
  Tree.Write("batch/demo.pas", WithLf(DemoSource));
  Tree.Write("batch/done.pas", WithLf(DemoFormatted));
}

/// The tree's sources, without the backups of a run in place.
std::vector<std::pair<std::string, std::string>> Sources(const tTempTree& Tree) {
  auto Files = Tree.Snapshot();
  // A run in place leaves backups that patch does not make, so they must go before the two trees
  // are compared.
  std::erase_if(Files, [](const auto& F) { return F.first.ends_with(".BAK"); });
  return Files;
}

TEST(TrellinDiff, EightJobsPrintTheDiffOfOneThatPatchTurnsIntoTheResults) {
  // Both trees start with the same files. Patched gets its results through the printed diff,
  // InPlace from trellin directly, and in the end their sources must be equal byte for byte.
  const tTempTree Patched, InPlace;
  FillLfBatch(Patched);
  FillLfBatch(InPlace);
  const tRunResult One =
      RunTrellin({"--eol", "lf", "--diff", "-j", "1", "-r", "batch"}, Patched.Root());
  const tRunResult Eight =
      RunTrellin({"--eol", "lf", "--diff", "-j8", "-r", "batch"}, Patched.Root());
  EXPECT_EQ(One.Status, 1) << One.Err;
  EXPECT_EQ(Eight.Status, 1) << Eight.Err;
  EXPECT_EQ(One.Out, Eight.Out);
  EXPECT_EQ(One.Out.find("--- batch/done.pas"), std::string::npos);

  Patched.Write("all.diff", One.Out);
  // The diff names its files relative to the tree's root, as in batch/demo.pas, so patch runs
  // there and -p0 keeps the names whole.
  const tRunResult Patch = RunProgram("patch", {"-p0", "-s", "-i", "all.diff"}, Patched.Root());
  ASSERT_EQ(Patch.Status, 0) << Patch.Out << Patch.Err;
  // The diff file exists in this tree only and would make the snapshots differ.
  fs::remove(Patched / "all.diff");
  ASSERT_EQ(RunTrellin({"--eol", "lf", "-r", "batch"}, InPlace.Root()).Status, 0);
  EXPECT_EQ(Sources(Patched), Sources(InPlace));
}

} // namespace
} // namespace trellin::test
