// SPDX-License-Identifier: MIT
// One month as a printed page: the month and year as the title, the weekday header and a grid
// of the month's days, each with its notes (those that repeat onto the day included). The
// window's print and `--print-pdf` both draw it, on a printer or a PDF writer; text is drawn as
// text, so that it can be found and copied in the PDF.
#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include "store/event_store.h"

class QPagedPaintDevice;
class QPainter;

namespace morvisto::app {

// The page's title: "December 2026" in the user's language.
QString MonthTitle(int year, int month);

// The notes of each day of the month, day 1 first, as the reminder words them (RemindersOf:
// the day's own note, then those that repeat onto it, with their first day). Records that
// cannot be read are left out.
QList<QStringList> NotesOfMonth(const EventStore& store, int year, int month);

// The layout a month page is made for: landscape, A4 (Letter where the user's country uses
// it), margins of 10 mm.
QPageLayout MonthPageLayout();

// Paints the month on `painter`, which paints on `device` (begun, one page). The week starts on
// Sunday when `sundayFirst`. A day whose notes do not fit its cell at the smallest type size is
// cut with an ellipsis. REQUIRES: 1 <= year <= 9999, 1 <= month <= 12; a QGuiApplication.
void PaintMonthPage(QPainter& painter, const QPagedPaintDevice& device, int year, int month,
                    bool sundayFirst, const QList<QStringList>& notes);

}  // namespace morvisto::app
