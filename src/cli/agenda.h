// SPDX-License-Identifier: MIT
// The notes due over a run of days: a record's own day and the days its repetition falls on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/event_store.h"

namespace morvisto::cli {

// One note on one day.
struct AgendaEntry {
  int day = 0;                         // serial day (EncodeDate)
  const RecordView* record = nullptr;  // the record it comes from
};

// A record that cannot be read: its Date does not read as a day, or it repeats and its count
// cannot be read (RecordView::error). The agenda and the export leave it out and count it.
inline bool Unreadable(const RecordView& r) { return !r.day || !r.error.empty(); }

// The notes that fall on the days `first` to `last` (serial days), by day; on each day the
// records dated that day first, then those that repeat onto it, each group in number order.
// Each record is visited once and its days in the range found by the repetition arithmetic,
// so the cost follows the records and the lines, not records times days. Records that cannot
// be read (Unreadable) are left out and counted in `*unreadable`.
std::vector<AgendaEntry> Agenda(const std::vector<RecordView>& records, int first, int last,
                                int* unreadable);

// A text shown on one line of a terminal, with control characters (which a terminal would act
// on) shown as blanks.
std::string PlainLine(std::string_view text);

// The note of a Message value read from the file (NoteOf) as PlainLine shows it.
std::string NoteText(std::string_view message);

// The line of an entry: the day as the status line shows it, two blanks, the note, and, when
// it repeats onto that day, its own date in brackets.
std::string AgendaLine(const EventStore& store, const AgendaEntry& entry);

// The lines of the entries, each ended by a line break, as AgendaLine writes them; each date's
// text is made once.
std::string AgendaText(const EventStore& store, const std::vector<AgendaEntry>& entries);

}  // namespace morvisto::cli
