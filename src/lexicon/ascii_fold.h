// Case folding of the ASCII letters, the one folding rule of every
// case-insensitive comparison in the lexicon.
#pragma once

#include <string_view>

namespace trellin {

/// The capital of an ASCII letter a to z; every other byte, letters above 127
/// included, is unchanged.
constexpr char FoldChar(char C) {
  return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C;
}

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
