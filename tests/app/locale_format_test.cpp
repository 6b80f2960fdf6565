// SPDX-License-Identifier: MIT
// The date format the program takes from a locale for a data file that records none.
#include "app/locale_format.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <string>

namespace morvisto::app {
namespace {

// The short pattern reduced to its numeric fields and their separator: literal text and what
// stands before the first field or after the last one goes; a day written out in letters gives
// yyyy-MM-dd.
TEST(LocaleFormatTest, TheShortPatternsNumericFields) {
  const struct {
    const char* locale;
    const char* pattern;
  } cases[] = {
      {"C", "yyyy-MM-dd"},     {"de_DE", "dd.MM.yy"},   {"en_US", "M/d/yy"},
      {"fr_FR", "dd/MM/yyyy"}, {"ja_JP", "yyyy/MM/dd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const DateFormat format = LocaleDateFormat(2026, QLocale(c.locale));
    EXPECT_EQ(format.Pattern(), c.pattern)
        << QLocale(c.locale).dateFormat(QLocale::ShortFormat).toStdString();
    EXPECT_EQ(format.CurrentYear(), 2026);
  }
}

}  // namespace
}  // namespace morvisto::app
