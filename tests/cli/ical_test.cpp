// SPDX-License-Identifier: MIT
// iCalendar export checked by reading it back with libical; import of files shaped as other
// calendar programs write them.
#include "app/ical.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <QString>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/agenda.h"
#include "ics/ics_text.h"
#include "store/record_values.h"
#include "support/temp_dir.h"

namespace morvisto::app {
namespace {

// An exported or re-read VEVENT cut down to what the tests compare. The UID stays out of it
// because Parse keeps that as the map key; the defaulted equality lets whole maps and vectors of
// events go into one EXPECT_EQ.
struct Event {
  std::string start;  // yyyymmdd, all-day
  std::string summary;
  std::string rule;  // as libical writes the RRULE, empty for none
  bool operator==(const Event&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it a mismatch would show as
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << "{" << e.start << ", '" << e.summary << "', " << e.rule << "}";
}

// The VEVENTs of a calendar as libical reads them, by UID.
std::map<std::string, Event> Parse(const std::string& text) {
  std::map<std::string, Event> events;
  icalcomponent* root = icalparser_parse_string(text.c_str());
  // EXPECT rather than ASSERT, because ASSERT_* returns without a value and so does not compile in
  // a function that returns one. The check on the next line does the early return instead, with an
  // empty map.
  EXPECT_NE(root, nullptr);
  if (root == nullptr) return events;
  EXPECT_EQ(icalcomponent_isa(root), ICAL_VCALENDAR_COMPONENT);
  for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
       e != nullptr; e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(e);
    EXPECT_TRUE(start.is_date);
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", start.year, start.month, start.day);
    // The summary, like the UID below, goes straight from a libical pointer into a std::string, so
    // each event given to Parse must have both properties. The tests pass it nothing but text made
    // by ExportIcs or WriteIcs.
    Event ev{date, icalcomponent_get_summary(e), ""};
    if (icalproperty* rule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY)) {
      const icalrecurrencetype r = icalproperty_get_rrule(rule);
      // libical formats the rule through a non-const pointer, hence the cast on the local copy.
      // The text it returns lives in libical's own temporary buffers, so it is copied into ev.rule
      // at once.
      ev.rule = icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&r));
    }
    // libical does not fail on a property it cannot parse; it leaves an error property in the
    // component. Counting those catches a malformed line that would otherwise pass unnoticed.
    EXPECT_EQ(icalcomponent_count_errors(e), 0) << icalcomponent_as_ical_string(e);
    const std::string uid = icalcomponent_get_uid(e);
    // emplace leaves the map as it is when the key exists and returns false in second, so two
    // events with one UID fail the test here instead of one hiding the other.
    EXPECT_TRUE(events.emplace(uid, ev).second) << "UID twice: " << uid;
  }
  // Frees the whole tree, including the events walked above. Nothing in `events` points into it,
  // since dates, summaries, rules and UIDs were copied into strings.
  icalcomponent_free(root);
  return events;
}

// The map runs in UID order, which says nothing about dates. Sorting by start and then summary
// gives a fixed order that a hand-written list can be compared with; the rule is not part of the
// key, so events equal in both have no fixed order.
std::vector<Event> Values(const std::map<std::string, Event>& events) {
  std::vector<Event> out;
  for (const auto& [uid, e] : events) out.push_back(e);
  std::sort(out.begin(), out.end(), [](const Event& a, const Event& b) {
    return std::tie(a.start, a.summary) < std::tie(b.start, b.summary);
  });
  return out;
}

// Ten records, of which eight can be exported: 31 February and the count "1x" cannot. In a
// repeating Type the digit after the leading 1 starts the count, so "13.day" is every 3 days and
// "12.week" every 2 weeks. The blank after "Message=" is not part of the note. The semicolon,
// comma and backslash need escaping in iCalendar text, and the last note is long enough to be
// folded among multi-byte characters.
const char* const kEveryKind =
    "[Records]\nQuantity=10\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=15/12/2026\nMessage= Dentist at ten\nType=0\n"
    "[Events1]\nDate=01/12/2026\nMessage= Pills\nType=13.day\n"
    "[Events2]\nDate=02/12/2026\nMessage= Gym; bring towel, shoes\nType=12.week\n"
    "[Events3]\nDate=31/01/2024\nMessage= Rent\nType=11.month\n"
    "[Events4]\nDate=29/02/2024\nMessage= Leap birthday\nType=12.year\n"
    "[Events5]\nDate=03/03/2026\nMessage= Odd unit\nType=11.fortnight\n"
    "[Events6]\nDate=31/02/2026\nMessage= Bad date\nType=11.day\n"
    "[Events7]\nDate=04/03/2026\nMessage= Bad count\nType=1x.week\n"
    "[Events8]\nDate=05/03/2026\nMessage= First line second line \\ back\nType=0\n"
    "[Events9]\nDate=06/03/2026\nMessage= Caf\xc3\xa9 \xe2\x82\xac\xe2\x82\xac\xe2\x82\xac "
    "\xf0\x9f\x8e\x82 a long note that goes on and on past seventy-five octets of one line "
    "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 "
    "end\nType=0\n";

// GoogleTest builds a new fixture for each test, so each gets its own directory and its own INI
// file, and no records carry over from one test to the next.
class IcsTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_dir.File("MORVISTO.INI"); }
  test::TempDir m_dir;
};

TEST_F(IcsTest, ExportReadsBackAsTheRecords) {
  test::WriteFile(Path(), kEveryKind);
  // The format given here is ISO while the file says dd/MM/yyyy; the dates still come out right
  // below, so the file's own DateFormat line decides how its records are read.
  EventStore store(Path(), DateFormat::Iso(2026));
  // Starts at a value no count can have, so an export that does not set it fails the check below.
  int leftOut = -1;
  const std::string text = ExportIcs(store, 1'700'000'000, &leftOut);
  EXPECT_EQ(leftOut, 2);  // the bad date and the bad count

  // Months count as 30 days and years as 365, so both go out as daily rules: "11.month" is
  // INTERVAL=30 and "12.year" is 2 * 365 = 730. The unknown unit "fortnight" does not drop its
  // record; it is exported as a single event.
  const std::vector<Event> expected = {
      {"20240131", "Rent", "FREQ=DAILY;INTERVAL=30"},
      {"20240229", "Leap birthday", "FREQ=DAILY;INTERVAL=730"},
      {"20261201", "Pills", "FREQ=DAILY;INTERVAL=3"},
      {"20261202", "Gym; bring towel, shoes", "FREQ=WEEKLY;INTERVAL=2"},
      {"20261215", "Dentist at ten", ""},
      {"20260303", "Odd unit", ""},
      {"20260305", "First line second line \\ back", ""},
      {"20260306",
       "Caf\xc3\xa9 \xe2\x82\xac\xe2\x82\xac\xe2\x82\xac \xf0\x9f\x8e\x82 a long note that goes on "
       "and on past seventy-five octets of one line "
       "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 end",
       ""},
  };
  // The list above follows no date order (15 December stands before 3 March), so it is sorted by
  // the same key as Values uses.
  std::vector<Event> sortedExpected = expected;
  std::sort(sortedExpected.begin(), sortedExpected.end(), [](const Event& a, const Event& b) {
    return std::tie(a.start, a.summary) < std::tie(b.start, b.summary);
  });
  EXPECT_EQ(Values(Parse(text)), sortedExpected);

  // The form of the text itself: CRLF line ends, lines of at most 75 octets, folds cut between
  // characters, the calendar's required properties.
  bool folded = false;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    // Must be an ASSERT: with end at npos, `end + 2` would wrap round to 1 and the loop would
    // start over from there without end.
    ASSERT_NE(end, std::string::npos) << "unterminated line at " << at;
    const std::string line = text.substr(at, end - at);
    // The limit counts bytes, not characters, and leaves out the CRLF, which `line` does not hold.
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    // A leading blank marks the continuation of a folded line, so line[1] is the first byte after
    // the cut. UTF-8 continuation bytes have the form 10xxxxxx: in "\xc3\xa9" a cut before 0xa9
    // would give 0xa9 & 0xc0 = 0x80 and fail.
    if (line.starts_with(" ")) {
      folded = true;
      EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xc0, 0x80u) << "cut inside a character";
    }
    at = end + 2;
  }
  // Without at least one fold the check for cuts inside a character would have tested nothing.
  EXPECT_TRUE(folded);
  // The line ends inside these strings tie the match to whole lines and to their order. The
  // DTSTAMP is the 1'700'000'000 seconds passed to ExportIcs, written as UTC.
  for (const char* required :
       {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:", "\r\nDTSTAMP:20231114T221320Z\r\n",
        "DTSTART;VALUE=DATE:20261215\r\n", "END:VCALENDAR\r\n"}) {
    EXPECT_NE(text.find(required), std::string::npos) << required;
  }
}

// A large export goes out in pieces as it is made; a note a hand-edited file holds twice on a
// day is one event.
TEST_F(IcsTest, ALargeExportGoesOutInPiecesWithEachEventOnce) {
  constexpr int kRecords = 8000;  // well over one piece of text
  std::string content =
      "[Records]\nQuantity=" + std::to_string(kRecords) + "\nDateFormat=dd/MM/yyyy\n";
  for (int i = 0; i < kRecords; ++i) {
    // Two records a day; every second day they hold the same note.
    const Date d = DecodeDate(EncodeDate(2000, 1, 1) + i / 2);
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", d.day, d.month, d.year);
    // Day number i / 2 decides. On even days both records get that number: i = 0 and 1 are both
    // "note 0". On odd days each gets its own index: i = 2 and 3 are "note 2" and "note 3". The
    // next day, i = 4 and 5, is "note 2" twice, so the same text also turns up on neighbouring
    // days and must still give separate events there.
    const int note = i / 2 % 2 == 0 ? i / 2 : i;
    content += "[Events" + std::to_string(i) + "]\nDate=" + date + "\nMessage= note " +
               std::to_string(note) +
               " of a length that makes the text long\nType=" + (i % 3 == 0 ? "12.week" : "0") +
               "\n";
  }
  test::WriteFile(Path(), content);
  EventStore store(Path(), DateFormat::Iso(2026));
  int leftOut = -1;
  std::vector<std::string> pieces;
  // The callback copies each piece into a string, so the test does not depend on the view staying
  // valid after the call returns.
  WriteIcs(store, 1'700'000'000, &leftOut,
           [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
  EXPECT_EQ(leftOut, 0);
  ASSERT_GT(pieces.size(), 1u);
  std::string text;
  for (const std::string& piece : pieces) {
    // A piece may run past kIcsPiece, but by no more than 4096 bytes here; the notes in this test
    // are short, so one event adds far less than that.
    EXPECT_LE(piece.size(), kIcsPiece + 4096);
    text += piece;
  }
  // Both ways of exporting must give the same bytes, so the pieces can be joined without anything
  // added or lost at the seams.
  EXPECT_EQ(text, ExportIcs(store, 1'700'000'000, &leftOut));
  EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\n"));
  EXPECT_TRUE(text.ends_with("END:VCALENDAR\r\n"));
  const auto events = Parse(text);  // fails on a UID written twice
  // The 8000 records cover 4000 days, and on every second day one of the two is a repeat. That
  // drops 2000, a quarter of the records, and leaves 6000 events.
  EXPECT_EQ(events.size(), static_cast<size_t>(kRecords - kRecords / 4));
  // The UID can be worked out from the day number and the note without its leading blank. Finding
  // it once shows that the doubled note of the first day was kept as one event, not dropped
  // altogether.
  EXPECT_EQ(events.count(EventUid(EncodeDate(2000, 1, 1),
                                  "note 0 of a length that makes the "
                                  "text long")),
            1u);
}

// A file of many kinds of records drawn from a fixed seed: the same note twice on a day, the
// same note on other days, repetitions of every unit, a unit that is none of the four,
// unreadable dates and counts, and notes that need escaping, mending or folding (UTF-8 and stray
// bytes, control characters, SUMMARY lines longer than 75 octets).
std::string VariedFile(int records, uint64_t seed) {
  auto next = [&seed](uint32_t bound) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>((seed >> 33) % bound);
  };
  const char* const pieces[] = {"plain",
                                "two  blanks",
                                "tab\there",
                                "esc\x1b[31m",
                                "del\x7f",
                                "csi\xc2\x9b",
                                "pound \xc2\xa3",
                                "caf\xc3\xa9",
                                "stray \xff\xfe",
                                "semi;colon",
                                "comma, here",
                                "back\\slash",
                                "\xf0\x9f\x8e\x82 cake"};
  const char* const types[] = {
      "0",        "0",        "0",       "13.day",  "117.day", "12.week",      "14.week",
      "11.month", "13.month", "11.year", "12.year", "1x.week", "11.fortnight", "1999999999.day"};
  std::string text = "[Records]\nQuantity=" + std::to_string(records) + "\nDateFormat=yyyy-MM-dd\n";
  std::string date = "2025-01-01", note = "first";
  const int from = EncodeDate(2023, 6, 1);
  for (int i = 0; i < records; ++i) {
    // One record in eight repeats the note and the date of the one before it, one in eight the
    // note alone.
    const uint32_t kind = next(8);
    if (kind > 1) {
      note.clear();
      for (uint32_t n = 1 + next(4); n > 0; --n) note += std::string(pieces[next(13)]) + " ";
      if (next(8) == 0) note += std::string(next(3) == 0 ? 67 - note.size() % 67 : 90, 'x');
      note += std::to_string(i);
    }
    if (kind != 0) {
      const Date d = DecodeDate(from + static_cast<int>(next(4 * 365)));
      char t[16];
      std::snprintf(t, sizeof t, "%04d-%02d-%02d", d.year, d.month, d.day);
      date = next(40) == 0 ? "2026-02-31" : t;
    }
    text += "[Events" + std::to_string(i) + "]\nDate=" + date + "\nMessage= " + note +
            "\nType=" + types[next(14)] + "\n";
  }
  return text;
}

// The export of a varied file, byte for byte as each record makes its event with the plain
// helpers (every line folded and every note escaped the general way, the UIDs kept as text):
// the same events in number order, the second of a UID left out, the same lines.
TEST_F(IcsTest, AVariedFileExportsAsEachRecordWrittenTheGeneralWay) {
  test::WriteFile(Path(), VariedFile(2333, 11));  // not a whole number of any batch
  EventStore store(Path(), DateFormat::Iso(2026));
  const std::time_t now = 1'700'000'000;
  int leftOut = -1;
  const std::string text = ExportIcs(store, now, &leftOut);
  // The calendar's lines as the export writes them (the program's version among them).
  const std::string head = "CALSCALE:GREGORIAN\r\n";
  ASSERT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Morvisto//Morvisto "));
  std::string expected = text.substr(0, text.find(head) + head.size());
  std::set<std::string> uids;
  int unreadable = 0, twice = 0, folded = 0;
  for (const RecordView& r : store.Records()) {
    if (Unreadable(r)) {
      ++unreadable;
      continue;
    }
    const std::string note = NoteText(r.message);
    const std::string uid = EventUid(*r.day, note);
    if (!uids.insert(uid).second) {
      ++twice;
      continue;
    }
    ics::AppendLine(expected, "BEGIN:VEVENT");
    ics::AppendLine(expected, "UID:" + uid);
    ics::AppendLine(expected, "DTSTAMP:20231114T221320Z");
    ics::AppendLine(expected, "DTSTART;VALUE=DATE:" + ics::DateValue(*r.day));
    if (r.period > 0) {
      const Repetition rep = SplitType(r.type);
      ics::AppendLine(expected, rep.unit == "week"
                                    ? "RRULE:FREQ=WEEKLY;INTERVAL=" + std::to_string(r.period / 7)
                                    : "RRULE:FREQ=DAILY;INTERVAL=" + std::to_string(r.period));
      ics::AppendLine(expected, std::string(kTypeProperty) + ":" +
                                    std::to_string(r.period / UnitDays(rep.unit)) + "." +
                                    std::string(rep.unit));
    }
    std::string summary = "SUMMARY:";
    ics::AppendEscapedText(summary, note);
    folded += summary.size() > 75;
    ics::AppendLine(expected, summary);
    ics::AppendLine(expected, "TRANSP:TRANSPARENT");
    ics::AppendLine(expected, "END:VEVENT");
  }
  ics::AppendLine(expected, "END:VCALENDAR");
  ASSERT_GT(unreadable, 10);
  ASSERT_GT(twice, 100);
  ASSERT_GT(folded, 100);
  EXPECT_EQ(leftOut, unreadable);
  // The first line that differs, not a diff of the whole text (too large to print).
  const auto [a, b] = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
  if (a != text.end() || b != expected.end()) {
    const size_t at = expected.rfind('\n', static_cast<size_t>(b - expected.begin())) + 1;
    ADD_FAILURE() << "at byte " << at << ":\n  got " << text.substr(at, text.find('\r', at) - at)
                  << "\n  not " << expected.substr(at, expected.find('\r', at) - at);
  }
  // The UID's hash, FNV-1a of the date, a line break and the note, stays what it was: a UID
  // names an event on a calendar server.
  EXPECT_EQ(EventUid(EncodeDate(2026, 12, 15), "Dentist at ten"),
            "20261215-6d7e0c6f966914eb@morvisto");
}

// Exports the same file with two different time stamps and expects the same UIDs, so a calendar
// that imports a later export can match the events it already has instead of adding them again.
TEST_F(IcsTest, UidFollowsTheDateAndTheNote) {
  test::WriteFile(Path(), kEveryKind);
  EventStore store(Path(), DateFormat::Iso(2026));
  int leftOut;
  const auto first = Parse(ExportIcs(store, 1'700'000'000, &leftOut));
  const auto again = Parse(ExportIcs(store, 1'800'000'000, &leftOut));
  std::vector<std::string> uids, uidsAgain;
  // Both maps iterate in UID order, so the two lists can be compared directly without sorting.
  for (const auto& [uid, e] : first) uids.push_back(uid);
  for (const auto& [uid, e] : again) uidsAgain.push_back(uid);
  EXPECT_EQ(uids, uidsAgain);
  // Ten records less the bad date and the bad count.
  EXPECT_EQ(uids.size(), 8u);
  EXPECT_EQ(EventUid(100, "a"), EventUid(100, "a"));
  EXPECT_NE(EventUid(100, "a"), EventUid(101, "a"));
  EXPECT_NE(EventUid(100, "a"), EventUid(100, "b"));
}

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
  // The old value is copied into m_old before setenv, which may overwrite or move the storage
  // getenv points to. tzset makes the C library take up the new zone. TZ belongs to the whole
  // process, so if two of these objects overlap, the later one must go first, or the wrong zone is
  // put back.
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
  // Empty when TZ was not set at all. The destructor then removes the variable again, because a TZ
  // that is set but blank does not mean the same to the C library as none.
  std::optional<std::string> m_old;
};

// Takes the foreign calendar through the whole path: ReadIcs turns it into dates, notes and Types,
// AddRecords stores them beside an existing record, and a new export shows which rules survived.
TEST_F(IcsTest, ImportTakesEachShapeToItsNote) {
  // Has to be in place before ReadIcs, since timed events are put on the day they fall on in local
  // time. It stays for the whole test.
  const TimeZone berlin("Europe/Berlin");
  test::WriteFile(Path(),
                  "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n"
                  "[Events0]\nDate=15/12/2026\nMessage= Dentist\nType=0\n");
  const IcsRead read = ReadIcs(kForeign);
  // The event without a DTSTART is reported by its summary and a reason, and does not take a place
  // in read.events.
  EXPECT_EQ(read.unusable, std::vector<std::string>{"No start: no start date that can be read"});
  struct Expected {
    Date date;
    const char* note;
    const char* type;
    bool ruleDropped;
  };
  // In the order of the file. The floating 23:30 stays on the 12th, while 23:30 UTC on the 13th is
  // 00:30 on the 14th in Berlin. BYDAY=MO adds nothing to a weekly rule that starts on a Monday,
  // so it is kept as "11.week"; 14 days become "12.week" and 730 days "12.year". The monthly rule,
  // the COUNT and the two weekdays have no matching Type, so these events are taken once with
  // ruleDropped set.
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
  // ASSERT, since the loop below indexes `expected` by the position in read.events.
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
  // The result has one flag per record, in the order given, so it lines up with read.events.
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
  // 3 March plus 14 days is 17 March. The next line asks for 24 March, 21 days after the start and
  // so between two repeats.
  EXPECT_TRUE(store.OccursOn(2026, 3, 17));
  EXPECT_FALSE(store.OccursOn(2026, 3, 10 + 14));
  // The dentist plus ten of the eleven imported events; the clashing one was refused.
  EXPECT_EQ(store.Records().size(), 11u);

  // Exported again, the events that were taken exactly repeat as they did in the source.
  int leftOut;
  std::vector<Event> repeating;
  // A new EventStore reads the file again, so this checks what AddRecords wrote to disk and not
  // what `store` holds in memory.
  for (const Event& e :
       Values(Parse(ExportIcs(EventStore(Path(), DateFormat::Iso(2026)), 0, &leftOut)))) {
    if (!e.rule.empty()) repeating.push_back(e);
  }
  // The bins came in as FREQ=DAILY;INTERVAL=14 and go out as every 2 weeks: another rule for the
  // same days. The events whose rule was dropped are absent because they now have Type 0 and no
  // RRULE.
  EXPECT_EQ(repeating,
            (std::vector<Event>{
                {"20200229", "Every two 365-day years", "FREQ=DAILY;INTERVAL=730"},
                {"20260302", "Team meeting", "FREQ=WEEKLY"},  // libical leaves out INTERVAL=1
                {"20260303", "Bins", "FREQ=WEEKLY;INTERVAL=2"},
            }));
}

// Export, import into a second file, export again. The two texts are compared through Parse, so
// the order of the events does not matter.
TEST_F(IcsTest, ImportOfAnExportGivesTheSameEvents) {
  test::WriteFile(Path(), kEveryKind);
  int leftOut;
  const std::string first =
      ExportIcs(EventStore(Path(), DateFormat::Iso(2026)), 1'700'000'000, &leftOut);

  const std::string other = m_dir.File("other.ini");
  // The test writes no file at this path first, so the store starts without records and nothing
  // can clash with the import.
  EventStore copy(other, DateFormat::Iso(2026));
  std::vector<EventStore::NewRecord> records;
  for (const IcsEvent& e : ReadIcs(first).events) {
    EXPECT_FALSE(e.ruleDropped) << e.note;
    records.push_back({e.date, e.note, e.type});
  }
  const auto added = copy.AddRecords(records);
  // All eight exported events lie on different dates, so none is refused.
  EXPECT_EQ(std::count(added.begin(), added.end(), true), 8);
  const std::string second =
      ExportIcs(EventStore(other, DateFormat::Iso(2026)), 1'700'000'000, &leftOut);
  // The two records left out of the first export never reached the copy, so this time there is
  // nothing to leave out.
  EXPECT_EQ(leftOut, 0);
  EXPECT_EQ(Parse(second), Parse(first));  // same UIDs, dates, notes and rules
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
  // `parsed` is about the calendar as a whole. Events that cannot be used do not clear it; they
  // are listed in `unusable`.
  EXPECT_TRUE(read.parsed);
  // A reason starts with the event's summary. The third event has a blank one, so fixed words
  // stand in its place.
  EXPECT_EQ(read.unusable,
            (std::vector<std::string>{"Year zero: no start date that can be read",
                                      "Bad start: no start date that can be read",
                                      "an event without a summary: nothing to note"}));
  // UNTIL, a rule that cannot be read and an EXDATE each cost the event its repetition but not its
  // place: it is taken once, because repeating it without the limit or the exception would show it
  // on wrong days. The last rule is plain and keeps its period, and the tab in its note is kept
  // too.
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

// Whether `text` is well-formed UTF-8, as Qt's decoder (which replaces what is not) reads it.
bool IsUtf8(const std::string& text) {
  // Decoding puts U+FFFD in place of malformed bytes, so encoding again gives other bytes than the
  // input and the comparison fails. The length is passed explicitly so that a zero byte does not
  // end the text early.
  return QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8().toStdString() == text;
}

// A note of another encoding (cp1252 dashes, 0x97, or any byte 0x80..0xBF) holds runs of bytes
// that UTF-8 only has after a lead byte. Export writes each as U+FFFD and folds between
// characters, so the text is UTF-8 that a calendar reads; every run length from 1 to 300, alone
// and after a lead byte that the run's first byte completes.
TEST_F(IcsTest, ExportFoldsRunsOfStrayBytesAsUtf8) {
  const std::string replacement = "\xef\xbf\xbd";
  // Each lead is one byte short of a whole character of two, three or four bytes, apart from the
  // blank one. With the run's first byte, 0x80, "\xc3" becomes "\xc3\x80", and the rest of the run
  // is stray.
  for (const std::string lead : {"", "\xc3", "\xe2\x82", "\xf0\x9f\x8e"}) {
    SCOPED_TRACE("lead of " + std::to_string(lead.size()) + " bytes");
    std::string file = "[Records]\nQuantity=300\nDateFormat=yyyy-MM-dd\n";
    std::map<std::string, std::string> expected;  // summary by yyyymmdd
    // Each run length has its own day, from 2 January on, so the date alone identifies it in the
    // maps below. Section numbers start at 0, hence run - 1.
    for (int run = 1; run <= 300; ++run) {
      std::string bytes;
      // Goes through 0x80 to 0xBF and starts over after 64 bytes, so every byte is one that cannot
      // begin a character.
      for (int i = 0; i < run; ++i) bytes.push_back(static_cast<char>(0x80 + i % 64));
      const Date d = DecodeDate(EncodeDate(2026, 1, 1) + run);
      char date[16], value[16];
      std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
      std::snprintf(value, sizeof value, "%04d%02d%02d", d.year, d.month, d.day);
      file += "[Events" + std::to_string(run - 1) + "]\nDate=" + date + "\nMessage= x" + lead +
              bytes + "\nType=0\n";
      // The lead and the run's first byte make one character; every other byte is U+FFFD.
      std::string summary = "x" + (lead.empty() ? "" : lead + bytes[0]);
      // With a lead, byte 0 of the run is already used up. For "\xc3" and a run of 3 the summary
      // is "x", "\xc3\x80" and two replacements; without a lead it is "x" and three.
      for (int i = lead.empty() ? 0 : 1; i < run; ++i) summary += replacement;
      expected[value] = summary;
    }
    test::WriteFile(Path(), file);
    int leftOut = -1;
    const std::string text = ExportIcs(EventStore(Path(), DateFormat::Iso(2026)), 0, &leftOut);
    EXPECT_EQ(leftOut, 0);
    EXPECT_TRUE(IsUtf8(text));
    // Every line must be UTF-8 by itself. A fold inside a character would leave the joined text
    // valid but break the lines on both sides of it, which the check of the whole text above might
    // not show.
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
      const std::string line = text.substr(at, end - at);
      ASSERT_LE(line.size(), 75u) << line;
      ASSERT_TRUE(IsUtf8(line)) << "cut inside a character: " << line;
    }
    std::map<std::string, std::string> got;
    for (const Event& e : Values(Parse(text))) got[e.start] = e.summary;
    EXPECT_EQ(got, expected);
    // Read back, each note is the summary written.
    const IcsRead read = ReadIcs(text);
    ASSERT_EQ(read.events.size(), 300u);
    for (const IcsEvent& e : read.events) {
      char value[16];
      std::snprintf(value, sizeof value, "%04d%02d%02d", e.date.year, e.date.month, e.date.day);
      // For a date that was not written, operator[] gives a blank string, so the comparison fails
      // with the date in its message.
      EXPECT_EQ(e.note, expected[value]) << value;
    }
  }
}

// A repetition comes back from an export as the same Type, whatever its length (libical keeps
// an INTERVAL in 16 bits), on dates from year 1 to year 9999 (libical calls years past 3000
// invalid).
TEST_F(IcsTest, ExportAndImportKeepEveryPeriodAndYear) {
  struct Case {
    const char* date;
    const char* type;
    const char* rule;  // the RRULE exported
  };
  // The digits after the leading 1 are the count: "1180.year" is 180 * 365 = 65700 days. The day
  // counts step across the limits of 16 bits: 32768 no longer fits a signed value, 65536 would
  // wrap to 0 and 65537 to 1. The largest is 2147483647, the top of a 32-bit int; 5883516 years
  // are 2147483340 days, the last multiple of 365 below it.
  const Case cases[] = {
      {"2026-12-15", "11.day", "FREQ=DAILY;INTERVAL=1"},
      {"2026-12-15", "11.week", "FREQ=WEEKLY;INTERVAL=1"},
      {"2026-12-15", "11.month", "FREQ=DAILY;INTERVAL=30"},
      {"2026-12-15", "11.year", "FREQ=DAILY;INTERVAL=365"},
      {"2026-12-15", "1100.year", "FREQ=DAILY;INTERVAL=36500"},
      {"2026-12-15", "1180.year", "FREQ=DAILY;INTERVAL=65700"},
      {"2026-12-15", "132767.day", "FREQ=DAILY;INTERVAL=32767"},
      {"2026-12-15", "132768.day", "FREQ=DAILY;INTERVAL=32768"},
      {"2026-12-15", "165535.day", "FREQ=DAILY;INTERVAL=65535"},
      {"2026-12-15", "165536.day", "FREQ=DAILY;INTERVAL=65536"},
      {"2026-12-15", "165537.day", "FREQ=DAILY;INTERVAL=65537"},
      {"2026-12-15", "140000.week", "FREQ=WEEKLY;INTERVAL=40000"},
      {"2026-12-15", "12147483647.day", "FREQ=DAILY;INTERVAL=2147483647"},
      {"2026-12-15", "15883516.year", "FREQ=DAILY;INTERVAL=2147483340"},
      {"0001-01-01", "0", ""},
      {"0001-01-01", "12.week", "FREQ=WEEKLY;INTERVAL=2"},
      {"3000-12-31", "0", ""},
      {"3001-01-01", "0", ""},
      {"3001-01-01", "13.month", "FREQ=DAILY;INTERVAL=90"},
      {"9999-12-31", "0", ""},
      {"9999-12-31", "11.year", "FREQ=DAILY;INTERVAL=365"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.type);
    test::WriteFile(Path(), std::string("[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n[Events0]\n"
                                        "Date=") +
                                c.date + "\nMessage= Now and then\nType=" + c.type + "\n");
    int leftOut = -1;
    const std::string text = ExportIcs(EventStore(Path(), DateFormat::Iso(2026)), 0, &leftOut);
    ASSERT_EQ(leftOut, 0);
    const bool repeats = *c.rule != '\0';
    // The line end after the rule matters: without it, INTERVAL=6553 would also be found in
    // INTERVAL=65536. For a record without repetition, this check and the next both expect to find
    // nothing.
    EXPECT_EQ(text.find("RRULE:" + std::string(c.rule) + "\r\n") != std::string::npos, repeats);
    EXPECT_EQ(text.find("RRULE:") != std::string::npos, repeats);
    const IcsRead read = ReadIcs(text);
    EXPECT_EQ(read.unusable, std::vector<std::string>{});
    ASSERT_EQ(read.events.size(), 1u);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", read.events[0].date.year,
                  read.events[0].date.month, read.events[0].date.day);
    // One side is a std::string so that the characters are compared; two C strings would be
    // compared by address.
    EXPECT_EQ(date, std::string(c.date));
    EXPECT_EQ(read.events[0].type, c.type);
    EXPECT_FALSE(read.events[0].ruleDropped);
  }
}

// Rules written by other programs: the INTERVAL is read from the rule's own text, and a period
// that no Type holds leaves the event out with its reason, never as another period.
TEST(IcsReadTest, IntervalIsReadFromTheRuleItself) {
  struct Case {
    const char* rule;
    const char* type;  // nullptr: left out as too long
    bool dropped;      // taken once
  };
  // The limit is 2147483647 days after weeks are turned into days: 306783378 * 7 = 2147483646
  // fits, one week more does not. Leading zeros, lower case and the order of the parts make no
  // difference. An interval that is zero, negative, malformed, missing or given twice leaves the
  // event to be taken once, and so do the MONTHLY and COUNT rules, whatever their interval.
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
    // A period that is too long is not treated like a dropped rule: the event itself is left out
    // and reported, while the calendar still counts as parsed.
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
  // Builds a zone with a single STANDARD part whose two offsets are equal, so the zone keeps that
  // offset all year.
  auto zone = [](const char* id, const char* offset) {
    return std::string("BEGIN:VTIMEZONE\r\nTZID:") + id +
           "\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:" + offset + "\r\nTZOFFSETTO:" + offset +
           "\r\nDTSTART:19700101T000000\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
  };
  // `start` holds everything after the word DTSTART, parameters included, and `more` is for whole
  // lines ending in CRLF. The alarm has a SUMMARY of its own, which must not replace the one of
  // the event around it.
  auto event = [](const std::string& start, const std::string& summary,
                  const std::string& more = "") {
    return "BEGIN:VEVENT\r\nDTSTART" + start + "\r\n" + more + "SUMMARY:" + summary +
           "\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nSUMMARY:Not the note\r\nTRIGGER:-PT5M\r\n"
           "END:VALARM\r\nEND:VEVENT\r\n";
  };
  // 3 * 2^20 characters, about 3 MB on a single line. It is used between two events, in a
  // description and as a summary.
  const std::string longLine(3 << 20, 'a');
  // The first event uses its zone before the calendar defines it at the end. Both calendars call
  // their zone "Here", so keeping the first definition for the second calendar would put "West" on
  // the wrong day. The overlong start makes its event unusable, while the overlong rule costs its
  // event just the repetition.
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
  // The summary read was longLine plus a "b". Fitting longLine alone gives the same note, because
  // the cut comes well before the last character. FitNote reports through `cut`, which is not
  // checked here; the event's own noteCut is.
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
  // The callback is given a running total of events, not the number since the last call, as the
  // checks below rely on.
  const IcsRead read = ReadIcs(text, [&](size_t events) { told.push_back(events); });
  EXPECT_EQ(read.events.size(), 3000u);
  // ASSERT, because calling back() on an empty vector is undefined.
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  // One call at the end would also satisfy the order and the total, so this asks for a report
  // along the way.
  EXPECT_GT(told.size(), 1u);
  EXPECT_EQ(told.back(), 3000u);
}

// TypeForDays tries a year of 365 days, a month of 30, a week and then a day. 210 days are 7
// months and not 30 weeks, and 10950 are 30 years though they are also 365 months. 31 fits no
// larger unit and stays "131.day", a 1 followed by the count 31. Zero days means no repetition.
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
}  // namespace morvisto::app
