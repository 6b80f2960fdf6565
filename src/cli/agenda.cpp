// SPDX-License-Identifier: MIT
#include "cli/agenda.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/file_io.h"

namespace morvisto::cli {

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

int WriteAgenda(const EventStore& store, int first, int last,
                const std::function<void(std::string_view)>& write) {
  const size_t records = store.RecordCount();
  int unreadable = 0;
  // Counted as the export counts them (Unreadable): a Date that reads as no day, or a
  // repetition whose count or Date cannot be read.
  for (size_t i = 0; i < records; ++i) {
    const EventStore::RecordFacts& r = store.Facts(i);
    unreadable += r.day == EventStore::kNoDay || r.period == EventStore::kUnreadable;
  }
  if (last < first) return unreadable;
  const size_t span = static_cast<size_t>(int64_t{last} - first + 1);
  // Calls visit(day, own) for each day of the range the record falls on.
  auto eachDay = [&](const EventStore::RecordFacts& r, auto&& visit) {
    if (r.day == EventStore::kNoDay || r.period == EventStore::kUnreadable) return;
    const int64_t day = r.day;
    if (day >= first && day <= last) visit(day, true);
    if (r.period <= 0 || day >= last) return;
    // The first repetition after both the record's day and the day before `first`.
    int64_t next = day + r.period;
    if (next < first) next += (first - next + r.period - 1) / r.period * r.period;
    for (; next <= last; next += r.period) visit(next, false);
  };
  // A counting sort of the lines by day: count each day's own and repeated lines, then place
  // the record numbers (4 bytes a line).
  std::vector<uint32_t> start(2 * span + 1, 0);  // [2d]: own lines of day d, [2d+1]: repeated
  for (size_t i = 0; i < records; ++i) {
    eachDay(store.Facts(i), [&](int64_t day, bool own) {
      ++start[2 * static_cast<size_t>(day - first) + (own ? 1 : 2)];
    });
  }
  for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
  std::vector<uint32_t> lines;
  lines.reserve(start.back());
  PreferHugePages(lines.data(), start.back() * sizeof(uint32_t));
  lines.resize(start.back());
  {
    std::vector<uint32_t> at(start.begin(), start.end() - 1);
    for (size_t i = 0; i < records; ++i) {
      eachDay(store.Facts(i), [&](int64_t day, bool own) {
        lines[at[2 * static_cast<size_t>(day - first) + (own ? 0 : 1)]++] =
            static_cast<uint32_t>(i);
      });
    }
  }
  // The lines, written straight into one large buffer that goes out whenever it is full.
  std::string out;
  out.reserve(kAgendaPiece + 4096);
  std::string dayText;
  std::unordered_map<int, std::string> ownTexts;
  // A repeating record has a line on many days: its Message is looked up in the file once.
  std::vector<std::string_view> messages;
  messages.reserve(records);
  PreferHugePages(messages.data(), records * sizeof(std::string_view));
  messages.resize(records);
  std::vector<bool> known(records, false);
  auto messageOf = [&](size_t i) {
    if (!known[i]) {
      messages[i] = store.MessageOf(i);
      known[i] = true;
    }
    return messages[i];
  };
  for (size_t d = 0; d < span; ++d) {
    if (start[2 * d] == start[2 * d + 2]) continue;
    const Date date = DecodeDate(first + static_cast<int>(d));
    dayText = store.DateText(date.year, date.month, date.day);
    for (uint32_t k = start[2 * d]; k < start[2 * d + 2]; ++k) {
      const size_t i = lines[k];
      out.append(dayText).append("  ");
      AppendNote(out, messageOf(i));
      if (k >= start[2 * d + 1]) {
        // A repeating record's own date, made once per date (dates are fewer than records).
        const int ownDay = store.Facts(i).day;
        std::string& text = ownTexts[ownDay];
        if (text.empty()) {
          const Date own = DecodeDate(ownDay);
          text = store.DateText(own.year, own.month, own.day);
        }
        out.append(" [").append(text).append("]");
      }
      out.push_back('\n');
      if (out.size() >= kAgendaPiece) {
        write(out);
        out.clear();
      }
    }
  }
  if (!out.empty()) write(out);
  return unreadable;
}

}  // namespace morvisto::cli
