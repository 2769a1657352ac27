// Counting one byte value in a stretch of text, as the line count needs it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace trellin {

/// How many bytes in [From, To) are Byte. Every line end that a comment's
/// text passes is counted so: sixteen bytes a step where the machine can.
inline std::int32_t CountByte(const char* From, const char* To, char Byte) {
  std::int64_t Count = 0;
#if defined(__SSE2__) && defined(__x86_64__)
  const __m128i Pattern = _mm_set1_epi8(Byte);
  while (To - From >= 16) {
    // Each byte lane counts up to 255 matches before the lanes are summed.
    const char* const Stop = From + 16 * std::min<std::ptrdiff_t>((To - From) / 16, 255);
    __m128i Lanes = _mm_setzero_si128();
    for (; From < Stop; From += 16) {
      const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From));
      Lanes = _mm_sub_epi8(Lanes, _mm_cmpeq_epi8(Bytes, Pattern));
    }
    const __m128i Sums = _mm_sad_epu8(Lanes, _mm_setzero_si128());
    Count += _mm_cvtsi128_si64(Sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(Sums, Sums));
  }
#endif
  return static_cast<std::int32_t>(Count + std::count(From, To, Byte));
}

} // namespace trellin
