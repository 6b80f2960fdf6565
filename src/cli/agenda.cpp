// SPDX-License-Identifier: MIT
#include "cli/agenda.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace morvisto::cli {

std::vector<AgendaEntry> Agenda(const std::vector<RecordView>& records, int first, int last,
                                int* unreadable) {
  *unreadable = 0;
  if (last < first) return {};
  const int64_t span = int64_t{last} - first + 1;
  // Two passes of a counting sort by day: count the entries of each day, then place them.
  std::vector<uint32_t> own(static_cast<size_t>(span) + 1, 0);
  std::vector<uint32_t> repeated(static_cast<size_t>(span) + 1, 0);
  auto eachDay = [&](const RecordView& r, auto&& visit) {
    if (!r.day) return;
    const int64_t day = *r.day;
    if (day >= first && day <= last) visit(day, true);
    if (r.period <= 0 || day >= last) return;
    // The first repetition after both the record's day and the day before `first`.
    int64_t next = day + r.period;
    if (next < first) next += (first - next + r.period - 1) / r.period * r.period;
    for (; next <= last; next += r.period) visit(next, false);
  };
  for (const RecordView& r : records) {
    if (Unreadable(r)) {
      ++*unreadable;
      continue;
    }
    eachDay(r, [&](int64_t day, bool isOwn) { ++(isOwn ? own : repeated)[day - first]; });
  }
  // Start of each day's own entries, then of its repeated ones.
  std::vector<size_t> ownAt(static_cast<size_t>(span)), repeatedAt(static_cast<size_t>(span));
  size_t total = 0;
  for (size_t i = 0; i < static_cast<size_t>(span); ++i) {
    ownAt[i] = total;
    total += own[i];
    repeatedAt[i] = total;
    total += repeated[i];
  }
  std::vector<AgendaEntry> out(total);
  for (const RecordView& r : records) {
    if (!r.error.empty()) continue;
    eachDay(r, [&](int64_t day, bool isOwn) {
      size_t& at = (isOwn ? ownAt : repeatedAt)[day - first];
      out[at++] = AgendaEntry{static_cast<int>(day), &r};
    });
  }
  return out;
}

namespace {

bool Plain(std::string_view text) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == 0xc2) return false;
  }
  return true;
}

// Appends the note of a message as NoteText makes it.
void AppendNote(std::string& out, std::string_view message) {
  const std::string_view note = NoteOf(message);
  if (Plain(note)) {
    out.append(note);
  } else {
    out.append(PlainLine(note));
  }
}

std::string DayText(const EventStore& store, int day) {
  const Date d = DecodeDate(day);
  return store.DateText(d.year, d.month, d.day);
}

}  // namespace

std::string NoteText(std::string_view message) { return PlainLine(NoteOf(message)); }

std::string PlainLine(std::string_view line) {
  std::string text(line);
  if (Plain(text)) return text;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      text[i] = ' ';
    } else if (c == 0xc2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // U+0080..U+009F: the control characters of the second set, as UTF-8.
      text.replace(i, 2, " ");
    }
  }
  return text;
}

std::string AgendaLine(const EventStore& store, const AgendaEntry& entry) {
  std::string line = DayText(store, entry.day);
  line.append("  ");
  AppendNote(line, entry.record->message);
  if (entry.record->day != entry.day) {
    line.append(" [").append(DayText(store, *entry.record->day)).append("]");
  }
  return line;
}

std::string AgendaText(const EventStore& store, const std::vector<AgendaEntry>& entries) {
  std::string text;
  if (entries.empty()) return text;
  text.reserve(entries.size() * 64);
  const int first = entries.front().day;
  std::vector<std::string> days(static_cast<size_t>(entries.back().day - first + 1));
  // What follows the date, made once per record: a repeating record shows on many days.
  const RecordView* records = store.Records().data();
  std::vector<std::string> rest(store.Records().size());
  for (const AgendaEntry& e : entries) {
    std::string& date = days[static_cast<size_t>(e.day - first)];
    if (date.empty()) date = DayText(store, e.day);
    text.append(date);
    if (e.record->day == e.day) {
      text.append("  ");
      AppendNote(text, e.record->message);
    } else {
      std::string& repeated = rest[static_cast<size_t>(e.record - records)];
      if (repeated.empty()) {
        repeated = "  ";
        AppendNote(repeated, e.record->message);
        repeated.append(" [").append(DayText(store, *e.record->day)).append("]");
      }
      text.append(repeated);
    }
    text.push_back('\n');
  }
  return text;
}

}  // namespace morvisto::cli
