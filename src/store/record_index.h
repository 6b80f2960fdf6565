// SPDX-License-Identifier: MIT
// The record index of a snapshot, private to the store: made from a snapshot, carried over from
// one snapshot to the next after a save, and extended after a hand edit; asked by the record
// operations in event_store.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/data_file_names.h"
#include "store/event_store.h"
#include "store/ini_doc.h"

namespace morvisto {
namespace records {

// The section of record `record`.
std::string SectionName(int record);

// The record number a section name stands for, or -1. Only the canonical spelling counts
// ("Events7", not "Events07"), as names are compared as text.
int RecordNumber(std::string_view name);

// The period of a record's repetition, 0 when it does not repeat; `error` is set when its
// count or (for a repetition) its Date cannot be read.
int32_t PeriodOf(std::string_view date, std::string_view type, bool hasDay, Message* error);

// The earliest day of each class of days (a period and a day modulo it): open addressing in
// one array, made in one pass without an allocation per class.
class FirstDays {
 public:
  // Room for `most` classes.
  void Reset(size_t most) {
    size_t capacity = 16;
    while (capacity < 2 * most) capacity *= 2;
    m_slots.assign(capacity, Slot{});
    m_used = 0;
  }
  // How many classes it holds.
  size_t Size() const { return m_used; }
  // Whether `more` classes can be added to the room made.
  bool HasRoomFor(size_t more) const { return 2 * (m_used + more) <= m_slots.size(); }
  // Keeps `day` as the class's earliest when it is earlier than the one kept.
  void Add(int64_t key, int32_t day) {
    Slot& slot = Find(key);
    m_used += slot.used ? 0 : 1;
    if (!slot.used || day < slot.day) slot = Slot{key, day, true};
  }
  // The class's earliest day, or nothing.
  std::optional<int32_t> Of(int64_t key) const {
    if (m_slots.empty()) return std::nullopt;
    const Slot& slot = const_cast<FirstDays*>(this)->Find(key);
    return slot.used ? std::optional(slot.day) : std::nullopt;
  }

 private:
  struct Slot {
    int64_t key = 0;
    int32_t day = 0;
    bool used = false;
  };
  Slot& Find(int64_t key) {
    uint64_t h = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
      if (!m_slots[i].used || m_slots[i].key == key) return m_slots[i];
    }
  }
  std::vector<Slot> m_slots;
  size_t m_used = 0;
};

}  // namespace records

// The records of one snapshot read in one format, made once per snapshot and kept small (16
// bytes a record): each record's number, section and own day; own days as a bit per day; and the
// repeating records as the first day of each class of days modulo each period, so that a question
// about a day costs one lookup per distinct period.
//
// One way makes it (Update): from the index of the file before and what became of that file's
// sections (SectionChanges: the records whose sections were left alone keep their entries, the
// others are read), or from nothing. It serves a save (Carry: from the snapshot the save ran on
// to the one it wrote), a hand edit of one section (Of) and a file read afresh (Of, Full).
// Under MORVISTO_CHECK_FAST_PATHS every index made from one before is compared with Full when
// it is made.
class RecordIndex : public Derivation {
 public:
  struct Entry {
    int32_t number;
    uint32_t section;
    int32_t day;     // kNoDay when its Date reads as no day
    int32_t period;  // 0 when it does not repeat, kUnreadable when it cannot be read
  };
  static constexpr int32_t kNoDay = EventStore::kNoDay;
  static constexpr int32_t kUnreadable = EventStore::kUnreadable;

  // The index of the snapshot read in `format`: the one kept with it when that was read in
  // `format`, else made and kept with it. `localeFormat` is the format of this locale (a file
  // that records none is read in a format chosen for it; see chosenFor).
  static std::shared_ptr<const RecordIndex> Of(const Snapshot& snapshot, const DateFormat& format,
                                               const DateFormat& localeFormat);
  // The index of the snapshot made from nothing: every record's section found and read.
  static std::shared_ptr<RecordIndex> Full(const Snapshot& snapshot, const DateFormat& format,
                                           const DateFormat& localeFormat);
  // After a save: keeps with the written snapshot the index of the one the save ran on,
  // carried over (layout: DataFile::Serialize's), when that one had an index kept and the
  // written file records the format it was read in.
  static void Carry(const Snapshot& from, const Snapshot& written, const SectionLayout& layout,
                    const DateFormat& localeFormat);
  // The index of `now` read in `format`, made from `old`, the index of the file `now` was made
  // from, by what became of that file's sections (`changes`); from nothing when `old` is null
  // or `changes` says nothing comes from a file before. `way` names the short way for the
  // check mode.
  // REQUIRES: `old` was read in `format`.
  static std::shared_ptr<RecordIndex> Update(const RecordIndex* old, const Snapshot& now,
                                             const SectionChanges& changes,
                                             const DateFormat& format,
                                             const DateFormat& localeFormat, std::string_view way);

  DateFormat format;
  // Set when the file records no format and `format` was chosen for it under this locale's.
  std::optional<DateFormat> chosenFor;
  std::vector<Entry> entries;     // in number order
  int32_t firstOwnDay = 0;        // own days as bits from this day on
  std::vector<uint64_t> ownDays;  // at most 9999 years of bits: 460 KiB
  bool Own(int32_t day) const {
    const int64_t bit = int64_t{day} - firstOwnDay;
    return bit >= 0 && bit < static_cast<int64_t>(ownDays.size()) * 64 &&
           (ownDays[bit >> 6] >> (bit & 63) & 1) != 0;
  }
  // The file it indexes: its Quantity, and how many sections it has and hides.
  int32_t quantity = 0;
  uint32_t sectionCount = 0;
  uint32_t hiddenCount = 0;
  Message firstError;  // of the first record in number order that cannot be read
  std::vector<int32_t> periods;
  records::FirstDays firstDay;  // (period, day mod period) -> earliest day

  // Whether a repeating record falls on `day` after its own date.
  bool RepeatsOn(int32_t day) const;

 private:
  // Reads the day and period of an entry from its record's lines.
  void Read(const IniDoc& doc, Entry& e) const;
  // Adds a repeating entry to the first days and the periods.
  void AddRepeating(const Entry& e);
  // Puts the entries in number order and makes what is kept beside them.
  void Finish(const IniDoc& doc);
  // Finish for entries that are those of `old` (with the same days and periods, none
  // unreadable) followed by entries from `from` on: what is kept beside them is `old`'s, with
  // the added entries added. False (and nothing made) when they cannot be added that way: they
  // are not in number order after the others, or one cannot be read.
  bool Extend(const RecordIndex& old, size_t from);
  // The check mode (fast_path_check.h): this index of the snapshot, made by the short way
  // `way`, against Full of it.
  void CheckAgainstFull(std::string_view way, const Snapshot& snapshot,
                        const DateFormat& localeFormat) const;
};

}  // namespace morvisto
