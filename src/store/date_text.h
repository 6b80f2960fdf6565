// SPDX-License-Identifier: MIT
// Calendar dates: encoding to serial day numbers, weekdays, and the short date format that
// renders a date as the text stored in the data file and reads it back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvisto {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const Date&) const = default;
};

// True for years 1 to 9999 and days that exist in the proleptic Gregorian calendar.
bool IsValidDate(int year, int month, int day);

// Days since 30 December 1899 (so 1 January 1900 is 2).
// Throws ConvertError("Invalid argument to date encode") for a date IsValidDate refuses.
int EncodeDate(int year, int month, int day);

// The inverse of EncodeDate.
Date DecodeDate(int serial);

// 1 = Sunday ... 7 = Saturday. Throws as EncodeDate.
int DayOfWeek(int year, int month, int day);

bool IsLeapYear(int year);

// A numeric short date format: the order of day, month and year, one separator, whether day and
// month are padded to two digits and whether the year is written with four digits or two.
// A year read with one or two digits is the year ending in those digits that lies between
// 50 years before and 49 years after `currentYear`.
class DateFormat {
 public:
  enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };

  // Reads a pattern such as "dd/MM/yyyy", "M/d/yy", "dd.MM.yyyy" or "yyyy-MM-dd".
  // Answers nothing when the pattern has no purely numeric day, month and year fields
  // (for example "d MMM yyyy").
  static std::optional<DateFormat> FromPattern(std::string_view pattern, int currentYear);

  // yyyy-MM-dd, the format used when a locale offers no numeric one.
  static DateFormat Iso(int currentYear);

  // The date's text. Throws ConvertError as EncodeDate for a date that does not exist.
  std::string Format(int year, int month, int day) const;

  // Reads a text written in this format (blanks around it are ignored).
  // Throws ConvertError("'<text>' is not a valid date") when it is not one.
  Date Parse(std::string_view text) const;
  // The same without the exception: nothing when the text is no date in this format.
  std::optional<Date> TryParse(std::string_view text) const;

  std::string Pattern() const;
  // The same format writing four-digit years (it reads one- and two-digit years all the same).
  DateFormat WithFullYear() const {
    DateFormat f = *this;
    f.m_fullYear = true;
    return f;
  }
  int CurrentYear() const { return m_currentYear; }
  bool operator==(const DateFormat&) const = default;

 private:
  Order m_order = Order::YearMonthDay;
  char m_separator = '-';
  bool m_padDay = true;
  bool m_padMonth = true;
  bool m_fullYear = true;
  int m_currentYear = 2000;
};

}  // namespace morvisto
