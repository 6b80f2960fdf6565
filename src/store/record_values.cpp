// SPDX-License-Identifier: MIT
#include "store/record_values.h"

#include <climits>

#include "store/ini_value.h"
#include "store/messages.h"
#include "store/snapshot.h"

namespace morvisto {

std::string BuildMessage(const std::vector<std::string>& lines) {
  size_t count = lines.size();
  if (count > 0 && lines.back().empty()) --count;
  std::string message;
  for (size_t i = 0; i < count; ++i) message.append(" ").append(lines[i]);
  return message;
}

std::string BuildType(std::string_view repeatFlag, std::string_view count, std::string_view unit) {
  std::string type(repeatFlag);
  if (repeatFlag != "0") type.append(count).append(".").append(unit);
  return type;
}

std::string StoredMessage(const std::string& message) {
  const std::string_view note = std::string_view(message).substr(message.starts_with(' ') ? 1 : 0);
  if (CleanValue(message) == note.substr(0, Snapshot::kMaxValue)) return message;
  // Blanks at its ends or one pair of quotes around it would be lost on reading: quoted, the
  // note reads back as it was typed.
  return "\"" + std::string(note) + "\"";
}

namespace {

// The length of the longest beginning of `text`, at most `limit` bytes, that does not end inside
// a UTF-8 sequence. Bytes that start no sequence (text in another encoding) count as whole.
size_t WholeCharacters(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  size_t start = limit;  // the first byte left off; back to the start of its sequence
  size_t back = 0;
  while (start > 0 && back < 3 && (static_cast<unsigned char>(text[start]) & 0xc0) == 0x80) {
    --start, ++back;
  }
  const auto lead = static_cast<unsigned char>(text[start]);
  const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  // Cut before a sequence the limit splits; a stray continuation byte is a character of its own.
  return (lead & 0xc0) == 0xc0 && start + length > limit ? start : limit;
}

}  // namespace

std::string StoredNote(std::string_view note) {
  return StoredMessage(BuildMessage({std::string(note)}));
}

std::string_view NoteOf(std::string_view message) {
  if (message.size() < Snapshot::kMaxValue) return message;
  // A value of the limit's length may have been cut: its last character must be whole.
  size_t start = message.size();
  while (start > 0 && message.size() - start < 4 &&
         (static_cast<unsigned char>(message[start - 1]) & 0xc0) == 0x80) {
    --start;
  }
  if (start == 0) return message;
  const auto lead = static_cast<unsigned char>(message[start - 1]);
  if (lead < 0xc0) return message;
  const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  const size_t have = message.size() - (start - 1);
  return have < length ? message.substr(0, start - 1) : message;
}

std::string_view FitNote(std::string_view note, bool* cut) {
  const std::string_view fitting = note.substr(0, WholeCharacters(note, Snapshot::kMaxValue));
  *cut = fitting.size() < note.size();
  return fitting;
}

Repetition SplitType(std::string_view type) {
  Repetition r;
  if (type == "0") return r;
  r.repeats = true;
  const size_t dot = type.find('.');
  if (dot == std::string_view::npos) return r;
  r.count = dot >= 1 ? type.substr(1, dot - 1) : std::string_view();
  r.unit = type.substr(dot + 1);
  return r;
}

int UnitDays(std::string_view unit) {
  if (unit == "day") return 1;
  if (unit == "week") return 7;
  if (unit == "month") return 30;
  if (unit == "year") return 365;
  return 0;
}

int32_t PeriodDays(std::string_view type, Message* error) {
  if (type == "0") return 0;
  const Repetition rep = SplitType(type);
  const int unitDays = UnitDays(rep.unit);
  if (!rep.repeats || unitDays == 0) return 0;
  int count;
  if (!ParseInteger(rep.count, &count)) {
    if (error != nullptr) *error = Message(messages::kNotAnInteger, std::string(rep.count));
    return 0;
  }
  // A period of zero, below zero or past 32 bits repeats nowhere.
  const int64_t period = int64_t{count} * unitDays;
  if (period <= 0 || period > INT32_MAX) return 0;
  return static_cast<int32_t>(period);
}

}  // namespace morvisto
