// Case folding of the ASCII letters, the one folding rule of every
// case-insensitive comparison in the lexicon.
#pragma once

#include <cstdint>
#include <string_view>

namespace trellin {

/// The capital of an ASCII letter a to z; every other byte, letters above 127
/// included, is unchanged.
constexpr char FoldChar(char C) {
  return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C;
}

/// FoldChar on each of the eight bytes of a word: a byte below 128 whose low
/// seven bits lie in 'a'..'z' loses its 0x20 bit; no addition carries across
/// bytes.
constexpr std::uint64_t FoldChunk(std::uint64_t X) {
  constexpr std::uint64_t Ones = 0x0101010101010101u;
  constexpr std::uint64_t Highs = Ones * 0x80;
  const std::uint64_t Low7 = X & ~Highs;
  const std::uint64_t AtLeastA = Low7 + Ones * (0x80 - 'a');
  const std::uint64_t AboveZ = Low7 + Ones * (0x80 - 'z' - 1);
  const std::uint64_t Lower = AtLeastA & ~AboveZ & ~X & Highs;
  return X - (Lower >> 2);
}
static_assert(FoldChunk(0x607a617b5a41e9f7u) == 0x605a417b5a41e9f7u);

/// Whether two texts are equal once their ASCII letters are folded.
constexpr bool FoldEqual(std::string_view A, std::string_view B) {
  if (A.size() != B.size())
    return false;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (FoldChar(A[I]) != FoldChar(B[I]))
      return false;
  return true;
}

} // namespace trellin
