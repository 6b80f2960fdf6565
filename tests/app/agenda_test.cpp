// SPDX-License-Identifier: MIT
// The agenda's days of each record, against dates counted with std::chrono.
#include "app/agenda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace morvisto::app {
namespace {

using namespace std::chrono;

std::string Iso(sys_days d) {
  const year_month_day ymd(d);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

int Serial(sys_days d) {
  const year_month_day ymd(d);
  return EncodeDate(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                    static_cast<unsigned>(ymd.day()));
}

// The agenda's lines of the days `first` to `last`, and how many records it left out.
std::vector<std::string> AgendaLines(const EventStore& store, int first, int last,
                                     int* unreadable) {
  std::string text;
  *unreadable = WriteAgenda(store, first, last, [&text](std::string_view piece) {
    EXPECT_FALSE(piece.empty());
    text.append(piece);
  });
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    EXPECT_NE(end, std::string::npos) << "every line ends with a line break";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string File(const std::vector<std::pair<std::string, std::string>>& records) {
  std::string text =
      "[Records]\nQuantity=" + std::to_string(records.size()) + "\nDateFormat=yyyy-MM-dd\n";
  for (size_t i = 0; i < records.size(); ++i) {
    text += "[Events" + std::to_string(i) + "]\nDate=" + records[i].first + "\nMessage= note" +
            std::to_string(i) + "\nType=" + records[i].second + "\n";
  }
  return text;
}

TEST(AgendaTest, RepetitionsFallOnTheDaysCountedIndependently) {
  struct Case {
    const char* name;
    sys_days start;
    const char* type;
    int periodDays;  // 0: once
    sys_days from;
    int days;
  };
  const Case cases[] = {
      {"daily by 3 over a leap day", 2024y / 2 / 27, "13.day", 3, 2024y / 2 / 25, 12},
      {"weekly by 2 over a year end", 2023y / 12 / 20, "12.week", 14, 2023y / 12 / 25, 60},
      {"a 30-day month over February", 2024y / 1 / 31, "11.month", 30, 2024y / 1 / 1, 120},
      {"a 365-day year from before a leap year", 2023y / 3 / 1, "11.year", 365, 2024y / 2 / 1,
       1200},
      {"a 365-day year from a leap day", 2024y / 2 / 29, "11.year", 365, 2024y / 1 / 1, 1900},
      {"two years", 2020y / 12 / 31, "12.year", 730, 2021y / 1 / 1, 3660},
      {"started long before the window", 1901y / 3 / 5, "117.day", 17, 2030y / 6 / 1, 90},
      {"starts inside the window", 2026y / 12 / 20, "11.day", 1, 2026y / 12 / 15, 20},
      {"starts after the window", 2027y / 1 / 1, "11.day", 1, 2026y / 12 / 1, 31},
      {"once, inside", 2026y / 12 / 24, "0", 0, 2026y / 12 / 1, 31},
      {"once, before", 2026y / 11 / 24, "0", 0, 2026y / 12 / 1, 31},
      {"an unknown unit repeats nowhere", 2026y / 12 / 2, "11.fortnight", 0, 2026y / 12 / 1, 31},
      {"a zero count repeats nowhere", 2026y / 12 / 2, "10.day", 0, 2026y / 12 / 1, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::WriteFile(dir.File("MORVISTO.INI"), File({{Iso(c.start), c.type}}));
    EventStore store(dir.File("MORVISTO.INI"), DateFormat::Iso(2026));

    const sys_days last = c.from + days(c.days - 1);
    std::vector<std::string> expected;
    for (sys_days d = c.start; d <= last; d += days(c.periodDays)) {
      if (d >= c.from) expected.push_back(Iso(d));
      if (c.periodDays == 0) break;
    }
    int unreadable = -1;
    std::vector<std::string> got;
    for (const std::string& line : AgendaLines(store, Serial(c.from), Serial(last), &unreadable)) {
      got.push_back(line.substr(0, line.find("  ")));
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(unreadable, 0);
  }
}

TEST(AgendaTest, LinesOfADayOwnNoteFirstThenRepetitionsWithTheirDate) {
  test::TempDir dir;
  test::WriteFile(dir.File("MORVISTO.INI"),
                  "[Records]\nQuantity=5\nDateFormat=dd.MM.yyyy\n"
                  "[Events0]\nDate=01.12.2026\nMessage= Gym\nType=11.week\n"
                  "[Events1]\nDate=15.12.1990\nMessage= Birthday\nType=11.year\n"
                  "[Events2]\nDate=15.12.2026\nMessage= Dentist at ten \x1b[31mred\x07\nType=0\n"
                  "[Events3]\nDate=bad\nMessage= Unreadable\nType=12.day\n"
                  "[Events4]\nDate=16.12.2026\nMessage= Next day\nType=0\n");
  EventStore store(dir.File("MORVISTO.INI"), DateFormat::Iso(2026));
  int unreadable = 0;
  const std::vector<std::string> lines =
      AgendaLines(store, EncodeDate(2026, 12, 15), EncodeDate(2026, 12, 16), &unreadable);
  // 365-day years from 15.12.1990 fall on 6.12.2026 (nine leap days since), not in the range.
  EXPECT_EQ(lines,
            std::vector<std::string>({"15.12.2026  Dentist at ten  [31mred ",
                                      "15.12.2026  Gym [01.12.2026]", "16.12.2026  Next day"}));
  EXPECT_EQ(unreadable, 1);
}

// Output larger than one piece of the buffer: every line once, whole and in order.
TEST(AgendaTest, LongOutputGoesOutInPiecesWithEveryLineOnce) {
  test::TempDir dir;
  const std::string note(2000, 'n');
  test::WriteFile(dir.File("MORVISTO.INI"),
                  "[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n"
                  "[Events0]\nDate=2020-01-01\nMessage= " +
                      note + "\nType=11.day\n");
  EventStore store(dir.File("MORVISTO.INI"), DateFormat::Iso(2026));
  int unreadable = -1;
  const int first = EncodeDate(2021, 1, 1);
  const std::vector<std::string> lines = AgendaLines(store, first, first + 3659, &unreadable);
  ASSERT_EQ(lines.size(), 3660u);
  ASSERT_GT(3660 * note.size(), 2 * kAgendaPiece);
  for (int i = 0; i < 3660; i += 61) {
    const Date d = DecodeDate(first + i);
    EXPECT_EQ(lines[static_cast<size_t>(i)],
              store.DateText(d.year, d.month, d.day) + "  " + note + " [2020-01-01]");
  }
  EXPECT_EQ(lines.back(), "2031-01-08  " + note + " [2020-01-01]");
  EXPECT_EQ(unreadable, 0);
}

// A file of many kinds of records drawn from a fixed seed: several records on a day (the same
// note twice, too), repetitions of every unit and count, a unit that is none of the four,
// unreadable dates and counts, and notes with control characters, the second set's controls,
// UTF-8 and stray bytes, short and long.
// With `daily`, three records in four repeat every day: a range of a few hundred days then has
// more lines than the agenda places at once.
std::string VariedFile(int records, uint64_t seed, bool daily = false) {
  auto next = [&seed](uint32_t bound) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>((seed >> 33) % bound);
  };
  const char* const pieces[] = {"plain",          " two  blanks",      "tab\there",
                                "esc\x1b[31m",    "bell\x07",          "del\x7f",
                                "csi\xc2\x9b",    "pound \xc2\xa3",    "caf\xc3\xa9",
                                "stray \xff\xfe", "semi;colon, comma", "back\\slash"};
  const char* const types[] = {"0",       "0",       "0",       "13.day",      "117.day",
                               "11.day",  "12.week", "14.week", "11.month",    "13.month",
                               "11.year", "12.year", "1x.week", "11.fortnight"};
  std::string text = "[Records]\nQuantity=" + std::to_string(records) + "\nDateFormat=yyyy-MM-dd\n";
  std::string date = "2025-01-01", note = "first";
  const int from = EncodeDate(2023, 6, 1);
  for (int i = 0; i < records; ++i) {
    // One record in eight repeats the one before it (date and note), one in eight its date.
    const uint32_t kind = next(8);
    if (kind > 1) {
      note.clear();
      for (uint32_t n = 1 + next(4); n > 0; --n) note += std::string(pieces[next(12)]) + " ";
      if (next(10) == 0) note += std::string(100 + next(200), 'x');
      note += std::to_string(i);
    }
    if (kind > 0) {
      const Date d = DecodeDate(from + static_cast<int>(next(4 * 365)));
      char t[16];
      std::snprintf(t, sizeof t, "%04d-%02d-%02d", d.year, d.month, d.day);
      date = next(40) == 0 ? "2026-02-31" : t;
    }
    const char* type = types[next(14)];
    if (daily && next(4) != 0) type = "11.day";
    text += "[Events" + std::to_string(i) + "]\nDate=" + date + "\nMessage= " + note +
            "\nType=" + type + "\n";
  }
  return text;
}

// The agenda of a varied file, line for line as the days, records and repetitions give it when
// every record is tried on every day: the order of the lines (by day, own notes before
// repetitions, each in number order, the server's lines last), their text, and the count of
// records left out.
void CheckAgendaOfVariedFile(bool daily) {
  test::TempDir dir;
  test::WriteFile(dir.File("MORVISTO.INI"), VariedFile(1500, 7, daily));
  EventStore store(dir.File("MORVISTO.INI"), DateFormat::Iso(2026));
  const std::vector<AgendaLine> after = {
      {EncodeDate(2024, 1, 1), "before the range"},
      {EncodeDate(2025, 6, 1), "on the first day"},
      {EncodeDate(2025, 6, 1), "second \x1b on the first day"},
      {EncodeDate(2025, 9, 9), "mid-range"},
      {EncodeDate(2026, 10, 13), "on the last day"},
      {EncodeDate(2030, 1, 1), "after the range"},
  };
  struct Range {
    int first, last;
  };
  const Range ranges[] = {{EncodeDate(2025, 6, 1), EncodeDate(2026, 10, 13)},
                          {EncodeDate(2025, 9, 9), EncodeDate(2025, 9, 9)},
                          {EncodeDate(1990, 1, 1), EncodeDate(2023, 6, 2)},
                          {EncodeDate(2025, 6, 2), EncodeDate(2025, 6, 1)}};
  int unreadable = 0;
  for (const RecordView& r : store.Records()) unreadable += Unreadable(r);
  ASSERT_GT(unreadable, 0);
  for (const Range& range : ranges) {
    std::string expected;
    size_t repeated = 0;
    auto dateOf = [&store](int day) {
      const Date d = DecodeDate(day);
      return store.DateText(d.year, d.month, d.day);
    };
    for (int day = range.first; day <= range.last; ++day) {
      for (const RecordView& r : store.Records()) {
        if (!Unreadable(r) && *r.day == day) {
          expected += dateOf(day) + "  " + NoteText(r.message) + "\n";
        }
      }
      for (const RecordView& r : store.Records()) {
        if (!Unreadable(r) && r.period > 0 && *r.day < day && (day - *r.day) % r.period == 0) {
          expected += dateOf(day) + "  " + NoteText(r.message) + " [" + dateOf(*r.day) + "]\n";
          ++repeated;
        }
      }
      for (const AgendaLine& a : after) {
        if (a.day == day) expected += dateOf(day) + "  " + PlainLine(a.text) + "\n";
      }
    }
    if (range.first == EncodeDate(2025, 6, 1)) {
      ASSERT_GT(repeated, daily ? 300'000u : 1000u);
    }
    std::string text;
    EXPECT_EQ(WriteAgenda(
                  store, range.first, range.last,
                  [&text](std::string_view piece) { text.append(piece); }, after),
              unreadable);
    // The first line that differs, not a diff of the whole text (too large to print).
    const auto [a, b] = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
    if (a != text.end() || b != expected.end()) {
      const size_t at = expected.rfind('\n', static_cast<size_t>(b - expected.begin())) + 1;
      ADD_FAILURE() << range.first << " to " << range.last << ", at byte " << at << ":\n  got "
                    << text.substr(at, text.find('\n', at) - at) << "\n  not "
                    << expected.substr(at, expected.find('\n', at) - at);
    }
  }
}

TEST(AgendaTest, AVariedFileGivesTheLinesOfEveryRecordOnEveryDay) {
  for (const bool daily : {false, true}) {
    SCOPED_TRACE(daily ? "mostly daily" : "varied");
    CheckAgendaOfVariedFile(daily);
  }
}

// A Message value as the file reads it is the note as typed (quoted notes keep their blanks);
// a terminal gets control characters as blanks.
TEST(AgendaTest, NoteTextShowsTheNoteWithControlCharactersAsBlanks) {
  struct Case {
    std::string message, shown;
  };
  const Case cases[] = {
      {"Plain", "Plain"},
      {"  two blanks before", "  two blanks before"},
      {"  padded  ", "  padded  "},
      {"a\tb\x1b"
       "c\x7f"
       "d",
       "a b c d"},
      {"next \xc2\x9b"
       "31m line",
       "next  31m line"},
      {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
  };
  for (const Case& c : cases) EXPECT_EQ(NoteText(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace morvisto::app
