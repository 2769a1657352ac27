// The trellin executable's other modes: filter mode, the syntax option,
// --verify against a formatter that drops a token, and parallel jobs.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/reformat_run.h"
#include "cli_test_support.h"
#include "trellin_cli_fixtures.h"

namespace trellin::test {
namespace {

namespace fs = std::filesystem;

TEST(TrellinModes, FilterModeTouchesNoFile) {
  const tTempTree Tree;
  Tree.Write("raw.pas", DemoSource);
  // The snapshot covers names and bytes, so a changed file, a backup or a leftover file would each
  // show at the end.
  const auto Before = Tree.Snapshot();

  const tRunResult Stdin = RunTrellin({"-"}, Tree.Root(), DemoSource);
  EXPECT_EQ(Stdin.Status, 0) << Stdin.Err;
  EXPECT_EQ(Stdin.Out, DemoFormatted);

  const tRunResult Lf = RunTrellin({"--eol", "lf", "-"}, Tree.Root(), DemoSource);
  EXPECT_EQ(Lf.Out, WithLf(DemoFormatted));

  // With --stdout a file named twice is written twice, whereas a run in place reformats it once.
  const tRunResult File = RunTrellin({"--stdout", "raw.pas", "raw.pas"}, Tree.Root());
  EXPECT_EQ(File.Status, 0) << File.Err;
  EXPECT_EQ(File.Out, DemoFormatted + DemoFormatted);

  // A check of standard input prints its name in place of the text, and status 1 says that the
  // text would change.
  const tRunResult Check = RunTrellin({"--check", "-"}, Tree.Root(), DemoSource);
  EXPECT_EQ(Check.Status, 1);
  EXPECT_EQ(Check.Out, "<stdin>\n");

  EXPECT_EQ(Tree.Snapshot(), Before);
}

// An output that fills cuts the streamed result short, and the message says
// whether part of it was written: nothing fits on /dev/full, a kilobyte
// under a file size limit (whose signal the shell ignores for trellin).
TEST(TrellinModes, AFullOutputSaysWhetherPartOfTheResultWasWritten) {
  const tTempTree Tree;
  std::string Source = "program p; begin\n";
  // The source passes one mebibyte, far more than the file size limit below lets through, so the
  // output must fail in the middle of the result.
  while (Source.size() < (std::size_t{1} << 20))
    Source += "x := 1;\n";
  Tree.Write("big.pas", Source + "end.\n");
  struct tCase {
    const char* Setup;
    const char* Output;
    const char* Cause;
  };
  // Setup is shell code that runs before trellin, and Output is where its standard output goes.
  // The first case fails on its first write, so the message must not speak of a written part.
  const tCase Cases[] = {
      {"", "/dev/full", "Disk full"},
      {"trap '' XFSZ; ulimit -f 1; ", "out.pas", "Disk full, after part of the result was written"},
  };
  for (const auto& [Setup, Output, Cause] : Cases) {
    // The argument after the script becomes $0, so the path of trellin needs no quoting inside the
    // script. With exec trellin takes the shell's place: it inherits the limit and the ignored
    // signal, and the status is its own.
    const std::string Script = std::string(Setup) + "exec \"$0\" --stdout big.pas >" + Output;
    const tRunResult R = RunProgram("/bin/sh", {"-c", Script, TRELLIN_EXE}, Tree.Root());
    EXPECT_EQ(R.Status, 2) << Script;
    EXPECT_EQ(R.Err, "trellin: big.pas: " + std::string(Cause) + "\n") << Script;
  }
}

TEST(TrellinModes, NoDelphiSwitchesTheSyntaxOptionOff) {
  // CLASS is a reserved word only in Delphi syntax.
  const std::string Source = "program p; var class: integer; begin class := 1 end.\r\n";
  // The expected texts come from calling the formatter directly, so the test compares the
  // executable with the library and not with a fixed layout.
  const std::string Delphi = ReformatText(Source, {true, tLineEnd::CrLf});
  const std::string Plain = ReformatText(Source, {false, tLineEnd::CrLf});
  // If both options gave the same text, the comparisons below would pass even with --no-delphi
  // ignored.
  ASSERT_NE(Delphi, Plain);

  const tTempTree Tree;
  EXPECT_EQ(RunTrellin({"-"}, Tree.Root(), Source).Out, Delphi);
  EXPECT_EQ(RunTrellin({"--no-delphi", "-"}, Tree.Root(), Source).Out, Plain);
  // The option must reach the run in place as well as the filter, so the file is checked too.
  Tree.Write("p.pas", Source);
  EXPECT_EQ(RunTrellin({"--no-delphi", "p.pas"}, Tree.Root()).Status, 0);
  EXPECT_EQ(ReadFileBytes(Tree / "p.pas"), Plain);
}

TEST(TrellinModes, VerifyPassesTheRealFormatter) {
  const tTempTree Tree;
  Tree.Write("raw.pas", DemoSource);
  // This is the counterpart of the refusals below: a check that refused everything would pass
  // those tests but fail here.
  const tRunResult R = RunTrellin({"--verify", "raw.pas"}, Tree.Root());
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(ReadFileBytes(Tree / "raw.pas"), DemoFormatted);
}

TEST(TrellinModes, VerifyRefusesAResultThatLostAToken) {
  const tTempTree Tree;
  Tree.Write("raw.pas", DemoSource);
  const auto Before = Tree.Snapshot();
  const std::string Refusal = "trellin: raw.pas: the result is not the same program: the source "
                              "has ';' at line 1, the result has 'VAR' at line 3\n";

  const tRunResult InPlace = RunProgram(TRELLIN_BROKEN_EXE, {"--verify", "raw.pas"}, Tree.Root());
  EXPECT_EQ(InPlace.Status, 2);
  EXPECT_EQ(InPlace.Err, Refusal);

  // A refusal outranks the finding of the check: the file would change, which alone gives status
  // 1, but the status must be 2.
  const tRunResult Check =
      RunProgram(TRELLIN_BROKEN_EXE, {"--verify", "--check", "raw.pas"}, Tree.Root());
  EXPECT_EQ(Check.Status, 2);
  EXPECT_EQ(Check.Err, Refusal);
  EXPECT_EQ(Tree.Snapshot(), Before) << "a refused file stays untouched, with no backup";

  // Standard output cannot be taken back, so the result has to be verified before its first byte
  // is written.
  const tRunResult Filter =
      RunProgram(TRELLIN_BROKEN_EXE, {"--verify", "-"}, Tree.Root(), DemoSource);
  EXPECT_EQ(Filter.Status, 2);
  EXPECT_EQ(Filter.Out, "") << "nothing is written for a refused text";

  // The same broken build without --verify shows the hook at work.
  const tRunResult Unchecked = RunProgram(TRELLIN_BROKEN_EXE, {"-"}, Tree.Root(), DemoSource);
  // Without --verify the lost semicolon goes unnoticed and the run reports success, so the
  // refusals above come from the option.
  EXPECT_EQ(Unchecked.Status, 0);
  EXPECT_NE(Unchecked.Out, DemoFormatted);
}

/// Real Pascal sources of varied shapes, plus two files that share a backup.
void FillBatch(const tTempTree& Tree) {
  std::vector<fs::path> Sources = SmallRtlSources();
  // The minimum matters: resize to 24 alone would fill a shorter list with empty paths.
  Sources.resize(std::min<std::size_t>(Sources.size(), 24));
  for (std::size_t I = 0; I < Sources.size(); ++I)
    Tree.Write("batch/d" + std::to_string(I % 3) + "/" + Sources[I].filename().string(),
               ReadFileBytes(Sources[I]));
  for (int I = 0; I < 8; ++I)
    Tree.Write("batch/demo" + std::to_string(I) + ".pas", DemoSource);
  // Both names lead to the backup unit1.BAK. Their texts differ, so the backup's content shows
  // which of the two ran last.
  Tree.Write("batch/unit1.pas", DemoSource);
  Tree.Write("batch/unit1.dpr", "program unit1; begin writeln('dpr') end.");
}

TEST(TrellinModes, EightJobsGiveTheBytesOfOne) {
  // Each run changes its files, so each needs a fresh tree with the same content.
  const tTempTree One, Eight;
  FillBatch(One);
  FillBatch(Eight);
  const tRunResult A = RunTrellin({"-j", "1", "-r", "batch"}, One.Root());
  const tRunResult B = RunTrellin({"-j", "8", "-r", "batch"}, Eight.Root());
  EXPECT_EQ(A.Status, B.Status);
  EXPECT_EQ(A.Err, B.Err);
  // The snapshots include the backups. In path order unit1.dpr comes before unit1.pas, and eight
  // jobs must keep that order for the pair, or unit1.BAK could end up with the other text.
  EXPECT_EQ(One.Snapshot(), Eight.Snapshot());
  // The backup shared by unit1.dpr and unit1.pas holds the later one's text.
  EXPECT_EQ(ReadFileBytes(Eight / "batch/unit1.BAK"), DemoSource);
}

TEST(TrellinModes, StreamedResultsComeInFileOrderWhateverTheJobs) {
  const tTempTree Tree;
  FillBatch(Tree);
  std::vector<fs::path> Files;
  for (const auto& Entry : fs::recursive_directory_iterator(Tree / "batch"))
    if (Entry.is_regular_file())
      Files.push_back(Entry.path());
  // Inputs and Expected are built from this one list, so the order on the command line is also the
  // order expected in the output.
  std::sort(Files.begin(), Files.end());
  std::vector<std::string> Inputs;
  std::string Expected;
  for (const fs::path& File : Files) {
    Inputs.push_back(File.string());
    // A missing file follows each real one. It adds nothing to Expected but makes the status 2, so
    // failures between the results must neither stop the run nor shift its output.
    Inputs.push_back("gone.pas");
    // The empty options must mean the same as trellin's defaults, since the command line below
    // sets neither syntax nor line ends.
    Expected += ReformatText(ReadFileBytes(File), {});
  }
  // Verified results run in parallel and wait for their turn.
  for (std::vector<std::string> Args :
       {std::vector<std::string>{"--stdout", "-j", "8"},
        std::vector<std::string>{"--verify", "--stdout", "-j", "8"}}) {
    Args.insert(Args.end(), Inputs.begin(), Inputs.end());
    const tRunResult R = RunTrellin(Args, Tree.Root());
    EXPECT_EQ(R.Status, 2);
    // A plain truth check keeps a failure short, where EXPECT_EQ would print both long texts.
    EXPECT_TRUE(R.Out == Expected) << "the results differ or come out of order: " << Args[0];
  }
}

TEST(TrellinModes, ParallelMessagesComeInFileOrder) {
  const tTempTree Tree;
  std::vector<std::string> Args = {"-j", "8"};
  std::string Expected;
  // Good and missing files alternate, so jobs that fail at once run beside jobs with work to do.
  // The messages must follow the arguments, not the alphabet: gone2.pas comes before gone10.pas.
  for (int I = 0; I < 12; ++I) {
    const std::string Good = "ok" + std::to_string(I) + ".pas";
    const std::string Missing = "gone" + std::to_string(I) + ".pas";
    Tree.Write(Good, DemoSource);
    Args.insert(Args.end(), {Good, Missing});
    Expected += "trellin: " + Missing + ": File not found\n";
  }
  const tRunResult R = RunTrellin(Args, Tree.Root());
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.Err, Expected);
}

} // namespace
} // namespace trellin::test
