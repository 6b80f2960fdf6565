// SPDX-License-Identifier: MIT
#include "store/date_text.h"

#include <gtest/gtest.h>

#include "store/errors.h"

namespace morvisto {
namespace {

// Checks calendar arithmetic and date text against tables of fixed answers. Dates are first turned
// into day numbers and back, with the weekday checked beside them; the later tests build a
// DateFormat from a pattern, then render and parse with it. FromPattern returns an optional, which
// is empty for a pattern it does not support, so it has to be tested before use. The current year
// is passed in as an argument, which keeps the results for two-digit years independent of the
// clock.
TEST(DateTest, EncodeDecodeAndWeekday) {
  struct Case {
    Date date;
    // Days counted from 1899-12-30, so 1900-01-01 is 2 and earlier dates are negative, down to
    // -693593 for 0001-01-01.
    int serial;
    int weekday;  // 1 = Sunday
  } cases[] = {
      {{1899, 12, 30}, 0, 7},       {{1900, 1, 1}, 2, 2},       {{1998, 3, 1}, 35855, 1},
      {{1998, 3, 10}, 35864, 3},    {{2000, 2, 29}, 36585, 3},  {{1, 1, 1}, -693593, 2},
      {{9999, 12, 31}, 2958465, 6}, {{2026, 12, 15}, 46371, 3},
  };
  for (const Case& c : cases) {
    const Date& d = c.date;
    EXPECT_EQ(EncodeDate(d.year, d.month, d.day), c.serial) << d.year << "-" << d.month;
    EXPECT_EQ(DecodeDate(c.serial), d) << c.serial;
    EXPECT_EQ(DayOfWeek(d.year, d.month, d.day), c.weekday) << d.year << "-" << d.month;
  }
}

TEST(DateTest, EncodeRefusesDatesThatDoNotExist) {
  // Years run from 1 to 9999. 1900 has no 29 February because a century year is a leap year only
  // when divisible by 400, which is why 2000 is accepted below.
  const Date bad[] = {{0, 1, 1},     {10000, 1, 1}, {1998, 0, 1}, {1998, 13, 1}, {1998, 4, 31},
                      {1900, 2, 29}, {1999, 2, 29}, {1998, 1, 0}, {-5, 1, 1}};
  for (const Date& d : bad) {
    try {
      EncodeDate(d.year, d.month, d.day);
      ADD_FAILURE() << d.year << "-" << d.month << "-" << d.day << " was encoded";
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    }
  }
  EXPECT_TRUE(IsValidDate(2000, 2, 29));
  EXPECT_TRUE(IsValidDate(2004, 2, 29));
}

TEST(DateFormatTest, RendersAndReadsBack) {
  struct Case {
    const char* pattern;
    Date date;
    const char* text;
  } cases[] = {
      {"dd/MM/yyyy", {1998, 3, 15}, "15/03/1998"}, {"dd/MM/yyyy", {1998, 3, 5}, "05/03/1998"},
      {"dd/MM/yyyy", {5, 1, 2}, "02/01/0005"},     {"d/M/yyyy", {1998, 3, 5}, "5/3/1998"},
      {"d/M/yyyy", {1998, 12, 25}, "25/12/1998"},  {"M/d/yy", {1998, 3, 5}, "3/5/98"},
      {"M/d/yy", {2026, 11, 30}, "11/30/26"},      {"dd.MM.yyyy", {2000, 2, 29}, "29.02.2000"},
      {"yyyy-MM-dd", {1998, 3, 15}, "1998-03-15"}, {"yyyy-MM-dd", {9999, 12, 31}, "9999-12-31"},
  };
  for (const Case& c : cases) {
    auto format = DateFormat::FromPattern(c.pattern, 2026);
    ASSERT_TRUE(format.has_value()) << c.pattern;
    EXPECT_EQ(format->Pattern(), c.pattern);
    EXPECT_EQ(format->Format(c.date.year, c.date.month, c.date.day), c.text) << c.pattern;
    // Reading back a two-digit year works here because the dates lie inside the window for 2026:
    // "98" gives 1998 and "26" gives 2026.
    EXPECT_EQ(format->Parse(c.text), c.date) << c.pattern << " " << c.text;
  }
}

TEST(DateFormatTest, TwoDigitYearsLieInAWindowAroundTheCurrentYear) {
  // With 2026 as the current year, two digits name a year from 1976 to 2075.
  auto format = DateFormat::FromPattern("M/d/yy", 2026);
  ASSERT_TRUE(format);
  // "76" stays in 1976, but 1975 lies just before the window, so "75" moves on to 2075. Four
  // digits are taken literally, so "0098" is the year 98.
  struct Case {
    const char* text;
    int year;
  } cases[] = {{"1/1/76", 1976}, {"1/1/75", 2075}, {"1/1/00", 2000},   {"1/1/26", 2026},
               {"1/1/99", 1999}, {"1/1/5", 2005},  {"1/1/1998", 1998}, {"1/1/0098", 98}};
  for (const Case& c : cases) EXPECT_EQ(format->Parse(c.text).year, c.year) << c.text;
  // Dates a hundred years apart share one text.
  EXPECT_EQ(format->Format(1920, 3, 1), format->Format(2020, 3, 1));
  // For 1900 the window runs from 1850 to 1949. The pattern asks for four digits, yet a text with
  // two is still accepted and placed in the window.
  auto dmy = DateFormat::FromPattern("dd/MM/yyyy", 1900);
  EXPECT_EQ(dmy->Parse("01/02/50").year, 1850);
  EXPECT_EQ(dmy->Parse("01/02/49").year, 1949);
  EXPECT_EQ(dmy->Parse("01/02/51").year, 1851);
}

TEST(DateFormatTest, RefusesTextsThatAreNoDate) {
  auto format = DateFormat::FromPattern("dd/MM/yyyy", 2026);
  ASSERT_TRUE(format);
  const char* bad[] = {"",           "15/03",      "15-03-1998", "31/04/1998", "15/03/1998/1",
                       "a5/03/1998", "15/3/19980", "15//1998",   "29/02/1900", "00/01/2000",
                       "15/03/0000", "-1/03/1998"};
  for (const char* text : bad) {
    try {
      format->Parse(text);
      ADD_FAILURE() << "'" << text << "' was read";
    } catch (const ConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid date");
    }
  }
  // Blanks around the whole text are allowed, unlike the faults listed above.
  EXPECT_EQ(format->Parse(" 15/03/1998 "), (Date{1998, 3, 15}));
}

TEST(DateFormatTest, PatternsWithoutNumericFieldsAreRefused) {
  for (const char* pattern :
       {"d MMM yyyy", "dd/MM", "dd/MM/yyy", "yyyy/dd/MM", "dd/MM-yyyy", "dddd, d MMMM yyyy", ""}) {
    EXPECT_FALSE(DateFormat::FromPattern(pattern, 2026).has_value()) << pattern;
  }
  EXPECT_EQ(DateFormat::Iso(2026).Format(1998, 3, 15), "1998-03-15");
}

}  // namespace
}  // namespace morvisto
