// The order in which the chains of a parallel batch are started.
#include "cli/chain_order.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace trellin {

namespace {

std::uintmax_t SizeOf(const tSourceItem& Item) {
  std::error_code Error;
  const std::uintmax_t Size = Item.IsStdin ? 0 : std::filesystem::file_size(Item.Path, Error);
  return Error ? 0 : Size;
}

} // namespace

void LargestChainsFirst(std::vector<std::vector<std::size_t>>& Chains,
                        const std::vector<tSourceItem>& Items) {
  std::vector<std::pair<std::uintmax_t, std::size_t>> Order;
  Order.reserve(Chains.size());
  for (std::size_t C = 0; C < Chains.size(); ++C) {
    std::uintmax_t Bytes = 0;
    for (const std::size_t Job : Chains[C])
      Bytes += SizeOf(Items[Job]);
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
