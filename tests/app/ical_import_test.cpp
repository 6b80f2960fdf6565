// SPDX-License-Identifier: MIT
// iCalendar import: files shaped as other calendar programs write them, the repetitions a note
// can keep, and calendars made to take time or memory without end, run as a process with a
// bound (time zones whose rules change too often, many zones, a zone defined again and again,
// texts that hold no calendar at all): each ends within the bound, with its report.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/ical.h"
#include "ics_read_back.h"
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

// Files shaped as other calendar programs write them, read in memory.
namespace morvisto::app {
namespace {

// A file as calendar programs write them: a VTIMEZONE with a timed event in it, a floating time,
// a UTC time, all-day events, rules that a note can and cannot follow.
const char* const kForeign =
    "BEGIN:VCALENDAR\r\n"
    "PRODID:-//Example Corp.//Calendar 70.9054//EN\r\n"
    "VERSION:2.0\r\n"
    "CALSCALE:GREGORIAN\r\n"
    "METHOD:PUBLISH\r\n"
    "BEGIN:VTIMEZONE\r\n"
    "TZID:America/New_York\r\n"
    "BEGIN:DAYLIGHT\r\n"
    "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nTZNAME:EDT\r\nDTSTART:19700308T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
    "END:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\n"
    "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\nDTSTART:19701101T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
    "END:STANDARD\r\n"
    "END:VTIMEZONE\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260310\r\nDTEND;VALUE=DATE:20260311\r\n"
    "DTSTAMP:20260101T000000Z\r\nUID:allday@example.com\r\nSUMMARY:All day\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;TZID=America/New_York:20260310T223000\r\n"
    "DTEND;TZID=America/New_York:20260310T233000\r\nDTSTAMP:20260101T000000Z\r\n"
    "UID:zoned@example.com\r\nSUMMARY:Late call in New York\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART:20260312T233000\r\nDTSTAMP:20260101T000000Z\r\n"
    "UID:floating@example.com\r\nSUMMARY:Floating\\, late\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART:20260313T233000Z\r\nDTSTAMP:20260101T000000Z\r\n"
    "UID:utc@example.com\r\nSUMMARY:Past midnight here\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260302\r\nDTSTAMP:20260101T000000Z\r\n"
    "RRULE:FREQ=WEEKLY;BYDAY=MO\r\nUID:weekly@example.com\r\nSUMMARY:Team meeting\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260303\r\nDTSTAMP:20260101T000000Z\r\n"
    "RRULE:FREQ=DAILY;INTERVAL=14\r\nUID:fortnight@example.com\r\nSUMMARY:Bins\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20200229\r\nDTSTAMP:20260101T000000Z\r\n"
    "RRULE:FREQ=DAILY;INTERVAL=730\r\nUID:twoyears@example.com\r\nSUMMARY:Every two 365-day y\r\n"
    " ears\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260304\r\nDTSTAMP:20260101T000000Z\r\n"
    "RRULE:FREQ=MONTHLY;BYMONTHDAY=4\r\nUID:monthly@example.com\r\nSUMMARY:Pay "
    "day\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260305\r\nDTSTAMP:20260101T000000Z\r\n"
    "RRULE:FREQ=DAILY;COUNT=5\r\nUID:count@example.com\r\nSUMMARY:Course\\nweek "
    "one\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260306\r\nDTSTAMP:20260101T000000Z\r\n"
    "RRULE:FREQ=WEEKLY;BYDAY=MO,FR\r\nUID:twodays@example.com\r\nSUMMARY:Run\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261215\r\nDTSTAMP:20260101T000000Z\r\n"
    "UID:taken@example.com\r\nSUMMARY:Clashes with the dentist\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTAMP:20260101T000000Z\r\nUID:nostart@example.com\r\nSUMMARY:No start\r\n"
    "END:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Runs the test body with the process in a time zone.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) m_old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (m_old)
      setenv("TZ", m_old->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> m_old;
};

TEST_F(IcsTest, ImportTakesEachShapeToItsNote) {
  const TimeZone berlin("Europe/Berlin");
  test::WriteFile(Path(),
                  "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n"
                  "[Events0]\nDate=15/12/2026\nMessage= Dentist\nType=0\n");
  const IcsRead read = ReadIcs(kForeign);
  EXPECT_EQ(read.unusable, std::vector<std::string>{"No start: no start date that can be read"});
  struct Expected {
    Date date;
    const char* note;
    const char* type;
    bool ruleDropped;
  };
  const Expected expected[] = {
      {{2026, 3, 10}, "All day", "0", false},
      // 22:30 in New York (EDT, -4) is 03:30 the next morning in Berlin (CET, +1).
      {{2026, 3, 11}, "Late call in New York", "0", false},
      {{2026, 3, 12}, "Floating, late", "0", false},
      {{2026, 3, 14}, "Past midnight here", "0", false},
      {{2026, 3, 2}, "Team meeting", "11.week", false},
      {{2026, 3, 3}, "Bins", "12.week", false},
      {{2020, 2, 29}, "Every two 365-day years", "12.year", false},
      {{2026, 3, 4}, "Pay day", "0", true},
      {{2026, 3, 5}, "Course week one", "0", true},
      {{2026, 3, 6}, "Run", "0", true},
      {{2026, 12, 15}, "Clashes with the dentist", "0", false},
  };
  ASSERT_EQ(read.events.size(), std::size(expected));
  for (size_t i = 0; i < read.events.size(); ++i) {
    SCOPED_TRACE(expected[i].note);
    EXPECT_EQ(read.events[i].date, expected[i].date);
    EXPECT_EQ(read.events[i].note, expected[i].note);
    EXPECT_EQ(read.events[i].type, expected[i].type);
    EXPECT_EQ(read.events[i].ruleDropped, expected[i].ruleDropped);
  }

  EventStore store(Path(), DateFormat::Iso(2026));
  std::vector<EventStore::NewRecord> records;
  for (const IcsEvent& e : read.events) records.push_back({e.date, e.note, e.type});
  const std::vector<bool> added = store.AddRecords(records);
  std::vector<bool> expectedAdded(read.events.size(), true);
  expectedAdded.back() = false;  // 15 December keeps the dentist
  EXPECT_EQ(added, expectedAdded);
  const auto kept = store.FindRecord(2026, 12, 15);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->message, "Dentist");
  const auto bins = store.FindRecord(2026, 3, 3);
  ASSERT_TRUE(bins);
  EXPECT_EQ(bins->message, "Bins");
  // Stored as a memo line is: after one blank.
  EXPECT_NE(test::ReadFile(Path()).find("\nMessage= Bins\n"), std::string::npos);
  EXPECT_EQ(bins->type, "12.week");
  EXPECT_TRUE(store.OccursOn(2026, 3, 17));
  EXPECT_FALSE(store.OccursOn(2026, 3, 10 + 14));
  EXPECT_EQ(store.Records().size(), 11u);

  // Exported again, the events that were taken exactly repeat as they did in the source.
  int leftOut;
  std::vector<Event> repeating;
  for (const Event& e :
       Values(Parse(ExportIcs(EventStore(Path(), DateFormat::Iso(2026)), 0, &leftOut)))) {
    if (!e.rule.empty()) repeating.push_back(e);
  }
  EXPECT_EQ(repeating,
            (std::vector<Event>{
                {"20200229", "Every two 365-day years", "FREQ=DAILY;INTERVAL=730"},
                {"20260302", "Team meeting", "FREQ=WEEKLY"},  // libical leaves out INTERVAL=1
                {"20260303", "Bins", "FREQ=WEEKLY;INTERVAL=2"},
            }));
}

// Events a note cannot take as they are: no readable start, no summary, rules libical refuses.
TEST(IcsReadTest, OddEventsAreLeftOutOrTakenOnce) {
  const std::string text =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:00000101\r\nSUMMARY:Year zero\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART:garbage\r\nSUMMARY:Bad start\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261204\r\nSUMMARY:\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261205\r\nRRULE:FREQ=WEEKLY;UNTIL=20270101\r\n"
      "SUMMARY:Until\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261206\r\nRRULE:GARBAGE\r\nSUMMARY:Bad rule\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261207\r\nRRULE:FREQ=DAILY;INTERVAL=14\r\n"
      "EXDATE;VALUE=DATE:20261221\r\nSUMMARY:With an exception\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261208\r\nRRULE:FREQ=DAILY;INTERVAL=32767\r\n"
      "SUMMARY:Tab\tin it\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  const IcsRead read = ReadIcs(text);
  EXPECT_TRUE(read.parsed);
  EXPECT_EQ(read.unusable,
            (std::vector<std::string>{"Year zero: no start date that can be read",
                                      "Bad start: no start date that can be read",
                                      "an event without a summary: nothing to note"}));
  const std::vector<std::tuple<std::string, std::string, bool>> expected = {
      {"Until", "0", true},
      {"Bad rule", "0", true},
      {"With an exception", "0", true},
      {"Tab\tin it", "14681.week", false},  // 32767 days are 4681 weeks
  };
  std::vector<std::tuple<std::string, std::string, bool>> got;
  for (const IcsEvent& e : read.events) got.emplace_back(e.note, e.type, e.ruleDropped);
  EXPECT_EQ(got, expected);

  // A file cut short before its end reads as no calendar at all.
  EXPECT_FALSE(ReadIcs(text.substr(0, text.size() - 15)).parsed);
}

// Rules written by other programs: the INTERVAL is read from the rule's own text, and a period
// that no Type holds leaves the event out with its reason, never as another period.
TEST(IcsReadTest, IntervalIsReadFromTheRuleItself) {
  struct Case {
    const char* rule;
    const char* type;  // nullptr: left out as too long
    bool dropped;      // taken once
  };
  const Case cases[] = {
      {"FREQ=DAILY;INTERVAL=65537", "165537.day", false},
      {"FREQ=DAILY;INTERVAL=65700", "1180.year", false},
      {"INTERVAL=32768;FREQ=DAILY", "132768.day", false},
      {"FREQ=DAILY;INTERVAL=0000014", "12.week", false},
      {"freq=weekly;interval=40000", "140000.week", false},
      {"FREQ=WEEKLY;INTERVAL=306783378", "1306783378.week", false},
      {"FREQ=WEEKLY;INTERVAL=306783379", nullptr, false},  // 2147483653 days
      {"FREQ=DAILY;INTERVAL=2147483648", nullptr, false},
      {"FREQ=DAILY;INTERVAL=99999999999999999999999", nullptr, false},
      {"FREQ=DAILY;INTERVAL=0", "0", true},
      {"FREQ=DAILY;INTERVAL=-3", "0", true},
      {"FREQ=DAILY;INTERVAL=1x", "0", true},
      {"FREQ=DAILY;INTERVAL=", "0", true},
      {"FREQ=DAILY;INTERVAL=2;INTERVAL=3", "0", true},
      {"FREQ=MONTHLY;INTERVAL=70000", "0", true},
      {"FREQ=DAILY;COUNT=3;INTERVAL=70000", "0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const IcsRead read = ReadIcs(
        std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261215"
                    "\r\nRRULE:") +
        c.rule + "\r\nSUMMARY:Now and then\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_TRUE(read.parsed);
    if (c.type == nullptr) {
      EXPECT_EQ(read.events.size(), 0u);
      EXPECT_EQ(read.unusable, std::vector<std::string>{"Now and then: repetition too long"});
      continue;
    }
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].type, c.type);
    EXPECT_EQ(read.events[0].ruleDropped, c.dropped);
  }
}

// The file is split into its events here; libical sees one at a time. Each calendar's time
// zones apply to its own events, wherever in it they stand; lines of any length are read once.
TEST(IcsReadTest, EventsAreReadOneByOneInTheirCalendarsZones) {
  const TimeZone utc("UTC");
  auto zone = [](const char* id, const char* offset) {
    return std::string("BEGIN:VTIMEZONE\r\nTZID:") + id +
           "\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:" + offset + "\r\nTZOFFSETTO:" + offset +
           "\r\nDTSTART:19700101T000000\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
  };
  auto event = [](const std::string& start, const std::string& summary,
                  const std::string& more = "") {
    return "BEGIN:VEVENT\r\nDTSTART" + start + "\r\n" + more + "SUMMARY:" + summary +
           "\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nSUMMARY:Not the note\r\nTRIGGER:-PT5M\r\n"
           "END:VALARM\r\nEND:VEVENT\r\n";
  };
  const std::string longLine(3 << 20, 'a');
  const std::string text =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" +
      // Zone "Here" is 10 hours ahead in the first calendar, 10 hours behind in the second.
      event(";TZID=Here:20260310T200000", "East") + "DESCRIPTION:" + longLine + "\r\n" +
      event(";VALUE=DATE:20260311", longLine + "b", "DESCRIPTION:" + longLine + "\r\n") +
      event(";VALUE=DATE:" + std::string(70000, '2'), "Start too long") +
      event(";VALUE=DATE:20260312", "Rule too long",
            "RRULE:FREQ=DAILY;" + std::string(70000, ';') + "INTERVAL=2\r\n") +
      zone("Here", "+1000") + "END:VCALENDAR\r\n" + "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" +
      zone("Here", "-1000") + event(";TZID=Here:20260310T200000", "West") + "END:VCALENDAR\r\n";
  const IcsRead read = ReadIcs(text);
  ASSERT_TRUE(read.parsed);
  EXPECT_EQ(read.unusable,
            std::vector<std::string>{"Start too long: no start date that can be read"});
  ASSERT_EQ(read.events.size(), 4u);
  EXPECT_EQ(read.events[0].note, "East");
  EXPECT_EQ(read.events[0].date, (Date{2026, 3, 10}));  // 10:00 UTC
  bool cut = false;
  EXPECT_EQ(read.events[1].note, FitNote(longLine, &cut));
  EXPECT_TRUE(read.events[1].noteCut);
  EXPECT_EQ(read.events[2].note, "Rule too long");
  EXPECT_TRUE(read.events[2].ruleDropped);
  EXPECT_EQ(read.events[3].note, "West");
  EXPECT_EQ(read.events[3].date, (Date{2026, 3, 11}));  // 06:00 UTC the next day
}

TEST(IcsReadTest, ProgressCountsTheEventsRead) {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
  for (int i = 0; i < 3000; ++i) {
    text += "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260101\r\nSUMMARY:n\r\nEND:VEVENT\r\n";
  }
  text += "END:VCALENDAR\r\n";
  std::vector<size_t> told;
  const IcsRead read = ReadIcs(text, [&](size_t events) { told.push_back(events); });
  EXPECT_EQ(read.events.size(), 3000u);
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_GT(told.size(), 1u);
  EXPECT_EQ(told.back(), 3000u);
}

TEST(IcsTypeTest, LargestUnitThatDividesTheDays) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"},         {1, "11.day"},     {6, "16.day"},      {7, "11.week"},
      {14, "12.week"},  {30, "11.month"},  {60, "12.month"},   {210, "17.month"},
      {365, "11.year"}, {730, "12.year"},  {1095, "13.year"},  {2555, "17.year"},
      {31, "131.day"},  {364, "152.week"}, {3650, "110.year"}, {10950, "130.year"},
  };
  for (const auto& [days, type] : cases) EXPECT_EQ(TypeForDays(days), type) << days;
}

}  // namespace

// Which repetitions the import keeps, on the text itself.
namespace import_rules {
namespace {

// Every shape of repetition: the ones a note follows exactly are kept (as the largest unit that
// divides their days), every other one makes a one-time note.
TEST(IcsRulesTest, WhichRepetitionsTheImportKeeps) {
  struct Case {
    const char* lines;  // the event's repetition properties; DTSTART is Monday 2 March 2026
    const char* type;
    bool dropped;
  } cases[] = {
      {"", "0", false},
      {"RRULE:FREQ=DAILY\r\n", "11.day", false},
      {"RRULE:FREQ=DAILY;INTERVAL=3\r\n", "13.day", false},
      {"RRULE:FREQ=DAILY;INTERVAL=14\r\n", "12.week", false},
      {"RRULE:FREQ=DAILY;INTERVAL=60\r\n", "12.month", false},
      {"RRULE:FREQ=DAILY;INTERVAL=365\r\n", "11.year", false},
      {"RRULE:FREQ=WEEKLY\r\n", "11.week", false},
      {"RRULE:FREQ=WEEKLY;INTERVAL=3\r\n", "13.week", false},
      // A weekly BYDAY of the start's own weekday says no more than the weekly rule.
      {"RRULE:FREQ=WEEKLY;BYDAY=MO\r\n", "11.week", false},
      {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO\r\n", "12.week", false},
      // Any other weekday, or more than one, is another rule.
      {"RRULE:FREQ=WEEKLY;BYDAY=TU\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;BYDAY=SU\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=FR\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;BYDAY=MO,TU\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;BYDAY=TU,MO\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;BYDAY=MO,MO\r\n", "0", true},
      {"RRULE:FREQ=DAILY;BYDAY=MO\r\n", "0", true},
      {"RRULE:FREQ=MONTHLY\r\n", "0", true},
      {"RRULE:FREQ=MONTHLY;BYDAY=1MO\r\n", "0", true},
      {"RRULE:FREQ=YEARLY\r\n", "0", true},
      {"RRULE:FREQ=DAILY;COUNT=5\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;UNTIL=20270101\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;BYMONTH=3\r\n", "0", true},
      {"RRULE:FREQ=DAILY;BYMONTHDAY=2\r\n", "0", true},
      {"RRULE:FREQ=DAILY;BYYEARDAY=61\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;BYWEEKNO=10\r\n", "0", true},
      {"RRULE:FREQ=DAILY;BYHOUR=9\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;BYDAY=MO;BYSETPOS=1\r\n", "0", true},
      {"RRULE:FREQ=DAILY;INTERVAL=7\r\nRRULE:FREQ=WEEKLY\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY\r\nRDATE;VALUE=DATE:20260304\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY\r\nEXDATE;VALUE=DATE:20260309\r\n", "0", true},
      {"RRULE:GARBAGE\r\n", "0", true},
      // An interval of no days repeats on no day: a one-time note, written with leading zeros too.
      {"RRULE:FREQ=DAILY;INTERVAL=0\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;INTERVAL=0\r\n", "0", true},
      {"RRULE:FREQ=DAILY;INTERVAL=000\r\n", "0", true},
      {"RRULE:FREQ=WEEKLY;INTERVAL=0;BYDAY=MO\r\n", "0", true},
      {"RRULE:FREQ=DAILY;INTERVAL=0\r\nX-MORVISTO-TYPE:0.day\r\n", "0", true},
      {"RRULE:FREQ=DAILY;INTERVAL=007\r\n", "11.week", false},
      // The exporter's own count and unit, when they make the rule's days.
      {"RRULE:FREQ=DAILY;INTERVAL=14\r\nX-MORVISTO-TYPE:14.day\r\n", "114.day", false},
      {"RRULE:FREQ=WEEKLY;BYDAY=TU\r\nX-MORVISTO-TYPE:1.week\r\n", "0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const IcsRead read = ReadIcs(CalendarText(EventText("20260302", "Rule", c.lines)));
    ASSERT_TRUE(read.parsed);
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].date, (Date{2026, 3, 2}));
    EXPECT_EQ(read.events[0].type, c.type);
    EXPECT_EQ(read.events[0].ruleDropped, c.dropped);
  }
}

}  // namespace
}  // namespace import_rules
}  // namespace morvisto::app
