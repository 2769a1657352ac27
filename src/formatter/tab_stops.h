// The tab stops that names, signs and wrapped lines are aligned on.
#pragma once

#include <array>
#include <cstdint>

namespace trellin {

constexpr std::uint8_t FirstTabStop = 14;
constexpr std::uint8_t TabStopStep = 5;

/// The blanks from each column to the next tab stop. The stops run 14, 19,
/// ... 254 and then wrap in 8 bits, so the last column, 255, is only ever
/// reached by wrapping round onto itself.
constexpr std::array<std::uint8_t, 256> TabGap = [] {
  std::array<std::uint8_t, 256> Gap{};
  for (unsigned Column = 0; Column < 255; ++Column) {
    const unsigned Stop =
        Column <= FirstTabStop
            ? FirstTabStop
            : FirstTabStop + (Column - FirstTabStop + TabStopStep - 1) / TabStopStep * TabStopStep;
    Gap[Column] = static_cast<std::uint8_t>(Stop - Column);
  }
  return Gap;
}();

} // namespace trellin
