// The order in which the chains of a parallel batch are started.
#include "cli/chain_order.h"

#include <algorithm>
#include <cstdint>

namespace trellin {

std::vector<std::uintmax_t> FileSizes(const std::vector<tSourceItem>& Items) {
  std::vector<std::uintmax_t> Sizes;
  Sizes.reserve(Items.size());
  for (const tSourceItem& Item : Items)
    Sizes.push_back(Item.Found ? Item.Found->Size : 0);
  return Sizes;
}

void LargestChainsFirst(std::vector<std::vector<std::size_t>>& Chains,
                        const std::vector<std::uintmax_t>& Sizes) {
  std::vector<std::pair<std::uintmax_t, std::size_t>> Order;
  Order.reserve(Chains.size());
  for (std::size_t C = 0; C < Chains.size(); ++C) {
    std::uintmax_t Bytes = 0;
    for (const std::size_t Job : Chains[C])
      Bytes += Sizes[Job];
    Order.emplace_back(Bytes, C);
  }
  // Equal sizes keep their order, so a batch of equal files runs in file order.
  std::stable_sort(Order.begin(), Order.end(),
                   [](const auto& A, const auto& B) { return A.first > B.first; });
  std::vector<std::vector<std::size_t>> Sorted;
  Sorted.reserve(Chains.size());
  for (const auto& Entry : Order)
    Sorted.push_back(std::move(Chains[Entry.second]));
  Chains = std::move(Sorted);
}

} // namespace trellin
