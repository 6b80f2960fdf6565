#include "store/event_store.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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
  if (name.size() <= kEventsPrefix.size() || !SameName(name.substr(0, kEventsPrefix.size()),
                                                       kEventsPrefix)) {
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
  for (size_t i = 0; i < doc.SectionCount(); ++i) {
    const IniDoc::Section& s = doc.At(i);
    if (s.erased || s.header.text == nullptr) continue;
    int n = RecordNumber(s.name);
    if (n < 0 || n >= quantity || doc.FindSection(s.name) != static_cast<int>(i)) continue;
    refs.push_back({n, static_cast<int>(i)});
  }
  std::sort(refs.begin(), refs.end(),
            [](const RecordRef& a, const RecordRef& b) { return a.number < b.number; });
  return refs;
}

std::string_view Value(const IniDoc& doc, int section, std::string_view key,
                       std::string_view def) {
  const IniDoc::Line* line = doc.FindKey(section, key);
  return line == nullptr ? def : CleanValue(line->RawValue());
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
  for (const RecordRef& r : Records(doc, file.ReadInteger(kRecords, kQuantity, 0))) {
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
  DataFile file(m_path, DataFile::Access::Write);
  const int quantity = file.ReadInteger(kRecords, kQuantity, 0);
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
  DataFile file(m_path, DataFile::Access::Write);
  const int quantity = file.ReadInteger(kRecords, kQuantity, 0);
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
    const std::string name = SectionName(records[i].number);
    if (matches[i]) {
      file.EraseSection(name);
      ++before;
    } else if (before > 0) {
      file.RenameSection(name, SectionName(records[i].number - before));
    }
  }
  file.WriteInteger(kRecords, kQuantity, quantity - removed);
  file.Commit();
}

bool EventStore::OccursOn(int year, int month, int day) const {
  const std::string target = DateText(year, month, day);
  DataFile file(m_path);
  const IniDoc& doc = file.Doc();
  const std::vector<RecordRef> records = Records(doc, file.ReadInteger(kRecords, kQuantity, 0));
  if (records.empty()) return false;
  const Date t = m_format.Parse(target);
  const int64_t targetSerial = EncodeDate(t.year, t.month, t.day);
  bool result = false;
  for (const RecordRef& r : records) {
    const std::string_view date = Value(doc, r.section, "Date", "");
    const std::string_view type = Value(doc, r.section, "Type", "");
    if (type != "0") {
      const size_t dot = type.find('.');
      const int days = dot == std::string_view::npos ? 0 : UnitDays(type.substr(dot + 1));
      if (days > 0) {
        const std::string_view countText = type.substr(1, dot - 1);
        int count;
        if (!ParseInteger(countText, &count)) {
          throw ConvertError("'" + std::string(countText) + "' is not a valid integer value");
        }
        const int64_t period = int64_t{count} * days;
        // A period of zero, below zero or past 32 bits repeats nowhere; the date still counts.
        if (period > 0 && period <= INT32_MAX) {
          const Date s = m_format.Parse(date);
          const int64_t diff = targetSerial - EncodeDate(s.year, s.month, s.day);
          if (diff > 0 && diff % period == 0) result = true;
        }
      }
    }
    if (date == target) result = true;
  }
  return result;
}

}  // namespace morvisto
