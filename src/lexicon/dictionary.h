// The identifier dictionary: one entry per distinct key, holding the text of
// the key's first occurrence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trellin {

/// The key of a text: the text itself for string and character constants
/// (first character ' or #), otherwise its ASCII upper case.
std::string DictKey(std::string_view Text);
/// Compares the keys of two texts byte by byte as unsigned values: -1, 0, 1.
int DictCompare(std::string_view A, std::string_view B);

/// Entries are numbered from 0 in the order of insertion. Lookups cost
/// constant time whatever order the keys come in, and the memory per entry
/// is a few bytes beside its text.
class tDictionary {
public:
  static constexpr std::uint32_t NoEntry = UINT32_MAX;

  /// The entry whose key equals the key of Text, or NoEntry.
  std::uint32_t Find(std::string_view Text) const;
  /// Adds an entry holding a copy of Text; the caller has found no equal key.
  std::uint32_t Insert(std::string_view Text);
  /// The text of an entry. Valid until the next Insert.
  std::string_view Text(std::uint32_t Entry) const;
  std::uint32_t Count() const;
  void Clear();

private:
  // Representation is the dictionary implementer's choice.
};

} // namespace trellin
