// A run's files under attack, under an editor's save, under a kill, and
// between runs that wait for each other, through the command line and
// through the window's run: listed afterwards, the files never lose the
// user's text, and nothing outside the run's own names receives a byte.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/reformat_run.h"
#include "app/run_lock.h"
#include "robust_fixture.h"
#include "step_actions.h"

namespace trellin::robust {
namespace {

enum class tRoute { CommandLine, Window };
constexpr tRoute Routes[] = {tRoute::CommandLine, tRoute::Window};

const char* RouteName(tRoute Route) {
  return Route == tRoute::CommandLine ? "command line" : "window";
}

/// UNIT1.PAS in Dir, run with the plan carried out between its steps; the
/// command line with --verify where asked.
tRunEnd RunPlanned(const tScratch& Dir, tRoute Route, const tStepPlan& Plan, tChildSetup Setup,
                   bool Verify = false) {
  if (Route == tRoute::Window)
    return StartAsWindow(Dir.Root(), "UNIT1.PAS", Setup, PlanProgress(Plan), PlanHooks(Plan))
        .Finish();
  const std::string Name = PlanName(Plan);
  const std::function<void()> Before = Setup.Prepare;
  Setup.Prepare = [Name, Before] {
    if (Before)
      Before();
    ::setenv(StepPlanVariable, Name.c_str(), 1);
  };
  std::vector<std::string> Args{"-q", "UNIT1.PAS"};
  if (Verify)
    Args.insert(Args.begin(), "--verify");
  return RunProgram(Dir.Root(), TRELLIN_STEPPED_EXE, Args, Setup);
}

std::string ChangedMessage(tRoute Route) {
  return Route == tRoute::CommandLine ? "trellin: UNIT1.PAS: changed during the run\n"
                                      : "changed during the run";
}

bool HasRunFiles(const tListing& Files) {
  for (const auto& [Name, Bytes] : Files)
    if (Name.find(".trellin-") != std::string::npos)
      return true;
  return false;
}

const std::string Source = SampleProgram(60);
/// A run in a process of the test's own user: root where the tests run as
/// root.
const tChildSetup AsRoot{.Unprivileged = false, .FileSizeLimit = RLIM_INFINITY, .Prepare = {}};
const std::string Older = "{ an older backup }\r\n";

constexpr tRunStep StepsBeforeTheEnd[] = {tRunStep::ResultCreated, tRunStep::SourceRead,
                                          tRunStep::ResultWritten, tRunStep::BackupErased,
                                          tRunStep::SourceRenamed};

// Another user who may write the directory puts links to a root-only file
// under the result's name and under the source's at each step of a run by
// root: the run finds the names changed and stops; the file stays as it was.
TEST(SafeReplace, LinksPlantedAtAnyStepReceiveNothing) {
  const std::string Result = ReformatText(Source, tRunOptions{});
  for (const tRoute Route : Routes)
    for (const tRunStep Step : StepsBeforeTheEnd) {
      const tStepPlan Plan{Step, tStepAction::PlantLinks};
      SCOPED_TRACE(std::string(RouteName(Route)) + " " + PlanName(Plan));
      tScratch Dir;
      WriteFileBytes(Dir / "UNIT1.PAS", Source);
      WriteFileBytes(Dir / "victim", "root only\n");
      ::chmod((Dir / "victim").c_str(), 0600);
      const tRunEnd End = RunPlanned(Dir, Route, Plan, AsRoot);
      EXPECT_EQ(End.Status, 2);
      // Before the source is opened, the link under its name is refused as such.
      if (Step == tRunStep::ResultCreated) {
        EXPECT_EQ(End.Message, Route == tRoute::CommandLine
                                   ? "trellin: UNIT1.PAS: Too many levels of symbolic links\n"
                                   : "Too many levels of symbolic links");
      } else {
        EXPECT_EQ(End.Message, ChangedMessage(Route));
      }
      const tListing After = Dir.Listing();
      EXPECT_EQ(After.at("victim"), "root only\n");
      for (const auto& [Name, Bytes] : After)
        EXPECT_NE(Bytes, Result) << Name;
    }
}

// An editor saves the file (a rename onto its name) while the run works:
// the saved text keeps the name, the run's result is dropped; a verifying
// run says so too, rather than compare its result with the saved text.
TEST(SafeReplace, AnEditorsSaveDuringTheRunIsKept) {
  for (const auto& [Route, Verify] : {std::pair{tRoute::CommandLine, false},
                                      {tRoute::CommandLine, true},
                                      {tRoute::Window, false}})
    for (const tRunStep Step : {tRunStep::SourceRead, tRunStep::ResultWritten,
                                tRunStep::BackupErased, tRunStep::SourceRenamed}) {
      const tStepPlan Plan{Step, tStepAction::Save};
      SCOPED_TRACE(std::string(RouteName(Route)) + (Verify ? " --verify " : " ") + PlanName(Plan));
      tScratch Dir;
      WriteFileBytes(Dir / "UNIT1.PAS", Source);
      const tRunEnd End = RunPlanned(Dir, Route, Plan, {}, Verify);
      EXPECT_EQ(End.Status, 2);
      EXPECT_EQ(End.Message, ChangedMessage(Route));
      tListing Expected{{"UNIT1.PAS", "edited"}};
      if (Step == tRunStep::SourceRenamed)
        Expected["UNIT1.BAK"] = Source;
      EXPECT_EQ(Dir.Listing(), Expected);
    }
}

bool OriginalKept(const tListing& Files, const std::string& Original) {
  for (const char* Name : {"UNIT1.PAS", "UNIT1.BAK"})
    if (Files.contains(Name) && Files.at(Name) == Original)
      return true;
  return false;
}

// Killed at any point, the run leaves the original whole under the name or
// as the backup, and the next run never erases it; an interrupt that can be
// caught takes the run's own files away, and after a kill the next run does.
TEST(SafeReplace, AKillAtAnyPointKeepsTheOriginalThroughTheNextRun) {
  const std::string Large = SampleProgram(20000);
  std::vector<tStepPlan> Plans;
  for (const tStepAction Do : {tStepAction::Kill, tStepAction::Terminate}) {
    Plans.push_back({std::nullopt, Do});
    for (const tRunStep Step : {tRunStep::SourceRead, tRunStep::ResultWritten,
                                tRunStep::BackupErased, tRunStep::SourceRenamed})
      Plans.push_back({Step, Do});
  }
  for (const tRoute Route : Routes)
    for (const tStepPlan& Plan : Plans) {
      SCOPED_TRACE(std::string(RouteName(Route)) + " " + PlanName(Plan));
      const std::string& Original = Plan.After ? Source : Large;
      tScratch Dir;
      WriteFileBytes(Dir / "UNIT1.PAS", Original);
      WriteFileBytes(Dir / "UNIT1.BAK", Older);
      EXPECT_EQ(RunPlanned(Dir, Route, Plan, {}).Status, -1) << "the run was not ended";
      const tListing Killed = Dir.Listing();
      EXPECT_TRUE(OriginalKept(Killed, Original));
      if (Plan.Do == tStepAction::Terminate) {
        EXPECT_FALSE(HasRunFiles(Killed));
      }

      const tRunEnd Next = RunCommandLine(Dir.Root(), "UNIT1.PAS", {});
      const tListing After = Dir.Listing();
      EXPECT_TRUE(OriginalKept(After, Original));
      EXPECT_FALSE(HasRunFiles(After)) << "the next run removes what the killed one left";
      if (Killed.contains("UNIT1.PAS")) {
        EXPECT_EQ(Next.Status, 0) << Next.Message;
        EXPECT_EQ(After.at("UNIT1.BAK"), Original);
      } else {
        EXPECT_EQ(Next.Message, "trellin: UNIT1.PAS: File not found\n");
      }
    }
}

// The result gets the source's mode whatever the umask, and, in a run by
// root, the source's owner and group.
TEST(SafeReplace, TheResultKeepsTheSourcesModeAndOwner) {
  for (const tRoute Route : Routes)
    for (const mode_t Mode : {0664, 0777, 0600}) {
      SCOPED_TRACE(std::string(RouteName(Route)) + " mode " + std::to_string(Mode));
      tScratch Dir;
      WriteFileBytes(Dir / "UNIT1.PAS", Source);
      ::chmod((Dir / "UNIT1.PAS").c_str(), Mode);
      const bool Root = ::geteuid() == 0;
      if (Root) {
        ASSERT_EQ(::chown((Dir / "UNIT1.PAS").c_str(), 65534, 65534), 0);
      }
      tChildSetup Masked = AsRoot;
      Masked.Prepare = [] { ::umask(022); };
      const tRunEnd End = Route == tRoute::CommandLine
                              ? RunCommandLine(Dir.Root(), "UNIT1.PAS", Masked)
                              : RunAsWindow(Dir.Root(), "UNIT1.PAS", Masked);
      EXPECT_EQ(End.Status, 0) << End.Message;
      struct stat St;
      ASSERT_EQ(::stat((Dir / "UNIT1.PAS").c_str(), &St), 0);
      EXPECT_EQ(St.st_mode & 07777, Mode);
      if (Root) {
        EXPECT_EQ(St.st_uid, 65534u);
        EXPECT_EQ(St.st_gid, 65534u);
      }
    }
}

/// Holds an advisory lock on a file, as any user who may read it can.
struct tReadersLock {
  explicit tReadersLock(const fs::path& Name) : Fd(::open(Name.c_str(), O_RDONLY)) {
    ::flock(Fd, LOCK_EX);
  }
  ~tReadersLock() { ::close(Fd); }
  int Fd;
};

TEST(SafeReplace, APlainReadersLockHoldsNoRunUp) {
  for (const tRoute Route : Routes) {
    tScratch Dir;
    WriteFileBytes(Dir / "UNIT1.PAS", Source);
    WriteFileBytes(Dir / "UNIT1.BAK", Older);
    const tReadersLock OnSource(Dir / "UNIT1.PAS");
    const tReadersLock OnBackup(Dir / "UNIT1.BAK");
    const tRunEnd End =
        Route == tRoute::CommandLine
            ? RunProgram(Dir.Root(), TRELLIN_EXE, {"-q", "--wait", "0", "UNIT1.PAS"}, {})
            : RunAsWindow(Dir.Root(), "UNIT1.PAS", {});
    EXPECT_EQ(End.Status, 0) << RouteName(Route) << ": " << End.Message;
    EXPECT_EQ(ReadFileBytes(Dir / "UNIT1.BAK"), Source);
  }
}

TEST(SafeReplace, AWaitForAnotherRunSaysSoAndEnds) {
  tScratch Dir;
  WriteFileBytes(Dir / "UNIT1.PAS", Source);
  const tResultFile Holder((Dir / "UNIT1.PAS").string());
  const tRunLock Other((Dir / "UNIT1.BAK").string(), Holder, tLockWait{});
  const tRunEnd End = RunProgram(Dir.Root(), TRELLIN_EXE, {"--wait", "2", "UNIT1.PAS"}, {});
  EXPECT_EQ(End.Status, 2);
  EXPECT_EQ(End.Message, "trellin: waiting for another run on UNIT1.PAS\n"
                         "trellin: UNIT1.PAS: gave up waiting for another run on UNIT1.PAS\n");
  const tListing After = Dir.Listing();
  EXPECT_EQ(After.at("UNIT1.PAS"), Source);
  EXPECT_FALSE(After.contains("UNIT1.BAK"));
}

// Sources that share a backup name take turns even before the backup exists.
TEST(SafeReplace, RunsOnSourcesSharingABackupNeverFail) {
  const std::string Pas = SampleProgram(3000);
  const std::string Inc = SampleProgram(2999);
  for (int Round = 0; Round < 20; ++Round) {
    tScratch Dir;
    WriteFileBytes(Dir / "u.pas", Pas);
    WriteFileBytes(Dir / "u.inc", Inc);
    tChildRun First = StartCommandLine(Dir.Root(), "u.pas", {});
    tChildRun Second = StartAsWindow(Dir.Root(), "u.inc", {});
    const tRunEnd FirstEnd = First.Finish();
    const tRunEnd SecondEnd = Second.Finish();
    ASSERT_EQ(FirstEnd.Status, 0) << "round " << Round << ": " << FirstEnd.Message;
    ASSERT_EQ(SecondEnd.Status, 0) << "round " << Round << ": " << SecondEnd.Message;
    const std::string Backup = ReadFileBytes(Dir / "u.BAK");
    EXPECT_TRUE(Backup == Pas || Backup == Inc) << "round " << Round;
  }
}

} // namespace
} // namespace trellin::robust
