// The event records of the data file: find, save and delete the record of a date, and the test
// whether a date carries an event.
//
// Records live in sections "Events0" .. "Events<N-1>", N being "Quantity" of section "Records";
// each holds "Date" (the date's text in the short date format), "Message" and "Type" ("0", or
// "1", a count, "." and one of "day", "week", "month", "year").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/date_text.h"

namespace morvisto {

struct EventRecord {
  std::string message;
  std::string type;
};

// The message stored for the lines of a note: each line preceded by one blank, joined without
// line breaks. A single empty last line (the text ended with a line break) does not count.
std::string BuildMessage(const std::vector<std::string>& lines);

// "0" when `repeatFlag` is "0", else the flag, the count, "." and the unit.
std::string BuildType(std::string_view repeatFlag, std::string_view count, std::string_view unit);

// Days in one period of the unit ("day" 1, "week" 7, "month" 30, "year" 365), 0 for any other
// text (the comparison is exact, letter case included).
int UnitDays(std::string_view unit);

class EventStore {
 public:
  EventStore(std::string dataFile, DateFormat format);

  // The text of a date as stored in "Date". Throws ConvertError for a date that does not exist.
  std::string DateText(int year, int month, int day) const;

  // The record dated that day, if any; where a file edited by hand holds several, the last one.
  std::optional<EventRecord> FindRecord(int year, int month, int day) const;

  // Writes the record of the date, adding one when none exists (Quantity first, then Date,
  // Message and Type); an existing record gets its Message and Type replaced.
  // Throws ConvertError for a date that does not exist, WriteError when the file cannot be
  // written or when its Quantity leaves no room for a new record; nothing is written then.
  void SaveRecord(int year, int month, int day, const std::vector<std::string>& lines,
                  std::string_view repeatFlag, std::string_view count, std::string_view unit) const;

  // Removes every record of the date and renumbers the records behind them, so that records
  // stay numbered 0 to Quantity-1 in their former order. A date without a record changes
  // nothing. Throws as SaveRecord.
  void DeleteRecord(int year, int month, int day) const;

  // Whether a record is dated that day or a repeating record falls on it (a whole number of
  // periods after its date). Throws ConvertError("'x' is not a valid date") for an unreadable
  // Date of a repeating record, and ConvertError("'x' is not a valid integer value") for an
  // unreadable count of a record whose unit is one of the four.
  bool OccursOn(int year, int month, int day) const;

  const std::string& Path() const { return m_path; }
  const DateFormat& Format() const { return m_format; }

 private:
  std::string m_path;
  DateFormat m_format;
};

}  // namespace morvisto
