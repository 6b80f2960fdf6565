// SPDX-License-Identifier: MIT
// The text of iCalendar (RFC 5545) content lines, as the export and the sync write them and the
// import and the sync read them: folding, TEXT escaping, DATE values.
#pragma once

#include <string>
#include <string_view>

namespace morvisto::ics {

// Appends one content line, folded: a line longer than 75 octets continues on lines that begin
// with a blank, each at most 75 octets with that blank, cut between UTF-8 sequences. The line is
// valid UTF-8 (AppendEscapedText), so a cut backs up by at most three octets; should it find no
// boundary it cuts at the limit, so that every fold moves on.
void AppendLine(std::string& out, std::string_view line);

// Appends the text as a TEXT value, escaped, with control characters (which TEXT may not hold)
// as blanks and every byte that is not part of a well-formed UTF-8 sequence (a note written in
// another encoding by another editor) as U+FFFD, so that a calendar reads it.
void AppendEscapedText(std::string& out, std::string_view text);

// The day (a serial day) as a DATE value (yyyymmdd), appended or answered.
void AppendDateValue(std::string& out, int day);
std::string DateValue(int day);

// A TEXT value unescaped: "\n" is a line break, a backslash keeps the character after it.
std::string Unescaped(std::string_view value);

}  // namespace morvisto::ics
