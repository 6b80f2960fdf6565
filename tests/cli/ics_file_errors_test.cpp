// SPDX-License-Identifier: MIT
// The iCalendar commands run as a process, with files they cannot take whole: an import of a
// file cut short changes nothing, an export that cannot be written says so.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

using morvisto::test::ReadFile;
using morvisto::test::TempDir;
using morvisto::test::WriteFile;

using Result = morvisto::test::ProgramResult;

class IcsFileErrorsTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_dir.File("MORVISTO.INI"); }
  Result Run(const std::vector<std::string>& args) {
    return morvisto::test::RunProgram(m_dir, Path(), args);
  }
  TempDir m_dir;
};

const char* const kNotes =
    "[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n"
    "[Events0]\nDate=2026-12-15\nMessage= Dentist\nType=0\n";

const std::string kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
    "BEGIN:VEVENT\r\nUID:1@t\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20261201\r\n"
    "SUMMARY:First\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:2@t\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20261202\r\n"
    "SUMMARY:Second\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

TEST_F(IcsFileErrorsTest, AnImportCutShortChangesNothing) {
  // The whole file imports; every file cut before its end is refused, whatever the cut.
  const std::vector<size_t> cuts = {
      kCalendar.find("END:VCALENDAR"),         // the calendar never closed
      kCalendar.rfind("END:VEVENT"),           // inside the second event
      kCalendar.rfind("SUMMARY:Second") + 10,  // inside a line
      kCalendar.rfind("BEGIN:VEVENT"),         // between the events
  };
  for (const size_t cut : cuts) {
    SCOPED_TRACE(cut);
    WriteFile(Path(), kNotes);
    WriteFile(m_dir.File("cut.ics"), kCalendar.substr(0, cut));
    const Result r = Run({"--import-ics", m_dir.File("cut.ics")});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.err.find("cut.ics"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(Path()), kNotes);
  }
  WriteFile(m_dir.File("whole.ics"), kCalendar);
  const Result whole = Run({"--import-ics", m_dir.File("whole.ics")});
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_NE(ReadFile(Path()).find("Message= Second"), std::string::npos);
}

TEST_F(IcsFileErrorsTest, AnExportThatCannotBeWrittenFails) {
  WriteFile(Path(), kNotes);
  for (const std::string& target : {std::string("/dev/full"), m_dir.File("missing/notes.ics")}) {
    SCOPED_TRACE(target);
    const Result r = Run({"--export-ics", target});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(target), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(Path()), kNotes);
  }
}

// An export never takes the data file's place, whatever name leads to it: the notes would be
// gone, with no backup.
TEST_F(IcsFileErrorsTest, AnExportOverTheDataFileIsRefused) {
  WriteFile(Path(), kNotes);
  ASSERT_EQ(symlink(Path().c_str(), m_dir.File("link.ini").c_str()), 0);
  ASSERT_EQ(link(Path().c_str(), m_dir.File("hard.ini").c_str()), 0);
  for (const std::string& target :
       {Path(), m_dir.File("link.ini"), m_dir.File("hard.ini"), m_dir.File("./MORVISTO.INI")}) {
    SCOPED_TRACE(target);
    const Result r = Run({"--export-ics", target});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is the data file: write to another file"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(Path()), kNotes);
  }
}

// The notes of a data file several times larger than the little room on the disk.
int ExportOnAFullDisk(const std::string& dir) {
  std::string notes = "[Records]\nQuantity=400\nDateFormat=yyyy-MM-dd\n";
  for (int i = 0; i < 400; ++i) {
    char record[96];
    std::snprintf(record, sizeof record,
                  "[Events%d]\nDate=2026-%02d-%02d\nMessage= Note %d\nType=0\n", i, i / 28 % 12 + 1,
                  i % 28 + 1, i);
    notes += record;
  }
  WriteFile(dir + "/MORVISTO.INI", notes);
  WriteFile(dir + "/old.ics", kCalendar);
  const std::string command = "env -u DISPLAY LC_MESSAGES=C TZ=UTC MORVISTO_DATA_FILE=" + dir +
                              "/MORVISTO.INI " + MORVISTO_EXE + " --export-ics " + dir +
                              "/old.ics 2>" + dir + "/err";
  const int raw = std::system(command.c_str());
  if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 1) return 10;
  if (ReadFile(dir + "/old.ics") != kCalendar) return 11;  // the old export is whole
  if (ReadFile(dir + "/err").find("No space left on device") == std::string::npos) return 12;
  // Nothing of the failed export is left beside it.
  if (morvisto::test::ListFolder(dir).find(".tmp-") != std::string::npos) return 13;
  return 0;
}

TEST_F(IcsFileErrorsTest, AnExportOnAFullDiskLeavesTheOldExportWhole) {
  std::string why;
  const int result = morvisto::test::RunWithSmallDisk(m_dir.Path(), 64, ExportOnAFullDisk, &why);
  if (result == -1) GTEST_SKIP() << why;
  EXPECT_EQ(result, 0) << "10: not exit 1, 11: old export changed, 12: not said why, 13: "
                          "temporary left";
}

}  // namespace
