// SPDX-License-Identifier: MIT
// --caldav-sync: the door of the command line over the sync engine (sync/engine.h). It words
// the engine's result in the user's language: one line per change on standard output, then a
// summary; progress ("N of M") on standard error once a second after the first second; why a
// run did not end in step on standard error. Answers the engine's exit status.
#pragma once

#include <ostream>

#include "app/arguments.h"
#include "store/date_text.h"

namespace morvisto::cli {

int RunCaldavSync(const app::Request& request, const std::string& dataFile,
                  const DateFormat& localeFormat, std::ostream& out, std::ostream& err);

}  // namespace morvisto::cli
