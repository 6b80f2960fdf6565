// SPDX-License-Identifier: MIT
// The time zones of one calendar: found by TZID, the first text of a TZID kept, and a zone whose
// rules would take libical too long to read refused before it reads them.
#include "app/ical_zones.h"

#include <gtest/gtest.h>

#include <string>

namespace morvisto::app {
namespace {

// A zone of TZID `tzid` with one STANDARD part from `start`, with `rule` when one is given.
std::string Zone(const std::string& tzid, const std::string& start, const std::string& rule,
                 const std::string& offset = "+0100") {
  return "BEGIN:VTIMEZONE\r\nTZID:" + tzid + "\r\nBEGIN:STANDARD\r\nDTSTART:" + start +
         "\r\nTZOFFSETFROM:" + offset + "\r\nTZOFFSETTO:" + offset + "\r\n" +
         (rule.empty() ? "" : "RRULE:" + rule + "\r\n") + "END:STANDARD\r\nEND:VTIMEZONE\r\n";
}

// The offset from UTC of `zone` at noon on 1 June `year`, in seconds.
int Offset(icaltimezone* zone, int year) {
  icaltimetype t = icaltime_null_time();
  t.year = year, t.month = 6, t.day = 1, t.hour = 12;
  int daylight = 0;
  return icaltimezone_get_utc_offset(zone, &t, &daylight);
}

TEST(ZoneTableTest, FoundByTzidTheFirstTextKept) {
  long long budget = kZoneBudget;
  ZoneTable zones(&budget);
  zones.Add("Here", Zone("Here", "19700101T000000", "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"));
  zones.Add("Here", Zone("Here", "19700101T000000", "", "+0500"));
  zones.Add("Fixed", Zone("Fixed", "19700101T000000", "", "-0330"));
  const ZoneTable::Found here = zones.Find("Here", 2026);
  ASSERT_NE(here.zone, nullptr);
  EXPECT_EQ(here.refused, 0);
  EXPECT_EQ(Offset(here.zone, 2026), 3600);
  const ZoneTable::Found fixed = zones.Find("Fixed", 2026);
  ASSERT_NE(fixed.zone, nullptr);
  EXPECT_EQ(Offset(fixed.zone, 2026), -(3 * 3600 + 1800));
  const ZoneTable::Found none = zones.Find("Elsewhere", 2026);
  EXPECT_EQ(none.zone, nullptr);
  EXPECT_EQ(none.refused, 0);
  // A yearly rule since 1970 costs a change a year, counted from the budget.
  EXPECT_LT(budget, kZoneBudget);
  EXPECT_GT(budget, kZoneBudget - 200);
}

TEST(ZoneTableTest, RulesTooCostlyToReadAreRefused) {
  const struct {
    const char* rule;
    const char* start;
    long long budget;
    int refused;
  } cases[] = {
      {"FREQ=HOURLY", "20260101T000000", kZoneBudget, kZoneChangesTooOften},
      {"FREQ=MINUTELY;INTERVAL=30", "20260101T000000", kZoneBudget, kZoneChangesTooOften},
      {"FREQ=DAILY;BYHOUR=1,13", "20260101T000000", kZoneBudget, kZoneChangesTooOften},
      // Daily since 1970: more changes than are read for one zone.
      {"FREQ=DAILY", "19700101T000000", kZoneBudget, kZoneTooManyChanges},
      // A zone of the world, but more than the text has left.
      {"FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", "19700101T000000", 10, kZoneTooManyChanges},
      // Daily, but only for ten days.
      {"FREQ=DAILY;COUNT=10", "19700101T000000", kZoneBudget, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    long long budget = c.budget;
    ZoneTable zones(&budget);
    zones.Add("Z", Zone("Z", c.start, c.rule));
    const ZoneTable::Found found = zones.Find("Z", 2026);
    EXPECT_EQ(found.refused, c.refused);
    if (c.refused == 0) EXPECT_NE(found.zone, nullptr);
  }
}

}  // namespace
}  // namespace morvisto::app
