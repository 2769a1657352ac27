// The backup name and the renaming of the source to it.
#include <gtest/gtest.h>

#include <cerrno>

#include "app/reformat_run.h"
#include "base/io_error.h"
#include "run_fixture.h"

namespace trellin {
namespace {

using MakeBackupTest = RunFixture;

// Each test writes small files into the fixture's fresh directory, passes MakeBackup a name held
// in a variable, and checks both the disk and that variable, which comes back holding the backup's
// name. The last path element's extension becomes BAK, or BAK is added when there is none, so a
// dot in a directory name does not count. An older backup gives way only when it can be opened.
TEST_F(MakeBackupTest, RenamesTheSourceToItsBackupName) {
  fs::create_directory(Dir / "SRC.OLD");
  const std::string LongName(90, 'N');
  struct {
    std::string Source, Backup;
  } const Cases[] = {
      {"UNIT1.PAS", "UNIT1.BAK"}, {"PROJECT1.DPR", "PROJECT1.BAK"},
      {"A.B.PAS", "A.B.BAK"},     {"SRC.OLD/UNIT1", "SRC.OLD/UNIT1.BAK"},
      {"UNIT2.", "UNIT2.BAK"},    {LongName, LongName + ".BAK"}, // no cut at 79 characters
  };
  for (const auto& C : Cases) {
    WriteFileBytes(Path(C.Source), "text of " + C.Source);
    std::string Name = Path(C.Source);
    MakeBackup(Name);
    EXPECT_EQ(Name, Path(C.Backup));
    EXPECT_FALSE(fs::exists(Path(C.Source))) << C.Source;
    EXPECT_EQ(ReadFileBytes(Path(C.Backup)), "text of " + C.Source);
  }
}

TEST_F(MakeBackupTest, ErasesAnOlderBackupThatOpens) {
  WriteFileBytes(Path("UNIT1.PAS"), "new");
  WriteFileBytes(Path("UNIT1.BAK"), "old");
  // Read permission is enough here, since removing a file takes write access to its directory, not
  // to the file itself.
  fs::permissions(Path("UNIT1.BAK"), fs::perms::owner_read);
  std::string Name = Path("UNIT1.PAS");
  MakeBackup(Name);
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), "new");
  EXPECT_EQ(Listing(), std::vector<std::string>{"UNIT1.BAK"});
}

TEST_F(MakeBackupTest, AnUnreadableOlderBackupMakesTheRenameFail) {
  const std::string Result = InChild([&] {
    // The files are made inside the child so that its user owns them and may change their modes.
    WriteFileBytes(Path("UNIT1.PAS"), "new");
    WriteFileBytes(Path("UNIT1.BAK"), "old");
    fs::permissions(Path("UNIT1.BAK"), fs::perms::none);
    std::string Name = Path("UNIT1.PAS");
    return Outcome([&] { MakeBackup(Name); });
  });
  EXPECT_EQ(Result, IoErrorMessage(EEXIST));
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.PAS")), "new");
  EXPECT_EQ(ReadFileBytes(Path("UNIT1.BAK")), "old");
}

} // namespace
} // namespace trellin
