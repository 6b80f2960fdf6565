// SPDX-License-Identifier: MIT
#include "app/agenda.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/translate.h"
#include "store/file_io.h"

namespace morvisto::app {

namespace {

bool Plain(std::string_view text) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == 0xc2) return false;
  }
  return true;
}

}  // namespace

std::string NoteText(std::string_view message) { return PlainLine(NoteOf(message)); }

std::string_view NoteView(std::string_view message, std::string* mended) {
  const std::string_view note = NoteOf(message);
  if (Plain(note)) return note;
  *mended = PlainLine(note);
  return *mended;
}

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
                const std::function<void(std::string_view)>& write,
                const std::vector<AgendaLine>& after) {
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
  // What a record's lines show, made at its first line (a repeating record has lines on many
  // days): its note, a view of the file's bytes or, when it had to be mended, of `texts`, and
  // for a repeating record its own date, in `texts`. 16 bytes a record.
  struct Shown {
    uint32_t noteAt = 0;
    uint32_t noteSize = 0;
    uint32_t dateAt = 0;
    uint16_t dateSize = 0;
    uint8_t made = 0;  // kNote, kDate
  };
  static constexpr uint8_t kNote = 1, kDate = 2, kNoteInTexts = 4;
  std::vector<Shown> shown;
  shown.reserve(records);
  PreferHugePages(shown.data(), records * sizeof(Shown));
  shown.resize(records);
  std::string texts;
  std::string mended;  // a note NoteView had to mend
  const std::string_view bytes = store.Current().Bytes();
  auto noteOf = [&](size_t i) -> std::string_view {
    Shown& s = shown[i];
    if ((s.made & kNote) == 0) {
      s.made |= kNote;
      const std::string_view note = NoteView(store.MessageOf(i), &mended);
      const bool inFile =
          note.data() >= bytes.data() && note.data() + note.size() <= bytes.data() + bytes.size();
      if (inFile) {
        s.noteAt = static_cast<uint32_t>(note.data() - bytes.data());
        s.noteSize = static_cast<uint32_t>(note.size());
      } else {
        s.made |= kNoteInTexts;
        s.noteAt = static_cast<uint32_t>(texts.size());
        texts.append(note);
        s.noteSize = static_cast<uint32_t>(texts.size() - s.noteAt);
      }
    }
    return ((s.made & kNoteInTexts) != 0 ? std::string_view(texts) : bytes)
        .substr(s.noteAt, s.noteSize);
  };
  auto ownDateOf = [&](size_t i) -> std::string_view {
    Shown& s = shown[i];
    if ((s.made & kDate) == 0) {
      s.made |= kDate;
      const Date own = DecodeDate(store.Facts(i).day);
      s.dateAt = static_cast<uint32_t>(texts.size());
      texts.append(store.DateText(own.year, own.month, own.day));
      s.dateSize = static_cast<uint16_t>(texts.size() - s.dateAt);
    }
    return std::string_view(texts).substr(s.dateAt, s.dateSize);
  };
  auto extra = std::lower_bound(after.begin(), after.end(), first,
                                [](const AgendaLine& l, int day) { return l.day < day; });
  for (size_t d = 0; d < span; ++d) {
    const int day = first + static_cast<int>(d);
    const bool extras = extra != after.end() && extra->day == day;
    if (start[2 * d] == start[2 * d + 2] && !extras) continue;
    const Date date = DecodeDate(day);
    dayText = store.DateText(date.year, date.month, date.day);
    for (uint32_t k = start[2 * d]; k < start[2 * d + 2]; ++k) {
      const size_t i = lines[k];
      out.append(dayText).append("  ").append(noteOf(i));
      // A repeating record's line names its own date.
      if (k >= start[2 * d + 1]) out.append(" [").append(ownDateOf(i)).append("]");
      out.push_back('\n');
      if (out.size() >= kAgendaPiece) {
        write(out);
        out.clear();
      }
    }
    for (; extra != after.end() && extra->day == day; ++extra) {
      out.append(dayText).append("  ").append(PlainLine(extra->text)).push_back('\n');
    }
  }
  if (!out.empty()) write(out);
  return unreadable;
}

void TellUnreadable(std::ostream& err, int count) {
  if (count <= 0) return;
  err << "morvisto: "
      << Say(count == 1 ? QT_TRANSLATE_NOOP("morvisto::cli",
                                            "%1 record cannot be read (a bad Date or count) and is "
                                            "left out")
                        : QT_TRANSLATE_NOOP("morvisto::cli",
                                            "%1 records cannot be read (a bad Date or count) and "
                                            "are left out"),
             {std::to_string(count)})
      << "\n";
}

}  // namespace morvisto::app
