// SPDX-License-Identifier: MIT
// An import worked out before anything is written: the file read (with the reasons it cannot
// be), its events as notes, the dry run on a store and the lines and summary the import tells.
#include "app/import_plan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace morvisto::app {
namespace {

using morvisto::test::ReadFile;
using morvisto::test::TempDir;
using morvisto::test::WriteFile;

const char* const kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261215\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261216\r\nSUMMARY:Gym\r\n"
    "RRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:No start\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// The dry run: a note whose day has one already is not added; the lines name it, the one taken
// without its repetition and the event left out, and the summary counts them; nothing is
// written.
TEST(ImportPlanTest, TheDryRunTellsWhatTheImportWouldDo) {
  TempDir dir;
  const std::string data = dir.File("MORVISTO.INI");
  const std::string notes =
      "[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n"
      "[Events0]\nDate=2026-12-15\nMessage= Already there\nType=0\n";
  WriteFile(data, notes);
  WriteFile(dir.File("in.ics"), kCalendar);
  EventStore store(data, DateFormat::Iso(2026));
  std::ostringstream progress;
  const ImportPlan plan = PlanImport(dir.File("in.ics"), store, progress);
  ASSERT_EQ(plan.records.size(), 2u);
  EXPECT_EQ(plan.records[0].note, "Dentist");
  EXPECT_EQ(plan.added, std::vector<bool>({false, true}));
  EXPECT_EQ(plan.ruleDropped, std::vector<bool>({false, true}));
  EXPECT_EQ(plan.cut, std::vector<bool>({false, false}));
  ASSERT_EQ(plan.unusable.size(), 1u);
  std::ostringstream lines;
  const ImportCounts counts = WriteImportLines(plan, store, lines);
  EXPECT_EQ(lines.str(),
            "Skipped (the day has a note): 2026-12-15  Dentist\n"
            "Added once (its repetition cannot be kept): 2026-12-16  Gym\n"
            "Left out: " +
                plan.unusable[0] + "\n");
  EXPECT_EQ(ImportSummary(counts),
            "Added 1, skipped 1 (the day has a note), 1 not repeating (their repetition cannot be "
            "kept), 1 left out");
  EXPECT_EQ(progress.str(), "");
  EXPECT_EQ(ReadFile(data), notes);
  // Without a store: the same notes, none decided yet.
  const ImportPlan read = ReadImportPlan(dir.File("in.ics"), progress);
  EXPECT_EQ(read.records.size(), 2u);
  EXPECT_TRUE(read.added.empty());
}

// A file that holds no calendar, or is not iCalendar at all, is refused with its name.
TEST(ImportPlanTest, AFileWithoutACalendarIsRefused) {
  TempDir dir;
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"BEGIN:VTODO\r\nEND:VTODO\r\n", " holds no calendar"},
      {"just text\n", " is not an iCalendar file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteFile(dir.File("in.ics"), c.text);
    std::ostringstream err;
    try {
      ReadImportPlan(dir.File("in.ics"), err);
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(dir.File("in.ics") + c.why), std::string::npos)
          << e.what();
    }
  }
}

// The import as a user runs it.
class ImportPlanProgramTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_dir.File("MORVISTO.INI"); }
  morvisto::test::ProgramResult Run(const std::vector<std::string>& args) {
    return morvisto::test::RunProgram(m_dir, Path(), args);
  }
  TempDir m_dir;
};

// The data file each refused import must leave as it was.
const char* const kNotes =
    "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=15/12/2026\nMessage= Dentist at ten\nType=0\n";

// What import cannot read is named with its reason, on one line, and nothing is written.
TEST_F(ImportPlanProgramTest, ImportSaysWhyAFileCannotBeRead) {
  WriteFile(Path(), kNotes);
  WriteFile(m_dir.File("plain.txt"), "just text\n");
  WriteFile(m_dir.File("unreadable.ics"), "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
  chmod(m_dir.File("unreadable.ics").c_str(), 0);
  ASSERT_EQ(mkdir(m_dir.File("folder.ics").c_str(), 0755), 0);
  // One byte more than an import takes; the file is sparse.
  const std::string big = m_dir.File("big.ics");
  WriteFile(big, "");
  ASSERT_EQ(truncate(big.c_str(), (off_t{64} << 20) + 1), 0);
  struct Case {
    std::string file;
    std::string why;  // the end of the line on standard error
  };
  const Case cases[] = {
      {m_dir.File("none.ics"), ": No such file or directory"},
      {m_dir.File("unreadable.ics"), ": Permission denied"},
      {m_dir.File("folder.ics"), ": it is a folder, not an iCalendar file"},
      {big, ": it holds more than 64 MiB, more than an import takes; split it into smaller files"},
      {m_dir.File("plain.txt"), " is not an iCalendar file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.why == ": Permission denied" && access(c.file.c_str(), R_OK) == 0) continue;  // root
    const auto r = Run({"--import-ics", c.file});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.err.rfind("morvisto: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
    EXPECT_TRUE(r.err.ends_with(c.why + "\n")) << r.err;
  }
  EXPECT_EQ(ReadFile(Path()), kNotes);
}

// A named pipe that no program writes to yet is waited for, and the wait is told; once a
// program writes the calendar into it, it is imported.
TEST_F(ImportPlanProgramTest, ImportWaitsForANamedPipeAndSaysSo) {
  WriteFile(Path(), "[Records]\nQuantity=0\nDateFormat=yyyy-MM-dd\n");
  const std::string pipe = m_dir.File("pipe.ics");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  WriteFile(m_dir.File("calendar.ics"),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261215\r\n"
            "SUMMARY:Through a pipe\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  // The writer starts once the program says it waits (or after 20 s, when it never does).
  const std::string err = m_dir.File("stderr");
  std::thread writer([&] {
    for (int i = 0; i < 400; ++i) {
      if (ReadFile(err).find("waiting") != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    WriteFile(pipe, ReadFile(m_dir.File("calendar.ics")));
  });
  const auto imported = Run({"--import-ics", pipe});
  writer.join();
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(ReadFile(err),
            "morvisto: waiting for a program to write to the named pipe " + pipe + "\n");
  EXPECT_EQ(imported.out,
            "Added 1, skipped 0 (the day has a note), 0 not repeating (their repetition cannot be "
            "kept)\n");
  EXPECT_EQ(Run({"--agenda", "2026-12-15"}).out, "2026-12-15  Through a pipe\n");
}

}  // namespace
}  // namespace morvisto::app
