// SPDX-License-Identifier: MIT
// An import of an iCalendar file worked out before anything is written, and what the import
// tells of it: --import-ics and the window's preview of a calendar file share both.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "store/event_store.h"

namespace morvisto::app {

// An import of an iCalendar file read and worked out, before anything is written: the notes
// its events make (in the file's order), and per note whether it is added (or would be), was
// cut to what a note holds or taken once (its repetition cannot be kept); the events left out.
struct ImportPlan {
  std::vector<EventStore::NewRecord> records;
  std::vector<bool> added, cut, ruleDropped;
  std::vector<std::string> unusable;  // "<what>: <why>" per event left out
};
// Reads and parses `file` ("-": standard input) for an import; `added` is left empty. Throws
// a runtime_error that says why, in the user's language, for a file that cannot be read, holds
// more than an import takes (64 MiB), or is not iCalendar; `err` hears of a long read's
// progress.
ImportPlan ReadImportPlan(const std::string& file, std::ostream& err);
// ReadImportPlan, with `added` as the import would decide it on `store` now (a dry run: nothing
// is written, no lock is taken).
ImportPlan PlanImport(const std::string& file, const EventStore& store, std::ostream& err);

// What the import tells of a plan: one line on `out` per note skipped (its day has a note),
// cut or taken once, and per event left out; answers the counts.
struct ImportCounts {
  int added = 0, skipped = 0, oneTime = 0, cut = 0, leftOut = 0;
};
ImportCounts WriteImportLines(const ImportPlan& plan, const EventStore& store, std::ostream& out);
// The import's closing line: "Added 3, skipped 1 (the day has a note), ...".
std::string ImportSummary(const ImportCounts& counts);

// "cannot read FILE: WHY" in the user's language.
std::string CannotRead(const std::string& file, const std::string& why);

}  // namespace morvisto::app
