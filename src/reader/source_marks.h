// Where the carriage returns and Ctrl-Z bytes of a source text lie, so that
// the reader can tell the line count at any offset without re-reading.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace trellin {

/// An index over one text: the carriage returns before every block start and
/// every Ctrl-Z byte with the carriage returns before it. Built in one pass;
/// answers then cost at most half a block of counting.
class tSourceMarks {
public:
  struct tCtrlZ {
    std::int32_t Pos;     ///< offset of the Ctrl-Z byte
    std::int32_t CrCount; ///< carriage returns before it
  };

  bool Built() const { return !CrAtBlock.empty(); }
  void Clear();
  void Build(std::string_view Text, std::int32_t BlockBytes);

  /// Carriage returns in the first Pos bytes of Text (0 <= Pos <= its size).
  std::int32_t CrBefore(std::string_view Text, std::int32_t Pos) const;
  /// The Ctrl-Z bytes in order of their offsets.
  const std::vector<tCtrlZ>& CtrlZs() const { return CtrlZBytes; }

private:
  std::int32_t BlockSize = 1;
  std::vector<std::int32_t> CrAtBlock; ///< element k: carriage returns before block k
  std::vector<tCtrlZ> CtrlZBytes;
};

} // namespace trellin
