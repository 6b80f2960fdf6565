// SPDX-License-Identifier: MIT
// The date format of the system's locale, as the program uses it for a data file that records
// none.
#pragma once

#include "store/date_text.h"

namespace morvisto {

// The locale's short date pattern reduced to its numeric fields and separator; yyyy-MM-dd when
// the locale has no numeric one.
DateFormat LocaleDateFormat(int currentYear);

}  // namespace morvisto
