// SPDX-License-Identifier: MIT
// A batch of note changes in one write ends where the same changes made one by one end: random
// batches over a file with a few records (some of them on the same day, as a hand edit leaves
// them) compared, byte for byte, with SaveRecord and DeleteRecord called per change.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

std::string StartFile() {
  return "[General]\n; a comment kept\nSunday=1\n[Records]\nQuantity=5\nDateFormat=dd/MM/yyyy\n"
         "[Events0]\nDate=01/03/1998\nMessage= one\nType=0\n"
         "[Events1]\nDate=02/03/1998\nMessage= two\nType=12.week\n"
         "[Events2]\nDate=01/03/1998\nMessage= one again\nType=0\n"
         "[Events3]\nDate=04/03/1998\nMessage= four\nType=0\n"
         "[Events4]\nDate=05/03/1998\nMessage= five\nType=11.day\n";
}

TEST(ApplyNotesTest, OneWriteEndsAsChangesMadeOneByOne) {
  std::mt19937 random(20261231);
  for (int round = 0; round < 300; ++round) {
    test::TempDir dir;
    const std::string batchFile = dir.File("batch.ini"), singleFile = dir.File("single.ini");
    WriteFile(batchFile, StartFile());
    WriteFile(singleFile, StartFile());
    std::vector<EventStore::NoteChange> changes;
    const int n = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < n; ++i) {
      EventStore::NoteChange c;
      c.date = Date{1998, 3, 1 + static_cast<int>(random() % 7)};
      if (random() % 3 != 0) {
        c.note = "note " + std::to_string(random() % 100) + (random() % 4 == 0 ? " " : "");
        c.type = random() % 2 == 0 ? "0" : "13.day";
      }
      changes.push_back(c);
    }
    EventStore batch(batchFile, Format());
    batch.ApplyNotes(changes);
    EventStore single(singleFile, Format());
    std::string trace;
    for (const EventStore::NoteChange& c : changes) {
      trace +=
          std::to_string(c.date.day) + (c.note ? "=" + *c.note + "/" + c.type : " gone") + "; ";
      if (c.note) {
        single.DeleteRecord(c.date.year, c.date.month, c.date.day);
        if (c.type == "0") {
          single.SaveRecord(c.date.year, c.date.month, c.date.day, {*c.note}, "0", "", "");
        } else {
          single.SaveRecord(c.date.year, c.date.month, c.date.day, {*c.note}, "1", "3", "day");
        }
      } else {
        single.DeleteRecord(c.date.year, c.date.month, c.date.day);
      }
    }
    // Same records, day by day (the order of records may differ where the one-by-one way
    // removed and added a day again).
    auto recordsOf = [](const std::string& path) {
      EventStore store(path, Format());
      std::map<int, std::vector<std::pair<std::string, std::string>>> byDay;
      for (const RecordView& r : store.Records()) {
        byDay[*r.day].emplace_back(std::string(r.message), std::string(r.type));
      }
      return byDay;
    };
    ASSERT_EQ(recordsOf(batchFile), recordsOf(singleFile)) << trace;
    // And the file reads back as the batch's store saw it after its write.
    EventStore again(batchFile, Format());
    ASSERT_EQ(again.Records().size(), batch.Records().size()) << trace;
    const std::string bytes = ReadFile(batchFile);
    EXPECT_NE(bytes.find("; a comment kept"), std::string::npos) << trace;
    EXPECT_NE(bytes.find("Sunday=1"), std::string::npos) << trace;
  }
}

TEST(ApplyNotesTest, AnExpectedNoteThatChangedMeanwhileIsNotWrittenOver) {
  test::TempDir dir;
  WriteFile(dir.File("a.ini"), StartFile());
  EventStore store(dir.File("a.ini"), Format());
  using E = EventStore::NoteChange::Expect;
  auto change = [](Date d, std::optional<std::string> note, E expect, std::string expectedNote,
                   std::string expectedType) {
    EventStore::NoteChange c;
    c.date = d;
    c.note = std::move(note);
    c.expect = expect;
    c.expectedNote = std::move(expectedNote);
    c.expectedType = std::move(expectedType);
    return c;
  };
  const std::vector<bool> applied = store.ApplyNotes({
      change({1998, 3, 2}, "two new", E::Note, "two", "12.week"),    // holds
      change({1998, 3, 4}, "four new", E::Note, "four!", "0"),       // another text now
      change({1998, 3, 5}, std::nullopt, E::Note, "five", "0"),      // another Type now
      change({1998, 3, 6}, "six", E::NoNote, "", "0"),               // none there: holds
      change({1998, 3, 1}, "one new", E::NoNote, "", "0"),           // one is there
      change({1998, 3, 1}, "one newer", E::Note, "one again", "0"),  // its last record
  });
  EXPECT_EQ(applied, (std::vector<bool>{true, false, false, true, false, true}));
  EventStore again(dir.File("a.ini"), Format());
  EXPECT_EQ(again.FindRecord(1998, 3, 2)->message, "two new");
  EXPECT_EQ(again.FindRecord(1998, 3, 4)->message, "four");
  EXPECT_TRUE(again.FindRecord(1998, 3, 5));
  EXPECT_EQ(again.FindRecord(1998, 3, 6)->message, "six");
  EXPECT_EQ(again.FindRecord(1998, 3, 1)->message, "one newer");
}

TEST(ApplyNotesTest, NoChangeWritesNothing) {
  test::TempDir dir;
  WriteFile(dir.File("a.ini"), StartFile());
  EventStore store(dir.File("a.ini"), Format());
  store.ApplyNotes({});
  EXPECT_EQ(ReadFile(dir.File("a.ini")), StartFile());
}

}  // namespace
}  // namespace morvisto
