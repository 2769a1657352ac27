// The reformat run on real files: backup, result, progress, byte-order mark,
// symbolic links, and the lock between runs.
#include "app/reformat_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/run_lock.h"
#include "base/io_error.h"
#include "run_fixture.h"

namespace trellin {
namespace {

using ReformatRunTest = RunFixture;

// Most tests write a source, let ReformatFile replace it, and compare the new file with what
// ReformatText gives for the same bytes, so the memory run is the yardstick and the expected
// layout is not spelled out here. The old bytes must then stand under the backup name. The lock
// tests play a second run by holding a tResultFile for the source and a tRunLock on the backup
// name, while LockTimeout bounds how long the run under test may wait.
const tRunOptions Delphi;

TEST_F(ReformatRunTest, TheSourceBecomesTheBackupAndTheResultMatchesTheMemoryRun) {
  const std::string Source = SampleSource();
  WriteFileBytes(Path("UNIT1.PAS"), Source);
  ::chmod(Path("UNIT1.PAS").c_str(), 0600);
  std::vector<std::string> Messages;
  ReformatFile(Path("UNIT1.PAS"), Delphi, [&](const std::string& Msg) { Messages.push_back(Msg); });

  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), Source);
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.PAS")), ReformatText(Source, Delphi));
  // The listing includes names that start with a dot, so a lock or temporary file left behind by
  // the run would show up here.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"UNIT1.BAK", "UNIT1.PAS"}));
  // The result is a different file from the one now called UNIT1.BAK, so the mode 0600 set on the
  // source has to be carried over to it.
  EXPECT_EQ(fs::status(Path("UNIT1.PAS")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // This must stop the test on failure, because front() and back() of an empty vector are
  // undefined.
  ASSERT_FALSE(Messages.empty());
  EXPECT_TRUE(Messages.front().starts_with("Reading(")) << Messages.front();
  EXPECT_TRUE(Messages.back().starts_with("Writing(")) << Messages.back();
}

TEST_F(ReformatRunTest, ASecondRunMakesTheFirstResultTheBackup) {
  WriteFileBytes(Path("UNIT1.PAS"), SampleSource());
  WriteFileBytes(Path("UNIT1.BAK"), "an older backup");
  ReformatFile(Path("UNIT1.PAS"), Delphi);
  // Read before the second run, which moves these bytes to the backup name and puts a new result
  // in their place.
  const std::string First = ReadFileBytes(Path("UNIT1.PAS"));
  ReformatFile(Path("UNIT1.PAS"), Delphi);
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), First);
  // Compared with a reformat of First, not with First itself, so the test does not demand that a
  // second pass changes nothing.
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.PAS")), ReformatText(First, Delphi));
}

TEST_F(ReformatRunTest, LineFeedResultHasNoCarriageReturnBeforeALineFeed) {
  WriteFileBytes(Path("UNIT1.PAS"), SampleSource());
  tRunOptions Lf;
  Lf.LineEnd = tLineEnd::Lf;
  ReformatFile(Path("UNIT1.PAS"), Lf);
  const std::string Result = ReadFileBytes(Path("UNIT1.PAS"));
  EXPECT_EQ(Result.find("\r\n"), std::string::npos);
  std::string CrLf = ReformatText(SampleSource(), Delphi);
  // The sample has carriage returns only in its line ends, so erasing them all turns the one
  // result into the other.
  std::erase(CrLf, '\r');
  EXPECT_EQ(Result, CrLf);
}

TEST_F(ReformatRunTest, AByteOrderMarkIsKeptInFrontAndNotFormatted) {
  const std::string Mark = "\xEF\xBB\xBF";
  // The opening brace is at column 15 only if the mark is not counted; its three bytes would push
  // the brace to column 18.
  const std::string Source = "program Demo; { remark at column 15 }\r\nbegin\r\nend.\r\n";
  EXPECT_EQ(ReformatText(Mark + Source, Delphi), Mark + ReformatText(Source, Delphi));

  WriteFileBytes(Path("UNIT1.PAS"), Mark + Source);
  ReformatFile(Path("UNIT1.PAS"), Delphi);
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.PAS")), Mark + ReformatText(Source, Delphi));
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), Mark + Source);
}

// Line ends and byte-order mark included, whatever line end is asked for.
TEST_F(ReformatRunTest, AFragmentIsWrittenBackByteForByteAfterItsBackup) {
  // The fragment mixes two CR LF line ends with one bare LF, so converting to either style would
  // change its bytes.
  const std::string Source = "\xEF\xBB\xBF{$ifdef x}\r\n  (1,2),\n  (3, 4)\r\n";
  tRunOptions Lf;
  Lf.LineEnd = tLineEnd::Lf;
  WriteFileBytes(Path("TABLE.INC"), Source);
  ReformatFile(Path("TABLE.INC"), Lf);
  EXPECT_EQ(ReadFileBytes(Path("TABLE.INC")), Source);
  EXPECT_EQ(ReadFileBytes(Path("TABLE.BAK")), Source);
  EXPECT_EQ(ReformatText(Source, Lf), Source);
}

TEST_F(ReformatRunTest, ALinkIsLeftAsItIsAndItsTargetReformatted) {
  fs::create_directory(Dir / "real");
  WriteFileBytes(Path("real/UNIT1.PAS"), SampleSource());
  // The link's target is relative and is resolved from the link's own directory, not from the
  // working directory of the tests.
  fs::create_symlink("real/UNIT1.PAS", Dir / "LINK.PAS");
  ReformatFile(Path("LINK.PAS"), Delphi);

  EXPECT_EQ(fs::read_symlink(Dir / "LINK.PAS"), "real/UNIT1.PAS");
  EXPECT_EQ(ReadFileBytes(Path("real/UNIT1.BAK")), SampleSource());
  EXPECT_EQ(ReadFileBytes(Path("real/UNIT1.PAS")), ReformatText(SampleSource(), Delphi));
  // The backup belongs beside the target in "real"; a LINK.BAK at the top level would appear in
  // this listing.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"LINK.PAS", "real"}));
}

/// Holds an advisory lock on a file, as any user who may read it can.
struct tReadersLock {
  explicit tReadersLock(const std::string& Name) : Fd(::open(Name.c_str(), O_RDONLY)) {
    ::flock(Fd, LOCK_EX);
  }
  // Closing the only descriptor of this open file also drops its lock, so no separate unlock is
  // needed.
  ~tReadersLock() { ::close(Fd); }
  int Fd;
};

// Changes only the lock timeout of the default options. With a timeout of 0, a run that would have
// to wait fails at once instead of slowing the test.
tRunOptions WaitingAtMost(std::chrono::milliseconds Timeout) {
  tRunOptions Options;
  Options.LockTimeout = Timeout;
  return Options;
}

TEST_F(ReformatRunTest, APlainReadersLockHoldsNoRunUp) {
  WriteFileBytes(Path("UNIT1.PAS"), SampleSource());
  WriteFileBytes(Path("UNIT1.BAK"), "older");
  const tReadersLock OnSource(Path("UNIT1.PAS"));
  const tReadersLock OnBackup(Path("UNIT1.BAK"));
  // Both files are locked and the run has no patience, so honouring either lock would make it
  // throw here.
  ReformatFile(Path("UNIT1.PAS"), WaitingAtMost(std::chrono::milliseconds(0)));
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), SampleSource());
}

// The wait says so after a second, and ends when the other run ends, or
// with an error when it outlasts the run's patience; sources that share a
// backup name share the lock, whether or not the backup exists.
TEST_F(ReformatRunTest, ARunWaitsForAnotherRunOnTheSameBackupAndSaysSo) {
  WriteFileBytes(Path("UNIT1.PAS"), SampleSource());
  // The lock is built from the result file, so Holder is made first and, further down, released
  // last.
  auto Holder = std::make_unique<tResultFile>(Path("UNIT1.PAS"));
  auto Other = std::make_unique<tRunLock>(Path("UNIT1.BAK"), *Holder, tLockWait{});
  // Filled by the run's thread and read here only after join(), so it needs no mutex.
  std::vector<std::string> Notices;
  std::promise<void> Waiting;
  tRunHooks Hooks;
  Hooks.Notice = [&](const std::string& Msg) {
    Notices.push_back(Msg);
    // A promise can be set only once; a second set_value() would throw inside the run.
    if (Notices.size() == 1)
      Waiting.set_value();
  };
  // An exception that leaves a thread's function ends the whole process, so the message is carried
  // out in this string and checked after the join.
  std::string RunError;
  std::thread Run([&] {
    try {
      ReformatFile(Path("UNIT1.PAS"), Delphi, {}, Hooks);
    } catch (const EInOutError& Error) {
      RunError = Error.what();
    }
  });
  // Well within the run's own patience, so that a lost notice fails here.
  EXPECT_EQ(Waiting.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready)
      << "the run never said it was waiting";
  // The waiting run must not have renamed anything yet.
  EXPECT_FALSE(fs::exists(Path("UNIT1.BAK")));
  Other.reset();
  Holder.reset();
  Run.join();
  EXPECT_EQ(RunError, "");
  // Comparing the whole vector also proves that the notice came exactly once. It names the source,
  // not the backup that the lock is about.
  EXPECT_EQ(Notices, std::vector<std::string>{"waiting for another run on " + Path("UNIT1.PAS")});
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), SampleSource());

  WriteFileBytes(Path("UNIT1.DPR"), "program p; begin end.");
  const tResultFile AgainHolder(Path("UNIT1.PAS"));
  const tRunLock Again(Path("UNIT1.BAK"), AgainHolder, tLockWait{});
  EXPECT_EQ(Outcome([&] {
              ReformatFile(Path("UNIT1.DPR"), WaitingAtMost(std::chrono::milliseconds(100)));
            }),
            "gave up waiting for another run on " + Path("UNIT1.DPR"));
  // Giving up has to come before any change: the source keeps its text, and the backup is still
  // the one from the first run.
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.DPR")), "program p; begin end.");
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), SampleSource());
}

TEST_F(ReformatRunTest, RunsOnOtherFilesOfTheDirectoryDoNotWait) {
  WriteFileBytes(Path("UNIT2.PAS"), SampleSource());
  const tResultFile Holder(Path("UNIT1.PAS"));
  const tRunLock Other(Path("UNIT1.BAK"), Holder, tLockWait{});
  // With a timeout of 0 this passes only if the lock goes by backup name and not by directory.
  ReformatFile(Path("UNIT2.PAS"), WaitingAtMost(std::chrono::milliseconds(0)));
  EXPECT_EQ(ReadFileBytes(Path("UNIT2.BAK")), SampleSource());
}

} // namespace
} // namespace trellin
