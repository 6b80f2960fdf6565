// SPDX-License-Identifier: MIT
// Writing the notes as iCalendar: folded, escaped, valid UTF-8, one event per note and day.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/agenda.h"
#include "app/ical.h"
#include "ics/ics_text.h"
#include "store/record_values.h"

namespace morvisto::app {
namespace {

using ics::AppendDateValue;
using ics::AppendEscapedText;
using ics::AppendLine;
using ics::DateValue;

// FNV-1a (64 bits) of the date and the note: the UID's hash. Made in two steps, so that the
// part of the date is made once for every record of that day: the hash after the date and the
// line break, then the note mixed in.
constexpr uint64_t kFnvBasis = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
uint64_t FnvMix(uint64_t hash, std::string_view text) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= kFnvPrime;
  }
  return hash;
}
uint64_t DateHash(std::string_view date) { return FnvMix(FnvMix(kFnvBasis, date), "\n"); }
uint64_t UidHash(std::string_view date, std::string_view note) {
  return FnvMix(DateHash(date), note);
}

// FnvMix of four texts at once: each byte of a hash waits for the one before, so four hashes
// side by side keep the multiplier busy where one would leave it waiting.
void FnvMix4(uint64_t (&hash)[4], const std::string_view (&text)[4]) {
  size_t common = text[0].size();
  for (const std::string_view& t : text) common = std::min(common, t.size());
  uint64_t h0 = hash[0], h1 = hash[1], h2 = hash[2], h3 = hash[3];
  const char *t0 = text[0].data(), *t1 = text[1].data(), *t2 = text[2].data(), *t3 = text[3].data();
  for (size_t i = 0; i < common; ++i) {
    h0 = (h0 ^ static_cast<unsigned char>(t0[i])) * kFnvPrime;
    h1 = (h1 ^ static_cast<unsigned char>(t1[i])) * kFnvPrime;
    h2 = (h2 ^ static_cast<unsigned char>(t2[i])) * kFnvPrime;
    h3 = (h3 ^ static_cast<unsigned char>(t3[i])) * kFnvPrime;
  }
  hash[0] = FnvMix(h0, text[0].substr(common));
  hash[1] = FnvMix(h1, text[1].substr(common));
  hash[2] = FnvMix(h2, text[2].substr(common));
  hash[3] = FnvMix(h3, text[3].substr(common));
}

// The UID of a DATE value (8 digits) and a hash: "yyyymmdd-<16 hex digits>@morvisto", written
// at `at`.
constexpr size_t kUidSize = 8 + 1 + 16 + 9;
void PutUid(char* at, std::string_view date, uint64_t hash) {
  std::memcpy(at, date.data(), 8);
  at[8] = '-';
  for (int i = 24; i >= 9; --i, hash >>= 4) at[i] = "0123456789abcdef"[hash & 15];
  std::memcpy(at + 25, "@morvisto", 9);
}

// The UIDs written so far. A UID is made of its day and its hash and nothing else, so a slot
// keeps 32 bits of the two mixed (the rest chose the slot) and the record's number, from which
// the day and the hash are made again when those 32 bits agree (a UID written twice, or one in
// four billion of the others): open addressing, 8 bytes a slot, filled to at most 3/4.
class UidSet {
 public:
  explicit UidSet(size_t most) : m_slots(most + most / 3 + 16) {}

  // Where the UID of `day` and `hash` is looked for: read it with Prefetch before Insert.
  struct Key {
    uint32_t tag;
    size_t home;
  };
  Key KeyOf(int32_t day, uint64_t hash) const {
    uint64_t h = hash ^ (static_cast<uint64_t>(static_cast<uint32_t>(day)) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    const auto tag = static_cast<uint32_t>(h);
    // The upper half picks the slot: (upper * slots) >> 32 spreads it over every slot.
    const size_t home = static_cast<size_t>(((h >> 32) * m_slots.size()) >> 32);
    return {tag == 0 ? 1 : tag, home};
  }
  void Prefetch(const Key& key) const { __builtin_prefetch(&m_slots[key.home]); }

  // Adds record `record`'s UID; false when an earlier record's UID was the same (`same` says
  // whether record `other` has the UID).
  template <class Same>
  bool Insert(const Key& key, uint32_t record, Same&& same) {
    for (size_t i = key.home;;) {
      Slot& slot = m_slots[i];
      if (slot.record == 0) {
        slot = Slot{key.tag, record + 1};
        return true;
      }
      if (slot.tag == key.tag && same(slot.record - 1)) return false;
      if (++i == m_slots.size()) i = 0;
    }
  }

 private:
  struct Slot {
    uint32_t tag = 0;
    uint32_t record = 0;  // its number + 1; 0: a free slot
  };
  std::vector<Slot> m_slots;
};

// A TEXT value as AppendEscapedText writes it, copied whole when it holds nothing to escape or
// mend (plain ASCII without a backslash, ';' or ',': nearly every note).
void AppendEscaped(std::string& out, std::string_view text) {
  // Eight bytes at a time: whether one is below `n` (n <= 128), above `n` (n <= 127) or `c`.
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  auto below = [](uint64_t x, unsigned n) { return ((x - kOnes * n) & ~x & kHighs) != 0; };
  auto above = [](uint64_t x, unsigned n) { return (((x + kOnes * (127 - n)) | x) & kHighs) != 0; };
  auto equal = [](uint64_t x, unsigned c) {
    const uint64_t y = x ^ (kOnes * c);
    return ((y - kOnes) & ~y & kHighs) != 0;
  };
  size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    uint64_t x;
    std::memcpy(&x, text.data() + at, sizeof x);
    if (below(x, 0x20) || above(x, 0x7e) || equal(x, '\\') || equal(x, ';') || equal(x, ',')) {
      AppendEscapedText(out, text);
      return;
    }
  }
  for (const char ch : text.substr(at)) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x7f || c == '\\' || c == ';' || c == ',') {
      AppendEscapedText(out, text);
      return;
    }
  }
  out.append(text);
}

// The DATE values of the days met lately (records of a file share their days) and the UID hash
// of each (DateHash), each made once.
class DateValues {
 public:
  // The day's DATE value into `value`; answers its DateHash.
  uint64_t Of(int day, char (&value)[8]) {
    Slot& slot = m_slots[static_cast<uint32_t>(day) % kSlots];
    if (!slot.made || slot.day != day) {
      std::string text;
      AppendDateValue(text, day);
      std::memcpy(slot.value, text.data(), sizeof slot.value);
      slot.hash = DateHash(text);
      slot.day = day, slot.made = true;
    }
    std::memcpy(value, slot.value, sizeof value);
    return slot.hash;
  }

 private:
  static constexpr uint32_t kSlots = 16384;  // 45 years of days
  struct Slot {
    uint64_t hash = 0;
    int day = 0;
    bool made = false;
    char value[8];
  };
  std::vector<Slot> m_slots = std::vector<Slot>(kSlots);
};

// A content line known to be at most 75 octets, as AppendLine writes it.
void AppendShortLine(std::string& out, std::string_view line) { out.append(line).append("\r\n"); }

}  // namespace

std::string EventUid(int day, std::string_view note) {
  const std::string date = DateValue(day);
  std::string uid(kUidSize, '\0');
  PutUid(uid.data(), date, UidHash(date, note));
  return uid;
}

void WriteIcs(const EventStore& store, std::time_t now, int* leftOut,
              const std::function<void(std::string_view)>& write) {
  *leftOut = 0;
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stampText[32];
  std::strftime(stampText, sizeof stampText, "DTSTAMP:%Y%m%dT%H%M%SZ", &utc);
  const std::string_view stamp(stampText);
  std::string out;
  out.reserve(kIcsPiece + 8192);
  AppendLine(out, "BEGIN:VCALENDAR");
  AppendLine(out, "VERSION:2.0");
  AppendLine(out, "PRODID:-//Morvisto//Morvisto " MORVISTO_VERSION "//EN");
  AppendLine(out, "CALSCALE:GREGORIAN");
  const size_t records = store.RecordCount();
  UidSet uids(records);
  // The records go in batches: each one's note, date and hash are made and its UID's slot is
  // asked of memory, then the batch's UIDs are looked up and its events written, so that the
  // slots' reads (from a table far larger than the caches) overlap instead of waiting in turn.
  constexpr size_t kBatch = 32;
  struct Pending {
    uint32_t record;
    EventStore::RecordFacts facts;
    std::string_view type;
    std::string_view note;
    std::string mended;
    char date[8];
    uint64_t hash;
    UidSet::Key key;
  };
  std::vector<Pending> batch(kBatch);
  DateValues dates;
  std::string line;  // one content line at a time, made in place
  std::string again, dateAgain;
  // Whether record j's UID is that of `p` (made again from its lines).
  auto sameUid = [&](const Pending& p, uint32_t j) {
    const EventStore::RecordFacts facts = store.Facts(j);
    if (facts.day != p.facts.day) return false;
    const std::string_view note = NoteView(store.TextOf(j).message, &again);
    dateAgain.clear();
    AppendDateValue(dateAgain, facts.day);
    return UidHash(dateAgain, note) == p.hash;
  };
  for (size_t from = 0; from < records; from += kBatch) {
    size_t pending = 0;
    for (size_t i = from; i < records && i < from + kBatch; ++i) {
      const EventStore::RecordFacts facts = store.Facts(i);
      if (facts.day == EventStore::kNoDay || facts.period == EventStore::kUnreadable) {
        ++*leftOut;
        continue;
      }
      Pending& p = batch[pending++];
      const EventStore::RecordText text = store.TextOf(i);
      p.record = static_cast<uint32_t>(i);
      p.facts = facts;
      p.type = text.type;
      p.note = NoteView(text.message, &p.mended);
      p.hash = dates.Of(facts.day, p.date);  // the note is mixed in below
    }
    // The notes mixed into the hashes four at a time, then each UID's slot asked of memory.
    size_t k = 0;
    for (; k + 4 <= pending; k += 4) {
      uint64_t hash[4] = {batch[k].hash, batch[k + 1].hash, batch[k + 2].hash, batch[k + 3].hash};
      const std::string_view notes[4] = {batch[k].note, batch[k + 1].note, batch[k + 2].note,
                                         batch[k + 3].note};
      FnvMix4(hash, notes);
      for (size_t l = 0; l < 4; ++l) batch[k + l].hash = hash[l];
    }
    for (; k < pending; ++k) batch[k].hash = FnvMix(batch[k].hash, batch[k].note);
    for (k = 0; k < pending; ++k) {
      Pending& p = batch[k];
      p.key = uids.KeyOf(p.facts.day, p.hash);
      uids.Prefetch(p.key);
    }
    for (k = 0; k < pending; ++k) {
      const Pending& p = batch[k];
      // A file edited by hand may hold the same note twice on a day: one event is enough.
      if (!uids.Insert(p.key, p.record, [&](uint32_t j) { return sameUid(p, j); })) continue;
      const std::string_view date(p.date, sizeof p.date);
      // BEGIN, UID, DTSTAMP and DTSTART: short lines of known length, made in one piece.
      {
        char head[160];
        char* at = head;
        auto put = [&at](std::string_view text) {
          std::memcpy(at, text.data(), text.size());
          at += text.size();
        };
        put("BEGIN:VEVENT\r\nUID:");
        PutUid(at, date, p.hash);
        at += kUidSize;
        put("\r\n");
        put(stamp);
        put("\r\nDTSTART;VALUE=DATE:");
        put(date);
        put("\r\n");
        out.append(head, static_cast<size_t>(at - head));
      }
      if (p.facts.period > 0) {
        const Repetition rep = SplitType(p.type);
        if (rep.unit == "week") {
          line.assign("RRULE:FREQ=WEEKLY;INTERVAL=").append(std::to_string(p.facts.period / 7));
        } else {
          line.assign("RRULE:FREQ=DAILY;INTERVAL=").append(std::to_string(p.facts.period));
        }
        AppendShortLine(out, line);
        line.assign(kTypeProperty)
            .append(":")
            .append(std::to_string(p.facts.period / UnitDays(rep.unit)))
            .append(".")
            .append(rep.unit);
        AppendLine(out, line);
      }
      line.assign("SUMMARY:");
      AppendEscaped(line, p.note);
      AppendLine(out, line);
      out.append("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
      if (out.size() >= kIcsPiece) {
        write(out);
        out.clear();
      }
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
