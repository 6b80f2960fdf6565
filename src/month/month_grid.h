// SPDX-License-Identifier: MIT
// One month as 42 day cells in six rows of seven, with the weekday header, the colours of the
// day numbers, the selected cell, the marked month and the status text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/date_text.h"

namespace morvisto {

class EventStore;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};

// Days per month, January first, in a year that is not a leap year.
inline constexpr std::array<int, 12> MonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
// Sunday at both ends: entries 0..6 start the week on Sunday, 1..7 on Monday.
inline constexpr std::array<std::string_view, 8> DayNames = {"Sun", "Mon", "Tue", "Wed",
                                                             "Thu", "Fri", "Sat", "Sun"};

struct Caption {
  std::string_view text;
  Rgb color;
};

struct Cell {
  std::string text;
  bool enabled = false;
  Rgb color = kBlack;
  int year = 0, month = 0, day = 0;
  bool hasEvent = false;
};

class MonthGrid {
 public:
  uint16_t SelYear = 1;
  uint16_t SelMonth = 1;  // 1 to 12
  uint16_t SelDay = 1;
  bool SundayFirst = false;

  // Recomputes the 42 cells for SelYear and SelMonth and, when SelDay exists in that month,
  // the selected cell, the marked month and the status text (else those three stay as they
  // were). Asks store.OccursOn once per day of the month, in rising order.
  // Throws ConvertError("Invalid argument to date encode") for a SelMonth outside 1 to 12 or a
  // SelYear outside 1 to 9999, before any cell changes. An error of
  // OccursOn on day d leaves day d showing its number, enabled, in its previous colour, the
  // later cells as they were and the selection unchanged, and is passed on.
  void RefreshGrid(const EventStore& store);

  // Selects a day of the shown month, as a click on its cell does: SelDay, the selected cell and
  // the status text follow it. Throws ConvertError when the date does not exist.
  void SelectDay(int day, const EventStore& store);

  // The seven weekday captions, Sunday in maroon.
  static std::array<Caption, 7> HeaderCaptions(bool sundayFirst);

  const std::array<Cell, 42>& Cells() const { return m_cells; }
  int SelectedCell() const { return m_selectedCell; }
  int MarkedMonth() const { return m_markedMonth; }
  const std::string& StatusText() const { return m_statusText; }
  // The date the status text shows (all zero before the first refresh).
  const Date& StatusDate() const { return m_statusDate; }

 private:
  std::array<Cell, 42> m_cells;
  int m_selectedCell = 0;
  int m_markedMonth = 0;
  int m_column = 1;  // column (1 to 7) of the first day of the shown month
  std::string m_statusText;
  Date m_statusDate;
};

// Days in the month, February of leap years included.
int DaysInMonth(int year, int month);

}  // namespace morvisto
