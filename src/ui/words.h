// SPDX-License-Identifier: MIT
// The program's own words that its windows show and that assistive technology is told, each in
// one place: a caption and what is said of it are the same word, and a translation of the word
// changes both, so that nothing is ever spoken in two languages at once.
#pragma once

#include <QString>
#include <QStringList>

class QLabel;

namespace morvisto::ui::words {

// "January" .. "December" for month 1 .. 12; the month display's caption.
QString MonthName(int month);
// "Jan" .. "Dec" for month 1 .. 12; the month buttons' captions.
QString MonthAbbreviation(int month);
// "Sunday" .. "Saturday" for weekday 1 (Sunday) .. 7 (Saturday).
QString WeekdayName(int weekday);
// "Sun" .. "Sat" for weekday 1 (Sunday) .. 7 (Saturday); the weekday header's captions.
QString WeekdayAbbreviation(int weekday);
// A repetition unit as the event dialog shows it: "day", "week", "month", "year" in the
// user's language; any other text (a hand-edited file's) as it is.
QString Unit(const QString& unit);
// A date as it is said: "Tuesday, 10 March 1998". REQUIRES: the date exists.
QString DateInWords(int year, int month, int day);

// A label's caption without its accelerator mark: "Me&ssage" gives "Message".
QString Caption(const QLabel* label);

// What the main window's displays are.
QString Month();
QString Year();
QString SelectedDate();
QString EventIndicator();

// What a day button says besides its date.
QString NoNote();        // a day of the shown month that carries no note
QString Note();          // a day that carries a note, not the selected one
QString RepeatedNote();  // the selected day, reached only by the repetition of an earlier note
QString OtherMonth();    // a day of the month before or after

// A day's description with the calendar's events that no note holds: "no note; calendar
// events: 09:00 Team meeting; Holiday".
QString WithCalendarEvents(const QString& description, const QStringList& events);
// What the event dialog's list of those events is.
QString CalendarEvents();

// The arrows of a spin button named `what`.
QString Next(const QString& what);
QString Previous(const QString& what);

// The event dialog's fields that have no caption of their own, and the "ini" button.
QString RepeatCount();
QString RepeatUnit();
QString OpenDataFile();

}  // namespace morvisto::ui::words
