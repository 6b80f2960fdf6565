// SPDX-License-Identifier: MIT
// The value rules of the data file: how names compare, how a stored value reads back and how a
// value reads as a number. Pure functions on text; every reader and writer of the store uses
// these and no copy of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace morvisto {

// The most characters a read answers of one value; a longer stored value reads cut to this.
inline constexpr size_t kMaxValue = 2047;

// Blanks, as the file's rules mean them: space and tab.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// ASCII letters lower-cased; every other byte (UTF-8 and 8-bit text included) as it is.
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// The text without blanks at its start and end.
std::string_view TrimBlanks(std::string_view s);

// Section and key names are compared this way: ASCII letters without regard to case.
bool SameName(std::string_view a, std::string_view b);

// A stored value as a read answers it: without surrounding blanks and without one pair of
// single or double quotes around the whole of it, cut to kMaxValue characters. The answer views
// `raw`.
std::string_view CleanValue(std::string_view raw);

// The integer grammar of the data file: blanks at the start, an optional "-" or "+", then
// decimal digits, or "$", "x", "X", "0x" or "0X" and one to eight hexadecimal digits (eight
// digits above 7FFFFFFF wrap to negative numbers). Answers false for anything else, and for a
// decimal number outside the signed 32-bit range; *value is set only on true.
bool ParseInteger(std::string_view text, int* value);

}  // namespace morvisto
