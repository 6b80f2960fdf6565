// SPDX-License-Identifier: MIT
// `--print-pdf yyyy-MM FILE`: the month page (month_page.h) as a one-page PDF.
#pragma once

#include <QByteArray>
#include <string>

#include "store/event_store.h"

namespace morvisto::cli {

// The PDF of the month page of `year`/`month`, the week starting as the data file says.
// REQUIRES: a QGuiApplication (the offscreen platform will do).
QByteArray MonthPdf(const EventStore& store, int year, int month);

// Writes the PDF of the month to `file`, replacing it whole: written to a temporary file beside
// it, synced, then renamed over it (the file a symbolic link points to is replaced; an existing
// file keeps its permission bits). Throws std::runtime_error with the reason, leaving `file` as
// it was and no temporary, when it cannot.
void PrintPdf(const EventStore& store, int year, int month, const std::string& file);

}  // namespace morvisto::cli
