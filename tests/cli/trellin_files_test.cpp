// Which files a call runs on and what its messages say of them: a tree walk
// stays in the tree, a file is reformatted once per call, and every failure
// names its cause in words, with the file's name on one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "cli_test_support.h"
#include "trellin_cli_fixtures.h"

namespace trellin::test {
namespace {

namespace fs = std::filesystem;

TEST(TrellinFiles, ATreeWalkFollowsNoLinkOutOfTheTree) {
  const tTempTree Tree;
  Tree.Write("tree/own.pas", DemoSource);
  Tree.Write("outside/config.txt", "secret\n");
  Tree.Write("outside/config.BAK", "old\n");
  Tree.Write("outside/unit.pas", DemoSource);
  fs::create_symlink("../outside/config.txt", Tree / "tree/evil.pas");
  fs::create_directory_symlink("../outside", Tree / "tree/sub");
  const tRunResult R = RunTrellin({"-r", "tree"}, Tree.Root());
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(ReadFileBytes(Tree / "tree/own.pas"), DemoFormatted);
  EXPECT_EQ(ReadFileBytes(Tree / "outside/config.txt"), "secret\n");
  EXPECT_EQ(ReadFileBytes(Tree / "outside/config.BAK"), "old\n");
  EXPECT_EQ(ReadFileBytes(Tree / "outside/unit.pas"), DemoSource);
  EXPECT_FALSE(fs::exists(Tree / "outside/unit.BAK"));
  EXPECT_TRUE(fs::is_symlink(Tree / "tree/evil.pas"));
}

TEST(TrellinFiles, AFileNamedTwiceIsReformattedOnce) {
  enum class tLink { None, Symbolic, Hard };
  const struct {
    std::vector<std::string> Args;
    tLink Link;
  } Cases[] = {{{"a.pas", "./a.pas"}, tLink::None},
               {{"-j", "2", "-r", "."}, tLink::Symbolic},
               {{"a.pas", "b.pas"}, tLink::Symbolic},
               {{"-j", "2", "-r", "."}, tLink::Hard}};
  for (const auto& C : Cases) {
    const tTempTree Tree;
    Tree.Write("a.pas", DemoSource);
    if (C.Link == tLink::Symbolic)
      fs::create_symlink("a.pas", Tree / "b.pas");
    if (C.Link == tLink::Hard)
      fs::create_hard_link(Tree / "a.pas", Tree / "b.pas");
    const tRunResult R = RunTrellin(C.Args, Tree.Root());
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(ReadFileBytes(Tree / "a.BAK"), DemoSource) << C.Args.back();
    EXPECT_EQ(ReadFileBytes(Tree / "a.pas"), DemoFormatted) << C.Args.back();
  }
}

// Devices and FIFOs are refused in every mode before anything is read: a
// FIFO would wait for a writer, /dev/zero never end.
TEST(TrellinFiles, EveryFailureNamesItsCause) {
  const tTempTree Tree;
  ASSERT_EQ(::mkfifo((Tree / "fifo.pas").c_str(), 0644), 0);
  fs::create_symlink("loop.pas", Tree / "loop.pas");
  const std::string Long(300, 'a');
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } Cases[] = {
      {{"fifo.pas"}, "trellin: fifo.pas: Not a regular file\n"},
      {{"--check", "fifo.pas"}, "trellin: fifo.pas: Not a regular file\n"},
      {{"--stdout", "fifo.pas"}, "trellin: fifo.pas: Not a regular file\n"},
      {{"--verify", "fifo.pas"}, "trellin: fifo.pas: Not a regular file\n"},
      {{"--check", "/dev/zero"}, "trellin: /dev/zero: Not a regular file\n"},
      {{"loop.pas"}, "trellin: loop.pas: Too many levels of symbolic links\n"},
      {{"--check", "loop.pas"}, "trellin: loop.pas: Too many levels of symbolic links\n"},
      {{Long + ".pas"}, "trellin: " + Long + ".pas: File name too long\n"},
      {{"line\nfeed.pas"}, "trellin: line\\nfeed.pas: File not found\n"},
  };
  for (const auto& C : Cases) {
    const tRunResult R = RunTrellin(C.Args, Tree.Root());
    EXPECT_EQ(R.Status, 2) << C.Err;
    EXPECT_EQ(R.Err, C.Err);
  }
  const tRunResult Closed =
      RunProgram("/bin/sh", {"-c", std::string(TRELLIN_EXE) + " - <&-"}, Tree.Root());
  EXPECT_EQ(Closed.Err, "trellin: <stdin>: Bad file descriptor\n");
  // A verified result waits in the temporary directory: one that is not
  // there is named, and nothing is written.
  Tree.Write("p.pas", "begin end.");
  const tRunResult NoTemp = RunProgram(
      "/bin/sh", {"-c", "TMPDIR=missing " + std::string(TRELLIN_EXE) + " --verify --stdout p.pas"},
      Tree.Root());
  EXPECT_EQ(NoTemp.Status, 2);
  EXPECT_EQ(NoTemp.Out, "");
  EXPECT_EQ(NoTemp.Err, "trellin: p.pas: temporary directory missing: File not found\n");
}

// AddressSanitizer reserves more address space than any limit that leaves
// a run short of memory.
#ifndef __SANITIZE_ADDRESS__
TEST(TrellinFiles, RunningOutOfMemorySaysSoAndLeavesTheFile) {
  const tTempTree Tree;
  std::string Large = "program p; begin\n";
  for (int Line = 0; Line < 2000000; ++Line)
    Large += "x:=1;\n";
  Tree.Write("big.pas", Large + "end.\n");
  const tRunResult R = RunProgram(
      "/bin/sh", {"-c", "ulimit -v 40000; " + std::string(TRELLIN_EXE) + " big.pas"}, Tree.Root());
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.Err, "trellin: big.pas: Out of memory\n");
  EXPECT_EQ(ReadFileBytes(Tree / "big.pas"), Large + "end.\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(Tree.Root()), fs::directory_iterator()), 1);
}
#endif

TEST(TrellinFiles, ANameWithControlCharactersStaysOnOneLine) {
  const tTempTree Tree;
  Tree.Write("tab\there.pas", DemoSource);
  const tRunResult R = RunTrellin({"--check", "tab\there.pas"}, Tree.Root());
  EXPECT_EQ(R.Status, 1) << R.Err;
  EXPECT_EQ(R.Out, "tab\\there.pas\n");
}

} // namespace
} // namespace trellin::test
