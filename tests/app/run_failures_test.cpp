// Each failing step of a run: the error names the cause, and the user's text
// survives under the file's name or as its backup.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/reformat_run.h"
#include "base/io_error.h"
#include "run_fixture.h"

namespace trellin {
namespace {

using RunFailureTest = RunFixture;

const tRunOptions Delphi;

TEST_F(RunFailureTest, ADirectoryIsRefusedAndLeftInPlace) {
  fs::create_directory(Dir / "UNIT1.PAS");
  EXPECT_EQ(Outcome([&] { ReformatFile(Path("UNIT1.PAS"), Delphi); }), IoErrorMessage(EISDIR));
  EXPECT_EQ(Listing(), std::vector<std::string>{"UNIT1.PAS"});
}

// The older backup may be the only copy left by an earlier failed run.
TEST_F(RunFailureTest, AMissingSourceErasesNoBackup) {
  WriteFileBytes(Path("UNIT1.BAK"), "only copy");
  EXPECT_EQ(Outcome([&] { ReformatFile(Path("UNIT1.PAS"), Delphi); }), IoErrorMessage(ENOENT));
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), "only copy");
}

// Its own backup name: erasing the "older backup" would erase the source.
TEST_F(RunFailureTest, AFileNamedLikeItsBackupIsRefused) {
  WriteFileBytes(Path("UNIT1.BAK"), SampleSource());
  EXPECT_EQ(Outcome([&] { ReformatFile(Path("UNIT1.BAK"), Delphi); }), IoErrorMessage(EEXIST));
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), SampleSource());
}

// A link that leads nowhere is refused like a missing source: neither the
// link nor the backup of its name is touched.
TEST_F(RunFailureTest, ADanglingLinkErasesNoBackup) {
  fs::create_symlink("GONE.PAS", Dir / "UNIT1.PAS");
  WriteFileBytes(Path("UNIT1.BAK"), "only copy");
  EXPECT_EQ(Outcome([&] { ReformatFile(Path("UNIT1.PAS"), Delphi); }), IoErrorMessage(ENOENT));
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), "only copy");
  EXPECT_EQ(fs::read_symlink(Dir / "UNIT1.PAS"), "GONE.PAS");
}

TEST_F(RunFailureTest, AReadOnlyDirectoryMakesTheRenameFail) {
  const std::string Result = InChild([&] {
    WriteFileBytes(Path("UNIT1.PAS"), SampleSource());
    ::chmod(Dir.c_str(), 0555);
    return Outcome([&] { ReformatFile(Path("UNIT1.PAS"), Delphi); });
  });
  EXPECT_EQ(Result, IoErrorMessage(EACCES));
  EXPECT_EQ(Listing(), std::vector<std::string>{"UNIT1.PAS"});
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.PAS")), SampleSource());
}

TEST_F(RunFailureTest, AnUnreadableOlderBackupStopsTheRunBeforeTheRename) {
  const std::string Result = InChild([&] {
    WriteFileBytes(Path("UNIT1.PAS"), SampleSource());
    WriteFileBytes(Path("UNIT1.BAK"), "older");
    ::chmod(Path("UNIT1.BAK").c_str(), 0);
    return Outcome([&] { ReformatFile(Path("UNIT1.PAS"), Delphi); });
  });
  EXPECT_EQ(Result, IoErrorMessage(EEXIST));
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.PAS")), SampleSource());
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), "older");
}

TEST_F(RunFailureTest, AnUnreadableSourceGetsItsNameBackAndNoResult) {
  const std::string Result = InChild([&] {
    WriteFileBytes(Path("UNIT1.PAS"), SampleSource());
    ::chmod(Path("UNIT1.PAS").c_str(), 0200);
    return Outcome([&] { ReformatFile(Path("UNIT1.PAS"), Delphi); });
  });
  EXPECT_EQ(Result, IoErrorMessage(EACCES));
  EXPECT_EQ(Listing(), std::vector<std::string>{"UNIT1.PAS"});
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.PAS")), SampleSource());
}

// The directory turns read-only during the run: the renames fail, and the
// source is left as it was. The run's lock and result stay, since nothing
// can be removed from the directory any more.
TEST_F(RunFailureTest, ADirectoryThatTurnsReadOnlyLeavesTheSource) {
  const std::string Result = InChild([&] {
    WriteFileBytes(Path("UNIT1.PAS"), SampleSource());
    return Outcome([&] {
      ReformatFile(Path("UNIT1.PAS"), Delphi,
                   [&](const std::string&) { ::chmod(Dir.c_str(), 0555); });
    });
  });
  EXPECT_EQ(Result, IoErrorMessage(EACCES));
  const std::vector<std::string> Left = Listing();
  ASSERT_EQ(Left.size(), 3u);
  EXPECT_EQ(Left[0], ".UNIT1.BAK.trellin-lock");
  EXPECT_TRUE(Left[1].starts_with(".UNIT1.PAS.trellin-")) << Left[1];
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.PAS")), SampleSource());
}

// The result is written beside the source, which stays whole under its name.
TEST_F(RunFailureTest, AFullDiskLeavesTheSourceAndNoResult) {
  constexpr rlim_t Limit = 100;
  const std::string Result = InChild(
      [&] {
        WriteFileBytes(Path("UNIT1.PAS"), SampleSource());
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit Small{Limit, Limit};
        ::setrlimit(RLIMIT_FSIZE, &Small);
        return Outcome([&] { ReformatFile(Path("UNIT1.PAS"), Delphi); });
      },
      false);
  EXPECT_EQ(Result, IoErrorMessage(EFBIG));
  EXPECT_EQ(Listing(), std::vector<std::string>{"UNIT1.PAS"});
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.PAS")), SampleSource());
}

} // namespace
} // namespace trellin
