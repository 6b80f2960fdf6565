// SPDX-License-Identifier: MIT
// Writing the notes as iCalendar: folded, escaped, valid UTF-8, one event per note and day.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/agenda.h"
#include "app/ical.h"
#include "ics/ics_text.h"
#include "store/file_io.h"
#include "store/record_values.h"

namespace morvisto::app {
namespace {

using ics::AppendDateValue;
using ics::AppendEscapedText;
using ics::AppendLine;
using ics::DateValue;

// FNV-1a (64 bits) of the date and the note: the UID's hash.
uint64_t UidHash(std::string_view date, std::string_view note) {
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&](std::string_view text) {
    for (char c : text) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
  };
  mix(date);
  mix("\n");
  mix(note);
  return hash;
}

void AppendUid(std::string& out, std::string_view date, uint64_t hash) {
  char text[16];
  for (int i = 15; i >= 0; --i, hash >>= 4) text[i] = "0123456789abcdef"[hash & 15];
  out.append(date).append("-").append(text, sizeof text).append("@morvisto");
}

// The UIDs written so far, each as its day and hash (a UID is made of nothing else): open
// addressing, 16 bytes a slot.
class UidSet {
 public:
  explicit UidSet(size_t most) {
    size_t capacity = 16;
    while (capacity < most + most / 2) capacity *= 2;
    m_slots.reserve(capacity);
    PreferHugePages(m_slots.data(), capacity * sizeof(Slot));
    m_slots.assign(capacity, Slot{});
  }
  // Adds the UID; false when it was there.
  bool Insert(int32_t day, uint64_t hash) {
    const size_t mask = m_slots.size() - 1;
    uint64_t h = hash ^ (static_cast<uint64_t>(static_cast<uint32_t>(day)) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 29;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
      Slot& slot = m_slots[i];
      if (!slot.used) {
        slot = Slot{hash, day, true};
        return true;
      }
      if (slot.hash == hash && slot.day == day) return false;
    }
  }

 private:
  struct Slot {
    uint64_t hash = 0;
    int32_t day = 0;
    bool used = false;
  };
  std::vector<Slot> m_slots;
};

}  // namespace

std::string EventUid(int day, std::string_view note) {
  const std::string date = DateValue(day);
  std::string uid;
  AppendUid(uid, date, UidHash(date, note));
  return uid;
}

void WriteIcs(const EventStore& store, std::time_t now, int* leftOut,
              const std::function<void(std::string_view)>& write) {
  *leftOut = 0;
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "DTSTAMP:%Y%m%dT%H%M%SZ", &utc);
  std::string out;
  out.reserve(kIcsPiece + 8192);
  AppendLine(out, "BEGIN:VCALENDAR");
  AppendLine(out, "VERSION:2.0");
  AppendLine(out, "PRODID:-//Morvisto//Morvisto " MORVISTO_VERSION "//EN");
  AppendLine(out, "CALSCALE:GREGORIAN");
  const size_t records = store.RecordCount();
  UidSet uids(records);
  std::string line;  // one content line at a time, made in place
  std::string mended, date;
  for (size_t i = 0; i < records; ++i) {
    const EventStore::RecordFacts facts = store.Facts(i);
    if (facts.day == EventStore::kNoDay || facts.period == EventStore::kUnreadable) {
      ++*leftOut;
      continue;
    }
    const EventStore::RecordText text = store.TextOf(i);
    const std::string_view note = NoteView(text.message, &mended);
    date.clear();
    AppendDateValue(date, facts.day);
    const uint64_t hash = UidHash(date, note);
    // A file edited by hand may hold the same note twice on a day: one event is enough.
    if (!uids.Insert(facts.day, hash)) continue;
    AppendLine(out, "BEGIN:VEVENT");
    line.assign("UID:");
    AppendUid(line, date, hash);
    AppendLine(out, line);
    AppendLine(out, stamp);
    line.assign("DTSTART;VALUE=DATE:").append(date);
    AppendLine(out, line);
    if (facts.period > 0) {
      const Repetition rep = SplitType(text.type);
      if (rep.unit == "week") {
        line.assign("RRULE:FREQ=WEEKLY;INTERVAL=").append(std::to_string(facts.period / 7));
      } else {
        line.assign("RRULE:FREQ=DAILY;INTERVAL=").append(std::to_string(facts.period));
      }
      AppendLine(out, line);
      line.assign(kTypeProperty)
          .append(":")
          .append(std::to_string(facts.period / UnitDays(rep.unit)))
          .append(".")
          .append(rep.unit);
      AppendLine(out, line);
    }
    line.assign("SUMMARY:");
    AppendEscapedText(line, note);
    AppendLine(out, line);
    AppendLine(out, "TRANSP:TRANSPARENT");
    AppendLine(out, "END:VEVENT");
    if (out.size() >= kIcsPiece) {
      write(out);
      out.clear();
    }
  }
  AppendLine(out, "END:VCALENDAR");
  write(out);
}

std::string ExportIcs(const EventStore& store, std::time_t now, int* leftOut) {
  std::string text;
  WriteIcs(store, now, leftOut, [&text](std::string_view piece) { text.append(piece); });
  return text;
}

}  // namespace morvisto::app
