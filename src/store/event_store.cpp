#include "store/event_store.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>
#include <utility>

#include "store/data_file.h"
#include "store/errors.h"

namespace morvisto {
namespace {

constexpr std::string_view kRecords = "Records";
constexpr std::string_view kQuantity = "Quantity";
constexpr std::string_view kEventsPrefix = "Events";

std::string SectionName(int record) { return std::string(kEventsPrefix) + std::to_string(record); }

// The record number a section name stands for, or -1. Only the canonical spelling counts
// ("Events7", not "Events07"), as names are compared as text.
int RecordNumber(std::string_view name) {
  if (name.size() <= kEventsPrefix.size() ||
      !SameName(name.substr(0, kEventsPrefix.size()), kEventsPrefix)) {
    return -1;
  }
  std::string_view digits = name.substr(kEventsPrefix.size());
  if (digits.size() > 10 || (digits.size() > 1 && digits[0] == '0')) return -1;
  int64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n > INT32_MAX ? -1 : static_cast<int>(n);
}

struct RecordRef {
  int number;
  int section;
};

// The records numbered below `quantity` that have a section, in rising order. Walking the
// sections that exist, not the numbers below Quantity, keeps a huge hand-edited Quantity cheap.
std::vector<RecordRef> Records(const IniDoc& doc, int quantity) {
  std::vector<RecordRef> refs;
  if (quantity <= 0) return refs;
  for (size_t i = 1; i < doc.SectionCount(); ++i) {
    const int section = static_cast<int>(i);
    if (!doc.IsLive(section)) continue;
    const std::string_view name = doc.SectionName(section);
    const int n = RecordNumber(name);
    if (n < 0 || n >= quantity) continue;
    // Of sections sharing a name, only the first is read.
    if (doc.HasDuplicateSections() && doc.FindSection(name) != section) continue;
    refs.push_back({n, section});
  }
  auto byNumber = [](const RecordRef& a, const RecordRef& b) { return a.number < b.number; };
  // Records mostly stand in number order already.
  if (!std::is_sorted(refs.begin(), refs.end(), byNumber)) {
    std::sort(refs.begin(), refs.end(), byNumber);
  }
  return refs;
}

std::string_view Value(const IniDoc& doc, int section, std::string_view key, std::string_view def) {
  const auto raw = doc.RawValue(section, key);
  return raw ? CleanValue(*raw) : def;
}

int Quantity(const IniDoc& doc) {
  const int section = doc.FindSection(kRecords);
  const auto raw = section < 0 ? std::nullopt : doc.RawValue(section, kQuantity);
  int quantity;
  return raw && ParseInteger(CleanValue(*raw), &quantity) ? quantity : 0;
}

// What the occurrence test needs of one record.
struct Occurrence {
  enum Kind : uint8_t { kOwnDate, kRepeating, kBadCount, kBadDate };
  Kind kind = kOwnDate;
  int32_t serial = 0;
  int32_t period = 0;
  std::string error;  // the message of kBadCount and kBadDate
};

Occurrence Examine(std::string_view date, std::string_view type, const DateFormat& format) {
  Occurrence o;
  if (type == "0") return o;
  const size_t dot = type.find('.');
  const int days = dot == std::string_view::npos ? 0 : UnitDays(type.substr(dot + 1));
  if (days == 0) return o;
  const std::string_view countText = type.substr(1, dot - 1);
  int count;
  if (!ParseInteger(countText, &count)) {
    o.kind = Occurrence::kBadCount;
    o.error = "'" + std::string(countText) + "' is not a valid integer value";
    return o;
  }
  const int64_t period = int64_t{count} * days;
  // A period of zero, below zero or past 32 bits repeats nowhere; the date still counts.
  if (period <= 0 || period > INT32_MAX) return o;
  try {
    const Date s = format.Parse(date);
    o.serial = EncodeDate(s.year, s.month, s.day);
  } catch (const ConvertError& e) {
    o.kind = Occurrence::kBadDate;
    o.error = e.what();
    return o;
  }
  o.kind = Occurrence::kRepeating;
  o.period = static_cast<int32_t>(period);
  return o;
}

// The records of the last file asked about, examined once for every question about it: the
// month view asks about each day of a month in a row, mostly of an unchanged file.
// Every record is examined for each question, so the answer is: the first record (in number
// order) that cannot be read raises its error; otherwise a day carries an event when a record
// is dated that day or lies a whole number of periods before it.
struct OccurrenceIndex {
  std::mutex mutex;
  std::shared_ptr<const IniDoc> doc;
  std::optional<DateFormat> format;
  bool any = false;                                  // at least one record
  std::string firstError;                            // empty when every record can be read
  std::vector<std::string_view> dates;               // every record's Date, sorted
  std::vector<std::pair<int32_t, int32_t>> repeats;  // serial and period of repeating records

  void Build(std::shared_ptr<const IniDoc> parsed, const DateFormat& dateFormat) {
    dates.clear();
    repeats.clear();
    firstError.clear();
    const std::vector<RecordRef> records = Records(*parsed, Quantity(*parsed));
    any = !records.empty();
    for (const RecordRef& r : records) {
      const std::string_view date = Value(*parsed, r.section, "Date", "");
      Occurrence o = Examine(date, Value(*parsed, r.section, "Type", ""), dateFormat);
      if (!o.error.empty() && firstError.empty()) firstError = std::move(o.error);
      if (o.kind == Occurrence::kRepeating) repeats.emplace_back(o.serial, o.period);
      dates.push_back(date);
    }
    std::sort(dates.begin(), dates.end());
    doc = std::move(parsed);
    format = dateFormat;
  }
};

OccurrenceIndex& Index() {
  static OccurrenceIndex index;
  return index;
}

// Lets go of the parse the index holds, so that a writer can change it without a copy.
void ReleaseIndex() {
  OccurrenceIndex& index = Index();
  std::lock_guard guard(index.mutex);
  index.doc.reset();
  index.dates.clear();
}

}  // namespace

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

int UnitDays(std::string_view unit) {
  if (unit == "day") return 1;
  if (unit == "week") return 7;
  if (unit == "month") return 30;
  if (unit == "year") return 365;
  return 0;
}

EventStore::EventStore(std::string dataFile, DateFormat format)
    : m_path(std::move(dataFile)), m_format(format) {}

std::string EventStore::DateText(int year, int month, int day) const {
  return m_format.Format(year, month, day);
}

std::optional<EventRecord> EventStore::FindRecord(int year, int month, int day) const {
  const std::string target = DateText(year, month, day);
  DataFile file(m_path);
  const IniDoc& doc = file.Doc();
  std::optional<EventRecord> found;
  for (const RecordRef& r : Records(doc, Quantity(doc))) {
    if (Value(doc, r.section, "Date", "") == target) {
      found = EventRecord{std::string(Value(doc, r.section, "Message", "")),
                          std::string(Value(doc, r.section, "Type", "0"))};
    }
  }
  return found;
}

void EventStore::SaveRecord(int year, int month, int day, const std::vector<std::string>& lines,
                            std::string_view repeatFlag, std::string_view count,
                            std::string_view unit) const {
  const std::string target = DateText(year, month, day);
  ReleaseIndex();
  DataFile file(m_path, DataFile::Access::Write);
  const int quantity = Quantity(file.Doc());
  int record = -1;
  for (const RecordRef& r : Records(file.Doc(), quantity)) {
    if (Value(file.Doc(), r.section, "Date", "") == target) record = r.number;
  }
  if (record < 0) {
    if (quantity < 0 || quantity == INT32_MAX) {
      throw WriteError("Unable to add an event: the record count (Quantity=" +
                       std::to_string(quantity) + ") in " + m_path + " is out of range");
    }
    record = quantity;
    file.WriteInteger(kRecords, kQuantity, quantity + 1);
    file.WriteString(SectionName(record), "Date", target);
  }
  const std::string section = SectionName(record);
  file.WriteString(section, "Message", BuildMessage(lines));
  file.WriteString(section, "Type", BuildType(repeatFlag, count, unit));
  file.Commit();
}

void EventStore::DeleteRecord(int year, int month, int day) const {
  const std::string target = DateText(year, month, day);
  ReleaseIndex();
  DataFile file(m_path, DataFile::Access::Write);
  const int quantity = Quantity(file.Doc());
  std::vector<RecordRef> records = Records(file.Doc(), quantity);
  std::vector<bool> matches(records.size());
  int removed = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    matches[i] = Value(file.Doc(), records[i].section, "Date", "") == target;
    removed += matches[i] ? 1 : 0;
  }
  if (removed == 0) return;
  // Each record moves down by the number of removed records before it; its lines move with it
  // unchanged, so no value is trimmed or cut on the way.
  int before = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (matches[i]) {
      file.EraseSection(SectionName(records[i].number));
      ++before;
    } else if (before > 0) {
      file.RenameSectionAt(records[i].section, SectionName(records[i].number - before));
    }
  }
  file.WriteInteger(kRecords, kQuantity, quantity - removed);
  file.Commit();
}

bool EventStore::OccursOn(int year, int month, int day) const {
  const std::string target = DateText(year, month, day);
  DataFile file(m_path);
  std::shared_ptr<const IniDoc> doc = file.SharedDoc();
  OccurrenceIndex& index = Index();
  std::lock_guard guard(index.mutex);
  if (index.doc != doc || index.format != m_format) index.Build(std::move(doc), m_format);
  if (!index.any) return false;
  const Date t = m_format.Parse(target);
  const int64_t targetSerial = EncodeDate(t.year, t.month, t.day);
  if (!index.firstError.empty()) throw ConvertError(index.firstError);
  if (std::binary_search(index.dates.begin(), index.dates.end(), std::string_view(target))) {
    return true;
  }
  for (const auto& [serial, period] : index.repeats) {
    const int64_t diff = targetSerial - serial;
    if (diff > 0 && diff % period == 0) return true;
  }
  return false;
}

}  // namespace morvisto
