// Files that share a backup share a chain; other inputs stand alone.
#include "cli/backup_chains.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace trellin
