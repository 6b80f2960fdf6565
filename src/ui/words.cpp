// SPDX-License-Identifier: MIT
#include "ui/words.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <array>

#include "month/month_grid.h"

namespace morvisto::ui::words {
namespace {

QString Tr(const char* text, const char* comment = nullptr) {
  return QCoreApplication::translate("morvisto::ui::words", text, comment);
}

constexpr std::array<const char*, 7> kWeekdays = {
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Sunday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Monday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Tuesday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Wednesday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Thursday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Friday"),
    QT_TRANSLATE_NOOP("morvisto::ui::words", "Saturday")};

}  // namespace

QString MonthName(int month) {
  // The month grid's table is the source text (it is the model's, and Qt-free).
  return Tr(MonthNames[month - 1].data());
}

QString WeekdayName(int weekday) { return Tr(kWeekdays[weekday - 1]); }

QString DateInWords(int year, int month, int day) {
  const int weekday = QDate(year, month, day).dayOfWeek() % 7 + 1;  // Qt counts from Monday
  return Tr("%1, %2 %3 %4", "weekday, day, month, year")
      .arg(WeekdayName(weekday), QString::number(day), MonthName(month), QString::number(year));
}

QString Caption(const QLabel* label) {
  QString text = label->text();
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '&') text.remove(i, 1);  // "&&" keeps one "&"
  }
  return text;
}

QString Month() { return Tr("Month"); }
QString Year() { return Tr("Year"); }
QString SelectedDate() { return Tr("Selected date"); }
QString EventIndicator() { return Tr("Event indicator"); }
QString NoNote() { return Tr("no note"); }
QString Note() { return Tr("note"); }
QString RepeatedNote() { return Tr("repeated note"); }
QString OtherMonth() { return Tr("other month"); }
QString Next(const QString& what) { return Tr("Next %1").arg(what); }
QString Previous(const QString& what) { return Tr("Previous %1").arg(what); }
QString RepeatCount() { return Tr("Repeat count"); }
QString RepeatUnit() { return Tr("Repeat unit"); }
QString OpenDataFile() { return Tr("Open the data file"); }

}  // namespace morvisto::ui::words
