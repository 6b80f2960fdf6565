// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "store/errors.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

class OccursOnTest : public ::testing::Test {
 protected:
  EventStore Store() const {
    return EventStore(m_dir.File("MORVISTO.INI"), *DateFormat::FromPattern("dd/MM/yyyy", 2026));
  }
  void Records(const std::vector<std::pair<std::string, std::string>>& dateAndType) {
    std::string content = "[Records]\nQuantity=" + std::to_string(dateAndType.size()) + "\n";
    for (size_t i = 0; i < dateAndType.size(); ++i) {
      content += "[Events" + std::to_string(i) + "]\nDate=" + dateAndType[i].first +
                 "\nMessage= x\nType=" + dateAndType[i].second + "\n";
    }
    test::WriteFile(m_dir.File("MORVISTO.INI"), content);
  }

  test::TempDir m_dir;
};

TEST_F(OccursOnTest, RepetitionExamples) {
  struct Case {
    const char* date;
    const char* type;
    Date day;
    bool expected;
  } cases[] = {
      {"10/03/1998", "12.week", {1998, 3, 10}, true},
      {"10/03/1998", "12.week", {1998, 3, 24}, true},
      {"10/03/1998", "12.week", {1998, 4, 7}, true},
      {"10/03/1998", "12.week", {1998, 3, 17}, false},
      {"10/03/1998", "12.week", {1998, 2, 24}, false},
      {"31/01/1998", "11.month", {1998, 3, 2}, true},
      {"31/01/1998", "11.month", {1998, 4, 1}, true},
      {"31/01/1998", "11.month", {1998, 2, 28}, false},
      {"01/03/1998", "11.year", {1999, 3, 1}, true},
      {"01/03/1998", "11.year", {2000, 2, 29}, true},
      {"01/03/1998", "11.year", {2000, 3, 1}, false},
      {"15/03/1998", "0", {1998, 3, 15}, true},
      {"15/03/1998", "0", {1998, 3, 16}, false},
      {"15/03/1998", "0", {1999, 3, 15}, false},
      {"10/03/1998", "11.day", {1998, 3, 9}, false},
      {"10/03/1998", "11.day", {2030, 7, 1}, true},
      {"10/03/1998", "1$2.day", {1998, 3, 12}, true},   // the count reads hexadecimal too
      {"10/03/1998", "1 3.day", {1998, 3, 13}, true},   // and skips leading blanks
      {"10/03/1998", "12.Week", {1998, 3, 24}, false},  // units compare exactly
      {"10/03/1998", "12.week ", {1998, 3, 24}, true},  // the stored value is trimmed
      // No usable period: the record's own date still counts, nothing else does.
      {"10/03/1998", "", {1998, 3, 10}, true},
      {"10/03/1998", "", {1998, 3, 11}, false},
      {"10/03/1998", "1", {1998, 3, 10}, true},
      {"10/03/1998", "12", {1998, 3, 12}, false},
      {"10/03/1998", "10.day", {1998, 3, 10}, true},
      {"10/03/1998", "10.day", {1998, 3, 11}, false},
      {"10/03/1998", "1-1.day", {1998, 3, 11}, false},
      {"10/03/1998", "199999999.year", {1998, 3, 10}, true},
      {"10/03/1998", "1$FFFFFFFF.week", {1998, 3, 17}, false},
      // The own date counts by text even when the Date is no readable date.
      {"someday", "0", {1998, 3, 10}, false},
      {"someday", "1x.fortnight", {1998, 3, 10}, false},
  };
  for (const Case& c : cases) {
    Records({{c.date, c.type}});
    EXPECT_EQ(Store().OccursOn(c.day.year, c.day.month, c.day.day), c.expected)
        << c.date << " " << c.type << " on " << c.day.year << "-" << c.day.month << "-"
        << c.day.day;
  }
}

TEST_F(OccursOnTest, EveryRecordIsExamined) {
  Records({{"01/03/1998", "0"}, {"02/03/1998", "11.week"}, {"03/03/1998", "0"}});
  EXPECT_TRUE(Store().OccursOn(1998, 3, 1));
  EXPECT_TRUE(Store().OccursOn(1998, 3, 9));
  EXPECT_TRUE(Store().OccursOn(1998, 3, 3));
  EXPECT_FALSE(Store().OccursOn(1998, 3, 4));
  test::TempDir empty;
  EventStore none(empty.File("MORVISTO.INI"), DateFormat::Iso(2026));
  EXPECT_FALSE(none.OccursOn(1998, 3, 1));
}

TEST_F(OccursOnTest, MatchesDayByDayWalk) {
  // Each repeating record checked against walking its period forward from its date, with the
  // lengths of the units written out here and the calendar of the standard library, so that
  // neither the program's unit table nor its date arithmetic is its own reference.
  namespace chr = std::chrono;
  struct Case {
    chr::year_month_day start;
    int count;
    const char* unit;
    int days;  // the period's length in days
  } cases[] = {
      {chr::year(1998) / 1 / 31, 1, "month", 30},
      {chr::year(1999) / 2 / 28, 3, "week", 21},
      {chr::year(1996) / 2 / 29, 1, "year", 365},
      {chr::year(1998) / 12 / 30, 17, "day", 17},
  };
  for (const Case& c : cases) {
    char date[16];
    snprintf(date, sizeof date, "%02u/%02u/%04d", static_cast<unsigned>(c.start.day()),
             static_cast<unsigned>(c.start.month()), static_cast<int>(c.start.year()));
    Records({{date, "1" + std::to_string(c.count) + "." + c.unit}});
    const chr::sys_days first{c.start};
    std::set<chr::sys_days> expected;
    for (chr::sys_days day = first; day < first + chr::days(1500); day += chr::days(c.days)) {
      expected.insert(day);
    }
    for (chr::sys_days day = first - chr::days(40); day < first + chr::days(1400);
         day += chr::days(1)) {
      const chr::year_month_day d{day};
      const int year = static_cast<int>(d.year());
      const int month = static_cast<int>(static_cast<unsigned>(d.month()));
      const int dayOfMonth = static_cast<int>(static_cast<unsigned>(d.day()));
      ASSERT_EQ(Store().OccursOn(year, month, dayOfMonth), expected.count(day) == 1)
          << date << " " << c.count << "." << c.unit << " on " << year << "-" << month << "-"
          << dayOfMonth;
    }
  }
}

TEST_F(OccursOnTest, RecordsOfOnePeriodEachCountFromTheirOwnDate) {
  // Records whose repetitions fall on the same days (the same period, dates a whole number of
  // periods apart) and a later one listed first: each counts from its own date on.
  namespace chr = std::chrono;
  const struct {
    chr::year_month_day start;
    int days;
    const char* type;
  } records[] = {
      {chr::year(1998) / 3 / 15, 7, "11.week"},  {chr::year(1998) / 3 / 1, 7, "11.week"},
      {chr::year(1998) / 4 / 7, 14, "12.week"},  {chr::year(1998) / 3 / 10, 14, "12.week"},
      {chr::year(1998) / 4 / 19, 17, "117.day"}, {chr::year(1998) / 3 / 16, 17, "117.day"},
  };
  std::vector<std::pair<std::string, std::string>> content;
  std::set<chr::sys_days> expected;
  for (const auto& r : records) {
    char date[16];
    snprintf(date, sizeof date, "%02u/%02u/%04d", static_cast<unsigned>(r.start.day()),
             static_cast<unsigned>(r.start.month()), static_cast<int>(r.start.year()));
    content.emplace_back(date, r.type);
    for (chr::sys_days day{r.start}; day < chr::sys_days{chr::year(1999) / 6 / 1};
         day += chr::days(r.days)) {
      expected.insert(day);
    }
  }
  Records(content);
  const EventStore store = Store();
  for (chr::sys_days day{chr::year(1998) / 2 / 1}; day < chr::sys_days{chr::year(1999) / 5 / 1};
       day += chr::days(1)) {
    const chr::year_month_day d{day};
    const int year = static_cast<int>(d.year());
    const int month = static_cast<int>(static_cast<unsigned>(d.month()));
    const int dayOfMonth = static_cast<int>(static_cast<unsigned>(d.day()));
    ASSERT_EQ(store.OccursOn(year, month, dayOfMonth), expected.count(day) == 1)
        << year << "-" << month << "-" << dayOfMonth;
  }
}

TEST_F(OccursOnTest, ConversionErrors) {
  struct Case {
    const char* date;
    const char* type;
    const char* message;
  } cases[] = {
      {"1998-03-10", "12.week", "'1998-03-10' is not a valid date"},
      {"", "11.day", "'' is not a valid date"},
      {"10/03/1998", "1two.week", "'two' is not a valid integer value"},
      {"10/03/1998", "1.day", "'' is not a valid integer value"},
      {"bad date", "1x.day", "'x' is not a valid integer value"},  // the count is read first
  };
  for (const Case& c : cases) {
    Records({{"01/03/1998", "0"}, {c.date, c.type}});
    try {
      Store().OccursOn(1998, 3, 20);
      ADD_FAILURE() << c.type << " raised nothing";
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // A Date of a record that does not repeat that reads as no day dates it nowhere and never
  // raises.
  Records({{"01/03/1998", "0"}, {"1998-03-10", "0"}});
  EXPECT_FALSE(Store().OccursOn(1998, 3, 10));
  EXPECT_TRUE(Store().OccursOn(1998, 3, 1));
}

}  // namespace
}  // namespace morvisto
