// SPDX-License-Identifier: MIT
// The byte scanners the ini reader's parts share (its scan of a fresh file and its check of a
// hand edit): inside the store only.
#ifndef MORVISTO_STORE_INI_SCAN_H_
#define MORVISTO_STORE_INI_SCAN_H_

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace morvisto::ini_scan {

// The first "[" or CR in [p, end), or end: one look at each byte finds both the section
// headers and whether the file has CR line ends.
inline const char* NextBracketOrCr(const char* p, const char* end) {
#ifdef __SSE2__
  const __m128i bracket = _mm_set1_epi8('[');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; end - p >= 16; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int hits =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, bracket), _mm_cmpeq_epi8(chunk, cr)));
    if (hits != 0) return p + __builtin_ctz(static_cast<unsigned>(hits));
  }
#endif
  while (p < end && *p != '[' && *p != '\r') ++p;
  return p;
}

// The first "[", CR or LF in [p, end), or end: the scan that notes keys looks at every line's
// start as well.
inline const char* NextBracketCrOrLf(const char* p, const char* end) {
#ifdef __SSE2__
  const __m128i bracket = _mm_set1_epi8('[');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; end - p >= 16; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int hits = _mm_movemask_epi8(
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, bracket), _mm_cmpeq_epi8(chunk, cr)),
                     _mm_cmpeq_epi8(chunk, lf)));
    if (hits != 0) return p + __builtin_ctz(static_cast<unsigned>(hits));
  }
#endif
  while (p < end && *p != '[' && *p != '\r' && *p != '\n') ++p;
  return p;
}

}  // namespace morvisto::ini_scan

#endif  // MORVISTO_STORE_INI_SCAN_H_
