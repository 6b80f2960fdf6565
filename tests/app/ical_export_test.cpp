// SPDX-License-Identifier: MIT
// iCalendar export: what it writes read back with libical and by the text's own rules
// (escaping, folding, UTF-8), and the export read back by the import.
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
#include "app/ical.h"
#include "ics/ics_text.h"
#include "ics_read_back.h"
#include "store/record_values.h"
#include "support/temp_dir.h"

namespace morvisto::app {
namespace {

TEST_F(IcsTest, ExportReadsBackAsTheRecords) {
  test::WriteFile(Path(), kEveryKind);
  EventStore store(Path(), DateFormat::Iso(2026));
  int leftOut = -1;
  const std::string text = ExportIcs(store, 1'700'000'000, &leftOut);
  EXPECT_EQ(leftOut, 2);  // the bad date and the bad count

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
    ASSERT_NE(end, std::string::npos) << "unterminated line at " << at;
    const std::string line = text.substr(at, end - at);
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    if (line.starts_with(" ")) {
      folded = true;
      EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xc0, 0x80u) << "cut inside a character";
    }
    at = end + 2;
  }
  EXPECT_TRUE(folded);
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
  WriteIcs(store, 1'700'000'000, &leftOut,
           [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
  EXPECT_EQ(leftOut, 0);
  ASSERT_GT(pieces.size(), 1u);
  std::string text;
  for (const std::string& piece : pieces) {
    EXPECT_LE(piece.size(), kIcsPiece + 4096);
    text += piece;
  }
  EXPECT_EQ(text, ExportIcs(store, 1'700'000'000, &leftOut));
  EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\n"));
  EXPECT_TRUE(text.ends_with("END:VCALENDAR\r\n"));
  const auto events = Parse(text);  // fails on a UID written twice
  EXPECT_EQ(events.size(), static_cast<size_t>(kRecords - kRecords / 4));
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

TEST_F(IcsTest, UidFollowsTheDateAndTheNote) {
  test::WriteFile(Path(), kEveryKind);
  EventStore store(Path(), DateFormat::Iso(2026));
  int leftOut;
  const auto first = Parse(ExportIcs(store, 1'700'000'000, &leftOut));
  const auto again = Parse(ExportIcs(store, 1'800'000'000, &leftOut));
  std::vector<std::string> uids, uidsAgain;
  for (const auto& [uid, e] : first) uids.push_back(uid);
  for (const auto& [uid, e] : again) uidsAgain.push_back(uid);
  EXPECT_EQ(uids, uidsAgain);
  EXPECT_EQ(uids.size(), 8u);
  EXPECT_EQ(EventUid(100, "a"), EventUid(100, "a"));
  EXPECT_NE(EventUid(100, "a"), EventUid(101, "a"));
  EXPECT_NE(EventUid(100, "a"), EventUid(100, "b"));
}

// Whether `text` is well-formed UTF-8, as Qt's decoder (which replaces what is not) reads it.
bool IsUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8().toStdString() == text;
}

// A note of another encoding (cp1252 dashes, 0x97, or any byte 0x80..0xBF) holds runs of bytes
// that UTF-8 only has after a lead byte. Export writes each as U+FFFD and folds between
// characters, so the text is UTF-8 that a calendar reads; every run length from 1 to 300, alone
// and after a lead byte that the run's first byte completes.
TEST_F(IcsTest, ExportFoldsRunsOfStrayBytesAsUtf8) {
  const std::string replacement = "\xef\xbf\xbd";
  for (const std::string lead : {"", "\xc3", "\xe2\x82", "\xf0\x9f\x8e"}) {
    SCOPED_TRACE("lead of " + std::to_string(lead.size()) + " bytes");
    std::string file = "[Records]\nQuantity=300\nDateFormat=yyyy-MM-dd\n";
    std::map<std::string, std::string> expected;  // summary by yyyymmdd
    for (int run = 1; run <= 300; ++run) {
      std::string bytes;
      for (int i = 0; i < run; ++i) bytes.push_back(static_cast<char>(0x80 + i % 64));
      const Date d = DecodeDate(EncodeDate(2026, 1, 1) + run);
      char date[16], value[16];
      std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
      std::snprintf(value, sizeof value, "%04d%02d%02d", d.year, d.month, d.day);
      file += "[Events" + std::to_string(run - 1) + "]\nDate=" + date + "\nMessage= x" + lead +
              bytes + "\nType=0\n";
      // The lead and the run's first byte make one character; every other byte is U+FFFD.
      std::string summary = "x" + (lead.empty() ? "" : lead + bytes[0]);
      for (int i = lead.empty() ? 0 : 1; i < run; ++i) summary += replacement;
      expected[value] = summary;
    }
    test::WriteFile(Path(), file);
    int leftOut = -1;
    const std::string text = ExportIcs(EventStore(Path(), DateFormat::Iso(2026)), 0, &leftOut);
    EXPECT_EQ(leftOut, 0);
    EXPECT_TRUE(IsUtf8(text));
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
    EXPECT_EQ(text.find("RRULE:" + std::string(c.rule) + "\r\n") != std::string::npos, repeats);
    EXPECT_EQ(text.find("RRULE:") != std::string::npos, repeats);
    const IcsRead read = ReadIcs(text);
    EXPECT_EQ(read.unusable, std::vector<std::string>{});
    ASSERT_EQ(read.events.size(), 1u);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", read.events[0].date.year,
                  read.events[0].date.month, read.events[0].date.day);
    EXPECT_EQ(date, std::string(c.date));
    EXPECT_EQ(read.events[0].type, c.type);
    EXPECT_FALSE(read.events[0].ruleDropped);
  }
}

TEST_F(IcsTest, ImportOfAnExportGivesTheSameEvents) {
  test::WriteFile(Path(), kEveryKind);
  int leftOut;
  const std::string first =
      ExportIcs(EventStore(Path(), DateFormat::Iso(2026)), 1'700'000'000, &leftOut);

  const std::string other = m_dir.File("other.ini");
  EventStore copy(other, DateFormat::Iso(2026));
  std::vector<EventStore::NewRecord> records;
  for (const IcsEvent& e : ReadIcs(first).events) {
    EXPECT_FALSE(e.ruleDropped) << e.note;
    records.push_back({e.date, e.note, e.type});
  }
  const auto added = copy.AddRecords(records);
  EXPECT_EQ(std::count(added.begin(), added.end(), true), 8);
  const std::string second =
      ExportIcs(EventStore(other, DateFormat::Iso(2026)), 1'700'000'000, &leftOut);
  EXPECT_EQ(leftOut, 0);
  EXPECT_EQ(Parse(second), Parse(first));  // same UIDs, dates, notes and rules
}

}  // namespace

// The text's own rules, on the export's lines.
namespace text_rules {
namespace {

using test::WriteFile;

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
  const IcsRead read =
      ReadIcs(CalendarText(EventText("20261201", "First") + EventText("20261201", "Second") +
                           EventText("20261202", "Third")));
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
}  // namespace text_rules
}  // namespace morvisto::app
