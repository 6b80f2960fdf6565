// SPDX-License-Identifier: MIT
// Finding notes by a piece of their text, for `--search` and the window's find box alike.
#pragma once

#include <QString>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/arguments.h"
#include "store/event_store.h"

namespace morvisto::app {

// Whether a text, as PlainLine shows it, holds a piece of text, letter case and accents aside:
// both are compared as their Unicode compatibility decomposition without its combining marks,
// case folded, with the letters that carry their mark within them (ß, æ, œ, ø, ł, đ, ı) written
// as their base letters. A printable ASCII text is compared byte by byte, without a conversion.
class TextMatcher {
 public:
  // `piece` in the local 8-bit encoding, as the data file's notes are.
  explicit TextMatcher(std::string_view piece);
  bool Matches(std::string_view text) const;
  // The text as it is compared.
  static QString Folded(const QString& text);

 private:
  QString m_folded;
  std::string m_ascii;  // the folded piece when it is ASCII, else empty
  bool m_isAscii = false;
};

// A note that holds the text.
struct FoundNote {
  int day = 0;        // its record's own day (serial)
  size_t record = 0;  // its place among the store's records (EventStore::Facts)
};

// Every record whose note holds `piece` (TextMatcher), each once at its own day, by day and on
// a day in record number order. Records that cannot be read (a Date that reads as no day, a
// count that cannot be read) are left out and counted in *unreadable.
std::vector<FoundNote> FindNotes(const EventStore& store, std::string_view piece, int* unreadable);

// A found note's line, as the agenda writes one: the day as the status line writes it, two
// blanks, the note (NoteText) and, for a repeating note, " [every 2 weeks]" in the user's
// language. `store` is the one FindNotes was asked.
std::string FoundLine(const EventStore& store, const FoundNote& found);

// How a repetition of `count` units is said: "every day", "every 3 weeks" ...; empty for a
// unit that is none of the four.
std::string RepetitionWords(long long count, std::string_view unit);

// --search: the lines of FindNotes on `out`; exit status 0 when a note was found, 1 when none
// (said on `err`) or the data file cannot be read. Writes nothing beside the data file.
int RunSearch(const Request& request, std::ostream& out, std::ostream& err);

}  // namespace morvisto::app
