// Where the carriage returns and Ctrl-Z bytes of a source text lie, so that
// the reader can tell the line count at any offset without re-reading.
#include "reader/source_marks.h"

#include <algorithm>
#include <cstring>

#include "reader/byte_count.h"
#include "reader/text_end_mark.h"

namespace trellin {

namespace {

constexpr char CarriageReturn = 13;

std::int32_t CountCr(std::string_view Text, std::int32_t From, std::int32_t To) {
  return CountByte(Text.data() + From, Text.data() + To, CarriageReturn);
}

} // namespace

void tSourceMarks::Clear() {
  CrAtBlock.clear();
  CtrlZBytes.clear();
}

void tSourceMarks::Build(std::string_view Text, std::int32_t BlockBytes) {
  Clear();
  BlockSize = BlockBytes;
  const auto Length = static_cast<std::int32_t>(Text.size());
  std::int32_t Crs = 0;
  CrAtBlock.push_back(0);
  for (std::int32_t Start = 0; Start < Length; Start += BlockSize) {
    const std::int32_t End = std::min(Length - Start, BlockSize) + Start;
    // Counting from the previous Ctrl-Z keeps a block full of them linear.
    std::int32_t Counted = Start;
    const char* Z = Text.data() + Start;
    while ((Z = static_cast<const char*>(std::memchr(Z, TextEndMark, Text.data() + End - Z)))) {
      const auto Pos = static_cast<std::int32_t>(Z - Text.data());
      Crs += CountCr(Text, Counted, Pos);
      Counted = Pos;
      CtrlZBytes.push_back({Pos, Crs});
      ++Z;
    }
    Crs += CountCr(Text, Counted, End);
    CrAtBlock.push_back(Crs);
  }
}

std::int32_t tSourceMarks::CrBefore(std::string_view Text, std::int32_t Pos) const {
  const auto Length = static_cast<std::int32_t>(Text.size());
  const std::int32_t K = Pos / BlockSize;
  const std::int32_t Start = K * BlockSize;
  if (Start >= Length)
    return CrAtBlock.back();
  const std::int32_t End = std::min(Length - Start, BlockSize) + Start;
  // Count from whichever end of the block is nearer.
  if (Pos - Start <= End - Pos)
    return CrAtBlock[K] + CountCr(Text, Start, Pos);
  return CrAtBlock[K + 1] - CountCr(Text, Pos, End);
}

} // namespace trellin
