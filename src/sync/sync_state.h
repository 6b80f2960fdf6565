// SPDX-License-Identifier: MIT
// What a sync keeps between runs, in a file of its own beside the data file ("<data file>.caldav"):
// the calendar's URL and user, the sync token, and per item (one event of the calendar) its href,
// UID, ETag, the day it stands on, whether it is a note, and the hashes of both sides as last
// synced. Read-only items (events a note cannot hold) keep their summary and day for the agenda.
// Never a password.
//
// The file is JSON, written whole as a new copy put in place (atomic_replace.h), mode 0600.
// REQUIRES for Save: the caller holds SyncLock of the state (sync_lock.h).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace morvisto::sync {

struct StateItem {
  std::string uid;
  std::string etag;
  std::optional<int> day;   // the note's day; for a read-only event the day its DTSTART names
  bool fit = false;         // a note: both hashes are kept
  uint64_t localHash = 0;   // FieldsHash of the note as last synced
  uint64_t serverHash = 0;  // FieldsHash of the event's fields as last synced
  std::string summary;      // read-only items: what the agenda shows
  std::string time;         // read-only items: a timed event's start, "HH:MM"
  std::string why;          // read-only items: why it is no note (Unfit's name)
};

struct SyncState {
  std::string url;       // as the user gave it (a calendar or a server)
  std::string calendar;  // the calendar's URL found from it
  std::string user;
  std::string passwordFile;  // where the password was read from (a path, never the password)
  std::string token;         // the sync token after the last run that applied every change
  std::map<std::string, StateItem> items;  // by href path, percent-decoded

  // The state file of a data file.
  static std::string PathFor(const std::string& dataFile);

  // Reads `path`; a missing file is an empty state. False (with `why`) when it exists and
  // cannot be read or is not a state file.
  bool Load(const std::string& path, std::string* why);
  // Writes the whole state to `statePath` as a new copy (the file a symbolic link there points
  // to). False (with `why`) when it cannot.
  bool Save(const std::string& statePath, std::string* why);

  std::string Serialize() const;
};

}  // namespace morvisto::sync
