// The dictionary entries of short decimal numbers, found by their value.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace trellin {

/// A table of tables and code pages holds tens of thousands of distinct
/// numbers: looked up by their folded key, each is a probe at a random place
/// of a large hash table. Indexed by value, neighbouring numbers share cache
/// lines, and a run of rising numbers reads the table in order. The table
/// comes in pages made as their numbers come, so a few scattered large
/// numbers cost a page each, not the room up to the largest.
class tNumberEntries {
public:
  static constexpr std::uint32_t NoEntry = UINT32_MAX;

  /// The slot of the entry of Text, a number as the scanner delivers it,
  /// NoEntry until one is noted; null for a text that is not a decimal
  /// number in its shortest spelling (a leading zero would give one value
  /// two texts) of at most six digits.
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
    std::unique_ptr<std::uint32_t[]>& Page = PageOf(Value >> PageBits);
    return Page ? &Page[Value & PageMask] : NewPage(Page, Value & PageMask);
  }

private:
  static constexpr std::size_t MaxDigits = 6;
  static constexpr unsigned PageBits = 10; ///< 4 KB of entries a page
  static constexpr std::uint32_t PageMask = (std::uint32_t{1} << PageBits) - 1;
  static constexpr std::size_t PageCount = (999999 >> PageBits) + 1;

  std::unique_ptr<std::uint32_t[]>& PageOf(std::uint32_t Number) {
    if (Pages.empty())
      Pages.resize(PageCount);
    return Pages[Number];
  }
  /// Makes Page, every slot NoEntry, and returns its slot At.
  static std::uint32_t* NewPage(std::unique_ptr<std::uint32_t[]>& Page, std::uint32_t At) {
    Page = std::make_unique_for_overwrite<std::uint32_t[]>(PageMask + 1);
    std::fill_n(Page.get(), PageMask + 1, NoEntry);
    return &Page[At];
  }

  std::vector<std::unique_ptr<std::uint32_t[]>> Pages;
};

} // namespace trellin
