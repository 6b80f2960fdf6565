// SPDX-License-Identifier: MIT
// A note at the size limit of a value: cut between characters, and read back whole.
#include "store/record_values.h"

#include <gtest/gtest.h>

#include <string>

#include "store/event_store.h"
#include "store/snapshot.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

// Notes longer than the limit whose last character before the cut has each UTF-8 length and
// ends at the limit, one byte before it, or is split by it: FitNote keeps every character that
// ends at or before the limit, and the note saved and read back (NoteOf of the stored Message)
// is all of what it kept.
TEST(RecordValuesTest, ANoteIsCutAtTheLimitBetweenCharactersAndReadBackWhole) {
  const size_t limit = Snapshot::kMaxValue;
  const std::string characters[] = {"a", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x8e\x89"};
  struct Case {
    size_t length;  // of the character
    int endsAt;     // its last byte's end, relative to the limit
    size_t kept;    // bytes FitNote keeps
  };
  std::vector<Case> cases;
  for (size_t length = 1; length <= 4; ++length) {
    cases.push_back({length, 0, limit});          // ends exactly at the limit
    cases.push_back({length, -1, limit - 1});     // one before it, a character split next
    for (size_t over = 1; over < length; ++over)  // split by the limit: left off whole
      cases.push_back({length, static_cast<int>(over), limit + over - length});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + "-byte character ending at limit" +
                 (c.endsAt >= 0 ? "+" : "") + std::to_string(c.endsAt));
    const std::string& character = characters[c.length - 1];
    const size_t before = static_cast<size_t>(static_cast<int>(limit) + c.endsAt) - c.length;
    std::string note = std::string(before, 'x') + character;
    if (note.size() < limit) note += "\xc3\xa9";  // split by the limit
    note += "\xe2\x82\xac tail";                  // past the limit whatever the case
    bool cut = false;
    const std::string_view kept = FitNote(note, &cut);
    EXPECT_TRUE(cut);
    EXPECT_EQ(kept.size(), c.kept);
    EXPECT_EQ(kept, std::string_view(note).substr(0, c.kept));

    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    {
      EventStore store(path, DateFormat::Iso(2026));
      ASSERT_EQ(store.AddRecords({{{2026, 3, 10}, std::string(kept)}}), std::vector<bool>{true});
    }
    const EventStore store(path, DateFormat::Iso(2026));
    const auto record = store.FindRecord(2026, 3, 10);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(NoteOf(record->message), kept);
  }
}

}  // namespace
}  // namespace morvisto
