// SPDX-License-Identifier: MIT
#include "store/ini_value.h"

#include <cstdint>

namespace morvisto {

// Values and names are handled as views, without copying, so the text passed in must outlive what
// trimming and cleaning return. CleanValue builds on TrimBlanks; ParseInteger skips only leading
// blanks itself, so a trailing blank makes it fail.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::string_view CleanValue(std::string_view v) {
  v = TrimBlanks(v);
  // The size check keeps a lone quote as text. Blanks inside the quotes survive, as trimming is
  // already done.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v.substr(0, kMaxValue);
}

bool ParseInteger(std::string_view text, int* value) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const std::string_view rest = text.substr(i);
  if (rest.empty()) return false;
  size_t prefix = 0;
  if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
    prefix = 1;
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    prefix = 2;
  }
  if (prefix > 0) {
    const std::string_view digits = rest.substr(prefix);
    if (digits.empty() || digits.size() > 8) return false;
    // Unsigned, so that negating wraps: "-$FFFFFFFF" gives 1.
    uint32_t bits = 0;
    for (char c : digits) {
      const int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
      if (d < 0) return false;
      bits = (bits << 4) | static_cast<uint32_t>(d);
    }
    *value = negative ? static_cast<int>(0u - bits) : static_cast<int32_t>(bits);
    return true;
  }
  int64_t result = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return false;
    result = result * 10 + (c - '0');
    // Stopping here keeps a long digit string from overflowing 64 bits. 2147483648 itself passes,
    // since a minus sign makes it the lowest int.
    if (result > 2147483648LL) return false;
  }
  if (negative) result = -result;
  // Without a minus sign, 2147483648 is refused here.
  if (result > INT32_MAX || result < INT32_MIN) return false;
  *value = static_cast<int>(result);
  return true;
}

}  // namespace morvisto
