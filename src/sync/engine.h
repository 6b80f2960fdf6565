// SPDX-License-Identifier: MIT
// The two-way sync of the notes of one data file with one CalDAV calendar.
//
// SyncEngine::Run does a whole run in the calling thread (the command's, or a worker thread of
// the window's with no other use of the engine meanwhile): it takes the sync lock beside the
// data file, reads the sync state, finds the calendar, lists what changed on the server, decides
// each item (decision.h) and applies the changes: notes through the store's one atomic save in
// batches, events by conditional requests; the state is written after each batch and before
// the end. It keeps no global state; progress goes to the callback, and a cancel flag that
// turns true ends the run at the next request (Exit::Unreachable: all done so far is kept).
//
// A run that ends early keeps all it did; the next run completes it without duplicates. The
// result says how it ended (its exit status), each change made, a summary, and why it did not
// end in step, as parts for the caller to word in the user's language.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/date_text.h"
#include "store/message.h"

namespace morvisto::sync {

struct SyncOptions {
  std::string dataFile;
  DateFormat localeFormat = DateFormat::Iso(2026);  // for a data file that records none
  std::optional<std::string> url;                   // given now (else the state's)
  std::optional<std::string> user;  // given now (else the state's, else .netrc's login)
  std::optional<std::string> passwordFile;
  std::string netrc;            // the .netrc to look in ("" none); the command: NetrcPath()
  bool confirmDeletes = false;  // go past the mass-deletion guard
  int timeoutMs = 60'000;       // per request
  int64_t answerLimit = int64_t{64} << 20;
  int lockWaitMs = 2000;
  std::function<int64_t()> clock;  // seconds for DTSTAMP; empty: the system clock
  // Where a password is looked up (the desktop's keyring) when neither the password file nor the
  // .netrc gives one: by the server's host and the user; nothing when none is kept there. Called
  // in the thread of the run.
  std::function<std::optional<std::string>(const std::string& host, const std::string& user)>
      lookupPassword;
};

// The exit status of a run.
enum class Exit {
  InStep = 0,
  FileError = 1,         // the data file or the sync state cannot be read or written
  BadArgument = 2,       // a bad argument, or no calendar chosen among several
  Refused = 3,           // the server refused the user or password
  Unreachable = 4,       // no answer, a timeout, or a failure part-way
  TooManyDeletions = 5,  // stopped before deleting more than half of one side's items
};

struct Problem {
  enum class Kind {
    None,
    Busy,                    // another sync of the file runs: {state file}
    StateUnreadable,         // {state file, why}
    StateUnwritable,         // {state file, why}
    DataUnreadable,          // {data file, why}
    DataUnwritable,          // SyncResult::storeError says why
    NoUrl,                   // no URL given or kept
    BadUrl,                  // {url}
    PlainHttp,               // {host}
    PasswordFileOpen,        // {file}: others may read it
    PasswordFileUnreadable,  // {file, why}
    Refused,                 // {server}
    NoPassword,              // {server}: it asks for one, none was found
    Unreachable,             // {server, why}
    Timeout,                 // {server}
    TooLarge,                // {server}
    Tls,                     // {server, why}
    Redirected,              // {server, location}: not followed
    ServerError,             // {server, status, what was asked}
    BadAnswer,               // {server, why}
    NoCalendar,              // {server, why}
    Several,                 // the calendars are in SyncResult::choices
    TooManyDeletions,        // {count, total, "here" | "server"}
    Cancelled,
  } kind = Kind::None;
  std::vector<std::string> parts;
};

struct ChangeLine {
  int day = 0;  // serial day
  enum class Kind {
    Sent,              // the note went to the server
    Received,          // the server's note came here
    DeletedOnServer,   // deleted on the server (it was deleted here)
    DeletedHere,       // deleted here (it was deleted on the server)
    KeptBoth,          // changed on both sides: the note holds both texts
    NotSent,           // a write the server did not take (`status`): the next run tries again
    ReadOnly,          // an event a note cannot hold: kept on the server and listed
    ChangedMeanwhile,  // the note here changed during the run: the next run takes it up
    BothTooLong,       // changed on both sides, the texts together too long for a note: each
                       // side keeps its own
  } kind = Kind::Sent;
  int status = 0;
  std::string href;  // ReadOnly: the event's path on the server (its day is 0 when it has none)
};

struct SyncSummary {
  int sent = 0, received = 0, deletedOnServer = 0, deletedHere = 0, keptBoth = 0;
  int notSent = 0;
  int readOnly = 0;   // events kept read-only now
  int unchanged = 0;  // notes in step
  int outside = 0;    // hrefs outside the calendar, left out
  int leftOut = 0;    // local records that cannot travel (an unreadable Date or Type)
};

struct SyncResult {
  Exit exit = Exit::InStep;
  Problem problem;
  std::vector<ChangeLine> changes;
  SyncSummary summary;
  std::string calendar;  // the calendar synced with
  struct Choice {
    std::string url;
    std::string name;
  };
  std::vector<Choice> choices;  // Problem::Kind::Several
  Message storeError;           // Problem::Kind::DataUnwritable: the store's message
};

struct SyncProgress {
  int done = 0;
  int total = 0;
};

class SyncEngine {
 public:
  explicit SyncEngine(SyncOptions options);
  SyncResult Run(const std::function<void(const SyncProgress&)>& progress,
                 const std::atomic<bool>& cancel);

  // Items written between two saves of the state (and notes per save of the data file).
  static constexpr size_t kBatch = 100;
  // The mass-deletion guard: more than half of a side's items, and more than this many.
  static constexpr int kGuardMinimum = 20;

 private:
  SyncOptions m_options;
};

// The events of the sync state kept read-only (they are no notes), for the agenda: by the day
// their start names, in the state's order. Empty when there is no state or it cannot be read.
struct ReadOnlyEvent {
  int day = 0;
  std::string summary;
  std::string time;  // "HH:MM" of a timed event, else empty
};
std::vector<ReadOnlyEvent> ReadOnlyEvents(const std::string& dataFile);

}  // namespace morvisto::sync
