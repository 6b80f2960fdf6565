// SPDX-License-Identifier: MIT
#include "store/date_text.h"

#include <array>
#include <chrono>

#include "store/errors.h"
#include "store/ini_value.h"
#include "store/messages.h"

namespace morvisto {
namespace {

namespace chr = std::chrono;

// Serial day 0: EncodeDate counts days from here and DecodeDate adds them back, so the two must
// share it. 1 January 1900 is serial 2, and dates before the zero day get negative serials.
constexpr chr::sys_days kSerialZero = chr::sys_days{chr::year{1899} / 12 / 30};

[[noreturn]] void ThrowEncode() { throw ConvertError(Message(messages::kInvalidDate)); }

[[noreturn]] void ThrowNotADate(std::string_view text) {
  throw ConvertError(Message(messages::kNotADate, std::string(text)));
}

// Pads with zeros on the left and never cuts: 7 at width 2 gives "07", 123 at width 2 stays "123".
std::string Digits(int value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return s;
}

// Puts the three fields in the format's order.
std::string Join(DateFormat::Order order, char separator, const std::string& d,
                 const std::string& m, const std::string& y) {
  const std::string sep(1, separator);
  switch (order) {
    case DateFormat::Order::DayMonthYear:
      return d + sep + m + sep + y;
    case DateFormat::Order::MonthDayYear:
      return m + sep + d + sep + y;
    case DateFormat::Order::YearMonthDay:
      break;
  }
  return y + sep + m + sep + d;
}

// Parses 1..maxDigits decimal digits; answers -1 for anything else.
int ParseField(std::string_view s, size_t maxDigits) {
  // The length cap also keeps the sum below from overflowing. A sign or a blank is not a digit, so
  // it fails too, and -1 cannot be mistaken for a parsed value.
  if (s.empty() || s.size() > maxDigits) return -1;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool IsValidDate(int year, int month, int day) {
  // The month must be checked before it indexes kDays.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // February 1900 has 28 days, February 2000 has 29.
  int length = kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day <= length;
}

int EncodeDate(int year, int month, int day) {
  // Checked before the casts to unsigned, which would turn a negative month or day into a large
  // number.
  if (!IsValidDate(year, month, day)) ThrowEncode();
  chr::sys_days d{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                  chr::day{static_cast<unsigned>(day)}};
  return static_cast<int>((d - kSerialZero).count());
}

// The inverse of EncodeDate, without a range check: a serial far enough from zero gives a year
// that IsValidDate refuses.
Date DecodeDate(int serial) {
  chr::year_month_day ymd{kSerialZero + chr::days{serial}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int DayOfWeek(int year, int month, int day) {
  int serial = EncodeDate(year, month, day);
  // 30 December 1899 was a Saturday (7).
  int w = (serial % 7 + 7) % 7;  // 0 = Saturday
  // Serial 2, 1 January 1900, gives 2 for Monday; Sunday is 1 and Saturday's remainder 0 becomes
  // 7.
  return w == 0 ? 7 : w;
}

// Reads the pattern as runs of equal characters: "dd/MM/yyyy" gives the order "dMy" and the widths
// 2, 2 and 4. Whatever does not fit answers nullopt instead of throwing.
std::optional<DateFormat> DateFormat::FromPattern(std::string_view pattern, int currentYear) {
  DateFormat f;
  f.m_currentYear = currentYear;
  std::string order;           // letters of the fields in the order they appear
  std::array<int, 3> width{};  // d, M, y run lengths
  char separator = 0;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    size_t j = i;
    while (j < pattern.size() && pattern[j] == c) ++j;
    size_t run = j - i;
    if (c == 'd' || c == 'M' || c == 'y') {
      size_t slot = c == 'd' ? 0 : c == 'M' ? 1 : 2;
      // A field may appear once only, so three letters in `order` mean one each of day, month and
      // year.
      if (width[slot] != 0) return std::nullopt;
      width[slot] = static_cast<int>(run);
      order += c;
    } else if (std::string_view("/.-").find(c) != std::string_view::npos ||
               (c == ' ' && !order.empty())) {
      // Formats hold a single separator character, so a doubled or a second, different one is
      // refused.
      if (run != 1 || (separator != 0 && separator != c)) return std::nullopt;
      separator = c;
    } else {
      return std::nullopt;
    }
    i = j;
  }
  if (order.size() != 3 || separator == 0) return std::nullopt;
  // Names of days or months ("ddd", "MMM") are not supported, nor is a three-letter year.
  if (width[0] > 2 || width[1] > 2 || (width[2] != 2 && width[2] != 4)) return std::nullopt;
  if (order == "dMy") {
    f.m_order = Order::DayMonthYear;
  } else if (order == "Mdy") {
    f.m_order = Order::MonthDayYear;
  } else if (order == "yMd") {
    f.m_order = Order::YearMonthDay;
  } else {
    return std::nullopt;
  }
  f.m_separator = separator;
  f.m_padDay = width[0] == 2;
  f.m_padMonth = width[1] == 2;
  f.m_fullYear = width[2] == 4;
  return f;
}

DateFormat DateFormat::Iso(int currentYear) {
  DateFormat f;
  f.m_currentYear = currentYear;
  return f;
}

std::string DateFormat::Format(int year, int month, int day) const {
  // Refused before any text is made, so the remainder below is taken of a year from 1 to 9999.
  if (!IsValidDate(year, month, day)) ThrowEncode();
  std::string d = Digits(day, m_padDay ? 2 : 1);
  std::string m = Digits(month, m_padMonth ? 2 : 1);
  // A two-digit year drops the century; TryParse restores it from the window around the current
  // year.
  std::string y = m_fullYear ? Digits(year, 4) : Digits(year % 100, 2);
  return Join(m_order, m_separator, d, m, y);
}

Date DateFormat::Parse(std::string_view text) const {
  if (auto date = TryParse(text)) return *date;
  ThrowNotADate(text);
}

std::optional<Date> DateFormat::TryParse(std::string_view text) const {
  // The text as this program writes it (two-digit day and month, four-digit year): read by
  // place. It reads as the general path below reads it.
  if (text.size() == 10) {
    // Separators stand at 4 and 7 in "2024-03-15", at 2 and 5 in "15-03-2024".
    const bool yearFirst = m_order == Order::YearMonthDay;
    const size_t s1 = yearFirst ? 4 : 2, s2 = yearFirst ? 7 : 5;
    if (text[s1] == m_separator && text[s2] == m_separator) {
      int field[3] = {0, 0, 0};  // in the text's order
      int k = 0;
      bool digits = true;
      for (size_t i = 0; i < 10 && digits; ++i) {
        if (i == s1 || i == s2) {
          ++k;
          continue;
        }
        // Characters below '0' wrap to large unsigned values, so the one comparison with 9 refuses
        // both sides of the digit range.
        const unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        digits = d <= 9;
        field[k] = field[k] * 10 + static_cast<int>(d);
      }
      // A non-digit does not refuse the text here: it goes on to the general path, which trims and
      // splits it.
      if (digits) {
        int y, m, d;
        switch (m_order) {
          case Order::DayMonthYear:
            d = field[0], m = field[1], y = field[2];
            break;
          case Order::MonthDayYear:
            m = field[0], d = field[1], y = field[2];
            break;
          default:
            y = field[0], m = field[1], d = field[2];
            break;
        }
        if (!IsValidDate(y, m, d)) return std::nullopt;
        return Date{y, m, d};
      }
    }
  }
  std::string_view s = TrimBlanks(text);
  std::array<std::string_view, 3> parts;
  for (size_t i = 0; i < 3; ++i) {
    // The last part takes all that remains, so a third separator ends up in it and ParseField
    // refuses it.
    size_t pos = i < 2 ? s.find(m_separator) : s.size();
    if (pos == std::string_view::npos) return std::nullopt;
    parts[i] = s.substr(0, pos);
    s.remove_prefix(i < 2 ? pos + 1 : pos);
  }
  std::string_view day, month, year;
  switch (m_order) {
    case Order::DayMonthYear:
      day = parts[0], month = parts[1], year = parts[2];
      break;
    case Order::MonthDayYear:
      month = parts[0], day = parts[1], year = parts[2];
      break;
    case Order::YearMonthDay:
      year = parts[0], month = parts[1], day = parts[2];
      break;
  }
  // The pattern's padding is not demanded of the input: "1/2/2024" is read under "dd/MM/yyyy" too.
  int d = ParseField(day, 2);
  int m = ParseField(month, 2);
  int y = ParseField(year, 4);
  if (d < 0 || m < 0 || y < 0) return std::nullopt;
  // The number of digits typed decides, not the format's year width: "24" gets a century, "024" is
  // the year 24.
  if (year.size() <= 2) {
    // The century window: the year ending in these digits within [current-50, current+49].
    int base = m_currentYear - 50;
    // With 2024 as the current year the base is 1974: "74" gives 1974 and "73" gives 2073. The
    // second remainder is needed because % keeps the sign: 73 - 1974 leaves -1, which becomes 99.
    y = base + ((y - base) % 100 + 100) % 100;
  }
  // Checked only once the century is known, since 29 February depends on the full year.
  if (!IsValidDate(y, m, d)) return std::nullopt;
  return Date{y, m, d};
}

// Built from the stored flags through the same Join as Format, so pattern and output agree on
// order and separator.
std::string DateFormat::Pattern() const {
  std::string d = m_padDay ? "dd" : "d";
  std::string m = m_padMonth ? "MM" : "M";
  std::string y = m_fullYear ? "yyyy" : "yy";
  return Join(m_order, m_separator, d, m, y);
}

}  // namespace morvisto
