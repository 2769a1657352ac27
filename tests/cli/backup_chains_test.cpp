// Files that share a backup share a chain; other inputs stand alone.
#include "cli/backup_chains.h"

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace trellin {
namespace {

TEST(BackupChains, FilesOfOneBackupRunInOneChain) {
  const std::vector<tSourceItem> Items = {
      {"unit1.pas", "", false},       {"other.pas", "", false}, {"unit1.dpr", "", false},
      {"./unit1.pas", "", false},     {"-", "", true},          {"gone", "File not found", false},
      {"sub/../unit1.inc", "", false}};
  EXPECT_EQ(BackupChains(Items, true),
            (std::vector<std::vector<std::size_t>>{{0, 2, 3, 6}, {1}, {4}, {5}}));
  EXPECT_EQ(BackupChains(Items, false),
            (std::vector<std::vector<std::size_t>>{{0}, {1}, {2}, {3}, {4}, {5}, {6}}));
}

// The same directory named relatively, absolutely and through a link is one
// directory; the same name in another directory is another backup.
TEST(BackupChains, EverySpellingOfADirectoryIsOneDirectory) {
  const test::tTempTree Tree;
  Tree.Write("d/unit1.pas", "");
  Tree.Write("e/unit1.pas", "");
  std::filesystem::create_directory_symlink("d", Tree / "alias");
  const std::string Root = Tree.Root().string();
  const std::vector<tSourceItem> Items = {
      {Root + "/d/unit1.pas", "", false}, {Root + "/alias/unit1.dpr", "", false},
      {Root + "/e/unit1.pas", "", false}, {Root + "/e/../d/./unit1.inc", "", false},
      {Root + "/d/other.pas", "", false}, {Root + "//d//unit1.pp", "", false}};
  EXPECT_EQ(BackupChains(Items, true),
            (std::vector<std::vector<std::size_t>>{{0, 1, 3, 5}, {2}, {4}}));
  // A tree walk's files carry their directory's identity, which a name of
  // the same directory spelled otherwise shares.
  std::vector<tSourceItem> Walked = CollectSources({Root + "/alias"}, true, 2);
  Walked.push_back({Root + "/d/../d/unit1.dpr", "", false});
  Walked.push_back({Root + "/e/unit1.dpr", "", false});
  ASSERT_EQ(Walked.size(), 3u);
  ASSERT_TRUE(Walked[0].Found && Walked[0].Found->DirIno != 0);
  EXPECT_EQ(BackupChains(Walked, true), (std::vector<std::vector<std::size_t>>{{0, 1}, {2}}));
}

} // namespace
} // namespace trellin
