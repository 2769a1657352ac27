// The word cache: an open-addressing table of folded keys, kept at most a
// quarter full so that a probe nearly always ends at its first slot.
#include "lexicon/word_cache.h"

#include <bit>

#include "app/spare_storage.h"

namespace trellin {
namespace {

/// Room for the words of most source files.
constexpr std::size_t InitialSlots = 1024;
/// A source rarely has more distinct words; the table stays at 4 MB.
constexpr std::size_t MostWords = std::size_t{1} << 15;
/// The bits of the map of a full cache's keys (64 KB): one key in sixteen
/// bits leaves a new key's bit clear about 94 times in 100.
constexpr unsigned HeldBitsLog = 19;

/// The use of the storage of a table that has grown.
struct tOutgrownSlots;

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
  TakeSpare<tWordCache>(Slots);
  Slots.resize(InitialSlots);
  Mask = InitialSlots - 1;
  Shift = 64 - std::countr_zero(InitialSlots);
}

tWordCache::~tWordCache() {
  KeepSpare<tWordCache>(Slots);
}

tKnownWord& tWordCache::Add(std::uint64_t Lo, std::uint64_t Hi, std::uint8_t Length) {
  const tFoldedWord Key{Lo, Hi, Length};
  if (Used == MostWords)
    return Uncached = RecordOf(Key);
  if ((Used + 1) * 4 > Slots.size())
    Grow();
  std::size_t I = Home(Key);
  while (Slots[I].Length != 0)
    I = (I + 1) & Mask;
  ++Used;
  Slots[I] = RecordOf(Key);
  if (Used == MostWords)
    MapHeld();
  return Slots[I];
}

std::size_t tWordCache::HeldBit(const tFoldedWord& Key) {
  return static_cast<std::size_t>(Mixed(Key) >> (64 - HeldBitsLog));
}

void tWordCache::MapHeld() {
  Held.assign((std::size_t{1} << HeldBitsLog) / 64, 0);
  for (const tKnownWord& W : Slots)
    if (W.Length != 0) {
      const std::size_t Bit = HeldBit(W.Key());
      Held[Bit / 64] |= std::uint64_t{1} << (Bit % 64);
    }
  IsFull = true;
}

void tWordCache::Grow() {
  std::vector<tKnownWord> Old;
  TakeSpare<tOutgrownSlots>(Old);
  Old.swap(Slots);
  Slots.resize(Old.size() * 2);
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
  KeepSpare<tOutgrownSlots>(Old);
}

} // namespace trellin
