// SPDX-License-Identifier: MIT
#include "fuzz_body.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "month/month_grid.h"
#include "store/data_file.h"
#include "store/errors.h"
#include "store/event_store.h"

namespace morvisto::fuzz {
namespace {

// Takes one fuzz input as the whole data file and aborts, which a fuzzer counts as a crash, when
// the store breaks a promise. RunOne reads the sections, tries an appended section and puts the
// input back, then builds a month and saves, finds and deletes a note.
[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

std::string ReadBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

void RunOne(const std::string& dir, const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = dir + "MORVISTO.INI";
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // it is read.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

  const auto file = DataStore(path).Take();
  std::vector<std::string> list;
  for (const char* section : {"General", "Records", "Events0", "Events1", ""}) {
    file->ReadSectionValues(section, list);
    for (const std::string& entry : list) {
      if (entry.find('=') == std::string::npos) Broken("a listed entry without =");
    }
    if (file->ReadString(section, "Date", "").size() > Snapshot::kMaxValue) Broken("value not cut");
    file->ReadInteger(section, "Quantity", 0);
    file->ReadBool(section, "Sunday", false);
  }
  // A section added at the end leaves every byte before it as it was.
  if (!file->HasSection("Fuzz probe")) {
    DataStore(path).Change([](DataFile& f) { f.WriteString("Fuzz probe", "k", "v"); });
    // Only the first bytes.size() bytes are compared, since the new section may follow them; a
    // file that became shorter fails as well.
    if (ReadBack(path).compare(0, bytes.size(), bytes) != 0) {
      Broken("a write changed lines it did not touch");
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  EventStore store(path, *DateFormat::FromPattern("dd/MM/yyyy", 2026));
  try {
    MonthGrid grid;
    grid.SelYear = 1998, grid.SelMonth = 3, grid.SelDay = 10;
    grid.RefreshGrid(store);
  } catch (const ConvertError&) {
  }
  store.FindRecord(1998, 3, 10);

  try {
    // The two lines are expected back joined by a blank, and "1", "2" and "week" as the type
    // "12.week".
    store.SaveRecord(1998, 3, 10, {"fuzz", "note"}, "1", "2", "week");
    const auto found = store.FindRecord(1998, 3, 10);
    if (!found || found->message != "fuzz note" || found->type != "12.week") {
      Broken("a saved record is not found as saved");
    }
    store.DeleteRecord(1998, 3, 10);
    if (store.FindRecord(1998, 3, 10)) Broken("a deleted record is still found");
  } catch (const WriteError&) {
    // Refused (a Quantity out of range): the file must be as it was.
    if (ReadBack(path) != bytes) Broken("a refused save changed the file");
  } catch (const ConvertError&) {
  }
}

}  // namespace morvisto::fuzz
