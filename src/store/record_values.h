// SPDX-License-Identifier: MIT
// How a note and a repetition are written in a record and read back: the one rule every door
// (the windows, the agenda, export and import) uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/message.h"

namespace morvisto {

// The message stored for the lines of a note: each line preceded by one blank, joined without
// line breaks. A single empty last line (the text ended with a line break) does not count.
std::string BuildMessage(const std::vector<std::string>& lines);

// The Message value written for a built message: the message itself, or, when reading would
// change it (blanks at the ends of the note, or one pair of quotes around all of it), the note
// without its leading blank in double quotes, which reads back as the note exactly.
std::string StoredMessage(const std::string& message);

// A note of one line, as every door stores and reads it. StoredNote(note) is the Message value
// written for it (StoredMessage of its built message), and NoteOf(value) is the note that a
// Message value read from the file (ReadString, RecordView::message) holds: the value itself,
// except that a value cut at the read limit loses a last character it holds only in part, so
// that a note never ends in half a UTF-8 sequence.
std::string StoredNote(std::string_view note);
std::string_view NoteOf(std::string_view message);
// The longest beginning of `note` (cut between characters) that StoredNote stores so that
// NoteOf reads all of it back; `*cut` tells whether anything was left off.
std::string_view FitNote(std::string_view note, bool* cut);

// "0" when `repeatFlag` is "0", else the flag, the count, "." and the unit.
std::string BuildType(std::string_view repeatFlag, std::string_view count, std::string_view unit);

// A Type split as BuildType joined it: `repeats` is false for "0"; otherwise the count is the
// text from the second character up to the first full stop and the unit the text after it
// (both empty when there is no full stop).
struct Repetition {
  bool repeats = false;
  std::string_view count;
  std::string_view unit;
};
Repetition SplitType(std::string_view type);

// Days in one period of the unit ("day" 1, "week" 7, "month" 30, "year" 365), 0 for any other
// text (the comparison is exact, letter case included).
int UnitDays(std::string_view unit);

// The days between a Type's repetitions: 0 when it does not repeat, when its unit is none of
// the four, or when the period is not above 0 or does not fit in 32 bits. The count is read
// with the file's integer grammar (ParseInteger); when it cannot be read, the answer is 0 and
// `*error` (when given) says "'count' is not a valid integer value", as the month grid does.
int32_t PeriodDays(std::string_view type, Message* error = nullptr);

}  // namespace morvisto
