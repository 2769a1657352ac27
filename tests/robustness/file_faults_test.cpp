// Faults of the file system during a run, through the command line and
// through the window's run: the user's text survives under the file's name or
// as its backup, the message names the cause, and the status is 2.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/reformat_run.h"
#include "robust_fixture.h"

namespace trellin::robust {
namespace {

const std::string Source = SampleProgram(60);
const std::string Older = "{ an older backup }\r\n";

struct tFault {
  const char* Name;
  /// Sets the scratch directory up (as the test's own user); false: the
  /// system cannot stage this fault.
  std::function<bool(tScratch&)> Arrange;
  tChildSetup Setup;
  const char* Cause;
  /// What the directory must hold afterwards.
  std::function<tListing()> After;
  /// The command line's own words for the cause, where it has them.
  const char* CommandLineCause = nullptr;
};

void PrintTo(const tFault& Fault, std::ostream* Os) {
  *Os << Fault.Name;
}

bool SourceOnly(tScratch& S) {
  WriteFileBytes(S / "UNIT1.PAS", Source);
  return true;
}

const tFault Faults[] = {
    {"MissingFile",
     [](tScratch& S) {
       WriteFileBytes(S / "UNIT1.BAK", Older);
       return true;
     },
     {},
     "File not found",
     [] {
       return tListing{{"UNIT1.BAK", Older}};
     }},
    {"DanglingLink",
     [](tScratch& S) {
       fs::create_symlink("GONE.PAS", S / "UNIT1.PAS");
       return true;
     },
     {},
     "File not found",
     [] {
       return tListing{{"UNIT1.PAS", "-> GONE.PAS"}};
     }},
    {"Directory",
     [](tScratch& S) {
       fs::create_directory(S / "UNIT1.PAS");
       return true;
     },
     {},
     "File access denied",
     [] {
       return tListing{{"UNIT1.PAS", "<dir>"}};
     },
     "Is a directory (use -r to reformat its files)"},
    // A named pipe must neither be renamed nor make the run wait for a writer.
    {"NamedPipe",
     [](tScratch& S) { return ::mkfifo((S / "UNIT1.PAS").c_str(), 0666) == 0; },
     {},
     "Not a regular file",
     [] {
       return tListing{{"UNIT1.PAS", "<special>"}};
     }},
    {"LinkLoop",
     [](tScratch& S) {
       fs::create_symlink("UNIT1.PAS", S / "UNIT1.PAS");
       return true;
     },
     {},
     "Too many levels of symbolic links",
     [] {
       return tListing{{"UNIT1.PAS", "-> UNIT1.PAS"}};
     }},
    // The source must open before an older backup is erased.
    {"UnreadableSourceWithOlderBackup",
     [](tScratch& S) {
       WriteFileBytes(S / "UNIT1.PAS", Source);
       WriteFileBytes(S / "UNIT1.BAK", Older);
       return ::chmod((S / "UNIT1.PAS").c_str(), 0) == 0;
     },
     {},
     "File access denied",
     [] {
       return tListing{{"UNIT1.BAK", Older}, {"UNIT1.PAS", Source}};
     }},
    {"ReadOnlyDirectory",
     SourceOnly,
     {.Unprivileged = true, .FileSizeLimit = RLIM_INFINITY, .Prepare = [] { ::chmod(".", 0555); }},
     "File access denied",
     [] {
       return tListing{{"UNIT1.PAS", Source}};
     }},
    // An older backup that the run may not erase: in a sticky directory of
    // another user's it belongs to that user.
    {"ReadOnlyOlderBackup",
     [](tScratch& S) {
       WriteFileBytes(S / "UNIT1.PAS", Source);
       WriteFileBytes(S / "UNIT1.BAK", Older);
       return ::geteuid() == 0 && ::chown(S.Root().c_str(), 0, 0) == 0 &&
              ::chmod(S.Root().c_str(), 01777) == 0 &&
              ::chmod((S / "UNIT1.BAK").c_str(), 0444) == 0 &&
              ::chown((S / "UNIT1.PAS").c_str(), 65534, 65534) == 0;
     },
     {},
     "File access denied",
     [] {
       return tListing{{"UNIT1.BAK", Older}, {"UNIT1.PAS", Source}};
     }},
    // No inode is left for the run's own files beside the source.
    {"NoRoomBesideTheSource",
     [](tScratch& S) { return S.MountTmpfs("size=1m,nr_inodes=2") && SourceOnly(S); },
     {},
     "Disk full",
     [] {
       return tListing{{"UNIT1.PAS", Source}};
     }},
    {"DiskFillsWhileWriting",
     SourceOnly,
     {.FileSizeLimit = 100, .Prepare = {}},
     "Disk full",
     [] {
       return tListing{{"UNIT1.PAS", Source}};
     }},
};

enum class tRoute { CommandLine, Window };

class FileFaultTest : public testing::TestWithParam<std::tuple<tFault, tRoute>> {};

TEST_P(FileFaultTest, TheTextSurvivesAndTheCauseIsNamed) {
  const auto& [Fault, Route] = GetParam();
  tScratch Dir;
  if (!Fault.Arrange(Dir))
    GTEST_SKIP() << "this system cannot stage the fault";
  const tRunEnd End = Route == tRoute::CommandLine
                          ? RunCommandLine(Dir.Root(), "UNIT1.PAS", Fault.Setup)
                          : RunAsWindow(Dir.Root(), "UNIT1.PAS", Fault.Setup);
  EXPECT_EQ(End.Status, 2);
  if (Route == tRoute::CommandLine) {
    const char* Cause = Fault.CommandLineCause ? Fault.CommandLineCause : Fault.Cause;
    EXPECT_EQ(End.Message, "trellin: UNIT1.PAS: " + std::string(Cause) + "\n");
  } else {
    EXPECT_EQ(End.Message, Fault.Cause);
  }
  EXPECT_EQ(Dir.Listing(), Fault.After());
}

INSTANTIATE_TEST_SUITE_P(Faults, FileFaultTest,
                         testing::Combine(testing::ValuesIn(Faults),
                                          testing::Values(tRoute::CommandLine, tRoute::Window)),
                         [](const auto& Info) {
                           return std::string(std::get<0>(Info.param).Name) +
                                  (std::get<1>(Info.param) == tRoute::CommandLine ? "_CommandLine"
                                                                                  : "_Window");
                         });

// Through a symbolic link the file it points to is reformatted; the link
// stays, since renaming it would leave a link to nothing.
TEST(SymbolicLink, TheTargetIsReformattedAndTheLinkKept) {
  for (const auto Run : {&RunCommandLine, &RunAsWindow}) {
    tScratch Dir;
    fs::create_directory(Dir / "real");
    WriteFileBytes(Dir / "real/UNIT1.PAS", Source);
    fs::create_symlink("real/UNIT1.PAS", Dir / "Link.pas");
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown((Dir / "real").c_str(), 65534, 65534), 0);
    }
    const tRunEnd End = Run(Dir.Root(), "Link.pas", {});
    EXPECT_EQ(End.Status, 0) << End.Message;
    EXPECT_EQ(Dir.Listing(), (tListing{{"Link.pas", "-> real/UNIT1.PAS"},
                                       {"real", "<dir>"},
                                       {"real/UNIT1.BAK", Source},
                                       {"real/UNIT1.PAS", ReformatText(Source, tRunOptions{})}}));
  }
}

} // namespace
} // namespace trellin::robust
