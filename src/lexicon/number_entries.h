// The dictionary entries of short decimal numbers, found by their value.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace trellin {

/// A table of tables and code pages holds tens of thousands of distinct
/// numbers: looked up by their folded key, each is a probe at a random place
/// of a large hash table. Indexed by value, neighbouring numbers share cache
/// lines, and a run of rising numbers reads the table in order. The table
/// grows as larger numbers come, so a source of small numbers keeps it small.
class tNumberEntries {
public:
  static constexpr std::uint32_t NoEntry = UINT32_MAX;

  /// The slot of the entry of Text, a number as the scanner delivers it,
  /// NoEntry until one is noted; null for a text that is not a decimal
  /// number below the table's bound in its shortest spelling (a leading
  /// zero would give one value two texts).
  std::uint32_t* SlotOf(std::string_view Text) {
    if (Text.empty() || Text.size() > MaxDigits || (Text[0] == '0' && Text.size() > 1))
      return nullptr;
    std::uint32_t Value = 0;
    for (const char Ch : Text) {
      const auto Digit = static_cast<std::uint32_t>(static_cast<unsigned char>(Ch) - '0');
      if (Digit > 9)
        return nullptr;
      Value = Value * 10 + Digit;
    }
    if (Value >= Entries.size() && !GrowFor(Value))
      return nullptr;
    return &Entries[Value];
  }

private:
  /// Six digits could reach a million; the table stops at 512 KB.
  static constexpr std::size_t MaxDigits = 6;
  static constexpr std::uint32_t Bound = std::uint32_t{1} << 17;

  /// Makes room for Value, doubling; false past the bound.
  bool GrowFor(std::uint32_t Value) {
    if (Value >= Bound)
      return false;
    std::size_t Size = Entries.empty() ? 256 : Entries.size();
    while (Size <= Value)
      Size *= 2;
    Entries.resize(Size, NoEntry);
    return true;
  }

  std::vector<std::uint32_t> Entries;
};

} // namespace trellin
