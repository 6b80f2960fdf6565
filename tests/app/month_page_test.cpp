// SPDX-License-Identifier: MIT
// One month as a printed page: its title, each day's notes and the page drawn as text.
#include "app/month_page.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPageLayout>

#include "support/temp_dir.h"

namespace morvisto::app {
namespace {

using morvisto::test::TempDir;
using morvisto::test::WriteFile;

// Each day of the month gets a list, day 1 first, with the reminder's words; February of a
// leap year has 29; a note that repeats onto the month from before is on each of its days.
TEST(MonthPageTest, NotesOfEachDayOfTheMonth) {
  TempDir dir;
  WriteFile(dir.File("MORVISTO.INI"),
            "[Records]\nQuantity=3\nDateFormat=yyyy-MM-dd\n"
            "[Events0]\nDate=2028-02-29\nMessage= Leap day\nType=0\n"
            "[Events1]\nDate=2028-01-25\nMessage= Weekly\nType=11.week\n"
            "[Events2]\nDate=2028-03-01\nMessage= Next month\nType=0\n");
  const EventStore store(dir.File("MORVISTO.INI"), DateFormat::Iso(2028));
  const QList<QStringList> days = NotesOfMonth(store, 2028, 2);
  ASSERT_EQ(days.size(), 29);
  EXPECT_EQ(days[28], QStringList({"Leap day", "Weekly (repeats, first on 2028-01-25)"}));
  for (int d : {1, 8, 15, 22, 29}) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(days[d - 1].contains("Weekly (repeats, first on 2028-01-25)")) << d;
  }
  int withNotes = 0;
  for (const QStringList& day : days) withNotes += day.isEmpty() ? 0 : 1;
  EXPECT_EQ(withNotes, 5);
  EXPECT_EQ(NotesOfMonth(store, 2028, 3)[0], QStringList({"Next month"}));
}

// The title in the user's language (English here), the page landscape with margins of 10 mm.
TEST(MonthPageTest, TitleAndLayout) {
  int argc = 1;
  char name[] = "month_page_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  EXPECT_EQ(MonthTitle(2026, 12), QString("December 2026"));
  EXPECT_EQ(MonthTitle(1, 1), QString("January 1"));
  const QPageLayout layout = MonthPageLayout();
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
}

}  // namespace
}  // namespace morvisto::app
