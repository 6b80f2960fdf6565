// SPDX-License-Identifier: MIT
// The notes due over a run of days: a record's own day and the days its repetition falls on.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "store/event_store.h"

namespace morvisto::app {

// A record that cannot be read: its Date does not read as a day, or it repeats and its count
// cannot be read (RecordView::error). The agenda and the export leave it out and count it.
inline bool Unreadable(const RecordView& r) { return !r.day || !r.error.empty(); }

// Writes the lines of the notes that fall on the days `first` to `last` (serial days) to
// `write`, in pieces of about kAgendaPiece bytes: by day; on each day the records dated that day
// first, then those that repeat onto it, each group in number order. A line is the day as the
// status line shows it, two blanks, the note (NoteText), and, when it repeats onto that day, its
// own date in brackets. Each record's days in the range are found by the repetition arithmetic,
// so the cost follows the records and the lines, not records times days; nothing is kept per
// record. Records that cannot be read are left out; answers how many there are.
// `after`, sorted by day, are lines of another source (the calendar server's events a note
// cannot hold): each is written after the day's notes as the day, two blanks and its text.
inline constexpr size_t kAgendaPiece = size_t{1} << 20;
struct AgendaLine {
  int day = 0;
  std::string text;
};
int WriteAgenda(const EventStore& store, int first, int last,
                const std::function<void(std::string_view)>& write,
                const std::vector<AgendaLine>& after = {});

// Says on `err` that `count` records cannot be read and are left out (nothing when none).
void TellUnreadable(std::ostream& err, int count);

// A text shown on one line of a terminal, with control characters (which a terminal would act
// on) shown as blanks.
std::string PlainLine(std::string_view text);

// The note of a Message value read from the file (NoteOf) as PlainLine shows it.
std::string NoteText(std::string_view message);
// NoteText without a copy when the note needs no mending: a view of `message`, else of
// *mended.
std::string_view NoteView(std::string_view message, std::string* mended);

}  // namespace morvisto::app
