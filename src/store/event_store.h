// SPDX-License-Identifier: MIT
// The event records of the data file: find, save and delete the record of a date, the test
// whether a date carries an event, and the settings kept beside them.
//
// Records live in sections "Events0" .. "Events<N-1>", N being "Quantity" of section "Records";
// each holds "Date" (the date's text in the file's date format), "Message" and "Type" ("0", or
// "1", a count, "." and one of "day", "week", "month", "year").
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/data_file.h"
#include "store/date_text.h"
#include "store/record_values.h"

namespace morvisto {

class RecordIndex;

struct EventRecord {
  std::string message;
  std::string type;
  bool operator==(const EventRecord&) const = default;
};

// One record as read from the file, in record number order.
struct RecordView {
  int number = 0;
  std::string_view date;
  std::string_view message;
  std::string_view type;  // empty when the record has none
  bool hasType = false;
  std::optional<int> day;  // the serial day its Date reads as, in the file's date format
  int period = 0;          // days between repetitions, 0 when it does not repeat
  std::string error;       // why its Date or count cannot be read, when it repeats
};

// The event records as one user action sees them: made at the start of the action, it takes
// one snapshot of the data file and answers every question of the action from it. Writes
// change the file once each and move this object on to the file as written.
//
// Dates: a file that records its date format ("DateFormat" of section "Records") is read and
// written in it whatever the locale; a file without it (written by an older copy) is read in
// the locale's format when all its dates read so, else in the numeric format that reads them
// all (ChooseFormat), and the first write of records records the format used. Years are always
// written with four digits; one- and two-digit years of older files are read with the century
// window of DateFormat. A record is dated the day its Date reads as.
class EventStore {
 public:
  EventStore(std::shared_ptr<DataStore> data, const DateFormat& localeFormat);
  // With a store of its own on that file (a single operation, a test).
  EventStore(std::string dataFile, const DateFormat& localeFormat);

  // The format of the file's dates.
  const DateFormat& Format() const { return m_format; }
  // The text of a date as stored in "Date". Throws ConvertError for a date that does not exist.
  std::string DateText(int year, int month, int day) const;

  // The record dated that day, if any; where a file edited by hand holds several, the last one.
  std::optional<EventRecord> FindRecord(int year, int month, int day) const;

  // Whether a record is dated that day or a repeating record falls on it (a whole number of
  // periods after its date). Throws ConvertError("Invalid argument to date encode") for a day
  // that does not exist; otherwise, when some record cannot be read, the error of the first
  // such record in number order: ConvertError("'x' is not a valid date") for the Date of a
  // repeating record, ConvertError("'x' is not a valid integer value") for a count whose unit is
  // one of the four.
  bool OccursOn(int year, int month, int day) const;

  // Every record, in number order, read when first asked for.
  const std::vector<RecordView>& Records() const;

  // What the index knows of a record without reading its lines, for scans over every record
  // that keep no object per record (the agenda).
  static constexpr int32_t kNoDay = INT32_MIN;       // its Date reads as no day
  static constexpr int32_t kUnreadable = INT32_MIN;  // its Date or count cannot be read
  struct RecordFacts {
    int32_t day;     // the serial day its Date reads as, or kNoDay
    int32_t period;  // days between repetitions, 0 when it does not repeat, or kUnreadable
  };
  // The records in number order, as Records() holds them: the i-th one's facts, and its
  // Message as RecordView::message reads it.
  size_t RecordCount() const;
  RecordFacts Facts(size_t i) const;
  std::string_view MessageOf(size_t i) const;
  // The i-th record's Message and Type as RecordView reads them, in one look at its lines.
  struct RecordText {
    std::string_view message;
    std::string_view type;  // empty when the record has none
    bool hasType = false;
  };
  RecordText TextOf(size_t i) const;
  // The same of the record in section `ref` of a snapshot.
  static RecordText TextIn(const Snapshot& snapshot, SectionRef ref);

  // Writes the record of the date, adding one when none exists (Quantity first, then Date,
  // Message and Type); an existing record gets its Message and Type replaced.
  // Throws ConvertError for a date that does not exist, WriteError when the file cannot be
  // written or when its Quantity does not leave room for a new record (unreadable, out of
  // range, or naming a section that exists); nothing is written then.
  void SaveRecord(int year, int month, int day, const std::vector<std::string>& lines,
                  std::string_view repeatFlag, std::string_view count, std::string_view unit);

  // Removes every record of the date and renumbers the records behind them, so that records
  // stay numbered 0 to Quantity-1 in their former order. A date without a record changes
  // nothing. Throws as SaveRecord.
  void DeleteRecord(int year, int month, int day);

  // A record to add with AddRecords: its date, its note (one line, stored by StoredNote; fit
  // it with FitNote first) and its Type.
  struct NewRecord {
    Date date;
    std::string note;
    std::string type = "0";
  };
  // Adds the records in one write, in the order given, leaving out each whose date already
  // carries a record (in the file, or added before it in this call). Answers, per record,
  // whether it was added. Throws as SaveRecord; nothing is written then.
  std::vector<bool> AddRecords(const std::vector<NewRecord>& records);

  // Which of `records` AddRecords would add to the file as this object sees it, by the same
  // rule, writing nothing: a dry run of the import.
  std::vector<bool> WouldAdd(const std::vector<NewRecord>& records) const;

  // Puts the record of the date back to `wanted` (its Message as FindRecord reads it, stored
  // again as the event dialog stores a note; nothing: the date's records removed, as
  // DeleteRecord does), in one write, only when the record of the date is `expected` now, as
  // FindRecord would answer it from the file at the moment of the write (nothing: the date has
  // no record). Answers false, having written nothing, when it is not. Throws as SaveRecord.
  bool ReplaceRecordIf(int year, int month, int day, const std::optional<EventRecord>& expected,
                       const std::optional<EventRecord>& wanted);
  // The note of one day as ApplyNotes sets it: `note` (one line, fitted with FitNote) with its
  // Type, written as SaveRecord writes a record (Message and Type of the day's record replaced,
  // or a record added), or, without a note, the day's records removed as DeleteRecord removes
  // them.
  // With `expect`, the change is made only while the day still holds what its maker saw: no
  // note (NoNote), or the note `expectedNote` (as NoteOf reads it) with the Type `expectedType`
  // ("0" for a record without one); a note saved meanwhile by someone else is never written over.
  struct NoteChange {
    Date date;
    std::optional<std::string> note;
    std::string type = "0";
    enum class Expect { Anything, NoNote, Note } expect = Expect::Anything;
    std::string expectedNote;
    std::string expectedType = "0";
  };
  // Applies the changes in one write, in the order given (a later change of the same day wins).
  // Answers, per change, whether it was made (false: its day no longer held what it expected).
  // Throws as SaveRecord; nothing is written then.
  std::vector<bool> ApplyNotes(const std::vector<NoteChange>& changes);

  // "Sunday" of section "General": true when weeks start on Sunday (any number but 0).
  bool ReadSundayFirst() const;
  // Stores the setting as "1" or "0". Throws WriteError when the file cannot be written.
  void WriteSundayFirst(bool sundayFirst);

  // "SyncMinutes" of section "General": minutes between the window's syncs with the calendar, 0
  // for none; kSyncMinutesDefault when absent, one of kSyncChoices otherwise (the nearest).
  static constexpr int kSyncMinutesDefault = 15;
  static constexpr int kSyncChoices[] = {0, 5, 15, 60};
  int ReadSyncMinutes() const;
  // Stores the setting. Throws WriteError when the file cannot be written.
  void WriteSyncMinutes(int minutes);

  const std::string& Path() const { return m_data->Path(); }
  const Snapshot& Current() const { return *m_snapshot; }

 private:
  // The record index (record_index.h).
  using Index = RecordIndex;
  void Use(std::shared_ptr<const Snapshot> snapshot);
  const Index& TheIndex() const;
  DateFormat FormatOf(const Snapshot& snapshot) const;
  DateFormat ChooseFormat(const Snapshot& snapshot) const;
  // Runs a write: `change` gets the file and its record index. A write of records also records
  // the file's date format when the file does not say it yet.
  void Change(const std::function<void(DataFile&, const Index&)>& change, bool recordsDates = true);
  // The steps of the writes, on the file of a Change: the record of day `target` given its
  // Message and Type (added when there is none), and the day's records removed.
  static void StageSave(DataFile& file, const Index& index, int target, const std::string& message,
                        const std::string& type, const std::string& path);
  static void StageDelete(DataFile& file, const Index& index, int target);
  // Per day (serial), whether a record of it would be added: its day carries no record, in the
  // index or before it in `days`.
  static std::vector<bool> NewDays(const Index& index, const std::vector<int>& days);

  std::shared_ptr<DataStore> m_data;
  DateFormat m_localeFormat;
  std::shared_ptr<const Snapshot> m_snapshot;
  DateFormat m_format;
  mutable std::shared_ptr<const Index> m_index;
  mutable std::shared_ptr<const std::vector<RecordView>> m_records;
};

}  // namespace morvisto
