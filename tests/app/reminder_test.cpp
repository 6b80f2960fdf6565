// SPDX-License-Identifier: MIT
// What the reminder says about a day, which the notification and the month's page both show.
#include "app/reminder.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace morvisto::app {
namespace {

using morvisto::test::TempDir;
using morvisto::test::WriteFile;

// The day's own notes first, in record order, then those that repeat onto it with their first
// day; a note on its first day is said once, a record that cannot be read never (the 14th has
// only one); control
// characters show as blanks and the note's own blanks around it go.
TEST(ReminderTest, OwnNotesFirstThenRepetitionsWithTheirFirstDay) {
  TempDir dir;
  WriteFile(dir.File("MORVISTO.INI"),
            "[Records]\nQuantity=6\nDateFormat=yyyy-MM-dd\n"
            "[Events0]\nDate=2026-12-01\nMessage= Gym\nType=11.week\n"
            "[Events1]\nDate=2026-12-15\nMessage= Dentist\tat ten \nType=0\n"
            "[Events2]\nDate=2026-12-15\nMessage= Starts today\nType=11.day\n"
            "[Events3]\nDate=2025-12-15\nMessage= Birthday\nType=11.year\n"
            "[Events4]\nDate=2026-12-14\nMessage= Bad count\nType=x.day\n"
            "[Events5]\nDate=2026-12-16\nMessage= Tomorrow\nType=0\n");
  const EventStore store(dir.File("MORVISTO.INI"), DateFormat::Iso(2026));
  const Reminder r = RemindersOf(store, EncodeDate(2026, 12, 15));
  EXPECT_EQ(r.summary, QString("Notes for 2026-12-15"));
  EXPECT_EQ(r.lines,
            QStringList({"Dentist at ten", "Starts today", "Gym (repeats, first on 2026-12-01)",
                         "Birthday (repeats, first on 2025-12-15)"}));
  const Reminder none = RemindersOf(store, EncodeDate(2026, 12, 14));
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.summary, QString());
}

}  // namespace
}  // namespace morvisto::app
