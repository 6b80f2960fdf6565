// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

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
  // Each repeating record checked against walking its period forward from its date.
  const std::pair<Date, std::pair<int, const char*>> records[] = {{{1998, 1, 31}, {1, "month"}},
                                                                  {{1999, 2, 28}, {3, "week"}},
                                                                  {{1996, 2, 29}, {1, "year"}},
                                                                  {{1998, 12, 30}, {17, "day"}}};
  for (const auto& [start, repeat] : records) {
    const auto [count, unit] = repeat;
    char date[16];
    snprintf(date, sizeof date, "%02d/%02d/%04d", start.day, start.month, start.year);
    Records({{date, "1" + std::to_string(count) + "." + unit}});
    const int first = EncodeDate(start.year, start.month, start.day);
    std::set<int> expected;
    for (int serial = first; serial < first + 1500; serial += count * UnitDays(unit)) {
      expected.insert(serial);
    }
    for (int serial = first - 40; serial < first + 1400; ++serial) {
      Date d = DecodeDate(serial);
      ASSERT_EQ(Store().OccursOn(d.year, d.month, d.day), expected.count(serial) == 1)
          << date << " " << count << "." << unit << " on " << d.year << "-" << d.month << "-"
          << d.day;
    }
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
