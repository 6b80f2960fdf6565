// SPDX-License-Identifier: MIT
// The date format of the system's locale, as the program uses it for a data file that records
// none.
#pragma once

#include "store/date_text.h"

class QLocale;

namespace morvisto::app {

// The locale's short date pattern reduced to its numeric fields and separator; yyyy-MM-dd when
// the locale has no numeric one. The system's locale unless another is given.
DateFormat LocaleDateFormat(int currentYear);
DateFormat LocaleDateFormat(int currentYear, const QLocale& locale);

}  // namespace morvisto::app
