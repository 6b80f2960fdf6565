// SPDX-License-Identifier: MIT
// After a save the program goes on from what it wrote: the next snapshot is made from the
// written bytes without a parse, and the record index is carried over from the one before.
// Each case here compares what the store answers right after a write with what a fresh read
// of the written file answers, over a table of files and writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "store/data_file.h"
#include "store/errors.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// What OccursOn answers for a day: "yes", "no" or the error.
std::string Occurs(const EventStore& store, int day) {
  const Date d = DecodeDate(day);
  try {
    return store.OccursOn(d.year, d.month, d.day) ? "yes" : "no";
  } catch (const ConvertError& e) {
    return e.what();
  }
}

std::string Found(const EventStore& store, int day) {
  const Date d = DecodeDate(day);
  const auto found = store.FindRecord(d.year, d.month, d.day);
  return found ? found->message + "|" + found->type : "-";
}

// The store after a write against a fresh read of the file it wrote.
void ExpectAsReadAfresh(const EventStore& store, const std::string& path) {
  const std::string written = ReadFile(path);
  ASSERT_EQ(store.Current().Bytes(), written);
  const EventStore fresh(path, Format());
  ASSERT_EQ(fresh.Current().Bytes(), written);

  // The sections, as a parse of the written bytes finds them.
  const IniDoc& kept = store.Current().Doc();
  const IniDoc& parsed = fresh.Current().Doc();
  ASSERT_EQ(kept.SectionCount(), parsed.SectionCount());
  for (size_t i = 0; i < parsed.SectionCount(); ++i) {
    SCOPED_TRACE("section " + std::to_string(i));
    EXPECT_EQ(kept.HeaderBegin(i), parsed.HeaderBegin(i));
    EXPECT_EQ(kept.BodyBegin(i), parsed.BodyBegin(i));
    EXPECT_EQ(kept.IsHidden(i), parsed.IsHidden(i));
    if (i > 0) {
      EXPECT_EQ(kept.FindSection(parsed.SectionName(i)), parsed.FindSection(parsed.SectionName(i)));
    }
  }
  // Names of records the write erased or renumbered away are found nowhere.
  for (int n = 0; n < 24; ++n) {
    const std::string name = "EVENTS" + std::to_string(n);
    EXPECT_EQ(kept.FindSection(name), parsed.FindSection(name)) << name;
  }

  EXPECT_EQ(store.Format(), fresh.Format());
  ASSERT_EQ(store.RecordCount(), fresh.RecordCount());
  for (size_t i = 0; i < fresh.RecordCount(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    EXPECT_EQ(store.Facts(i).day, fresh.Facts(i).day);
    EXPECT_EQ(store.Facts(i).period, fresh.Facts(i).period);
    EXPECT_EQ(store.MessageOf(i), fresh.MessageOf(i));
    EXPECT_EQ(store.TextOf(i).type, fresh.TextOf(i).type);
    EXPECT_EQ(store.TextOf(i).hasType, fresh.TextOf(i).hasType);
  }
  const auto& views = store.Records();
  const auto& freshViews = fresh.Records();
  ASSERT_EQ(views.size(), freshViews.size());
  for (size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i].number, freshViews[i].number);
    EXPECT_EQ(views[i].date, freshViews[i].date);
    EXPECT_EQ(views[i].day, freshViews[i].day);
    EXPECT_EQ(views[i].period, freshViews[i].period);
    EXPECT_EQ(views[i].error, freshViews[i].error);
  }
  // Every day a record stands on, and days its repetitions may fall on or just miss.
  std::vector<int> days = {EncodeDate(1998, 3, 1), EncodeDate(2100, 1, 1)};
  for (const RecordView& r : freshViews) {
    if (!r.day) continue;
    for (const int step : {0, 1, 7, 14, 30, 60, 365, 730, -1}) days.push_back(*r.day + step);
  }
  for (const int day : days) {
    SCOPED_TRACE("day " + std::to_string(day));
    EXPECT_EQ(Occurs(store, day), Occurs(fresh, day));
    EXPECT_EQ(Found(store, day), Found(fresh, day));
  }
}

const char* const kPlain =
    "[General]\n"
    "Sunday=0\n"
    "[Records]\n"
    "Quantity=5\n"
    "DateFormat=dd/MM/yyyy\n"
    "[Events0]\n"
    "Date=02/03/1998\n"
    "Message= first\n"
    "Type=0\n"
    "[Events1]\n"
    "Date=10/03/1998\n"
    "Message= every second week\n"
    "Type=12.week\n"
    "[Events2]\n"
    "Date=31/01/1998\n"
    "Message= monthly\n"
    "Type=11.month\n"
    "[Events3]\n"
    "Date=15/03/1998\n"
    "Message= middle\n"
    "Type=0\n"
    "[Events4]\n"
    "Date=01/03/1998\n"
    "Message= yearly\n"
    "Type=11.year\n";

// Sections that are not read (a second [Events1], a lower-case [events3] further down),
// comments, blank lines, keys out of order, a record without Type, sections past Quantity and
// no line end on the last line.
const char* const kHandEdited =
    "; kept by hand\n"
    "[Records]\n"
    "DateFormat=dd/MM/yyyy\n"
    "Quantity=6\n"
    "\n"
    "[Events0]\n"
    "Type=11.day\n"
    "Message= daily\n"
    "Date=28/02/1998\n"
    "[Events1]\n"
    "Date=10/03/1998\n"
    "Message= shown\n"
    "Type=0\n"
    "[General]\n"
    "Sunday=1\n"
    "[Events2]\n"
    "Date=15/03/1998\n"
    "Message= no type\n"
    "[Events1]\n"
    "Date=11/03/1998\n"
    "Message= hidden\n"
    "Type=0\n"
    "[Events4]\n"
    "Date=12/03/1998\n"
    "Message=  four \n"
    "Type=0\n"
    "[Events3]\n"
    "Date=10/03/1998\n"
    "Message= same day as one\n"
    "Type=0\n"
    "[events3]\n"
    "Date=20/03/1998\n"
    "Message= hidden too\n"
    "Type=0\n"
    "[Events9]\n"
    "Date=21/03/1998\n"
    "Message= past Quantity\n"
    "Type=0\n"
    "[Events5]\n"
    "Date=22/03/1998\n"
    "Message= last, no line end\n"
    "Type=0";

// Names that two sections take: the second one of each is never read, and a write that erases
// or renames the first takes it along. Here they follow the first record, the last record (past
// which a delete leaves no record), [Records] (with another Quantity) and [General], in other
// letter cases and with blanks inside the brackets.
const char* const kNamesTakenTwice =
    "[Records]\n"
    "Quantity=4\n"
    "DateFormat=dd/MM/yyyy\n"
    "[Events0]\n"
    "Date=02/03/1998\n"
    "Message= first\n"
    "Type=0\n"
    "[ events0 ]\n"
    "Date=03/03/1998\n"
    "Message= hidden behind the first\n"
    "Type=11.day\n"
    "[Events1]\n"
    "Date=10/03/1998\n"
    "Message= every second week\n"
    "Type=12.week\n"
    "[General]\n"
    "Sunday=0\n"
    "[Events2]\n"
    "Date=15/03/1998\n"
    "Message= middle\n"
    "Type=0\n"
    "[RECORDS]\n"
    "Quantity=9\n"
    "[Events3]\n"
    "Date=01/03/1998\n"
    "Message= yearly, the last\n"
    "Type=11.year\n"
    "[general]\n"
    "Sunday=1\n"
    "[Events3]\n"
    "Date=16/03/1998\n"
    "Message= hidden behind the last\n"
    "Type=11.week\n";

// Records whose Date or count cannot be read, and a file that records no date format.
const char* const kUnreadable =
    "[Records]\n"
    "Quantity=4\n"
    "[Events0]\n"
    "Date=01/03/1998\n"
    "Message= fine\n"
    "Type=0\n"
    "[Events1]\n"
    "Date=not a date\n"
    "Message= bad date, repeating\n"
    "Type=12.week\n"
    "[Events2]\n"
    "Date=05/03/1998\n"
    "Message= bad count\n"
    "Type=1x.day\n"
    "[Events3]\n"
    "Date=06/03/1998\n"
    "Message= fine too\n"
    "Type=11.week\n";

struct Write {
  const char* what;
  std::function<void(EventStore&)> run;
};

const std::vector<Write>& Writes() {
  static const std::vector<Write> writes = {
      {"save of a new date",
       [](EventStore& s) { s.SaveRecord(2100, 1, 1, {"new"}, "0", "1", "day"); }},
      {"save of a date before every other",
       [](EventStore& s) { s.SaveRecord(1901, 6, 1, {"early"}, "0", "1", "day"); }},
      {"save of a new repeating date",
       [](EventStore& s) { s.SaveRecord(1998, 3, 3, {"new"}, "1", "3", "day"); }},
      {"save over a one-time record, now repeating",
       [](EventStore& s) { s.SaveRecord(1998, 3, 15, {"again"}, "1", "1", "week"); }},
      {"save over a repeating record, now one-time",
       [](EventStore& s) { s.SaveRecord(1998, 3, 10, {"once"}, "0", "1", "day"); }},
      {"save over a record with a bad count",
       [](EventStore& s) { s.SaveRecord(1998, 3, 5, {"mended"}, "1", "2", "day"); }},
      {"delete of the first record", [](EventStore& s) { s.DeleteRecord(1998, 3, 2); }},
      {"delete of record 0 (hand-edited file)", [](EventStore& s) { s.DeleteRecord(1998, 2, 28); }},
      {"delete of a middle record", [](EventStore& s) { s.DeleteRecord(1998, 3, 15); }},
      {"delete of the last record", [](EventStore& s) { s.DeleteRecord(1998, 3, 1); }},
      {"delete of a date two records hold", [](EventStore& s) { s.DeleteRecord(1998, 3, 10); }},
      {"delete of the last record (hand-edited file)",
       [](EventStore& s) { s.DeleteRecord(1998, 3, 22); }},
      {"the week-start setting", [](EventStore& s) { s.WriteSundayFirst(true); }},
      {"records added in one write",
       [](EventStore& s) {
         s.AddRecords(
             {{{2001, 1, 1}, "a", "0"}, {{1998, 3, 2}, "b", "0"}, {{2001, 1, 2}, "c", "17.day"}});
       }},
      {"every record deleted, one after another",
       [](EventStore& s) {
         for (int left = 20; left > 0; --left) {
           const auto& records = s.Records();
           const auto dated = std::find_if(records.begin(), records.end(),
                                           [](const RecordView& r) { return r.day.has_value(); });
           if (dated == records.end()) break;
           const Date d = DecodeDate(*dated->day);
           s.DeleteRecord(d.year, d.month, d.day);
         }
       }},
      {"several writes in a row",
       [](EventStore& s) {
         s.SaveRecord(2100, 1, 1, {"new"}, "1", "2", "week");
         s.DeleteRecord(1998, 3, 10);
         s.SaveRecord(1998, 3, 1, {"changed"}, "0", "1", "day");
         s.DeleteRecord(2100, 1, 1);
         s.SaveRecord(2100, 1, 2, {"last"}, "0", "1", "day");
       }},
  };
  return writes;
}

TEST(SavedSnapshotTest, AfterEachWriteTheStoreAnswersAsAFreshReadOfTheWrittenFile) {
  const std::pair<const char*, std::string> files[] = {
      {"plain", kPlain},
      {"plain, CRLF", WithCrLf(kPlain)},
      {"hand-edited", kHandEdited},
      {"hand-edited, CRLF", WithCrLf(kHandEdited)},
      {"names taken twice", kNamesTakenTwice},
      {"names taken twice, CRLF", WithCrLf(kNamesTakenTwice)},
      {"unreadable records, no date format", kUnreadable},
  };
  for (const auto& [name, content] : files) {
    for (const Write& write : Writes()) {
      SCOPED_TRACE(std::string(name) + ": " + write.what);
      test::TempDir dir;
      const std::string path = dir.File("MORVISTO.INI");
      WriteFile(path, content);
      auto data = std::make_shared<DataStore>(path);
      EventStore store(data, Format());
      store.RecordCount();  // the index of the file before the write
      try {
        write.run(store);
      } catch (const std::exception& e) {
        FAIL() << e.what();
      }
      // Carried over: kept with the written snapshot before anything asked for it.
      const bool recordsFormat = store.Current().Value("Records", "DateFormat").has_value();
      if (recordsFormat) {
        EXPECT_NE(store.Current().Derived<Derivation>(), nullptr);
      }
      ExpectAsReadAfresh(store, path);
      // A store of the same program after the write, as the next user action makes it.
      ExpectAsReadAfresh(EventStore(data, Format()), path);
      // A section behind another of its name stays unread whatever the write did to the first.
      for (const RecordView& r : store.Records()) {
        EXPECT_EQ(r.message.find("hidden"), std::string_view::npos)
            << r.number << ": " << r.message;
      }
    }
  }
}

// A hand edit of a few lines of one section is read without a parse: the sections are the ones
// before, shifted, and the record index is the one before with the changed record read again.
// Each edit here, on a store that indexed the file before it, must answer as a fresh read does;
// the ones marked are edits of that kind (so that the short way is the one checked).
TEST(SavedSnapshotTest, AfterAHandEditTheStoreAnswersAsAFreshReadOfTheEditedFile) {
  struct Edit {
    const char* what;
    const char* file;
    std::string from, to;  // the first `from` becomes `to`
    bool oneSection;       // lines of one section's body only, no "[" and no CR in them
  };
  const std::vector<Edit> edits = {
      {"a message, same size", kPlain, "Message= middle", "Message= muddle", true},
      {"a message, longer", kPlain, "Message= first", "Message= the first one", true},
      {"a one-time date", kPlain, "Date=15/03/1998", "Date=16/03/1998", true},
      {"a repeating date", kPlain, "Date=10/03/1998", "Date=11/03/1998", true},
      {"a date that reads as no day", kPlain, "Date=15/03/1998", "Date=15/13/1998", true},
      {"a type, now repeating", kPlain, "Message= middle\nType=0", "Message= middle\nType=13.day",
       true},
      {"a type, now unreadable", kPlain, "Type=11.month", "Type=1x.month", true},
      {"a line added", kPlain, "Message= first\n", "Message= first\nNote=added\n", true},
      {"a line removed", kPlain, "Message= monthly\n", "", true},
      {"the Date key removed", kPlain, "Date=02/03/1998\n", "", true},
      {"the week start", kPlain, "Sunday=0", "Sunday=1", true},
      {"Quantity", kPlain, "Quantity=5", "Quantity=3", true},
      {"the date format", kPlain, "DateFormat=dd/MM/yyyy", "DateFormat=MM/dd/yyyy", true},
      {"a line becomes a header", kPlain, "Message= middle", "[Events9]", false},
      {"a message with brackets", kPlain, "Message= middle", "Message= [mid]", false},
      {"a header renamed", kPlain, "[Events2]", "[Events7]", false},
      {"the comment before the sections", kHandEdited, "; kept by hand", "; kept", true},
      {"a hidden section's date", kHandEdited, "Date=11/03/1998", "Date=12/03/1998", true},
      {"a record past Quantity", kHandEdited, "Date=21/03/1998", "Date=01/03/1998", true},
      {"the last line, no line end", kHandEdited, "Type=0", "Type=0\nType=12.day", true},
      {"a record without Type gets one", kHandEdited, "Message= no type",
       "Message= no type\nType=11.week", true},
      {"a CR in a message", kPlain, "Message= middle", "Message= mid\rdle", false},
      {"a record's date, no date format", kUnreadable, "Date=06/03/1998", "Date=07/03/1998", true},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, edit.file);
    auto data = std::make_shared<DataStore>(path);
    EventStore(data, Format()).RecordCount();  // the index of the file before the edit
    std::string edited = edit.file;
    const size_t at = edited.find(edit.from);
    ASSERT_NE(at, std::string::npos);
    edited.replace(at, edit.from.size(), edit.to);
    EXPECT_EQ(Snapshot::FromBytes(edit.file)->Doc().EditOf(edited).has_value(), edit.oneSection);
    WriteFile(path, edited);
    const EventStore store(data, Format());
    ExpectAsReadAfresh(store, path);
  }
}

}  // namespace
}  // namespace morvisto
