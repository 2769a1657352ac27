// The identifier dictionary: texts in one arena, entry numbers in an
// open-addressing table hashed on the case-folded key.
#include "lexicon/dictionary.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "base/huge_pages.h"
#include "lexicon/ascii_fold.h"
#include "lexicon/list_spare.h"

namespace trellin {
namespace {

// String and character constants keep their letter case in the key.
bool IsExactKey(std::string_view Text) {
  return !Text.empty() && (Text.front() == '\'' || Text.front() == '#');
}

char KeyChar(char C, bool Exact) {
  return Exact ? C : FoldChar(C);
}

// An identifier's key never starts with a quote or a number sign, so keys of
// the two classes never compare equal.
bool SameKey(std::string_view A, std::string_view B) {
  if (A.size() != B.size())
    return false;
  if (IsExactKey(A) || IsExactKey(B))
    return A == B;
  // A name is mostly spelled as at its first occurrence: fold only where
  // the bytes differ.
  for (std::size_t I = 0; I < A.size(); I += 8) {
    const std::uint64_t CA = LoadChunk(A, I), CB = LoadChunk(B, I);
    if (CA != CB && FoldChunk(CA) != FoldChunk(CB))
      return false;
  }
  return true;
}

// The names and numbers of a source mostly wait for their slots (see Add):
// those given one at once, its string constants and long names, are a few
// dozen in most sources, and a first table of this size (512 bytes) takes
// them.
constexpr std::size_t MinSlots = 64;
// A table of this size (8 MB) outgrows the closer caches: from here it has a
// filter.
constexpr std::size_t FilteredSlots = std::size_t{1} << 20;
// A table of this size (512 KB) fills a core's own cache: from here a probe
// is worth loading ahead.
constexpr std::size_t AheadSlots = std::size_t{1} << 16;

} // namespace

std::uint32_t tDictionary::KeyHash(std::string_view Text) {
  const bool Exact = IsExactKey(Text);
  std::uint64_t H = HashStart(Text.size());
  for (std::size_t I = 0; I < Text.size(); I += 8) {
    const std::uint64_t C = LoadChunk(Text, I);
    H = Mix(H, Exact ? C : FoldChunk(C));
  }
  return HashEnd(H);
}

std::string DictKey(std::string_view Text) {
  std::string Key(Text);
  if (!IsExactKey(Text))
    std::transform(Key.begin(), Key.end(), Key.begin(), FoldChar);
  return Key;
}

int DictCompare(std::string_view A, std::string_view B) {
  const bool ExactA = IsExactKey(A), ExactB = IsExactKey(B);
  const std::size_t N = std::min(A.size(), B.size());
  for (std::size_t I = 0; I < N; ++I) {
    auto CA = static_cast<unsigned char>(KeyChar(A[I], ExactA));
    auto CB = static_cast<unsigned char>(KeyChar(B[I], ExactB));
    if (CA != CB)
      return CA < CB ? -1 : 1;
  }
  if (A.size() == B.size())
    return 0;
  return A.size() < B.size() ? -1 : 1;
}

EDictionaryFull::EDictionaryFull(std::uint32_t Limit)
    : std::runtime_error("Too many different names and constants (more than " +
                         std::to_string(Limit) + ")") {
}

tDictionary::tDictionary(tListSpare* Spare, std::uint32_t EntryLimit)
    : Spare(Spare), EntryLimit(EntryLimit) {
  if (Spare != nullptr) {
    Spare->DictionaryTexts.Take(Arena);
    Spare->DictionaryStarts.Take(Starts);
  }
  Starts.push_back(0);
}

tDictionary::~tDictionary() {
  if (Spare != nullptr) {
    Spare->DictionaryTexts.Keep(Arena);
    Spare->DictionaryStarts.Keep(Starts);
  }
}

std::uint32_t tDictionary::Find(std::string_view Text) {
  return FindHashed(Text, KeyHash(Text));
}

bool tDictionary::IsWordKey(std::string_view Text) {
  return !IsExactKey(Text) && Text.size() - 1 < MaxFoldedLength; // empty wraps around
}

void tDictionary::IndexDeferred() {
  Deferring = false;
  for (std::uint32_t E = 0; E < Count(); ++E)
    if (E != Growing && IsWordKey(HeldText(E)))
      Index(E, KeyHash(HeldText(E)));
}

std::uint32_t tDictionary::FindHashed(std::string_view Text, std::uint32_t Hash) {
  EndDeferringFor(Text);
  if (Slots.empty())
    return NoEntry;
  if (!Filter.empty()) {
    if (!MayHold(Hash))
      return NoEntry;
    const std::uint32_t Found = PendingMatch(Text, Hash);
    if (Found != NoEntry)
      return Found;
  }
  const std::size_t Mask = Slots.size() - 1;
  for (std::size_t I = Hash & Mask; Slots[I].Entry != NoEntry; I = (I + 1) & Mask)
    if (Slots[I].Hash == Hash && SameKey(HeldText(Slots[I].Entry), Text))
      return Slots[I].Entry;
  return NoEntry;
}

std::uint32_t tDictionary::Insert(std::string_view Text) {
  return AddIndexed(Text, KeyHash(Text));
}

std::uint32_t tDictionary::Intern(std::string_view Text) {
  if (!Text.empty() && !IsExactKey(Text) && Text.size() <= MaxFoldedLength)
    return Intern(Text, FoldWord(Text));
  return InternHashed(Text, KeyHash(Text));
}

std::uint32_t tDictionary::InternUnfolded(std::string_view Text) {
  return InternHashed(Text, KeyHash(Text));
}

std::uint32_t tDictionary::InternHashed(std::string_view Text, std::uint32_t Hash) {
  const std::uint32_t Found = FindHashed(Text, Hash);
  return Found != NoEntry ? Found : AddIndexed(Text, Hash);
}

std::uint32_t tDictionary::InternFiltered(std::string_view Text, const tFoldedWord& Key,
                                          std::uint32_t Hash) {
  if (MayHold(Hash)) {
    if (Pending.Entry != NoEntry && Pending.Hash == Hash && HoldsKey(Pending.Entry, Key))
      return Pending.Entry;
    const std::uint32_t Found = FindFolded(Key, Hash);
    if (Found != NoEntry)
      return Found;
  }
  return AddIndexed(Text, Hash);
}

std::uint32_t tDictionary::PendingMatch(std::string_view Text, std::uint32_t Hash) const {
  const bool Match =
      Pending.Entry != NoEntry && Pending.Hash == Hash && SameKey(HeldText(Pending.Entry), Text);
  return Match ? Pending.Entry : NoEntry;
}

bool tDictionary::HoldsKeyAtEnd(std::uint32_t Entry, const tFoldedWord& Key) const {
  const std::string_view Held = HeldText(Entry);
  return FoldChunk(LoadChunk(Held, 0)) == Key.Lo &&
         (Key.Length <= 8 || FoldChunk(LoadChunk(Held, 8)) == Key.Hi);
}

std::uint32_t tDictionary::AddIndexed(std::string_view Text, std::uint32_t Hash) {
  EndDeferringFor(Text);
  const std::uint32_t E = AddText(Text);
  Index(E, Hash);
  return E;
}

void tDictionary::Clear() {
  Arena.clear();
  Starts.assign(1, 0);
  Slots.clear();
  Filter.clear();
  Ahead = nullptr;
  AheadMask = 0;
  Pending = tSlot();
  Growing = NoEntry;
  Indexed = 0;
  Deferring = true;
}

std::uint32_t tDictionary::Extend(std::uint32_t Entry, std::string_view More) {
  if (Entry == Growing && Entry + 1 == Count()) {
    Arena.append(More);
    Starts.back() = static_cast<std::uint32_t>(Arena.size());
    return Entry;
  }
  if (Growing != Entry)
    Settle();
  // Copy through an offset: the arena may move while it grows.
  const std::uint32_t From = Starts[std::min(Entry, Count())];
  const std::size_t Length = this->Text(Entry).size();
  Arena.reserve(Arena.size() + Length + More.size());
  const std::uint32_t E = AddText(std::string_view(Arena).substr(From, Length));
  Arena.append(More);
  Starts.back() = static_cast<std::uint32_t>(Arena.size());
  Growing = E;
  return E;
}

std::uint32_t tDictionary::Settle() {
  const std::uint32_t E = Growing;
  if (E == NoEntry)
    return NoEntry;
  EndDeferringFor(Text(E)); // while E is unsettled: it is not indexed yet
  Growing = NoEntry;
  const std::uint32_t Hash = KeyHash(Text(E));
  const std::uint32_t Equal = FindHashed(Text(E), Hash);
  if (Equal == NoEntry) {
    Index(E, Hash);
    return E;
  }
  if (E + 1 == Count()) {
    Arena.resize(Starts[E]);
    Starts.pop_back();
  }
  return Equal;
}

std::uint32_t tDictionary::AddText(std::string_view Text) {
  if (Count() >= EntryLimit)
    throw EDictionaryFull(EntryLimit);
  if (Arena.size() + Text.size() > UINT32_MAX)
    throw std::length_error("dictionary full");
  GrowHuge(Arena, Text.size());
  GrowHuge(Starts, 1);
  Arena.append(Text);
  Starts.push_back(static_cast<std::uint32_t>(Arena.size()));
  return Count() - 1;
}

void tDictionary::Index(std::uint32_t Entry, std::uint32_t Hash) {
  PlacePending();
  // At most three quarters full, probe runs stay short, while the table is
  // half the size a half-full one would be: a large dictionary then stays in
  // the caches longer, and a small one in the closest.
  if (std::size_t{++Indexed} * 4 > Slots.size() * 3)
    Grow();
  if (Filter.empty())
    return Place({Entry, Hash});
  Note(Hash);
  Pending = {Entry, Hash};
  __builtin_prefetch(&Slots[Hash & (Slots.size() - 1)], 1);
}

void tDictionary::Grow() {
  // The probes mask with the size, so it stays a power of two whatever room
  // the reserve gave.
  const std::size_t Size = std::max(MinSlots, Slots.size() * 2);
  std::vector<tSlot> Old;
  ReserveHuge(Old, Size);
  Old.resize(Size);
  Old.swap(Slots);
  for (const tSlot& S : Old)
    if (S.Entry != NoEntry)
      Place(S);
  if (Size >= FilteredSlots) {
    Filter.assign(Size / 16, 0);
    for (const tSlot& S : Slots)
      if (S.Entry != NoEntry)
        Note(S.Hash);
  }
  AimAhead();
}

void tDictionary::AimAhead() {
  if (Slots.size() < AheadSlots)
    return;
  if (Filter.empty()) {
    Ahead = reinterpret_cast<const char*>(Slots.data());
    AheadMask = Slots.size() - 1;
  } else {
    Ahead = reinterpret_cast<const char*>(Filter.data());
    AheadMask = Filter.size() - 1;
  }
}

void tDictionary::Place(tSlot Slot) {
  const std::size_t Mask = Slots.size() - 1;
  std::size_t I = Slot.Hash & Mask;
  while (Slots[I].Entry != NoEntry)
    I = (I + 1) & Mask;
  Slots[I] = Slot;
}

} // namespace trellin
