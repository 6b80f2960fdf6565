// SPDX-License-Identifier: MIT
#include "ics/ics_text.h"

#include <cstdint>

#include "store/date_text.h"

namespace morvisto::ics {
namespace {

// Builds iCalendar content lines by appending to a string the caller owns, and turns TEXT values
// back into plain text. The escaping puts out only well-formed UTF-8, which lets the folding find
// a boundary between characters within a few octets. No state is kept between calls.
constexpr size_t kFoldOctets = 75;
constexpr const char* kReplacement = "\xef\xbf\xbd";  // U+FFFD

// The length of the well-formed UTF-8 sequence that starts at `at`, 0 when none does there.
size_t SequenceLength(std::string_view text, size_t at) {
  // Past the end a byte reads as 0, which continues nothing, so a sequence cut short by the end of
  // the text is answered with 0.
  auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
  auto continues = [&](size_t i) { return (byte(i) & 0xc0) == 0x80; };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, so they fall through to the final 0, as a stray
  // continuation byte does.
  if (lead >= 0xc2 && lead <= 0xdf) return continues(at + 1) ? 2 : 0;
  if (lead >= 0xe0 && lead <= 0xef) {
    // No overlong forms (E0 80..9F) and no surrogates (ED A0..BF).
    const unsigned char second = byte(at + 1);
    if (!continues(at + 1) || (lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f))
      return 0;
    return continues(at + 2) ? 3 : 0;
  }
  if (lead >= 0xf0 && lead <= 0xf4) {
    // No overlong forms (F0 80..8F) and nothing past U+10FFFF (F4 90..BF).
    const unsigned char second = byte(at + 1);
    if (!continues(at + 1) || (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f))
      return 0;
    return continues(at + 2) && continues(at + 3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

void AppendLine(std::string& out, std::string_view line) {
  size_t limit = kFoldOctets;
  while (line.size() > limit) {
    size_t cut = limit;
    while (cut > limit - 4 && (static_cast<unsigned char>(line[cut]) & 0xc0) == 0x80) --cut;
    if ((static_cast<unsigned char>(line[cut]) & 0xc0) == 0x80) cut = limit;
    out.append(line.substr(0, cut)).append("\r\n ");
    line.remove_prefix(cut);
    // The leading blank counts towards the next line: 200 ASCII octets go out as 75, 74 and 51.
    limit = kFoldOctets - 1;
  }
  out.append(line).append("\r\n");
}

void AppendEscapedText(std::string& out, std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = SequenceLength(text, at);
    const char c = text[at];
    if (length == 0) {
      out.append(kReplacement);
    } else if (length > 1) {
      out.append(text.substr(at, length));
    } else if (c == '\\' || c == ';' || c == ',') {
      out.push_back('\\');
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
    // A bad byte is passed over alone: E2 82 before an "A" gives two replacements, then the "A".
    at += length == 0 ? 1 : length;
  }
}

void AppendDateValue(std::string& out, int day) {
  const Date d = DecodeDate(day);
  char text[8];
  // 7 March 2024 becomes 20240307. The modulo keeps the year within the four digits the buffer has
  // for it.
  int value = d.year % 10000 * 10000 + d.month * 100 + d.day;
  for (int i = 7; i >= 0; --i, value /= 10) text[i] = static_cast<char>('0' + value % 10);
  out.append(text, sizeof text);
}

std::string DateValue(int day) {
  std::string text;
  AppendDateValue(text, day);
  return text;
}

std::string Unescaped(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // Both characters are consumed together, so an escaped backslash before an "n" does not become
    // a line break. A lone backslash at the end is kept.
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      out.push_back(next == 'n' || next == 'N' ? '\n' : next);
    } else {
      out.push_back(value[i]);
    }
  }
  return out;
}

}  // namespace morvisto::ics
