// The identifier dictionary: texts in one arena, entry numbers in an
// open-addressing table hashed on the case-folded key.
#include "lexicon/dictionary.h"

#include <algorithm>
#include <stdexcept>

#include "lexicon/ascii_fold.h"

namespace trellin {
namespace {

// String and character constants keep their letter case in the key.
bool IsExactKey(std::string_view Text) {
  return !Text.empty() && (Text.front() == '\'' || Text.front() == '#');
}

char KeyChar(char C, bool Exact) {
  return Exact ? C : FoldChar(C);
}

// FNV-1a over the key's bytes, folded on the fly so no key string is built,
// then a final mix so that the low bits used as slot numbers are well spread.
std::uint32_t KeyHash(std::string_view Text) {
  const bool Exact = IsExactKey(Text);
  std::uint32_t H = 2166136261u;
  for (char C : Text)
    H = (H ^ static_cast<unsigned char>(KeyChar(C, Exact))) * 16777619u;
  H ^= H >> 16;
  H *= 0x85ebca6bu;
  H ^= H >> 13;
  H *= 0xc2b2ae35u;
  H ^= H >> 16;
  return H;
}

// An identifier's key never starts with a quote or a number sign, so keys of
// the two classes never compare equal.
bool SameKey(std::string_view A, std::string_view B) {
  if (IsExactKey(A) || IsExactKey(B))
    return A == B;
  return FoldEqual(A, B);
}

constexpr std::size_t MinSlots = 64;

} // namespace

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

std::uint32_t tDictionary::Find(std::string_view Text) const {
  return FindHashed(Text, KeyHash(Text));
}

std::uint32_t tDictionary::FindHashed(std::string_view Text, std::uint32_t Hash) const {
  if (Slots.empty())
    return NoEntry;
  const std::size_t Mask = Slots.size() - 1;
  for (std::size_t I = Hash & Mask; Slots[I] != NoEntry; I = (I + 1) & Mask) {
    const std::uint32_t E = Slots[I];
    if (Hashes[E] == Hash && SameKey(this->Text(E), Text))
      return E;
  }
  return NoEntry;
}

std::uint32_t tDictionary::Insert(std::string_view Text) {
  const std::uint32_t E = AddText(Text);
  Index(E);
  return E;
}

std::string_view tDictionary::Text(std::uint32_t Entry) const {
  if (Entry >= Count())
    return {};
  return std::string_view(Arena).substr(Starts[Entry], Starts[Entry + 1] - Starts[Entry]);
}

void tDictionary::Clear() {
  Arena.clear();
  Starts.assign(1, 0);
  Hashes.clear();
  Slots.clear();
  Growing = NoEntry;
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
  Growing = NoEntry;
  const std::uint32_t Hash = KeyHash(Text(E));
  const std::uint32_t Equal = FindHashed(Text(E), Hash);
  if (Equal == NoEntry) {
    Hashes[E] = Hash;
    Index(E);
    return E;
  }
  if (E + 1 == Count()) {
    Arena.resize(Starts[E]);
    Starts.pop_back();
    Hashes.pop_back();
  }
  return Equal;
}

std::uint32_t tDictionary::AddText(std::string_view Text) {
  if (Arena.size() + Text.size() > UINT32_MAX || Count() == NoEntry)
    throw std::length_error("dictionary full");
  Arena.append(Text);
  Starts.push_back(static_cast<std::uint32_t>(Arena.size()));
  Hashes.push_back(KeyHash(Text));
  return Count() - 1;
}

void tDictionary::Index(std::uint32_t Entry) {
  if (std::size_t{Count()} * 2 > Slots.size())
    Rehash(std::max(MinSlots, Slots.size() * 2));
  const std::size_t Mask = Slots.size() - 1;
  std::size_t I = Hashes[Entry] & Mask;
  while (Slots[I] != NoEntry)
    I = (I + 1) & Mask;
  Slots[I] = Entry;
}

void tDictionary::Rehash(std::size_t Size) {
  std::vector<std::uint32_t> Old(Size, NoEntry);
  Old.swap(Slots);
  const std::size_t Mask = Size - 1;
  for (std::uint32_t E : Old) {
    if (E == NoEntry)
      continue;
    std::size_t I = Hashes[E] & Mask;
    while (Slots[I] != NoEntry)
      I = (I + 1) & Mask;
    Slots[I] = E;
  }
}

} // namespace trellin
