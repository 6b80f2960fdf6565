// SPDX-License-Identifier: MIT
// The iCalendar rules checked on the text itself: which repetitions the import keeps, the
// escaping and folding of what the export writes, and one note per day both ways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ical.h"
#include "support/temp_dir.h"

namespace morvisto::app {
namespace {

using test::WriteFile;

std::string Calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n" + events + "END:VCALENDAR\r\n";
}

std::string Event(const std::string& start, const std::string& summary,
                  const std::string& more = "") {
  return "BEGIN:VEVENT\r\nUID:" + start + summary + "@t\r\nDTSTAMP:20260101T000000Z\r\n" +
         "DTSTART;VALUE=DATE:" + start + "\r\n" + more + "SUMMARY:" + summary +
         "\r\nEND:VEVENT\r\n";
}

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
    const IcsRead read = ReadIcs(Calendar(Event("20260302", "Rule", c.lines)));
    ASSERT_TRUE(read.parsed);
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].date, (Date{2026, 3, 2}));
    EXPECT_EQ(read.events[0].type, c.type);
    EXPECT_EQ(read.events[0].ruleDropped, c.dropped);
  }
}

// The content lines of an export, unfolded, with the physical lines checked on the way: CRLF
// ends, at most 75 octets, a continuation begins with a blank, no line cut inside a UTF-8
// sequence, and a line is folded only where the next character would not fit.
std::vector<std::string> ContentLines(const std::string& text) {
  auto whole = [](const std::string& s) {  // valid UTF-8 on its own
    for (size_t i = 0; i < s.size();) {
      const auto lead = static_cast<unsigned char>(s[i]);
      const size_t n = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
      if (n == 0 || i + n > s.size()) return false;
      for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
      }
      i += n;
    }
    return true;
  };
  std::vector<std::string> lines;
  std::string previous;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CRLF at " << at;
      break;
    }
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    EXPECT_TRUE(whole(line)) << "cut inside a character: " << line;
    if (line.starts_with(" ")) {
      // The line before was full: the next character would not have fitted on it.
      EXPECT_GT(previous.size() + 4, 75u) << previous;
      EXPECT_FALSE(lines.empty());
      if (!lines.empty()) lines.back() += line.substr(1);
    } else {
      lines.push_back(line);
    }
    previous = line;
  }
  return lines;
}

std::vector<std::string> Summaries(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& line : ContentLines(text)) {
    if (line.starts_with("SUMMARY:")) out.push_back(line.substr(8));
  }
  return out;
}

class IcsExportTest : public ::testing::Test {
 protected:
  std::string Export(const std::vector<std::string>& notes) {
    const std::string path = m_dir.File("MORVISTO.INI");
    std::string content =
        "[Records]\nQuantity=" + std::to_string(notes.size()) + "\nDateFormat=yyyy-MM-dd\n";
    for (size_t i = 0; i < notes.size(); ++i) {
      const Date d = DecodeDate(EncodeDate(2026, 1, 1) + static_cast<int>(i));
      content += "[Events" + std::to_string(i) +
                 "]\nDate=" + DateFormat::Iso(2026).Format(d.year, d.month, d.day) +
                 "\nMessage= " + notes[i] + "\nType=0\n";
    }
    WriteFile(path, content);
    int leftOut = -1;
    const std::string text = ExportIcs(EventStore(path, DateFormat::Iso(2026)), 0, &leftOut);
    EXPECT_EQ(leftOut, 0);
    return text;
  }
  test::TempDir m_dir;
};

TEST_F(IcsExportTest, TextValuesAreEscaped) {
  const std::vector<std::string> notes = {
      "Lunch, then a walk",  "one; two",    "back\\slash",
      "all: , ; \\ at once", "\\,",         "a\\\\b,,c;;",
      "tab\there",           "no specials", "bell\x07, escape\x1b and delete\x7f",
  };
  const std::vector<std::string> expected = {
      "Lunch\\, then a walk",
      "one\\; two",
      "back\\\\slash",
      "all: \\, \\; \\\\ at once",
      "\\\\\\,",
      "a\\\\\\\\b\\,\\,c\\;\\;",
      "tab here",
      "no specials",
      "bell \\, escape  and delete ",
  };
  EXPECT_EQ(Summaries(Export(notes)), expected);
}

// Three-byte sequences of UTF-16 surrogates (ED A0..BF), overlong forms and sequences past
// U+10FFFF are no UTF-8 a calendar may read: every byte of them is written as U+FFFD, while
// the well-formed neighbours of each range pass as they are.
TEST_F(IcsExportTest, SurrogatesAndOtherIllFormedSequencesAreWrittenAsReplacements) {
  const std::string r = "\xef\xbf\xbd";  // U+FFFD
  const struct {
    const char* note;
    std::string summary;
  } cases[] = {
      {"a\xed\xa0\x80z", "a" + r + r + r + "z"},            // U+D800, the first high surrogate
      {"a\xed\xaf\xbfz", "a" + r + r + r + "z"},            // U+DBFF
      {"a\xed\xb0\x80z", "a" + r + r + r + "z"},            // U+DC00, the first low surrogate
      {"a\xed\xbf\xbfz", "a" + r + r + r + "z"},            // U+DFFF
      {"\xed\xa0\xbd\xed\xb8\x80", r + r + r + r + r + r},  // a pair, as CESU-8 writes it
      {"a\xed\x9f\xbfz", "a\xed\x9f\xbfz"},                 // U+D7FF, just below them
      {"a\xee\x80\x80z", "a\xee\x80\x80z"},                 // U+E000, just above them
      {"a\xe0\x9f\xbfz", "a" + r + r + r + "z"},            // overlong U+07FF
      {"a\xe0\xa0\x80z", "a\xe0\xa0\x80z"},                 // U+0800
      {"a\xf0\x8f\xbf\xbfz", "a" + r + r + r + r + "z"},    // overlong U+FFFF
      {"a\xf4\x8f\xbf\xbfz", "a\xf4\x8f\xbf\xbfz"},         // U+10FFFF
      {"a\xf4\x90\x80\x80z", "a" + r + r + r + r + "z"},    // past U+10FFFF
  };
  std::vector<std::string> notes, expected;
  for (const auto& c : cases) {
    notes.push_back(c.note);
    expected.push_back(c.summary);
  }
  EXPECT_EQ(Summaries(Export(notes)), expected);
}

TEST_F(IcsExportTest, LongLinesAreFoldedBetweenCharactersAt75Octets) {
  // Each alignment of 2-, 3- and 4-byte characters against the folding points.
  const std::string mixed = "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\x82";  // é € 🎂: 9 bytes
  std::vector<std::string> notes;
  for (int lead = 0; lead < 12; ++lead) {
    std::string note(static_cast<size_t>(60 + lead), 'x');
    for (int i = 0; i < 30; ++i) note += mixed;
    notes.push_back(note);
  }
  notes.push_back(std::string(300, 'a'));
  notes.push_back(std::string(67, 'a'));  // "SUMMARY:" and 67 octets: exactly 75, not folded
  notes.push_back(std::string(68, 'a'));  // 76: folded
  const std::string text = Export(notes);
  EXPECT_EQ(Summaries(text), notes);
  EXPECT_NE(text.find("\r\nSUMMARY:" + std::string(67, 'a') + "\r\n a\r\n"), std::string::npos);
}

// A file edited by hand may hold the same note twice on one day: it is exported once. An import
// that brings two events for one day adds the first and skips the second, as it skips a day
// that already has a note.
TEST(IcsOneNoteADayTest, SameDayTwiceIsTakenOnce) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path,
            "[Records]\nQuantity=3\nDateFormat=yyyy-MM-dd\n"
            "[Events0]\nDate=2026-12-15\nMessage= Twice\nType=0\n"
            "[Events1]\nDate=2026-12-15\nMessage= Twice\nType=0\n"
            "[Events2]\nDate=2026-12-16\nMessage= Twice\nType=0\n");
  int leftOut = -1;
  const std::string text = ExportIcs(EventStore(path, DateFormat::Iso(2026)), 0, &leftOut);
  EXPECT_EQ(Summaries(text), (std::vector<std::string>{"Twice", "Twice"}));
  EXPECT_NE(text.find("DTSTART;VALUE=DATE:20261215\r\n"), std::string::npos);
  EXPECT_NE(text.find("DTSTART;VALUE=DATE:20261216\r\n"), std::string::npos);

  const std::string other = dir.File("other.ini");
  const IcsRead read = ReadIcs(Calendar(Event("20261201", "First") + Event("20261201", "Second") +
                                        Event("20261202", "Third")));
  ASSERT_EQ(read.events.size(), 3u);
  EventStore store(other, DateFormat::Iso(2026));
  std::vector<EventStore::NewRecord> records;
  for (const IcsEvent& e : read.events) records.push_back({e.date, e.note, e.type});
  EXPECT_EQ(store.AddRecords(records), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(store.Records().size(), 2u);
  EXPECT_EQ(store.FindRecord(2026, 12, 1)->message, "First");
  EXPECT_EQ(store.FindRecord(2026, 12, 2)->message, "Third");
}

}  // namespace
}  // namespace morvisto::app
