// SPDX-License-Identifier: MIT
#include "app/agenda.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/translate.h"

namespace morvisto::app {

namespace {

// Whether some byte of the 8 in `x` is below `n` (n <= 128), or equal to `c`.
constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
constexpr bool AnyBelow(uint64_t x, unsigned n) { return ((x - kOnes * n) & ~x & kHighs) != 0; }
constexpr bool AnyEqual(uint64_t x, unsigned c) {
  const uint64_t y = x ^ (kOnes * c);
  return ((y - kOnes) & ~y & kHighs) != 0;
}

// Whether the text holds no control character and no byte that may begin one of the second set
// (0xc2): eight bytes at a time, then the rest.
bool Plain(std::string_view text) {
  size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    uint64_t x;
    std::memcpy(&x, text.data() + at, sizeof x);
    if (AnyBelow(x, 0x20) || AnyEqual(x, 0x7f) || AnyEqual(x, 0xc2)) return false;
  }
  text.remove_prefix(at);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == 0xc2) return false;
  }
  return true;
}

// A block of bytes that grows at its end, by realloc: a large block is moved by remapping its
// pages, neither copied nor held twice while it grows.
class Texts {
 public:
  Texts() = default;
  Texts(const Texts&) = delete;
  Texts& operator=(const Texts&) = delete;
  ~Texts() { std::free(m_data); }
  const char* Data() const { return m_data; }
  size_t Size() const { return m_size; }
  // Room for `bytes` more at the end, to be written at once.
  char* Grow(size_t bytes) {
    if (m_size + bytes > m_capacity) {
      const size_t capacity = std::max(m_size + bytes, std::max<size_t>(2 * m_capacity, 1 << 16));
      void* data = std::realloc(m_data, capacity);
      if (data == nullptr) throw std::bad_alloc();
      m_data = static_cast<char*>(data);
      m_capacity = capacity;
    }
    m_size += bytes;
    return m_data + m_size - bytes;
  }

 private:
  char* m_data = nullptr;
  size_t m_size = 0;
  size_t m_capacity = 0;
};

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
  // A record's days in the range: its own day when it lies there, and its repetitions from
  // `next` (the first after both its day and the day before `first`) while they are <= last.
  struct Days {
    bool own = false;
    int64_t next = INT64_MAX;
  };
  auto daysOf = [&](const EventStore::RecordFacts& r) {
    Days d;
    if (r.day == EventStore::kNoDay || r.period == EventStore::kUnreadable) return d;
    const int64_t day = r.day;
    d.own = day >= first && day <= last;
    if (r.period <= 0 || day >= last) return d;
    int64_t next = day + r.period;
    if (next < first) next += (first - next + r.period - 1) / r.period * r.period;
    d.next = next;
    return d;
  };
  // The lines in the order they go out: by day, on each day the own lines, then the repeated
  // ones, each group in number order. A counting sort: count each day's own and repeated lines
  // here, then place each line (4 bytes) as the records come, a window of days at a time.
  std::vector<uint32_t> start(2 * span + 1, 0);  // [2d]: own lines of day d, [2d+1]: repeated
  size_t withLines = 0;
  for (size_t i = 0; i < records; ++i) {
    const EventStore::RecordFacts r = store.Facts(i);
    const Days d = daysOf(r);
    withLines += d.own || d.next <= last;
    if (d.own) ++start[2 * static_cast<size_t>(r.day - first) + 1];
    for (int64_t day = d.next; day <= last; day += r.period) {
      ++start[2 * static_cast<size_t>(day - first) + 2];
    }
  }
  for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
  // What a line shows after its day, made once for each record that has lines, in number order
  // (which is the file's order), so that the notes are read from the file front to back rather
  // than in the order of the days: "  note\n" for its own day, "  note [own date]\n" for its
  // repetitions, each after its length (4 bytes). A line is the offset of its text in `texts`:
  // the lines of a day take their texts front to back from this much smaller block. (The file
  // holds at most 256 MiB, so the block and its offsets stay well below 2^32.)
  Texts texts;
  // The records that have lines, in number order: their texts and the days still to place.
  struct Active {
    uint32_t ownText;
    uint32_t repeatText;
    uint32_t own;     // its own day, counted from `first`, or kNone
    uint32_t period;  // 0 when it does not repeat in the range
    uint32_t next;    // its next repetition not yet placed, counted from `first`
  };
  static constexpr uint32_t kNone = UINT32_MAX;
  std::vector<Active> active;
  active.reserve(withLines);
  {
    std::string mended;  // a note NoteView had to mend
    auto add = [&texts](std::string_view note, std::string_view ownDate) {
      const size_t offset = texts.Size();
      const size_t size = 2 + note.size() + (ownDate.empty() ? 0 : ownDate.size() + 3) + 1;
      const auto length = static_cast<uint32_t>(size);
      char* at = texts.Grow(sizeof length + size);
      auto put = [&at](std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
      };
      put(std::string_view(reinterpret_cast<const char*>(&length), sizeof length));
      put("  ");
      put(note);
      if (!ownDate.empty()) put(" ["), put(ownDate), put("]");
      put("\n");
      return static_cast<uint32_t>(offset);
    };
    for (size_t i = 0; i < records; ++i) {
      const EventStore::RecordFacts r = store.Facts(i);
      const Days d = daysOf(r);
      const bool repeats = d.next <= last;
      if (!d.own && !repeats) continue;
      const std::string_view note = NoteView(store.MessageOf(i), &mended);
      Active a{0, 0, kNone, 0, kNone};
      if (d.own) a.ownText = add(note, {}), a.own = static_cast<uint32_t>(r.day - first);
      if (repeats) {
        const Date own = DecodeDate(r.day);
        a.repeatText = add(note, store.DateText(own.year, own.month, own.day));
        a.period = static_cast<uint32_t>(r.period);
        a.next = static_cast<uint32_t>(d.next - first);
      }
      active.push_back(a);
    }
  }
  // The lines, copied into one buffer that goes out whenever the next line would not fit (a line
  // larger than the whole buffer goes out on its own).
  const std::unique_ptr<char[]> buffer(new char[kAgendaPiece]);
  size_t used = 0;
  auto put = [&](std::string_view day, std::string_view text) {
    const size_t size = day.size() + text.size();
    if (used + size > kAgendaPiece) {
      if (used > 0) write(std::string_view(buffer.get(), used));
      used = 0;
      if (size > kAgendaPiece) {
        write(day);
        write(text);
        return;
      }
    }
    std::memcpy(buffer.get() + used, day.data(), day.size());
    std::memcpy(buffer.get() + used + day.size(), text.data(), text.size());
    used += size;
  };
  std::string dayText;
  auto extra = std::lower_bound(after.begin(), after.end(), first,
                                [](const AgendaLine& l, int day) { return l.day < day; });
  // The days go in windows of about kWindowLines lines (a day's lines are never split): the
  // lines of a window are placed as the records come, then written by day. The window's lines
  // (4 bytes each) stay in the caches, and the whole range's lines are never held at once.
  constexpr uint32_t kWindowLines = uint32_t{1} << 18;
  constexpr uint32_t kAhead = 16;
  std::vector<uint32_t> lines;
  std::vector<uint32_t> at;
  for (size_t from = 0; from < span;) {
    size_t to = from + 1;  // the window is the days [from, to)
    while (to < span && start[2 * to + 2] - start[2 * from] <= kWindowLines) ++to;
    const uint32_t base = start[2 * from];
    lines.resize(std::max<size_t>(lines.size(), start[2 * to] - base));
    at.assign(start.begin() + static_cast<ptrdiff_t>(2 * from),
              start.begin() + static_cast<ptrdiff_t>(2 * to));
    for (Active& a : active) {
      if (a.own >= from && a.own < to) lines[at[2 * (a.own - from)]++ - base] = a.ownText;
      // `next` stays below 2^32: a day of the range plus a period below 2^31.
      for (; a.next < to; a.next += a.period) {
        lines[at[2 * (a.next - from) + 1]++ - base] = a.repeatText;
      }
    }
    for (size_t d = from; d < to; ++d) {
      const int day = first + static_cast<int>(d);
      const bool extras = extra != after.end() && extra->day == day;
      if (start[2 * d] == start[2 * d + 2] && !extras) continue;
      const Date date = DecodeDate(day);
      dayText = store.DateText(date.year, date.month, date.day);
      const uint32_t end = start[2 * d + 2];
      for (uint32_t k = start[2 * d]; k < end; ++k) {
        // The texts of a day lie apart in the block: each is asked of memory a few lines ahead.
        if (k + kAhead < end) __builtin_prefetch(texts.Data() + lines[k + kAhead - base]);
        const char* text = texts.Data() + lines[k - base];
        uint32_t length;
        std::memcpy(&length, text, sizeof length);
        put(dayText, std::string_view(text + sizeof length, length));
      }
      for (; extra != after.end() && extra->day == day; ++extra) {
        put(dayText, "  " + PlainLine(extra->text) + "\n");
      }
    }
    from = to;
  }
  if (used > 0) write(std::string_view(buffer.get(), used));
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
