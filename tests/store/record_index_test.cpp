// SPDX-License-Identifier: MIT
// The record index: made from nothing it holds each record that is read, with its day and
// period; carried over after a save and extended after a hand edit it is the index made from
// nothing of the file as it is then, entry by entry and day by day.
//
// The record index carried from one save to the next in one session: what it keeps beside the
// entries (the first day of each class of repeating days) is taken over and added to while it
// has room, and made again when it has none.
#include "store/record_index.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "store/data_file.h"
#include "store/data_store.h"
#include "store/errors.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::TempDir;
using test::WriteFile;

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

int Day(int year, int month, int day) { return EncodeDate(year, month, day); }

std::string Entries(const RecordIndex& index) {
  std::string out;
  for (const RecordIndex::Entry& e : index.entries) {
    out += std::to_string(e.number) + "@" + std::to_string(e.section) + ":" +
           (e.day == RecordIndex::kNoDay ? std::string("-") : std::to_string(e.day)) + "/" +
           (e.period == RecordIndex::kUnreadable ? std::string("?") : std::to_string(e.period)) +
           " ";
  }
  return out;
}

// Which days of [first, last] a record falls on, as the index answers: "o" its own day, "r" a
// repetition, "." none.
std::string Days(const RecordIndex& index, int first, int last) {
  std::string out;
  for (int d = first; d <= last; ++d) out += index.Own(d) ? 'o' : index.RepeatsOn(d) ? 'r' : '.';
  return out;
}

void ExpectSame(const RecordIndex& made, const RecordIndex& full, const std::string& what) {
  EXPECT_EQ(Entries(made), Entries(full)) << what;
  EXPECT_EQ(made.firstError.Text(), full.firstError.Text()) << what;
  // Every day the records of these files can reach, a year on either side.
  EXPECT_EQ(Days(made, Day(1999, 1, 1), Day(2003, 12, 31)),
            Days(full, Day(1999, 1, 1), Day(2003, 12, 31)))
      << what;
}

TEST(RecordIndexTest, FromNothingHoldsEachRecordThatIsRead) {
  const auto snapshot = Snapshot::FromBytes(
      "[Records]\nQuantity=6\nDateFormat=dd/MM/yyyy\n"
      "[Events0]\nDate=10/01/2000\nMessage=once\nType=0\n"
      "[Events2]\nDate=03/01/2000\nType=12.week\n"  // every second week
      "[events1]\n  date = 05/01/2000 \nType=0\n"   // names in any case, blanks around
      "[Events1]\nDate=06/01/2000\n"                // hidden behind the one before
      "[Events07]\nDate=07/01/2000\n"               // not a record's name
      "[Events3]\nDate=not a date\nType=0\n"        // a note of no day
      "[Events6]\nDate=08/01/2000\n");              // beyond Quantity
  const auto index = RecordIndex::Full(*snapshot, Format(), Format());
  EXPECT_EQ(Entries(*index), std::to_string(0) + "@2:" + std::to_string(Day(2000, 1, 10)) +
                                 "/0 1@4:" + std::to_string(Day(2000, 1, 5)) +
                                 "/0 2@3:" + std::to_string(Day(2000, 1, 3)) + "/14 3@7:-/0 ");
  EXPECT_TRUE(index->firstError.empty());
  EXPECT_EQ(Days(*index, Day(2000, 1, 1), Day(2000, 1, 31)), "..o.o....o......r.............r");
  EXPECT_EQ(index->format, Format());
  EXPECT_FALSE(index->chosenFor) << "the file records its format";

  // A repetition whose count cannot be read: the record's first error, its own day still held.
  const auto bad = Snapshot::FromBytes(
      "[Records]\nQuantity=2\n[Events0]\nDate=01/01/2000\nType=0\n"
      "[Events1]\nDate=02/01/2000\nType=1x.day\n");
  const auto badIndex = RecordIndex::Full(*bad, Format(), Format());
  EXPECT_FALSE(badIndex->firstError.empty());
  EXPECT_EQ(Entries(*badIndex).substr(Entries(*badIndex).find(' ') + 1),
            "1@3:" + std::to_string(Day(2000, 1, 2)) + "/? ");
  EXPECT_TRUE(badIndex->chosenFor) << "no recorded format: chosen under the locale's";
}

// A store's writes one after another, the index carried over each time: after each it is the
// index of the written file made from nothing.
TEST(RecordIndexTest, CarriedAfterEachSaveIsTheIndexOfTheWrittenFile) {
  TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path,
            "[Records]\nQuantity=4\nDateFormat=dd/MM/yyyy\n"
            "[Events0]\nDate=10/06/2001\nMessage=a\nType=0\n"
            "[Events1]\nDate=11/06/2001\nMessage=b\nType=11.month\n"
            "[Events2]\nDate=12/06/2001\nMessage=c\nType=0\n"
            "[Events3]\nDate=13/06/2001\nMessage=d\nType=13.day\n");
  EventStore store(std::make_shared<DataStore>(path), Format());
  struct Step {
    const char* what;
    std::function<void(EventStore&)> run;
  } steps[] = {
      {"a note written over, its repetition changed",
       [](EventStore& s) { s.SaveRecord(2001, 6, 10, {"a2"}, "1", "1", "week"); }},
      {"a new record after the others",
       [](EventStore& s) { s.SaveRecord(2002, 2, 1, {"e"}, "0", "1", "day"); }},
      // Its day lies before every own day: the days held grow at their front.
      {"a new record before every other day",
       [](EventStore& s) { s.SaveRecord(2000, 1, 1, {"f"}, "1", "2", "year"); }},
      {"records imported",
       [](EventStore& s) {
         s.AddRecords({{{2001, 7, 1}, "g", "0"}, {{1999, 12, 31}, "h", "110.day"}});
       }},
      {"a record deleted: the ones behind renumbered",
       [](EventStore& s) { s.DeleteRecord(2001, 6, 11); }},
      {"the first record deleted", [](EventStore& s) { s.DeleteRecord(2001, 6, 10); }},
      {"a setting", [](EventStore& s) { s.WriteSundayFirst(true); }},
  };
  ASSERT_GT(store.RecordCount(), 0u);  // the index of the file as read, kept with it
  for (const Step& step : steps) {
    step.run(store);
    const auto carried = store.Current().Derived<RecordIndex>();
    ASSERT_TRUE(carried) << step.what << ": the index was not carried over";
    ExpectSame(*carried, *RecordIndex::Full(store.Current(), Format(), Format()), step.what);
  }
}

// A save that renames records' sections where they stand and leaves Quantity as it was (no write
// of the program does so today, but a change may): the sections keep their places under other
// names, and the carried index holds them under their new numbers, as one made from nothing.
TEST(RecordIndexTest, CarriedOverARenameInPlaceHoldsTheNewNumbers) {
  TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path,
            "[Records]\nQuantity=4\nDateFormat=dd/MM/yyyy\n"
            "[Events0]\nDate=10/06/2001\nType=0\n"
            "[Events1]\nDate=11/06/2001\nType=11.month\n"
            "[Events2]\nDate=12/06/2001\nType=0\n"
            "[Events3]\nDate=13/06/2001\nType=13.day\n");
  auto data = std::make_shared<DataStore>(path);
  RecordIndex::Of(*data->Take(), Format(), Format());
  const auto written = data->Change(
      [](DataFile& file) {
        file.RenameSection("Events1", "Events9");  // no record any more: past Quantity
        file.RenameSection("Events3", "Events1");
      },
      [](const Snapshot& from, const Snapshot& written, const SectionLayout& layout) {
        RecordIndex::Carry(from, written, layout, Format());
      });
  const auto carried = written->Derived<RecordIndex>();
  ASSERT_TRUE(carried) << "the index was not carried over";
  ExpectSame(*carried, *RecordIndex::Full(*written, Format(), Format()), "renamed in place");
}

// A hand edit of one record's lines: the index of the file before serves, that record read
// again; it is the index of the edited file made from nothing.
TEST(RecordIndexTest, ExtendedAfterAHandEditIsTheIndexOfTheEditedFile) {
  const std::string head = "[Records]\nQuantity=3\nDateFormat=dd/MM/yyyy\n";
  const std::string before = head +
                             "[Events0]\nDate=10/06/2001\nType=0\n"
                             "[Events1]\nDate=11/06/2001\nType=0\n"
                             "[Events2]\nDate=12/06/2001\nType=11.year\n";
  struct Case {
    const char* what;
    std::string edited;
  } cases[] = {
      {"a note's text", head + "[Events0]\nDate=10/06/2001\nType=0\nMessage=new\n"
                               "[Events1]\nDate=11/06/2001\nType=0\n"
                               "[Events2]\nDate=12/06/2001\nType=11.year\n"},
      {"a date moved earlier than all", head + "[Events0]\nDate=10/06/2001\nType=0\n"
                                               "[Events1]\nDate=02/01/1999\nType=0\n"
                                               "[Events2]\nDate=12/06/2001\nType=11.year\n"},
      {"a repetition added", head + "[Events0]\nDate=10/06/2001\nType=0\n"
                                    "[Events1]\nDate=11/06/2001\nType=15.day\n"
                                    "[Events2]\nDate=12/06/2001\nType=11.year\n"},
      {"a date that reads as no day", head + "[Events0]\nDate=10/06/2001\nType=0\n"
                                             "[Events1]\nDate=11/06/2001\nType=0\n"
                                             "[Events2]\nDate=bad\nType=11.year\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, before);
    auto data = std::make_shared<DataStore>(path);
    const auto first = data->Take();
    RecordIndex::Of(*first, Format(), Format());
    WriteFile(path, c.edited);
    const auto edited = data->Take();
    const SectionChanges* changes = nullptr;
    ASSERT_TRUE(edited->DerivedBefore<RecordIndex>(&changes))
        << c.what << ": not read as a hand edit of the file before";
    const auto index = RecordIndex::Of(*edited, Format(), Format());
    ExpectSame(*index, *RecordIndex::Full(*edited, Format(), Format()), c.what);
  }
}

// Runs `body` in a child process and answers its exit status, or -1 when it did not end within
// `seconds` (it is killed then). A lookup that never ends must fail the test, not stop the suite.
int RunBounded(const std::function<int()>& body, int seconds) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return -2;
  if (child == 0) {
    int status = 1;
    try {
      status = body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    std::fflush(nullptr);
    _exit(status);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

std::string Occurs(const EventStore& store, int day) {
  const Date d = DecodeDate(day);
  try {
    return store.OccursOn(d.year, d.month, d.day) ? "yes" : "no";
  } catch (const ConvertError& e) {
    return e.what();
  }
}

// Repeating notes of distinct periods (so each is a class of its own) saved in one session, a
// few per write: more classes than the first-day table made for the file before has room for.
// After each write the store answers every day of a span as a fresh read of the written file
// does; the whole session ends within a bound far above its time (well under a second), as a
// full table would make a lookup probe for ever.
TEST(RecordIndexTest, RepeatingNotesAddedInOneSessionOutgrowTheFirstDayTable) {
  const struct {
    const char* name;
    int perWrite;
  } cases[] = {
      {"one note a save", 1},
      {"three notes a save", 3},
      {"twenty notes in one save", 20},
  };
  constexpr int kNotes = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    test::WriteFile(path,
                    "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n"
                    "[Events0]\nDate=01/01/2000\nMessage= once\nType=0\n");
    const int first = EncodeDate(2000, 1, 2);
    const int status = RunBounded(
        [&] {
          EventStore store(path, Format());
          store.RecordCount();  // the index of the file before the first write
          int mismatches = 0;
          for (int k = 0; k < kNotes; k += c.perWrite) {
            std::vector<EventStore::NewRecord> added;
            for (int j = k; j < k + c.perWrite && j < kNotes; ++j) {
              // Every (3 + j) days from its own day: periods 3 to 42.
              added.push_back(
                  {DecodeDate(first + 50 * j), "n", "1" + std::to_string(3 + j) + ".day"});
            }
            if (c.perWrite == 1) {
              const Date d = added[0].date;
              store.SaveRecord(d.year, d.month, d.day, {"n"}, "1", std::to_string(3 + k), "day");
            } else {
              store.AddRecords(added);
            }
            const EventStore fresh(path, Format());
            for (int day = first - 1; day < first + 50 * kNotes + 100; ++day) {
              if (Occurs(store, day) != Occurs(fresh, day)) {
                if (++mismatches <= 10) {
                  std::fprintf(stderr, "after %d notes, day %d: %s, fresh read %s\n",
                               k + c.perWrite, day, Occurs(store, day).c_str(),
                               Occurs(fresh, day).c_str());
                }
              }
            }
          }
          // The last note (every 42 days from its own day) falls on its days.
          const int last = first + 50 * (kNotes - 1);
          const bool own = Occurs(store, last + 42) == "yes" && Occurs(store, last + 84) == "yes";
          if (!own) std::fprintf(stderr, "the last note's repetitions are not found\n");
          return mismatches == 0 && own ? 0 : 1;
        },
        30);
    ASSERT_NE(status, -1) << "the session did not end within 30 s: a lookup probes for ever";
    EXPECT_EQ(status, 0);
  }
}

}  // namespace
}  // namespace morvisto
