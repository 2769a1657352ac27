// The start order of a parallel batch: the files' sizes, and the chains
// holding the most bytes first.
#include "cli/chain_order.h"

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace trellin {
namespace {

// More files than one thread looks up at a time, so that every thread's
// share and the last, shorter one are all looked up.
TEST(ChainOrder, FileSizesOfEveryItem) {
  const test::tTempTree Tree;
  std::vector<tSourceItem> Items = {{"-", "", true}, {(Tree / "gone.pas").string(), "", false}};
  std::vector<std::uintmax_t> Expected = {0, 0};
  for (std::size_t I = 0; I < 150; ++I) {
    const std::string Name = "f" + std::to_string(I) + ".pas";
    Tree.Write(Name, std::string(I, 'x'));
    Items.push_back({(Tree / Name).string(), "", false});
    Expected.push_back(I);
  }
  for (const unsigned Threads : {0u, 1u, 4u})
    EXPECT_EQ(FileSizes(Items, Threads), Expected) << Threads;
}

TEST(ChainOrder, LargestChainsFirstKeepsTheOrderOfEqualOnes) {
  std::vector<std::vector<std::size_t>> Chains = {{0}, {1, 2}, {3}, {4}};
  LargestChainsFirst(Chains, {5, 3, 4, 7, 5});
  EXPECT_EQ(Chains, (std::vector<std::vector<std::size_t>>{{1, 2}, {3}, {0}, {4}}));
}

} // namespace
} // namespace trellin
