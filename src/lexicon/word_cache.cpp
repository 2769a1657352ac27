// The word cache: an open-addressing table of folded keys, kept at most half
// full so that a probe mostly ends at its first slot.
#include "lexicon/word_cache.h"

#include <bit>

namespace trellin {
namespace {

constexpr std::size_t InitialSlots = 512;
/// A source rarely has more distinct words; the table stays at 2 MB.
constexpr std::size_t MostWords = std::size_t{1} << 15;

/// A fresh record of Key, classified by the word tables.
tKnownWord RecordOf(const tFoldedWord& Key) {
  tKnownWord W;
  W.Lo = Key.Lo;
  W.Hi = Key.Hi;
  W.Length = Key.Length;
  W.Table = FindWord(Key, W.Code);
  return W;
}

} // namespace

tWordCache::tWordCache() {
  Slots.resize(InitialSlots);
  Mask = InitialSlots - 1;
  Shift = 64 - std::countr_zero(InitialSlots);
}

tKnownWord& tWordCache::Add(std::uint64_t Lo, std::uint64_t Hi, std::uint8_t Length) {
  const tFoldedWord Key{Lo, Hi, Length};
  if (Used == MostWords)
    return Uncached = RecordOf(Key);
  if ((Used + 1) * 2 > Slots.size())
    Grow();
  std::size_t I = Home(Key);
  while (Slots[I].Length != 0)
    I = (I + 1) & Mask;
  ++Used;
  return Slots[I] = RecordOf(Key);
}

void tWordCache::Grow() {
  std::vector<tKnownWord> Old(Slots.size() * 2);
  Old.swap(Slots);
  Mask = Slots.size() - 1;
  --Shift;
  for (const tKnownWord& W : Old) {
    if (W.Length == 0)
      continue;
    std::size_t I = Home(W.Key());
    while (Slots[I].Length != 0)
      I = (I + 1) & Mask;
    Slots[I] = W;
  }
}

} // namespace trellin
