// Case folding of the ASCII letters, the one folding rule of every
// case-insensitive comparison in the lexicon, and the digit classes of its
// numbers.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace trellin {

/// The capital of an ASCII letter a to z; every other byte, letters above 127
/// included, is unchanged.
constexpr char FoldChar(char C) {
  return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C;
}

constexpr bool IsDigit(char Ch) {
  return Ch >= '0' && Ch <= '9';
}

/// A digit of a hexadecimal number after "$", in either case.
constexpr bool IsHexDigit(char Ch) {
  return IsDigit(Ch) || (FoldChar(Ch) >= 'A' && FoldChar(Ch) <= 'F');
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

/// FoldChunk of a chunk of a name or number. The bytes with bits 6 and 5
/// set are the lower-case letters, ` { | } ~ DEL and the bytes from 0xe0 on,
/// which no name or number holds: a test of bit 6 stands for the range test.
constexpr std::uint64_t FoldNameChunk(std::uint64_t X) {
  constexpr std::uint64_t Bit5s = 0x2020202020202020u;
  return X & ~(X >> 1 & Bit5s); // bit 5 goes where bit 6 is set
}

// FoldNameChunk folds every byte as FoldChar does, except the ones it leaves
// out.
constexpr bool FoldsAllButNonNameBytes() {
  for (unsigned B = 0; B < 256; ++B) {
    const bool NonName = B == '`' || (B >= '{' && B <= 127) || B >= 0xe0;
    if (NonName == (FoldNameChunk(B) == static_cast<unsigned char>(FoldChar(static_cast<char>(B)))))
      return false;
  }
  return FoldNameChunk(0x607a617b5a41e9f7u) == 0x405a415b5a41c9d7u;
}
static_assert(FoldsAllButNonNameBytes());

/// The N bytes at P, one to eight of them, as a word with the first byte at
/// the low end, zero-filled: the unit in which words are folded, hashed and
/// compared. Loaded as two overlapping pieces rather than byte by byte.
inline std::uint64_t LoadBytes(const char* P, std::size_t N) {
  const auto Byte = [P](std::size_t I) { return std::uint64_t{static_cast<unsigned char>(P[I])}; };
  if constexpr (std::endian::native != std::endian::little) {
    std::uint64_t X = 0;
    for (std::size_t I = N; I-- > 0;)
      X = X << 8 | Byte(I);
    return X;
  }
  if (N >= 4) {
    std::uint32_t Front = 0, Back = 0;
    std::memcpy(&Front, P, 4);
    std::memcpy(&Back, P + N - 4, 4);
    return Front | std::uint64_t{Back} << (8 * (N - 4));
  }
  if (N >= 2) { // the last byte lands on the second when N is 2
    std::uint16_t Front = 0;
    std::memcpy(&Front, P, 2);
    return Front | Byte(N - 1) << (8 * (N - 1));
  }
  return Byte(0);
}

/// Bytes From.. of Text, at most eight, as LoadBytes gives them; 0 when there
/// are none.
inline std::uint64_t LoadChunk(std::string_view Text, std::size_t From) {
  const std::size_t N = Text.size() - From;
  if (N >= 8) // a whole chunk, loaded at once
    return LoadBytes(Text.data() + From, 8);
  return N == 0 ? 0 : LoadBytes(Text.data() + From, N);
}

/// The longest text that FoldWord folds.
constexpr std::size_t MaxFoldedLength = 16;

/// A short text with its ASCII letters folded, in two words with the first
/// byte at the low end of Lo, zero-filled: the key under which words and
/// identifiers are looked up, made once per word. Length 0 stands for a text
/// that is empty or longer than MaxFoldedLength, which has no such key.
struct tFoldedWord {
  std::uint64_t Lo = 0;
  std::uint64_t Hi = 0;
  std::uint8_t Length = 0;

  constexpr bool operator==(const tFoldedWord&) const = default;
};

/// The key of W, each chunk folded by Fold. Always inline: a key made for
/// every word scanned stays in registers that way.
template <std::uint64_t (*Fold)(std::uint64_t)>
[[gnu::always_inline]] constexpr tFoldedWord FoldWordWith(std::string_view W) {
  tFoldedWord F;
  const std::size_t N = W.size();
  if (N - 1 >= MaxFoldedLength) // empty (N - 1 wraps around) or too long
    return F;
  F.Length = static_cast<std::uint8_t>(N);
  if (std::is_constant_evaluated()) {
    for (std::size_t I = N; I-- > 0;) {
      std::uint64_t& Half = I < 8 ? F.Lo : F.Hi;
      Half = Half << 8 | static_cast<unsigned char>(W[I]);
    }
    F.Lo = Fold(F.Lo);
    F.Hi = Fold(F.Hi);
  } else if (N <= 8) { // most words
    F.Lo = Fold(LoadBytes(W.data(), N));
  } else {
    F.Lo = Fold(LoadBytes(W.data(), 8));
    F.Hi = Fold(LoadBytes(W.data() + 8, N - 8));
  }
  return F;
}

constexpr tFoldedWord FoldWord(std::string_view W) {
  return FoldWordWith<FoldChunk>(W);
}

/// FoldWord of a name or a number as the scanner delivers them: letters,
/// digits, "_" and the signs of a number, none of the bytes that
/// FoldNameChunk leaves out. A word is folded for every one scanned, so
/// the cheaper fold pays.
[[gnu::always_inline]] constexpr tFoldedWord FoldName(std::string_view W) {
  return FoldWordWith<FoldNameChunk>(W);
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
