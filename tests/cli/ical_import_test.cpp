// SPDX-License-Identifier: MIT
// The import of calendars made to take time or memory without end, run as a process with a
// bound: time zones whose rules change too often, many zones, a zone defined again and again,
// and texts that hold no calendar at all. Each ends within the bound, with its report.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

using morvisto::test::TempDir;
using morvisto::test::WriteFile;

// A generous bound for a text a few megabytes long on a slow machine (a sanitizer build): the
// cases that ran without end before never finished in minutes.
constexpr int kBoundSeconds = 60;

std::string Zone(const std::string& tzid, const std::string& start, const std::string& rule) {
  return "BEGIN:VTIMEZONE\r\nTZID:" + tzid + "\r\nBEGIN:STANDARD\r\nDTSTART:" + start +
         "\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\n" +
         (rule.empty() ? "" : "RRULE:" + rule + "\r\n") + "END:STANDARD\r\nEND:VTIMEZONE\r\n";
}

// A zone as zones of the world are: a daylight-saving change once a year since 1970.
std::string RealZone(const std::string& tzid) {
  return "BEGIN:VTIMEZONE\r\nTZID:" + tzid +
         "\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\nTZOFFSETFROM:+0200\r\n"
         "TZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
         "BEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
         "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
}

std::string Event(int n, const std::string& start) {
  return "BEGIN:VEVENT\r\nUID:" + std::to_string(n) + "@t\r\nDTSTAMP:20260101T000000Z\r\nDTSTART" +
         start + "\r\nSUMMARY:Event " + std::to_string(n) + "\r\nEND:VEVENT\r\n";
}

std::string Calendar(const std::string& body) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n" + body + "END:VCALENDAR\r\n";
}

// The day `n` days after 1 January 2000, as yyyyMMdd.
std::string DayAfter2000(int n) {
  using namespace std::chrono;
  const year_month_day day{sys_days{year{2000} / January / 1} + days{n}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

struct BoundedCase {
  const char* name;
  std::string (*text)();
  int status;
  std::vector<std::string> lines;  // the report holds each of these lines
};

// Test names show the case's name, not its bytes.
void PrintTo(const BoundedCase& c, std::ostream* os) { *os << c.name; }

const char* const kTooOften = "Left out: Event 1: its time zone changes more often than once a day";

std::vector<BoundedCase> Cases() {
  return {
      {"SecondlyZone",
       [] {
         return Calendar(Zone("L", "20260101T000000", "FREQ=SECONDLY") +
                         Event(1, ";TZID=L:20261220T100000"));
       },
       0,
       {kTooOften}},
      {"MinutelyZoneFromYearOne",
       [] {
         return Calendar(Zone("L", "00010101T000000", "FREQ=MINUTELY") +
                         Event(1, ";TZID=L:20261220T100000"));
       },
       0,
       {kTooOften}},
      {"HourlyZoneFrom1970",
       [] {
         return Calendar(Zone("L", "19700101T000000", "FREQ=HOURLY") +
                         Event(1, ";TZID=L:20261220T100000"));
       },
       0,
       {kTooOften}},
      {"YearlyZoneChangingEveryHour",
       [] {
         return Calendar(Zone("L", "20260101T000000", "FREQ=YEARLY;BYHOUR=0,6,12,18") +
                         Event(1, ";TZID=L:20261220T100000"));
       },
       0,
       {kTooOften}},
      {"DailyZoneFromYearOneToAnEventIn9999",
       [] {
         return Calendar(Zone("L", "00010101T000000", "FREQ=DAILY") +
                         Event(1, ";TZID=L:99991220T100000"));
       },
       0,
       {"Left out: Event 1: its time zone has more changes than can be read"}},
      {"ZoneOfTheWorldIsUsed",
       [] {
         // 23:30 in a zone one hour ahead of UTC in winter: 22:30 UTC, the same day.
         return Calendar(RealZone("Europe") + Event(1, ";TZID=Europe:20261220T233000") +
                         Event(2, ";TZID=Europe:20260710T003000"));
       },
       0,
       {"Added 2, skipped 0 (the day has a note), 0 not repeating (their repetition cannot be "
        "kept)"}},
      {"ManyDistinctZonesAndOneAllDayEvent",
       [] {
         std::string body;
         for (int i = 0; i < 200'000; ++i) body += RealZone("Z" + std::to_string(i));
         return Calendar(body + Event(1, ";VALUE=DATE:20260101"));
       },
       0,
       {"Added 1, skipped 0 (the day has a note), 0 not repeating (their repetition cannot be "
        "kept)"}},
      {"OneZoneDefinedAgainAndAgainForManyEvents",
       [] {
         std::string body;
         for (int i = 0; i < 150'000; ++i) body += RealZone("Europe");
         for (int i = 0; i < 100'000; ++i)
           body += Event(i, ";TZID=Europe:" + DayAfter2000(i) + "T100000");
         return Calendar(body);
       },
       0,
       {"Added 100000, skipped 0 (the day has a note), 0 not repeating (their repetition cannot "
        "be kept)"}},
      {"ManyZonesEachUsed",
       [] {
         // Past what is read of zones in one import: the first are used, the others' events
         // are left out, each said.
         std::string body;
         for (int i = 0; i < 20'000; ++i) body += RealZone("Z" + std::to_string(i));
         for (int i = 0; i < 20'000; ++i) {
           body += Event(i, ";TZID=Z" + std::to_string(i) + ":" + DayAfter2000(i) + "T100000");
         }
         return Calendar(body);
       },
       0,
       {"Left out: Event 19999: its time zone has more changes than can be read"}},
  };
}

class IcsImportBoundsTest : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(IcsImportBoundsTest, EndsWithinBoundWithItsReport) {
  const BoundedCase& c = GetParam();
  TempDir dir;
  WriteFile(dir.File("in.ics"), c.text());
  const auto r =
      morvisto::test::RunProgram(dir, dir.File("MORVISTO.INI"),
                                 {"--import-ics", dir.File("in.ics")}, "", "", "", kBoundSeconds);
  ASSERT_NE(r.status, 124) << "did not end within " << kBoundSeconds << " s";
  EXPECT_EQ(r.status, c.status) << r.err;
  for (const std::string& line : c.lines) {
    EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line << "\nin:\n"
                                                          << r.out.substr(0, 2000);
  }
}

INSTANTIATE_TEST_SUITE_P(Calendars, IcsImportBoundsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A zone's events land on the local day of their moment: the zone is read, not dropped.
TEST(IcsImportTest, AZonedTimeIsTakenToItsLocalDay) {
  TempDir dir;
  WriteFile(dir.File("in.ics"),
            Calendar(RealZone("Europe") + Event(1, ";TZID=Europe:20261220T003000")));
  const auto r = morvisto::test::RunProgram(dir, dir.File("MORVISTO.INI"),
                                            {"--import-ics", dir.File("in.ics")});
  ASSERT_EQ(r.status, 0) << r.err;
  // 00:30 at UTC+1 is 23:30 UTC the day before; the tests run in UTC.
  EXPECT_NE(morvisto::test::ReadFile(dir.File("MORVISTO.INI")).find("Date=2026-12-19"),
            std::string::npos)
      << morvisto::test::ReadFile(dir.File("MORVISTO.INI"));
}

// A text whose events stand inside components that are no calendar is not taken for an empty
// calendar: the whole of it is refused, or each such event is said to be left out.
TEST(IcsImportTest, EventsOutsideACalendarAreNeverLeftOutSilently) {
  struct Case {
    const char* name;
    std::string text;
    int status;
    std::string said;  // on standard output (0) or standard error (1)
  } cases[] = {
      {"NoCalendarAtTheTop",
       "BEGIN:X-SUITE\r\n" + Event(1, ";VALUE=DATE:20260101") + "END:X-SUITE\r\n", 1,
       "holds no calendar: neither a VCALENDAR nor a VEVENT stands at its top level"},
      {"EventInsideAnotherComponentOfACalendar",
       Calendar("BEGIN:X-WRAP\r\n" + Event(1, ";VALUE=DATE:20260101") + "END:X-WRAP\r\n" +
                Event(2, ";VALUE=DATE:20260102")),
       0, "Left out: an event inside a X-WRAP component: not read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("in.ics"), c.text);
    const auto r = morvisto::test::RunProgram(dir, dir.File("MORVISTO.INI"),
                                              {"--import-ics", dir.File("in.ics")});
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.said), std::string::npos) << r.out << r.err;
  }
}

}  // namespace
