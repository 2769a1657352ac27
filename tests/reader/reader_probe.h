// A block reader that records its NoMoreText calls, and sample texts whose
// line ends are easy to count by hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reader/zblkread.h"

namespace trellin {

/// The reader's state at one NoMoreText call.
struct tStop {
  std::int32_t Position;
  std::uint16_t Index;
  std::uint16_t Block;
  std::int32_t Lines;
  bool Open;
  bool operator==(const tStop&) const = default;
};

class tProbe : public tZBuffer {
public:
  std::vector<tStop> Stops;
  void NoMoreText() override { Stops.push_back({Position(), Index, Block, Lines, Open}); }
  /// Reads N characters.
  std::string Read(std::int32_t N) {
    std::string S;
    for (std::int32_t I = 0; I < N; ++I)
      S += GetChar();
    return S;
  }
};

/// Size letters, except that every byte at an offset ending in 99 is a
/// carriage return: the first P bytes hold P / 100 of them.
inline std::string Pattern(std::int32_t Size) {
  std::string S(static_cast<std::size_t>(Size), ' ');
  for (std::int32_t I = 0; I < Size; ++I)
    S[static_cast<std::size_t>(I)] = I % 100 == 99 ? '\r' : static_cast<char>('a' + I % 26);
  return S;
}

} // namespace trellin
