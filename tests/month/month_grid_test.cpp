// SPDX-License-Identifier: MIT
#include "month/month_grid.h"

#include <gtest/gtest.h>

#include "store/errors.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

class MonthGridTest : public ::testing::Test {
 protected:
  // The month as one user action sees it: a fresh look at the file each time.
  EventStore Store() const {
    return EventStore(m_data, *DateFormat::FromPattern("dd/MM/yyyy", 2026));
  }

  MonthGrid Grid(int year, int month, int day, bool sundayFirst) {
    MonthGrid grid;
    grid.SelYear = year, grid.SelMonth = month, grid.SelDay = day;
    grid.SundayFirst = sundayFirst;
    grid.RefreshGrid(Store());
    return grid;
  }
  // "t" for an enabled cell, "-" for a disabled one, with its number: "-23 -24 ... 1 2 ...".
  static std::string Texts(const MonthGrid& grid) {
    std::string out;
    for (const Cell& c : grid.Cells())
      out += (out.empty() ? "" : " ") + (c.enabled ? "" : std::string("-")) + c.text;
    return out;
  }

  test::TempDir m_dir;
  std::shared_ptr<DataStore> m_data = std::make_shared<DataStore>(m_dir.File("MORVISTO.INI"));
};

std::string Range(int from, int to, bool enabled) {
  std::string out;
  for (int i = from; i <= to; ++i)
    out += (out.empty() ? "" : " ") + std::string(enabled ? "" : "-") + std::to_string(i);
  return out;
}

TEST_F(MonthGridTest, CellLayouts) {
  struct Case {
    const char* name;
    int year, month;
    bool sundayFirst;
    std::string texts;
  } cases[] = {
      {"March 1998, Monday first", 1998, 3, false,
       Range(23, 28, false) + " " + Range(1, 31, true) + " " + Range(1, 5, false)},
      {"March 1998, Sunday first", 1998, 3, true, Range(1, 31, true) + " " + Range(1, 11, false)},
      {"January 1998, Monday first", 1998, 1, false,
       Range(29, 31, false) + " " + Range(1, 31, true) + " " + Range(1, 8, false)},
      {"February 2000 (leap)", 2000, 2, false,
       Range(31, 31, false) + " " + Range(1, 29, true) + " " + Range(1, 12, false)},
      {"February 1900", 1900, 2, false,
       Range(29, 31, false) + " " + Range(1, 28, true) + " " + Range(1, 11, false)},
      {"February 2004", 2004, 2, true, Range(1, 29, true) + " " + Range(1, 13, false)},
      {"March 2000 ends February on 29", 2000, 3, false,
       Range(28, 29, false) + " " + Range(1, 31, true) + " " + Range(1, 9, false)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(Grid(c.year, c.month, 1, c.sundayFirst)), c.texts) << c.name;
  }
}

TEST_F(MonthGridTest, SelectionColoursAndStatus) {
  MonthGrid grid = Grid(1998, 3, 15, false);
  EXPECT_EQ(grid.SelectedCell(), 20);
  EXPECT_EQ(grid.MarkedMonth(), 2);
  EXPECT_EQ(grid.StatusText(), "15/03/1998");
  for (int day = 1; day <= 31; ++day) {
    const bool sunday = day % 7 == 1;  // 1 March 1998 was a Sunday
    EXPECT_EQ(grid.Cells()[day + 5].color, sunday ? kMaroon : kBlack) << day;
  }
  MonthGrid sundayFirst = Grid(1998, 3, 15, true);
  EXPECT_EQ(sundayFirst.Cells()[0].color, kMaroon);
  EXPECT_EQ(sundayFirst.SelectedCell(), 14);

  test::WriteFile(m_dir.File("MORVISTO.INI"),
                  "[Records]\nQuantity=1\n[Events0]\nDate=08/03/1998\nType=12.week\n");
  grid = Grid(1998, 3, 15, false);
  for (int day : {8, 22}) EXPECT_EQ(grid.Cells()[day + 5].color, kGreen) << day;
  EXPECT_EQ(grid.Cells()[15 + 5].color, kMaroon);
}

TEST_F(MonthGridTest, HeaderCaptions) {
  auto monday = MonthGrid::HeaderCaptions(false);
  auto sunday = MonthGrid::HeaderCaptions(true);
  std::string m, s;
  for (int i = 0; i < 7; ++i) {
    m += std::string(monday[i].text) + (monday[i].color == kMaroon ? "*" : "") + " ";
    s += std::string(sunday[i].text) + (sunday[i].color == kMaroon ? "*" : "") + " ";
  }
  EXPECT_EQ(m, "Mon Tue Wed Thu Fri Sat Sun* ");
  EXPECT_EQ(s, "Sun* Mon Tue Wed Thu Fri Sat ");
}

TEST_F(MonthGridTest, ADayMissingInTheNewMonthKeepsTheSelection) {
  MonthGrid grid = Grid(1998, 3, 31, false);
  EXPECT_EQ(grid.SelectedCell(), 36);
  grid.SelMonth = 4;
  grid.RefreshGrid(Store());
  EXPECT_EQ(grid.Cells()[2].text, "1");  // 1 April 1998 was a Wednesday
  EXPECT_EQ(grid.StatusText(), "31/03/1998");
  EXPECT_EQ(grid.SelectedCell(), 36);
  EXPECT_EQ(grid.MarkedMonth(), 2);
}

TEST_F(MonthGridTest, AYearThatCannotBeEncodedChangesNoCell) {
  MonthGrid grid = Grid(1998, 3, 15, false);
  const auto before = Texts(grid);
  grid.SelYear = 0;
  EXPECT_THROW(grid.RefreshGrid(Store()), ConvertError);
  EXPECT_EQ(Texts(grid), before);
  EXPECT_EQ(grid.StatusText(), "15/03/1998");
  grid.SelYear = 1;
  grid.RefreshGrid(Store());
  EXPECT_EQ(grid.StatusText(), "15/03/0001");
  // A month outside 1 to 12 is refused the same way, before any table is indexed with it.
  const auto year1 = Texts(grid);
  for (int month : {0, 13, 65535}) {
    grid.SelMonth = static_cast<uint16_t>(month);
    EXPECT_THROW(grid.RefreshGrid(Store()), ConvertError) << month;
    EXPECT_EQ(Texts(grid), year1) << month;
  }
}

TEST_F(MonthGridTest, AnOccurrenceErrorStopsTheRefreshAtItsDay) {
  // April 1998 first, with an event on the 2nd, so cell colours differ from March.
  test::WriteFile(m_dir.File("MORVISTO.INI"),
                  "[Records]\nQuantity=1\n[Events0]\nDate=02/04/1998\nType=0\n");
  MonthGrid grid = Grid(1998, 4, 2, false);  // c = 3: day d is cell d + 1
  const auto april = grid.Cells();
  // A repeating record whose Date cannot be read breaks the question for every day.
  test::WriteFile(m_dir.File("MORVISTO.INI"),
                  "[Records]\nQuantity=1\n[Events0]\nDate=garbled\nType=11.day\n");
  grid.SelMonth = 3;
  grid.SelDay = 15;
  EXPECT_THROW(grid.RefreshGrid(Store()), ConvertError);
  // March 1998 starts in column 7 (cell 6): leading cells rewritten, day 1 shows its number and
  // is enabled with its previous colour, later cells are as April left them.
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(grid.Cells()[k].enabled) << k;
  EXPECT_EQ(grid.Cells()[6].text, "1");
  EXPECT_TRUE(grid.Cells()[6].enabled);
  EXPECT_EQ(grid.Cells()[6].color, april[6].color);
  for (int k = 7; k < 42; ++k) {
    EXPECT_EQ(grid.Cells()[k].text, april[k].text) << k;
    EXPECT_EQ(grid.Cells()[k].enabled, april[k].enabled) << k;
    EXPECT_EQ(grid.Cells()[k].color, april[k].color) << k;
  }
  EXPECT_EQ(april[3].color, kGreen);
  EXPECT_EQ(grid.StatusText(), "02/04/1998");
  EXPECT_EQ(grid.SelectedCell(), 3);
  EXPECT_EQ(grid.MarkedMonth(), 3);
}

}  // namespace
}  // namespace morvisto
