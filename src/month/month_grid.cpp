// SPDX-License-Identifier: MIT
#include "month/month_grid.h"

#include "store/date_text.h"
#include "store/errors.h"
#include "store/event_store.h"
#include "store/messages.h"

namespace morvisto {

int DaysInMonth(int year, int month) {
  // The month is not checked here: it must be 1 to 12, or the index leaves the table.
  return MonthDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

void MonthGrid::RefreshGrid(const EventStore& store) {
  const int year = SelYear;
  const int month = SelMonth;
  if (month < 1 || month > 12) throw ConvertError(Message(messages::kInvalidDate));
  const int days = DaysInMonth(year, month);
  // January takes December's 31 directly, as DaysInMonth(year, 0) would read before the table.
  const int previous = month == 1 ? 31 : DaysInMonth(year, month - 1);
  const int firstWeekday = DayOfWeek(year, month, 1);  // throws before any cell changes
  // DayOfWeek counts Sunday as 1. With Monday first, a Sunday gives 0 and belongs in column 7.
  int column = SundayFirst ? firstWeekday : firstWeekday - 1;
  if (column == 0) column = 7;
  m_column = column;

  int k = 0;
  // Fills the column - 1 cells before day 1: with column 3 after a month of 31 days, they show 30
  // and 31.
  for (; k <= column - 2; ++k) {
    m_cells[k].text = std::to_string(previous - column + 2 + k);
    m_cells[k].enabled = false;
    m_cells[k].year = month == 1 ? year - 1 : year, m_cells[k].month = month == 1 ? 12 : month - 1;
    m_cells[k].day = previous - column + 2 + k, m_cells[k].hasEvent = false;
  }
  // Day 1 sits at index column - 1. The latest end is 7 + 31 - 2 = 36, so the 42 cells always
  // suffice.
  for (; k <= column + days - 2; ++k) {
    const int day = k - column + 2;
    Cell& cell = m_cells[k];
    cell.text = std::to_string(day);
    cell.enabled = true;
    cell.year = year, cell.month = month, cell.day = day;
    if (store.OccursOn(year, month, day)) {
      cell.hasEvent = true;
      cell.color = kGreen;
    } else {
      cell.hasEvent = false;
      const bool sunday = (firstWeekday - 1 + day - 1) % 7 == 0;
      cell.color = sunday ? kMaroon : kBlack;
    }
  }
  // Starts again at 1: with column 3 and 30 days, cell 32 shows 1 and cell 41 shows 10.
  for (; k < 42; ++k) {
    m_cells[k].text = std::to_string(k - column - days + 2);
    m_cells[k].enabled = false;
    m_cells[k].year = month == 12 ? year + 1 : year, m_cells[k].month = month == 12 ? 1 : month + 1;
    m_cells[k].day = k - column - days + 2, m_cells[k].hasEvent = false;
  }

  try {
    if (IsValidDate(year, month, SelDay)) {
      // DateText comes first: if it throws, the date, cell and marked month still match the old
      // text.
      m_statusText = store.DateText(year, month, SelDay);
      m_statusDate = Date{year, month, SelDay};
      m_selectedCell = SelDay + column - 2;
      m_markedMonth = month - 1;
    }
  } catch (...) {
    // The selection step is the one place where errors are ignored.
  }
}

void MonthGrid::SelectDay(int day, const EventStore& store) {
  SelDay = static_cast<uint16_t>(day);
  m_statusText = store.DateText(SelYear, SelMonth, day);
  m_statusDate = Date{SelYear, SelMonth, day};
  // Relies on the m_column of the last RefreshGrid, so a changed SelYear, SelMonth or SundayFirst
  // needs a refresh before this call.
  m_selectedCell = day + m_column - 2;
}

std::array<Caption, 7> MonthGrid::HeaderCaptions(bool sundayFirst) {
  std::array<Caption, 7> captions;
  for (int i = 0; i < 7; ++i) {
    // With Monday first, i = 6 reads entry 7, the second "Sun".
    std::string_view text = DayNames[sundayFirst ? i : i + 1];
    captions[i] = {text, text == "Sun" ? kMaroon : kBlack};
  }
  return captions;
}

}  // namespace morvisto
