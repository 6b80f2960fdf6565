// SPDX-License-Identifier: MIT
// Files written by older copies do not say their date format. When every day in such a file is
// 12 or less, day and month cannot be told apart by the dates themselves: the order of the
// locale's format decides, and the format chosen is the one the next save records.
#include <gtest/gtest.h>

#include <string>

#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

TEST(LegacyDatesTest, AmbiguousDatesAreReadInTheLocalesOrder) {
  struct Case {
    const char* locale;  // the short date pattern of the user's locale
    const char* first;   // the Date texts of the older file
    const char* second;  // (a weekly record)
    Date firstDay;       // what they mean in the locale's order
    Date secondDay;
    const char* recorded;     // the format the next save records
    const char* newDateText;  // 2 January 2001 in it
  } cases[] = {
      // Day first, but the file was written with another separator.
      {"dd.MM.yyyy",
       "03/04/1998",
       "05/06/2000",
       {1998, 4, 3},
       {2000, 6, 5},
       "dd/MM/yyyy",
       "02/01/2001"},
      {"dd.MM.yy",
       "03-04-1998",
       "05-06-2000",
       {1998, 4, 3},
       {2000, 6, 5},
       "dd-MM-yyyy",
       "02-01-2001"},
      // Month first.
      {"M/d/yy",
       "03.04.1998",
       "05.06.2000",
       {1998, 3, 4},
       {2000, 5, 6},
       "MM.dd.yyyy",
       "01.02.2001"},
      // The locale's own format reads them.
      {"dd/MM/yyyy",
       "03/04/1998",
       "05/06/2000",
       {1998, 4, 3},
       {2000, 6, 5},
       "dd/MM/yyyy",
       "02/01/2001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " reading " + c.first);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, std::string("[Records]\nQuantity=2\n[Events0]\nDate=") + c.first +
                        "\nMessage= one-off\nType=0\n[Events1]\nDate=" + c.second +
                        "\nMessage= weekly\nType=11.week\n");
    EventStore store(path, *DateFormat::FromPattern(c.locale, 2026));
    const auto oneOff = store.FindRecord(c.firstDay.year, c.firstDay.month, c.firstDay.day);
    ASSERT_TRUE(oneOff);
    EXPECT_EQ(oneOff->message, "one-off");
    const Date& w = c.secondDay;
    EXPECT_TRUE(store.OccursOn(w.year, w.month, w.day));
    const int nextWeek = EncodeDate(w.year, w.month, w.day) + 7;
    const Date next = DecodeDate(nextWeek), before = DecodeDate(nextWeek - 1);
    EXPECT_TRUE(store.OccursOn(next.year, next.month, next.day));
    EXPECT_FALSE(store.OccursOn(before.year, before.month, before.day));

    store.SaveRecord(2001, 1, 2, {"new"}, "0", "", "");
    const std::string bytes = ReadFile(path);
    EXPECT_NE(bytes.find(std::string("\nDateFormat=") + c.recorded + "\n"), std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find(std::string("\nDate=") + c.newDateText + "\n"), std::string::npos)
        << bytes;
    // Read again under the same locale, the recorded format keeps every day where it was.
    EventStore again(path, *DateFormat::FromPattern(c.locale, 2026));
    EXPECT_EQ(again.FindRecord(c.firstDay.year, c.firstDay.month, c.firstDay.day)->message,
              "one-off");
    EXPECT_EQ(again.FindRecord(2001, 1, 2)->message, "new");
  }
}

}  // namespace
}  // namespace morvisto

namespace morvisto {
namespace {

// Only records choose the format: a section past Quantity (a record deleted by hand, a file
// merged by hand) may hold a date in another order, and must not turn the records' days around.
TEST(LegacyDatesTest, SectionsThatAreNoRecordsDoNotChooseTheFormat) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path,
            "[Records]\nQuantity=1\n[Events0]\nDate=03/04/1998\nMessage= kept\nType=0\n"
            "[Events1]\nDate=04/25/1998\nMessage= stale\nType=0\n");
  EventStore store(path, *DateFormat::FromPattern("dd/MM/yyyy", 2026));
  ASSERT_TRUE(store.FindRecord(1998, 4, 3));
  EXPECT_EQ(store.FindRecord(1998, 4, 3)->message, "kept");
  EXPECT_FALSE(store.OccursOn(1998, 3, 4));
}

}  // namespace
}  // namespace morvisto
