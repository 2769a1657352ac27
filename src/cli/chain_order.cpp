// The order in which the chains of a parallel batch are started.
#include "cli/chain_order.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <thread>

namespace trellin {

namespace {

/// Items a thread looks up at a time.
constexpr std::size_t SizeBatch = 64;

std::uintmax_t SizeOf(const tSourceItem& Item) {
  std::error_code Error;
  const std::uintmax_t Size = Item.IsStdin ? 0 : std::filesystem::file_size(Item.Path, Error);
  return Error ? 0 : Size;
}

} // namespace

std::vector<std::uintmax_t> FileSizes(const std::vector<tSourceItem>& Items, unsigned Threads) {
  std::vector<std::uintmax_t> Sizes(Items.size());
  std::atomic<std::size_t> Next{0};
  const auto LookUp = [&] {
    for (std::size_t From = Next.fetch_add(SizeBatch); From < Items.size();
         From = Next.fetch_add(SizeBatch))
      for (std::size_t I = From; I < std::min(From + SizeBatch, Items.size()); ++I)
        Sizes[I] = SizeOf(Items[I]);
  };
  const std::size_t Helpers =
      std::min<std::size_t>(std::max(Threads, 1u), Items.size() / SizeBatch + 1) - 1;
  std::vector<std::jthread> Pool;
  for (std::size_t T = 0; T < Helpers; ++T)
    Pool.emplace_back(LookUp);
  LookUp();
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
