// SPDX-License-Identifier: MIT
// The program's commands that work on the data file without a window: the agenda of the coming
// days, iCalendar export and import. They read and write the file through the same store as the
// window (one write per command, under the folder lock).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "store/event_store.h"

namespace morvisto::cli {

// Runs a request that is not the window and answers its exit status: 0 when done, 1 when the
// data file or another file cannot be read or written, 2 for a bad argument (one line on `err`).
int RunRequest(const Request& request, std::ostream& out, std::ostream& err);

// ParseArguments and RunRequest in one; answers nothing when the arguments ask for the window.
std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err);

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

// For main(): runs a request that is not the window with a QCoreApplication (no display needed)
// on the standard streams and answers its exit status; answers nothing for the window.
std::optional<int> RunFromMain(int argc, char* argv[], const Request& request);

}  // namespace morvisto::cli
