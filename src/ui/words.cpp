// SPDX-License-Identifier: MIT
#include "ui/words.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <array>

#include "month/month_grid.h"

namespace morvisto::ui::words {
namespace {

// Supplies the translated words for dates, repetition units and accessible names. The tables hold
// only English source texts, and each function looks its text up at the moment of the call, so a
// text already shown must be asked for again after a language change. Source, comment and the
// context string together form the lookup key: the context here must equal the one in the marks,
// or the lookup falls back to English. Months and weekdays are numbered from 1, with Sunday as
// weekday 1.
QString Tr(const char* text, const char* comment = nullptr) {
  return QCoreApplication::translate("morvisto::ui::words", text, comment);
}

// Sunday comes first because WeekdayName uses weekday - 1 as the index; reordering the entries
// would misname the days.
constexpr std::array<const char*, 7> kWeekdays = {
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Sunday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Monday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Tuesday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Wednesday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Thursday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Friday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Saturday")};

// The month grid's tables (MonthNames, DayNames) are the source texts; these marks put them
// in the catalogues.
constexpr std::array<const char*, 12> kMonths = {
    QT_TRANSLATE_NOOP("morvisto::ui::words", "January"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "February"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "March"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "April"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "May"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "June"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "July"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "August"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "September"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "October"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "November"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "December")};

// The month buttons' and the weekday header's captions; "May" as a button is an abbreviation,
// which many languages write differently from the month's name.
// A source text with the comment that tells it from the same text elsewhere.
struct Marked {
  // QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, so these two fields must
  // keep this order.
  const char* source;
  const char* comment;
};

constexpr Marked kMonthAbbreviations[] = {
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Jan", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Feb", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Mar", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Apr", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "May", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Jun", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Jul", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Aug", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Sep", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Oct", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Nov", "month button"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Dec", "month button")};
constexpr Marked kWeekdayAbbreviations[] = {
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Sun", "weekday header"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Mon", "weekday header"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Tue", "weekday header"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Wed", "weekday header"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Thu", "weekday header"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Fri", "weekday header"),
    QT_TRANSLATE_NOOP3("morvisto::ui::words", "Sat", "weekday header")};
// The units a stored repetition names (PeriodUnits).
constexpr Marked kUnits[] = {QT_TRANSLATE_NOOP3("morvisto::ui::words", "day", "repetition unit"),
                             QT_TRANSLATE_NOOP3("morvisto::ui::words", "week", "repetition unit"),
                             QT_TRANSLATE_NOOP3("morvisto::ui::words", "month", "repetition unit"),
                             QT_TRANSLATE_NOOP3("morvisto::ui::words", "year", "repetition unit")};

}  // namespace

// The month must be 1 to 12, as it is used unchecked: 1 reads index 0, "January", and 12 reads
// index 11, "December".
QString MonthName(int month) { return Tr(kMonths[month - 1]); }

QString MonthAbbreviation(int month) {
  const Marked& m = kMonthAbbreviations[month - 1];
  // The comment has to be passed along: without it "May" would be looked up as the full month
  // name, not as the button's abbreviation.
  return Tr(m.source, m.comment);
}

// Takes 1 for Sunday to 7 for Saturday, not Qt's own numbering; DateInWords converts before
// calling.
QString WeekdayName(int weekday) { return Tr(kWeekdays[weekday - 1]); }

QString WeekdayAbbreviation(int weekday) {
  const Marked& m = kWeekdayAbbreviations[weekday - 1];
  return Tr(m.source, m.comment);
}

// Translates a unit by comparing it with the English source texts, exactly and with case: "week"
// is translated, while "Week" or "weeks" comes back as it was given.
QString Unit(const QString& unit) {
  for (const Marked& known : kUnits) {
    if (unit == QLatin1String(known.source)) return Tr(known.source, known.comment);
  }
  return unit;
}

QString DateInWords(int year, int month, int day) {
  // Sunday is 7 in Qt, and 7 % 7 + 1 gives 1; Monday gives 1 % 7 + 1 = 2 and Saturday 6 % 7 + 1 =
  // 7. The date must be valid, since Qt returns 0 for an invalid one and that would also come out
  // as 1.
  const int weekday = QDate(year, month, day).dayOfWeek() % 7 + 1;  // Qt counts from Monday
  // The numbered places let a translation reorder the parts. 5 March 2024 reads "Tuesday, 5 March
  // 2024" in English.
  return QCoreApplication::translate("morvisto::ui::words", "%1, %2 %3 %4",
                                     "weekday, day, month, year")
      .arg(WeekdayName(weekday), QString::number(day), MonthName(month), QString::number(year));
}

// Gives a label's text without its mnemonic marks, working on a copy so that the label keeps its
// shortcut.
QString Caption(const QLabel* label) {
  QString text = label->text();
  for (int i = 0; i < text.size(); ++i) {
    // After a removal the next character moves to i and the loop steps past it unexamined. So
    // "&Year" becomes "Year", and in "A && B" the second "&" survives as "A & B".
    if (text[i] == '&') text.remove(i, 1);  // "&&" keeps one "&"
  }
  return text;
}

// In these functions the mark yields the plain literal for Tr and also lets Qt's extraction tool
// find it, which a bare call to Tr would not.
QString Month() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Month")); }
QString Year() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Year")); }
QString SelectedDate() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Selected date")); }
QString EventIndicator() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Event indicator")); }
QString NoNote() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "no note")); }
QString Note() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "note")); }
QString RepeatedNote() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "repeated note")); }
QString OtherMonth() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "other month")); }
// Both values go into one arg call, so a "%1" or "%2" inside a description or event title stays as
// text. "note" with events A and B gives "note; calendar events: A; B"; an empty list leaves
// nothing after the colon.
QString WithCalendarEvents(const QString& description, const QStringList& events) {
  return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "%1; calendar events: %2"))
      .arg(description, events.join(Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "; "))));
}
QString CalendarEvents() {
  return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Calendar events (read-only)"));
}
// Inserts `what` as it stands, so the caller passes it already translated. UpDown gives this name
// to its up arrow and the one from Previous to its down arrow.
QString Next(const QString& what) {
  return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Next %1")).arg(what);
}
QString Previous(const QString& what) {
  return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Previous %1")).arg(what);
}
QString RepeatCount() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Repeat count")); }
QString RepeatUnit() { return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Repeat unit")); }
QString OpenDataFile() {
  return Tr(QT_TRANSLATE_NOOP("morvisto::ui::words", "Open the data file"));
}

}  // namespace morvisto::ui::words
