// SPDX-License-Identifier: MIT
// What the reminder says about a day: the words of the desktop notification (cli/notify), which
// the month's page prints for each day too.
#pragma once

#include <QString>
#include <QStringList>

#include "store/event_store.h"

namespace morvisto::app {

// What the notification says about `day` (a serial day): the summary names the day, the body
// has one line per note in the order --agenda lists them, a note that repeats onto the day
// with its own date. Empty when the day has no note.
struct Reminder {
  QString summary;
  QStringList lines;
  bool empty() const { return lines.isEmpty(); }
};
Reminder RemindersOf(const EventStore& store, int day);

}  // namespace morvisto::app
