// SPDX-License-Identifier: MIT
// Files written by other systems end their lines with LF, CRLF or a lone CR: every section of
// such a file is read, and a save keeps its line ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

std::string Lines(const std::vector<std::string>& lines, const std::string& end) {
  std::string out;
  for (const std::string& line : lines) out += line + end;
  return out;
}

TEST(LineEndsTest, EverySectionIsReadAndWrittenWithTheFilesLineEnds) {
  const std::vector<std::string> before = {
      "[General]",       "Sunday=1",        "[Records]",      "Quantity=3", "DateFormat=dd/MM/yyyy",
      "[Events0]",       "Date=10/03/1998", "Message= first", "Type=0",     "[Events1]",
      "Date=11/03/1998", "Message= second", "Type=12.week",   "[Events2]",  "Date=12/03/1998",
      "Message= third",  "Type=0",
  };
  // The first record deleted, a new one saved.
  const std::vector<std::string> after = {
      "[General]",
      "Sunday=1",
      "[Records]",
      "Quantity=3",
      "DateFormat=dd/MM/yyyy",
      "[Events0]",
      "Date=11/03/1998",
      "Message= second",
      "Type=12.week",
      "[Events1]",
      "Date=12/03/1998",
      "Message= third",
      "Type=0",
      "[Events2]",
      "Date=13/03/1998",
      "Message= fourth",
      "Type=0",
  };
  for (const char* end : {"\r", "\r\n", "\n"}) {
    SCOPED_TRACE(end[0] == '\n' ? "LF" : end[1] == '\n' ? "CRLF" : "CR");
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, Lines(before, end));
    const DateFormat format = *DateFormat::FromPattern("dd/MM/yyyy", 2026);
    {
      EventStore store(path, format);
      EXPECT_TRUE(store.ReadSundayFirst());
      EXPECT_EQ(store.Records().size(), 3u);
      for (const auto& [day, note] :
           std::vector<std::pair<int, const char*>>{{10, "first"}, {11, "second"}, {12, "third"}}) {
        const auto found = store.FindRecord(1998, 3, day);
        ASSERT_TRUE(found) << day;
        EXPECT_EQ(found->message, note);
      }
      EXPECT_TRUE(store.OccursOn(1998, 3, 25));  // every second week from the 11th
      EXPECT_FALSE(store.OccursOn(1998, 3, 18));
    }
    EventStore(path, format).DeleteRecord(1998, 3, 10);
    EventStore(path, format).SaveRecord(1998, 3, 13, {"fourth"}, "0", "", "");
    EXPECT_EQ(ReadFile(path), Lines(after, end));
  }
}

}  // namespace
}  // namespace morvisto
