// SPDX-License-Identifier: MIT
#include "app/reminder.h"

#include <QCoreApplication>

#include "app/agenda.h"

namespace morvisto::app {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("morvisto::cli", text); }

QString Day(const EventStore& store, int day) {
  const Date d = DecodeDate(day);
  return QString::fromLocal8Bit(store.DateText(d.year, d.month, d.day));
}

}  // namespace

Reminder RemindersOf(const EventStore& store, int day) {
  Reminder reminder;
  // As the agenda lists a day: the notes dated that day, then those that repeat onto it, each
  // in record order; records that cannot be read are left out.
  // From the index's facts: no object per record.
  const size_t records = store.RecordCount();
  auto readable = [](const EventStore::RecordFacts& r) {
    return r.day != EventStore::kNoDay && r.period != EventStore::kUnreadable;
  };
  for (size_t i = 0; i < records; ++i) {
    const EventStore::RecordFacts r = store.Facts(i);
    if (readable(r) && r.day == day) {
      reminder.lines << QString::fromLocal8Bit(NoteText(store.MessageOf(i))).trimmed();
    }
  }
  for (size_t i = 0; i < records; ++i) {
    const EventStore::RecordFacts r = store.Facts(i);
    if (!readable(r) || r.period <= 0 || r.day >= day || (day - r.day) % r.period != 0) continue;
    const QString note = QString::fromLocal8Bit(NoteText(store.MessageOf(i))).trimmed();
    reminder.lines << Tr(QT_TRANSLATE_NOOP("morvisto::cli", "%1 (repeats, first on %2)"))
                          .arg(note, Day(store, r.day));
  }
  if (!reminder.empty())
    reminder.summary = Tr(QT_TRANSLATE_NOOP("morvisto::cli", "Notes for %1")).arg(Day(store, day));
  return reminder;
}

}  // namespace morvisto::app
