// The trellin executable on temporary trees: in-place runs, exit statuses,
// error messages, directories and the progress display.
#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "trellin_cli_fixtures.h"

namespace trellin::test {
namespace {

// A run replaces demo.pas and creates demo.BAK, so every case starts from a tree of its own.
TEST(TrellinRun, ReformatsInPlaceAndKeepsTheOriginalAsBackup) {
  struct tCase {
    std::vector<std::string> Args;
    std::string Expected;
  };
  // The cases cover the default line end, which is CR LF, and both spellings of the option, with a
  // blank and with an equals sign.
  const tCase Cases[] = {
      {{"demo.pas"}, DemoFormatted},
      {{"--eol", "lf", "demo.pas"}, WithLf(DemoFormatted)},
      {{"--eol=crlf", "-j", "1", "demo.pas"}, DemoFormatted},
  };
  for (const tCase& C : Cases) {
    const tTempTree Tree;
    Tree.Write("demo.pas", DemoSource);
    const tRunResult R = RunTrellin(C.Args, Tree.Root());
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out, "");
    EXPECT_EQ(R.Err, "") << "no progress when standard error is not a terminal";
    EXPECT_EQ(ReadFileBytes(Tree / "demo.pas"), C.Expected);
    // The backup holds the source's own bytes, so it keeps CR LF even when the result is written
    // with LF.
    EXPECT_EQ(ReadFileBytes(Tree / "demo.BAK"), DemoSource);
  }
}

// The missing file stands between two good ones: b.pas shows that the run goes on after the error,
// and the status is still 2 although two of three files succeeded.
TEST(TrellinRun, ErrorsNameTheFileAndTheOthersGoOn) {
  const tTempTree Tree;
  Tree.Write("a.pas", DemoSource);
  Tree.Write("b.pas", DemoSource);
  const tRunResult R = RunTrellin({"a.pas", "missing.pas", "b.pas"}, Tree.Root());
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.Err, "trellin: missing.pas: File not found\n");
  EXPECT_EQ(ReadFileBytes(Tree / "a.pas"), DemoFormatted);
  EXPECT_EQ(ReadFileBytes(Tree / "b.pas"), DemoFormatted);
}

TEST(TrellinRun, CheckListsWhatWouldChangeAndWritesNothing) {
  const tTempTree Tree;
  Tree.Write("done.pas", DemoFormatted);
  Tree.Write("raw.pas", DemoSource);
  const auto Before = Tree.Snapshot();

  // DemoFormatted has to format to itself for this file to count as done.
  const tRunResult Clean = RunTrellin({"--check", "done.pas"}, Tree.Root());
  EXPECT_EQ(Clean.Status, 0) << Clean.Err;
  EXPECT_EQ(Clean.Out, "");

  const tRunResult Dirty = RunTrellin({"--check", "done.pas", "raw.pas"}, Tree.Root());
  EXPECT_EQ(Dirty.Status, 1) << Dirty.Err;
  EXPECT_EQ(Dirty.Out, "raw.pas\n");

  // The status reports the error, but raw.pas is still listed as a file to change.
  const tRunResult Failed = RunTrellin({"--check", "raw.pas", "gone.pas"}, Tree.Root());
  EXPECT_EQ(Failed.Status, 2) << "an error outranks a file to change";
  EXPECT_EQ(Failed.Out, "raw.pas\n");
  EXPECT_EQ(Failed.Err, "trellin: gone.pas: File not found\n");

  EXPECT_EQ(Tree.Snapshot(), Before);
}

// The files are created out of order, and the expected list sorts the directory src/b/d before the
// file src/b/f.inc. The name c.PP shows that the extension is matched without regard to case.
TEST(TrellinRun, RecursiveWalkFindsPascalSourcesInPathOrder) {
  const tTempTree Tree;
  for (const char* Name : {"src/b/f.inc", "src/b/d/e.dpr", "src/a.pas", "src/b/c.PP"})
    Tree.Write(Name, DemoSource);
  // Both of these hold unformatted text, so they would appear in the list if their extensions did
  // not rule them out.
  Tree.Write("src/notes.txt", DemoSource);
  Tree.Write("src/b/old.BAK", DemoSource);

  const tRunResult Check = RunTrellin({"--check", "-r", "src"}, Tree.Root());
  EXPECT_EQ(Check.Status, 1) << Check.Err;
  EXPECT_EQ(Check.Out, "src/a.pas\nsrc/b/c.PP\nsrc/b/d/e.dpr\nsrc/b/f.inc\n");

  // The --check run wrote nothing, so the same tree serves for the real run, now with the long
  // spelling of -r.
  const tRunResult Run = RunTrellin({"--recursive", "src"}, Tree.Root());
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  for (const char* Name : {"src/a.pas", "src/b/c.PP", "src/b/d/e.dpr", "src/b/f.inc"})
    EXPECT_EQ(ReadFileBytes(Tree / Name), DemoFormatted) << Name;
  EXPECT_EQ(ReadFileBytes(Tree / "src/notes.txt"), DemoSource);

  const tRunResult NoR = RunTrellin({"src"}, Tree.Root());
  EXPECT_EQ(NoR.Status, 2);
  EXPECT_EQ(NoR.Err, "trellin: src: Is a directory (use -r to reformat its files)\n");
}

TEST(TrellinRun, UsageHelpAndVersion) {
  const tTempTree Tree;
  // The cases are no path, an unknown option and a job count that is not a number. The first
  // element spells out its type because the nested braces alone give the loop nothing to deduce
  // one from.
  for (const std::vector<std::string>& Args :
       {std::vector<std::string>{}, {"--frobnicate", "a.pas"}, {"-j", "none", "a.pas"}}) {
    const tRunResult R = RunTrellin(Args, Tree.Root());
    EXPECT_EQ(R.Status, 2);
    // The start and the end of the message are fixed here; the wording between them is left free.
    EXPECT_TRUE(R.Err.starts_with("trellin: ")) << R.Err;
    EXPECT_TRUE(R.Err.ends_with("\nusage: trellin [OPTIONS] PATH...\n")) << R.Err;
  }
  const tRunResult Help = RunTrellin({"--help"}, Tree.Root());
  EXPECT_EQ(Help.Status, 0);
  EXPECT_TRUE(Help.Out.starts_with("usage: trellin [OPTIONS] PATH...\n")) << Help.Out;
  EXPECT_NE(Help.Out.find("--verify"), std::string::npos);

  const tRunResult Version = RunTrellin({"--version"}, Tree.Root());
  EXPECT_EQ(Version.Status, 0);
  EXPECT_EQ(Version.Out, "trellin 1.0.0\n");
}

TEST(TrellinRun, ProgressShowsOnATerminalUnlessQuiet) {
  const tTempTree Tree;
  Tree.Write("a.pas", DemoSource);
  Tree.Write("b.pas", DemoSource);
  // script(1) gives the program a terminal and copies what it printed there.
  const std::string Command = std::string(TRELLIN_EXE) + " -j 1 a.pas b.pas";
  // The option -e hands on the command's exit status, which R.Status relies on, and -q drops
  // script's own start and end lines. The typescript goes to /dev/null, as the copy on standard
  // output is what gets checked.
  const tRunResult Shown = RunProgram("script", {"-qec", Command, "/dev/null"}, Tree.Root());
  EXPECT_EQ(Shown.Status, 0) << Shown.Err;
  EXPECT_NE(Shown.Out.find("[2/2] "), std::string::npos) << Shown.Out;

  const tRunResult Quiet =
      RunProgram("script", {"-qec", Command + " -q", "/dev/null"}, Tree.Root());
  EXPECT_EQ(Quiet.Status, 0) << Quiet.Err;
  // Progress counters begin with '[', so its absence from the whole output means that none was
  // shown.
  EXPECT_EQ(Quiet.Out.find('['), std::string::npos) << Quiet.Out;
}

} // namespace
} // namespace trellin::test
