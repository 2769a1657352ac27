// The start order of a parallel batch: the files' sizes, and the chains
// holding the most bytes first.
#include "cli/chain_order.h"

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace trellin {
namespace {

// The sizes are those the collection looked up, for a named file and a
// tree's files alike; standard input and a path that is gone count 0.
TEST(ChainOrder, FileSizesOfEveryItem) {
  const test::tTempTree Tree;
  Tree.Write("one.pas", "12345");
  Tree.Write("t/a.pas", "1");
  Tree.Write("t/sub/b.inc", "123");
  const auto Items = CollectSources(
      {"-", (Tree / "gone.pas").string(), (Tree / "one.pas").string(), (Tree / "t").string()}, true,
      2);
  EXPECT_EQ(FileSizes(Items), (std::vector<std::uintmax_t>{0, 0, 5, 1, 3}));
}

TEST(ChainOrder, LargestChainsFirstKeepsTheOrderOfEqualOnes) {
  std::vector<std::vector<std::size_t>> Chains = {{0}, {1, 2}, {3}, {4}};
  LargestChainsFirst(Chains, {5, 3, 4, 7, 5});
  EXPECT_EQ(Chains, (std::vector<std::vector<std::size_t>>{{1, 2}, {3}, {0}, {4}}));
}

} // namespace
} // namespace trellin
