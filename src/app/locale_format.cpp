// SPDX-License-Identifier: MIT
#include "app/locale_format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

namespace morvisto::app {

DateFormat LocaleDateFormat(int currentYear) {
  return LocaleDateFormat(currentYear, QLocale::system());
}

DateFormat LocaleDateFormat(int currentYear, const QLocale& locale) {
  QString pattern = locale.dateFormat(QLocale::ShortFormat);
  // Quoted text goes first: a d, M or y within the quotes would otherwise stop the trimming below
  // as if it were a field. "d.M.yyyy 'r.'" is left as "d.M.yyyy" once the blank after it goes too.
  pattern.remove(QRegularExpression("'[^']*'"));
  pattern = pattern.trimmed();
  while (!pattern.isEmpty() && !QString("dMy").contains(pattern.back())) pattern.chop(1);
  while (!pattern.isEmpty() && !QString("dMy").contains(pattern.front())) pattern.remove(0, 1);
  return DateFormat::FromPattern(pattern.toStdString(), currentYear)
      .value_or(DateFormat::Iso(currentYear));
}

}  // namespace morvisto::app
