// The word cache: an open-addressing table of folded keys, kept at most half
// full, so that a probe mostly ends at its first or second slot, two records
// of one cache line, while a table of many words takes half the fresh pages
// that a sparser one would.
#include "lexicon/word_cache.h"

#include <bit>

#include "lexicon/list_spare.h"

namespace trellin {
namespace {

/// Room for the words of most source files.
constexpr std::size_t InitialSlots = 1024;
/// A source rarely has more distinct words; the table stays at 2 MB.
constexpr std::size_t MostWords = std::size_t{1} << 15;
/// The bits of the map of a full cache's keys (64 KB): one key in sixteen
/// bits leaves a new key's bit clear about 94 times in 100.
constexpr unsigned HeldBitsLog = 19;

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

tWordCache::tWordCache(tListSpare* Spare) : Spare(Spare) {
  // Not cleared: the cache before left every slot free.
  if (Spare != nullptr) {
    Spare->WordSlots.TakeWhole(Slots);
    Spare->WordsTaken.TakeWhole(Taken);
  }
  // The table grows as the words are found, with no room set aside for its
  // largest size: such room would push the run's other storage apart, and a
  // small run would then touch one more huge page of fresh memory.
  Widen(InitialSlots);
}

tWordCache::~tWordCache() {
  if (Spare == nullptr)
    return;
  for (std::size_t K = 0; K < Used; ++K)
    Slots[Taken[K]] = tKnownWord();
  Spare->WordSlots.KeepWhole(Slots);
  Spare->WordsTaken.KeepWhole(Taken);
}

tKnownWord& tWordCache::Add(std::uint64_t Lo, std::uint64_t Hi, std::uint8_t Length) {
  const tFoldedWord Key{Lo, Hi, Length};
  if (Used == MostWords)
    return Uncached = RecordOf(Key);
  if ((Used + 1) * 2 > Mask + 1)
    Grow();
  const std::size_t I = FreeSlot(Home(Key));
  Taken[Used++] = static_cast<std::uint32_t>(I);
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
  for (std::size_t K = 0; K < Used; ++K) {
    const std::size_t Bit = HeldBit(Slots[Taken[K]].Key());
    Held[Bit / 64] |= std::uint64_t{1} << (Bit % 64);
  }
  IsFull = true;
}

void tWordCache::Widen(std::size_t Size) {
  if (Slots.size() < Size)
    Slots.resize(Size);
  if (Taken.size() < Size / 2)
    Taken.resize(Size / 2);
  Mask = Size - 1;
  Shift = 64 - std::countr_zero(Size);
}

void tWordCache::Grow() {
  // The keys leave their slots, which the larger table must find free,
  // and come back each at its new home.
  std::vector<tKnownWord> Moving;
  if (Spare != nullptr)
    Spare->MovingWords.Take(Moving);
  Moving.reserve(Used);
  for (std::size_t K = 0; K < Used; ++K) {
    Moving.push_back(Slots[Taken[K]]);
    Slots[Taken[K]] = tKnownWord();
  }
  Widen((Mask + 1) * 2);
  for (std::size_t K = 0; K < Used; ++K) {
    const std::size_t I = FreeSlot(Home(Moving[K].Key()));
    Slots[I] = Moving[K];
    Taken[K] = static_cast<std::uint32_t>(I);
  }
  if (Spare != nullptr)
    Spare->MovingWords.Keep(Moving);
}

} // namespace trellin
