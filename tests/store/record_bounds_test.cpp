// SPDX-License-Identifier: MIT
// Which sections are records (numbers below Quantity, spelt as the program writes them), which
// repetitions have a usable period, repetitions of dates before 1900, and the import's rule
// that a new record never takes the place of a section that exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/errors.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

std::string Section(const std::string& name, int day, const std::string& type = "0") {
  return "[" + name + "]\nDate=" + (day < 10 ? "0" : "") + std::to_string(day) +
         "/03/1998\nMessage= note " + std::to_string(day) + "\nType=" + type + "\n";
}

TEST(RecordBoundsTest, OnlyNumbersBelowQuantitySpeltAsWrittenAreRecords) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<int> recordDays;  // the days of March 1998 that carry a record, in order
  } cases[] = {
      {"the section numbered Quantity is not a record",
       "[Records]\nQuantity=2\n" + Section("Events0", 1) + Section("Events1", 2) +
           Section("Events2", 3),
       {1, 2}},
      {"nor one beyond it",
       "[Records]\nQuantity=1\n" + Section("Events0", 1) + Section("Events5", 6),
       {1}},
      {"a leading zero is another name",
       "[Records]\nQuantity=8\n" + Section("Events0", 1) + Section("Events01", 2) +
           Section("Events07", 8) + Section("Events00", 9),
       {1}},
      {"names match in any letter case",
       "[Records]\nQuantity=2\n" + Section("EVENTS0", 1) + Section("events1", 2),
       {1, 2}},
      {"no blanks, signs or other digits",
       "[Records]\nQuantity=3\n" + Section("Events 1", 2) + Section("Events+1", 3) +
           Section("Events-1", 4) + Section("Events1x", 5) + Section("Events2", 7),
       {7}},
      {"Quantity 0 hides every record", "[Records]\nQuantity=0\n" + Section("Events0", 1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, c.content);
    EventStore store(path, Format());
    std::vector<int> days;
    for (const RecordView& r : store.Records()) {
      ASSERT_TRUE(r.day);
      days.push_back(DecodeDate(*r.day).day);
    }
    EXPECT_EQ(days, c.recordDays);
    for (int day = 1; day <= 10; ++day) {
      const bool record =
          std::find(c.recordDays.begin(), c.recordDays.end(), day) != c.recordDays.end();
      EXPECT_EQ(store.OccursOn(1998, 3, day), record) << day;
      EXPECT_EQ(store.FindRecord(1998, 3, day).has_value(), record) << day;
    }
  }
}

// A repetition whose period in days is not above 0 or does not fit 32 bits repeats nowhere;
// the record still counts on its own date.
TEST(RecordBoundsTest, PeriodsOutOfRangeRepeatNowhere) {
  const char* const types[] = {
      "10.day",
      "10.year",
      "1-1.day",
      "1-2.week",
      "1-2147483648.day",
      "12147483647.week",
      "15883609.year",
      "1$7FFFFFFF.month",
      "1$FFFFFFFF.year",
      "1$80000000.day",
      // Past 32 bits by a little: cut to 32 bits they would repeat every 3 and 114 days.
      "1613566757.week",
      "111767034.year",
  };
  for (const char* type : types) {
    SCOPED_TRACE(type);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, "[Records]\nQuantity=1\n" + Section("Events0", 10, type));
    EventStore store(path, Format());
    EXPECT_TRUE(store.OccursOn(1998, 3, 10));
    const int own = EncodeDate(1998, 3, 10);
    for (const int offset : {-3650, -365, -30, -7, -1, 1, 3, 7, 30, 114, 365, 3650, 36500}) {
      const Date d = DecodeDate(own + offset);
      EXPECT_FALSE(store.OccursOn(d.year, d.month, d.day)) << offset;
    }
  }
  // At the edge of 32 bits: 5,883,516 years of 365 days are 2,147,483,340 days.
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[Records]\nQuantity=1\n" + Section("Events0", 10, "15883516.year"));
  EventStore store(path, Format());
  EXPECT_TRUE(store.OccursOn(1998, 3, 10));
  EXPECT_FALSE(store.OccursOn(1999, 3, 10));
}

TEST(RecordBoundsTest, RepetitionsOfDatesBefore1900) {
  struct Case {
    const char* date;
    const char* type;
    Date day;
    bool expected;
  } cases[] = {
      {"01/01/1800", "11.week", {1800, 1, 15}, true},
      {"01/01/1800", "11.week", {1800, 1, 16}, false},
      {"01/01/1800", "11.week", {1800, 1, 1}, true},
      {"25/12/1899", "11.day", {1899, 12, 31}, true},
      {"25/12/1899", "11.day", {1900, 1, 1}, true},
      {"25/12/1899", "11.day", {1899, 12, 24}, false},
      {"01/12/1899", "11.week", {1900, 1, 5}, true},  // five weeks on, across 30 December 1899
      {"01/12/1899", "11.week", {1900, 1, 6}, false},
      {"01/12/1899", "11.week", {1899, 12, 29}, true},
      {"01/12/1899", "11.week", {1899, 12, 30}, false},
      {"28/12/1899", "13.day", {1899, 12, 31}, true},
      {"28/12/1899", "13.day", {1900, 1, 3}, true},
      {"28/12/1899", "13.day", {1900, 1, 2}, false},
      {"01/03/1600", "11.year", {1601, 3, 1}, true},  // 1600 is a leap year, 1601 is not
      {"01/03/1600", "11.year", {2000, 3, 1}, false},
      {"01/01/0001", "12.day", {1, 1, 3}, true},
      {"01/01/0001", "12.day", {1, 1, 4}, false},
      {"01/01/0001", "11.day", {9999, 12, 31}, true},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, std::string("[Records]\nQuantity=1\n[Events0]\nDate=") + c.date +
                        "\nMessage= x\nType=" + c.type + "\n");
    EXPECT_EQ(EventStore(path, Format()).OccursOn(c.day.year, c.day.month, c.day.day), c.expected)
        << c.date << " " << c.type << " on " << c.day.year << "-" << c.day.month << "-"
        << c.day.day;
  }
}

// An import (several records in one write) refuses, as a single save does, when Quantity does
// not leave room for a new record: nothing is written.
TEST(RecordBoundsTest, AnImportNeverTakesThePlaceOfAnExistingSection) {
  const std::string record = Section("Events0", 1);
  const std::string cases[] = {
      "[Records]\nQuantity=1\n" + record + Section("Events1", 2),
      "[Records]\nQuantity=0\n" + record,
      "[Records]\nQuantity=1\n" + record + Section("events1", 2),
      "[Records]\nQuantity=\n" + record,
      "[Records]\nQuantity=99999999999\n" + record,
      "[Records]\nQuantity=-1\n" + record,
  };
  for (const std::string& content : cases) {
    SCOPED_TRACE(content);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, content);
    EventStore store(path, Format());
    EXPECT_THROW(store.AddRecords({{{1998, 3, 20}, "imported"}, {{1998, 3, 21}, "also"}}),
                 WriteError);
    EXPECT_EQ(ReadFile(path), content);
  }
  // The room is checked for every record: the second one of an import would land on Events2.
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  const std::string content = "[Records]\nQuantity=1\n" + record + Section("Events2", 3);
  WriteFile(path, content);
  EXPECT_THROW(
      EventStore(path, Format()).AddRecords({{{1998, 3, 20}, "imported"}, {{1998, 3, 21}, "also"}}),
      WriteError);
  EXPECT_EQ(ReadFile(path), content);
}

}  // namespace
}  // namespace morvisto
