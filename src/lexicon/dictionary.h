// The identifier dictionary: one entry per distinct key, holding the text of
// the key's first occurrence.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/ascii_fold.h"

namespace trellin {

struct tListSpare;

/// Raised for the entry that a dictionary may not number: its text holds more
/// distinct names and constants than its tokens can tell apart.
class EDictionaryFull : public std::runtime_error {
public:
  explicit EDictionaryFull(std::uint32_t Limit);
};

/// The key of a text: the text itself for string and character constants
/// (first character ' or #), otherwise its ASCII upper case.
std::string DictKey(std::string_view Text);
/// Compares the keys of two texts byte by byte as unsigned values: -1, 0, 1.
int DictCompare(std::string_view A, std::string_view B);

/// Entries are numbered from 0 in the order of insertion. Lookups cost
/// constant time whatever order the keys come in, and the memory per entry
/// is a few bytes beside its text.
///
/// An entry of a word key (an identifier's or number's, 1 to 16 long) may
/// be added without its slot, by Add, while nothing else looks such a key
/// up or enters one: the word cache answers those lookups in most sources.
/// The first that comes gives every such entry its slot.
///
/// One entry at a time may be unsettled: a text still growing (a string
/// constant built of several pieces) that Find does not see until Settle.
/// Growing it costs only the length of each new piece.
class tDictionary {
public:
  static constexpr std::uint32_t NoEntry = UINT32_MAX;

  /// Takes over the text storage that the last dictionary of Spare's owner
  /// left behind, and leaves its own there for the next one; without a
  /// spare, its storage is its own. Entries are numbered below EntryLimit:
  /// the one that would reach it raises EDictionaryFull.
  explicit tDictionary(tListSpare* Spare = nullptr, std::uint32_t EntryLimit = NoEntry);
  ~tDictionary();
  tDictionary(const tDictionary&) = delete;
  tDictionary& operator=(const tDictionary&) = delete;

  /// The entry whose key equals the key of Text, or NoEntry.
  std::uint32_t Find(std::string_view Text);
  /// Adds an entry holding a copy of Text; the caller has found no equal key.
  std::uint32_t Insert(std::string_view Text);
  /// Find, and Insert when nothing is found, hashing the key once.
  std::uint32_t Intern(std::string_view Text);
  /// Intern of an identifier or number (a text that does not start with a
  /// quote or a number sign) whose FoldWord is Key: the key comes folded.
  /// Inline: every identifier is looked up here, and mostly found.
  std::uint32_t Intern(std::string_view Text, const tFoldedWord& Key) {
    if (Key.Length == 0)
      return InternUnfolded(Text);
    if (Deferring)
      IndexDeferred();
    const std::uint32_t Hash = FoldedHash(Key);
    if (Slots.empty())
      return AddIndexed(Text, Hash);
    if (!Filter.empty())
      return InternFiltered(Text, Key, Hash);
    const std::uint32_t Found = FindFolded(Key, Hash);
    return Found != NoEntry ? Found : AddIndexed(Text, Hash);
  }
  /// Intern of a text with the key Key, as the other Intern takes them,
  /// where the caller knows that no entry made by Add holds that key: the
  /// first binding of a word cache's record.
  std::uint32_t Add(std::string_view Text, const tFoldedWord& Key) {
    if (Deferring && Key.Length != 0)
      return AddText(Text);
    return Intern(Text, Key);
  }
  /// Loads ahead the first line that Intern of Key reads, once the table has
  /// outgrown the closest caches: a caller that starts it before its other
  /// lookups of the same word waits for one miss to memory, not two in turn.
  /// Inline always: a call that only loads ahead would be dropped as pure.
  [[gnu::always_inline]] void Prefetch(const tFoldedWord& Key) const {
    if (Ahead != nullptr)
      __builtin_prefetch(Ahead + (FoldedHash(Key) & AheadMask) * sizeof(std::uint64_t));
  }
  /// The text of an entry. Valid until the next Insert or Extend.
  std::string_view Text(std::uint32_t Entry) const {
    return Entry < Count() ? HeldText(Entry) : std::string_view();
  }
  std::uint32_t Count() const { return static_cast<std::uint32_t>(Starts.size() - 1); }
  void Clear();

  /// An unsettled entry whose text is Entry's followed by More: Entry itself
  /// when it is the unsettled one, otherwise a new entry (any other unsettled
  /// entry is settled first; its number must then be taken from Settle).
  std::uint32_t Extend(std::uint32_t Entry, std::string_view More);
  /// Makes the unsettled entry findable and returns it; when an entry with an
  /// equal key exists, the unsettled one is dropped and that entry returned.
  /// Returns NoEntry when no entry is unsettled.
  std::uint32_t Settle();
  std::uint32_t Unsettled() const { return Growing; }

private:
  /// A slot holds the key hash beside the entry number, so a probe reads an
  /// entry's text only when the hashes agree.
  struct tSlot {
    std::uint32_t Entry = NoEntry;
    std::uint32_t Hash = 0;
  };
  static_assert(sizeof(tSlot) == sizeof(std::uint64_t), "eight bytes to a slot, as Ahead takes");

  // Keys are hashed and compared eight bytes at a time; a folded key chunk
  // goes into the hash as Mix takes it.
  static constexpr std::uint64_t Mix(std::uint64_t H, std::uint64_t FoldedChunk) {
    H = (H ^ FoldedChunk) * 0xff51afd7ed558ccdu;
    return H ^ H >> 32;
  }
  static constexpr std::uint64_t HashStart(std::size_t Size) { return Size * 0x9e3779b97f4a7c15u; }
  static constexpr std::uint32_t HashEnd(std::uint64_t H) {
    return static_cast<std::uint32_t>((H * 0xc4ceb9fe1a85ec53u) >> 32);
  }
  /// The hash of the key of Text.
  static std::uint32_t KeyHash(std::string_view Text);
  /// KeyHash of a text that is no exact key, from its folded chunks.
  static constexpr std::uint32_t FoldedHash(const tFoldedWord& Key) {
    const std::uint64_t H = Mix(HashStart(Key.Length), Key.Lo);
    return HashEnd(Key.Length > 8 ? Mix(H, Key.Hi) : H);
  }
  /// The mask of the N low bytes of a word (N up to 8): where LoadChunk puts
  /// the first N bytes of a text.
  static constexpr std::uint64_t LowBytes(std::size_t N) {
    return N >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * N)) - 1;
  }

  std::uint32_t FindHashed(std::string_view Text, std::uint32_t Hash);
  /// Whether an entry of Text may have been added without its slot.
  static bool IsWordKey(std::string_view Text);
  /// Ends the deferring before a lookup or an indexed entry of Text, when
  /// that is a word key.
  void EndDeferringFor(std::string_view Text) {
    if (Deferring && IsWordKey(Text))
      IndexDeferred();
  }
  /// Gives every entry of a word key, but an unsettled one, its slot, and
  /// ends the deferring: until then Add made all of them.
  [[gnu::noinline]] void IndexDeferred();
  /// The probe of Intern for a folded key, in the table only.
  std::uint32_t FindFolded(const tFoldedWord& Key, std::uint32_t Hash) const {
    const std::size_t Mask = Slots.size() - 1;
    for (std::size_t I = Hash & Mask; Slots[I].Entry != NoEntry; I = (I + 1) & Mask)
      if (Slots[I].Hash == Hash && HoldsKey(Slots[I].Entry, Key))
        return Slots[I].Entry;
    return NoEntry;
  }
  /// Intern of a folded key once the table has a filter.
  std::uint32_t InternFiltered(std::string_view Text, const tFoldedWord& Key, std::uint32_t Hash);
  /// Whether the key of an entry's text is Key. A held exact key starts with
  /// a quote or a number sign, which no key compared here does, and which no
  /// folding changes.
  bool HoldsKey(std::uint32_t Entry, const tFoldedWord& Key) const {
    const std::uint32_t Start = Starts[Entry];
    if (Starts[Entry + 1] - Start != Key.Length)
      return false;
    // Unless the entry lies at the very end of the arena, the sixteen bytes
    // from its start are there to load whole, and the bytes beyond its text
    // are masked off.
    if (std::endian::native != std::endian::little || Arena.size() - Start < 16)
      return HoldsKeyAtEnd(Entry, Key);
    std::uint64_t Lo = 0, Hi = 0;
    std::memcpy(&Lo, Arena.data() + Start, 8);
    if (Key.Length <= 8)
      return FoldChunk(Lo & LowBytes(Key.Length)) == Key.Lo;
    std::memcpy(&Hi, Arena.data() + Start + 8, 8);
    return FoldChunk(Lo) == Key.Lo && FoldChunk(Hi & LowBytes(Key.Length - 8)) == Key.Hi;
  }
  /// HoldsKey of an entry of the same length as Key, loading its text piece
  /// by piece.
  bool HoldsKeyAtEnd(std::uint32_t Entry, const tFoldedWord& Key) const;
  /// Intern of a text that has no folded key: empty or long.
  std::uint32_t InternUnfolded(std::string_view Text);
  /// Intern of a text whose key hashes to Hash.
  std::uint32_t InternHashed(std::string_view Text, std::uint32_t Hash);
  /// Adds an entry for Text, whose key hashes to Hash and is not yet held.
  std::uint32_t AddIndexed(std::string_view Text, std::uint32_t Hash);
  /// The text of an entry that exists.
  std::string_view HeldText(std::uint32_t Entry) const {
    return {Arena.data() + Starts[Entry], Starts[Entry + 1] - Starts[Entry]};
  }
  std::uint32_t AddText(std::string_view Text);
  void Index(std::uint32_t Entry, std::uint32_t Hash);
  void Grow();
  /// Sets Ahead for the table as it now stands.
  void AimAhead();
  void Place(tSlot Slot);
  /// The two filter bits of a key hash, in the filter word at Hash's low bits.
  static std::uint64_t FilterBits(std::uint32_t Hash) {
    const std::uint64_t H = Hash * 0x9e3779b97f4a7c15u;
    return std::uint64_t{1} << (H >> 58) | std::uint64_t{1} << (H >> 52 & 63);
  }
  /// Whether a key hashing to Hash may be held: false only for a key that
  /// is not.
  bool MayHold(std::uint32_t Hash) const {
    const std::uint64_t Bits = FilterBits(Hash);
    return (Filter[Hash & (Filter.size() - 1)] & Bits) == Bits;
  }
  void Note(std::uint32_t Hash) { Filter[Hash & (Filter.size() - 1)] |= FilterBits(Hash); }
  /// The entry of Pending when the key of Text hashing to Hash is its key.
  std::uint32_t PendingMatch(std::string_view Text, std::uint32_t Hash) const;
  void PlacePending() {
    if (Pending.Entry != NoEntry)
      Place(Pending);
    Pending = tSlot();
  }

  tListSpare* Spare;                 ///< where the storage goes at the end; null: nowhere
  std::uint32_t EntryLimit;          ///< no entry is numbered this high
  std::string Arena;                 ///< every entry's text, back to back
  std::vector<std::uint32_t> Starts; ///< entry E's text is Arena[Starts[E], Starts[E + 1])
  std::vector<tSlot> Slots;          ///< open addressing, a power of two in size
  /// A table too large for the caches makes a probe for a new key a miss to
  /// main memory. Its filter, a sixteenth of its size, holds two bits per
  /// key, so that most new keys are known new without the probe; and the
  /// slot of the newest entry is only loaded ahead then, and filled when the
  /// next entry comes, or at the next growth.
  std::vector<std::uint64_t> Filter;
  /// What Intern reads first in a large table, eight bytes to each value of
  /// the low bits of the key hash: the filter, or the slots when it has none;
  /// null in a table small enough for the closest caches.
  const char* Ahead = nullptr;
  std::size_t AheadMask = 0;
  tSlot Pending;                   ///< the entry indexed last, not yet in Slots
  std::uint32_t Growing = NoEntry; ///< the unsettled entry
  std::uint32_t Indexed = 0;       ///< the entries given a slot
  /// Add makes entries without their slots.
  bool Deferring = true;
};

} // namespace trellin
