// The words and numbers of one token list by their folded key: what the word
// tables make of each and, once it has one, its dictionary entry. A source
// repeats its words over and over; after its first occurrence a word is
// classified and bound in one lookup. The cache holds the first words it
// meets up to a bound: past it, a new word goes the long way through the word
// tables and the dictionary, so that a source of millions of distinct names
// neither doubles the memory per name nor loses the caches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lexicon/ascii_fold.h"
#include "lexicon/token.h"
#include "lexicon/word_tables.h"

namespace trellin {

struct tListSpare;

/// Which later words of a key make the same token as the one before them,
/// so that they need no classifying.
enum WordReadiness : std::uint8_t {
  wrNotYet,  ///< not known, or never the same
  wrAlways,  ///< always
  wrInDelphi ///< while Delphi 1.0 syntax is on
};

/// One word or number known to a tWordCache.
struct tKnownWord {
  static constexpr std::uint32_t NoEntry = UINT32_MAX;

  std::uint64_t Lo = 0; ///< the folded key, as tFoldedWord holds it
  std::uint64_t Hi = 0;
  /// The token that words of the key make, as Ready says.
  tToken Token;
  /// The dictionary entry of the key, NoEntry until a token is first bound
  /// to it: the first Intern decides it, and no later one changes it.
  std::uint32_t Entry = NoEntry;
  std::uint8_t Length = 0; ///< 0: the slot is free
  WordTable Table = wtNone;
  std::uint8_t Code = 0;
  WordReadiness Ready = wrNotYet;

  tFoldedWord Key() const { return {Lo, Hi, Length}; }
  /// The word is in its table only under Delphi 1.0 syntax.
  bool DelphiOnly() const {
    return (Table == wtReserved && IsDelphiReserved(Code)) ||
           (Table == wtDirective && IsDelphiDirective(Code));
  }
};

static_assert(sizeof(tKnownWord) == 32, "two records to a cache line");

class tWordCache {
public:
  /// Takes over the table storage that the last cache of Spare's owner left
  /// behind, and leaves its own there for the next one, every slot free
  /// again: a run over many files then clears no table for a file, and
  /// touches fresh memory only for a file with more words than the files
  /// before it. Without a spare, its storage is its own.
  explicit tWordCache(tListSpare* Spare = nullptr);
  ~tWordCache();
  tWordCache(const tWordCache&) = delete;
  tWordCache& operator=(const tWordCache&) = delete;

  /// The record of Key, the key of a text without NUL bytes, which must not
  /// be 0 long, when the cache holds it; null otherwise. Valid until the
  /// next Find.
  tKnownWord* Lookup(const tFoldedWord& Key) {
    for (std::size_t I = Home(Key);; I = (I + 1) & Mask) {
      tKnownWord& W = Slots[I];
      // Folding leaves no byte of such a text 0: the zero bytes of its key
      // are the ones past its end, and tell its length.
      if (W.Lo == Key.Lo && W.Hi == Key.Hi)
        return &W;
      if (W.Length == 0)
        return nullptr;
    }
  }
  /// The record of Key, which Lookup could take; a key seen for the first
  /// time is entered with its word table and code, or, once the cache holds
  /// its most, given a record of its own that no later Find returns. Valid
  /// until the next Find.
  tKnownWord& Find(const tFoldedWord& Key) {
    tKnownWord* W = MayHold(Key) ? Lookup(Key) : nullptr;
    return W != nullptr ? *W : Add(Key.Lo, Key.Hi, Key.Length);
  }

  /// Find of a key that Lookup has just not found.
  tKnownWord& Enter(const tFoldedWord& Key) { return Add(Key.Lo, Key.Hi, Key.Length); }

  /// Whether the cache holds its most: it takes no more keys then.
  bool Full() const { return IsFull; }
  /// Whether Lookup of Key may find it: false only for a key that the cache
  /// does not hold. A full table has outgrown a core's own cache, while its
  /// bit map of keys fits there: a new key in a source of millions of names
  /// is known new without a miss to memory.
  bool MayHold(const tFoldedWord& Key) const {
    if (!IsFull)
      return true;
    const std::size_t Bit = HeldBit(Key);
    return (Held[Bit / 64] >> (Bit % 64) & 1) != 0;
  }

private:
  /// Key's bit in Held: the top bits of the mix that Home takes fewer of.
  static std::size_t HeldBit(const tFoldedWord& Key);
  /// The slot where the probe for Key starts: the top bits of a multiplied
  /// mix of both halves.
  std::size_t Home(const tFoldedWord& Key) const {
    return static_cast<std::size_t>(Mixed(Key) >> Shift);
  }
  static std::uint64_t Mixed(const tFoldedWord& Key) {
    return (Key.Lo ^ Key.Hi * 0x9e3779b97f4a7c15u) * 0xff51afd7ed558ccdu;
  }
  /// Enters the key {Lo, Hi, Length}, which the cache does not hold. Given
  /// in parts, the key stays in registers for the probe.
  tKnownWord& Add(std::uint64_t Lo, std::uint64_t Hi, std::uint8_t Length);
  /// The free slot where a key not held, whose probe starts at Home, goes.
  std::size_t FreeSlot(std::size_t Home) const {
    std::size_t I = Home;
    while (Slots[I].Length != 0)
      I = (I + 1) & Mask;
    return I;
  }
  /// Doubles the table.
  void Grow();
  /// Makes the table Size slots long, a power of two no shorter than it
  /// was, with room in Taken; no key may be in its slots.
  void Widen(std::size_t Size);
  /// Sets Held from the keys of the table, which takes no more.
  void MapHeld();

  tListSpare* Spare; ///< where the storage goes at the end; null: nowhere
  /// Open addressing over the first Mask + 1 slots, a power of two; the
  /// storage may hold more, left by a cache before. Every slot that holds
  /// no key of this cache is free, beyond the table too.
  std::vector<tKnownWord> Slots;
  /// The slot of each key held, in the order they came, in the first Used
  /// elements: what is freed at the end, and moved when the table grows,
  /// without a walk over it. Room for half the table's size.
  std::vector<std::uint32_t> Taken;
  std::size_t Used = 0;
  tKnownWord Uncached;  ///< the record of a key that finds the cache full
  std::size_t Mask = 0; ///< the table's size - 1
  unsigned Shift = 64;  ///< 64 - log2(the table's size)
  /// One bit set for each key of a full cache; empty until it is full.
  std::vector<std::uint64_t> Held;
  bool IsFull = false;
};

} // namespace trellin
