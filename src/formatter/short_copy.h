// Copying a text of at most 16 bytes without a call: most texts the
// formatter writes are that short.
#pragma once

#include <cstddef>
#include <cstring>

namespace trellin {

/// Copies Size bytes, N <= Size <= 2 * N, as its first and its last N.
template <std::size_t N> void CopyEnds(char* To, const char* From, std::size_t Size) {
  char Head[N], Tail[N];
  std::memcpy(Head, From, N);
  std::memcpy(Tail, From + Size - N, N);
  std::memcpy(To, Head, N);
  std::memcpy(To + Size - N, Tail, N);
}

/// Copies up to 16 bytes by two overlapping moves of a fixed size, which
/// cost less than a call. An empty text is not read at all. The shortest
/// texts, symbols of one character, are tested for first.
inline void CopyShort(char* To, const char* From, std::size_t Size) {
  if (Size < 2) {
    if (Size == 1)
      *To = *From;
  } else if (Size < 4) {
    CopyEnds<2>(To, From, Size);
  } else if (Size < 8) {
    CopyEnds<4>(To, From, Size);
  } else {
    CopyEnds<8>(To, From, Size);
  }
}

} // namespace trellin
