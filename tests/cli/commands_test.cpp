// SPDX-License-Identifier: MIT
// The program's commands run as a process on a data file in a temporary folder, without a
// display.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "store/data_file.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

using morvisto::test::ReadFile;
using morvisto::test::TempDir;
using morvisto::test::WriteFile;

using Result = morvisto::test::ProgramResult;
using morvisto::test::ShellQuoted;

class CommandsTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_dir.File("MORVISTO.INI"); }
  Result Run(const std::vector<std::string>& args, const std::string& input = "",
             const std::string& output = "") {
    return morvisto::test::RunProgram(m_dir, Path(), args, input, output);
  }
  TempDir m_dir;
};

const char* const kNotes =
    "[Records]\nQuantity=4\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=15/12/2026\nMessage= Dentist at ten\nType=0\n"
    "[Events1]\nDate=01/12/2026\nMessage= Gym\nType=11.week\n"
    "[Events2]\nDate=31/12/2025\nMessage= New year's eve\nType=11.year\n"
    "[Events3]\nDate=31/02/2026\nMessage= Unreadable\nType=11.day\n";

TEST_F(CommandsTest, AgendaPrintsTheNotesOfEachDay) {
  WriteFile(Path(), kNotes);
  const std::string expected =
      "15/12/2026  Dentist at ten\n"
      "15/12/2026  Gym [01/12/2026]\n"
      "22/12/2026  Gym [01/12/2026]\n"
      "29/12/2026  Gym [01/12/2026]\n"
      "31/12/2026  New year's eve [31/12/2025]\n"
      "05/01/2027  Gym [01/12/2026]\n";
  for (const char* from : {"2026-12-15", "15/12/2026"}) {
    SCOPED_TRACE(from);
    const Result r = Run({"--agenda", from, "--days", "22"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "morvisto: 1 record cannot be read (a bad Date or count) and is left out\n");
  }
  // A hand edit between two runs is seen by the next one.
  WriteFile(Path(),
            std::string(kNotes) + "[Events4]\nDate=16/12/2026\nMessage= Added by hand\nType=0\n");
  std::string text = ReadFile(Path());
  text.replace(text.find("Quantity=4"), 10, "Quantity=5");
  WriteFile(Path(), text);
  const Result edited = Run({"--agenda", "2026-12-16"});
  EXPECT_EQ(edited.status, 0);
  EXPECT_EQ(edited.out, "16/12/2026  Added by hand\n");
  // Nothing due is no error.
  const Result empty = Run({"--agenda", "2026-12-17", "--days", "2"});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
}

TEST_F(CommandsTest, AgendaStartsToday) {
  auto day = [](std::time_t t) {
    std::tm utc{};
    gmtime_r(&t, &utc);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &utc);
    return std::string(date);
  };
  // Today and tomorrow each have a note, so that a run across midnight still has its answer.
  const std::time_t before = std::time(nullptr);
  const std::string today = day(before), tomorrow = day(before + 86400);
  WriteFile(Path(), "[Records]\nQuantity=2\nDateFormat=yyyy-MM-dd\n[Events0]\nDate=" + today +
                        "\nMessage= Today's note\nType=0\n[Events1]\nDate=" + tomorrow +
                        "\nMessage= Tomorrow's note\nType=0\n");
  const Result r = Run({"--agenda"});
  const bool crossedMidnight = day(std::time(nullptr)) != today;
  EXPECT_EQ(r.status, 0);
  if (!crossedMidnight || r.out != tomorrow + "  Tomorrow's note\n") {
    EXPECT_EQ(r.out, today + "  Today's note\n");
  }
}

// The last day a date can name is 9999-12-31: an agenda that would run past it ends there, with
// that day's own and repeating notes, however many days were asked for.
TEST_F(CommandsTest, TheAgendaEndsOnTheLastDayADateCanName) {
  WriteFile(Path(),
            "[Records]\nQuantity=3\nDateFormat=yyyy-MM-dd\n"
            "[Events0]\nDate=9999-12-31\nMessage= The last day\nType=0\n"
            "[Events1]\nDate=9999-12-20\nMessage= Daily\nType=11.day\n"
            "[Events2]\nDate=9998-12-31\nMessage= Yearly\nType=11.year\n");
  const struct {
    const char* from;
    const char* days;
    const char* out;
  } cases[] = {
      {"9999-12-30", "3660",
       "9999-12-30  Daily [9999-12-20]\n"
       "9999-12-31  The last day\n"
       "9999-12-31  Daily [9999-12-20]\n"
       "9999-12-31  Yearly [9998-12-31]\n"},
      {"9999-12-31", "2",
       "9999-12-31  The last day\n"
       "9999-12-31  Daily [9999-12-20]\n"
       "9999-12-31  Yearly [9998-12-31]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " --days " + c.days);
    const Result r = Run({"--agenda", c.from, "--days", c.days});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(CommandsTest, ExportImportRoundTripThroughFiles) {
  WriteFile(Path(), kNotes);
  const std::string ics = m_dir.File("notes.ics");
  const Result exported = Run({"--export-ics", ics});
  EXPECT_EQ(exported.status, 0);
  EXPECT_EQ(exported.out, "");
  EXPECT_EQ(exported.err,
            "morvisto: 1 record cannot be read (a bad Date or count) and was left out\n");
  const std::string text = ReadFile(ics);
  EXPECT_NE(text.find("SUMMARY:Dentist at ten\r\n"), std::string::npos);
  EXPECT_NE(text.find("RRULE:FREQ=WEEKLY;INTERVAL=1\r\n"), std::string::npos);
  const Result toOut = Run({"--export-ics", "-"});
  EXPECT_EQ(toOut.status, 0);
  // Only DTSTAMP may differ between the two exports.
  auto withoutStamps = [](std::string s) {
    for (size_t at; (at = s.find("DTSTAMP:")) != std::string::npos;)
      s.erase(at, s.find("\r\n", at) - at);
    return s;
  };
  EXPECT_EQ(withoutStamps(toOut.out), withoutStamps(text));

  // Into a file that already holds the dentist and a note on 1 December: those two are skipped.
  WriteFile(Path(),
            "[Records]\nQuantity=2\nDateFormat=yyyy-MM-dd\n"
            "[Events0]\nDate=2026-12-15\nMessage= Mine\nType=0\n"
            "[Events1]\nDate=2026-12-01\nMessage= Also mine\nType=0\n");
  const Result imported = Run({"--import-ics", "-"}, text);
  EXPECT_EQ(imported.status, 0);
  EXPECT_EQ(imported.out,
            "Skipped (the day has a note): 2026-12-15  Dentist at ten\n"
            "Skipped (the day has a note): 2026-12-01  Gym\n"
            "Added 1, skipped 2 (the day has a note), 0 not repeating (their repetition cannot be "
            "kept)\n");
  const Result agenda = Run({"--agenda", "2026-12-31"});
  EXPECT_EQ(agenda.out, "2026-12-31  New year's eve [2025-12-31]\n");
  const Result again = Run({"--import-ics", ics});
  EXPECT_EQ(again.out.substr(again.out.rfind("Added")),
            "Added 0, skipped 3 (the day has a note), 0 not repeating (their repetition cannot be "
            "kept)\n");
}

// Every command checks that what it writes arrives: a closed or full standard output ends it
// with one line on standard error and status 1. A closed output that nothing was written to is
// no error.
TEST_F(CommandsTest, OutputThatCannotBeWrittenFails) {
  const std::string notes =
      "[Records]\nQuantity=2\nDateFormat=yyyy-MM-dd\n"
      "[Events0]\nDate=2026-12-15\nMessage= Dentist\nType=0\n"
      "[Events1]\nDate=2026-12-01\nMessage= Gym\nType=11.week\n";
  WriteFile(m_dir.File("calendar.ics"),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261216\r\n"
            "SUMMARY:Imported\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  const std::vector<std::vector<std::string>> commands = {
      {"--agenda", "2026-12-15", "--days", "22"},
      {"--export-ics", "-"},
      {"--import-ics", m_dir.File("calendar.ics")},
      {"--help"},
      {"--version"},
  };
  for (const char* output : {">&-", ">/dev/full"}) {
    for (const auto& args : commands) {
      SCOPED_TRACE(std::string(output) + " " + ::testing::PrintToString(args));
      WriteFile(Path(), notes);
      const Result r = Run(args, "", output);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err.rfind("morvisto: cannot write to standard output", 0), 0u) << r.err;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
      // Nothing went into the data file or its folder in place of the output.
      if (args[0] != "--import-ics") {
        EXPECT_EQ(ReadFile(Path()), notes);
      }
    }
  }
  // A closed standard input is a file that cannot be read, not one the program opened itself
  // in its place (the application object's event descriptor would take its number).
  WriteFile(Path(), notes);
  const Result noInput =
      Run({"--import-ics", "-"}, "", "<&- >" + ShellQuoted(m_dir.File("stdout")));
  EXPECT_EQ(noInput.status, 1);
  EXPECT_EQ(noInput.err.rfind("morvisto: cannot read -: ", 0), 0u) << noInput.err;
  EXPECT_EQ(ReadFile(Path()), notes);
  // Nothing due: nothing to write, no error.
  WriteFile(Path(), notes);
  const Result none = Run({"--agenda", "2026-12-17"}, "", ">&-");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.err, "");
}

// A write the file system could not make and reports only when the output is closed (a full
// disk behind a network file system) is a failure too, found once the command is done.
TEST_F(CommandsTest, AnOutputErrorReportedAtCloseFails) {
  WriteFile(Path(),
            "[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n"
            "[Events0]\nDate=2026-12-15\nMessage= Dentist\nType=0\n");
  // A sanitizer's run-time library is content to come after the one put in front of it.
  const Result r = morvisto::test::RunProgram(
      m_dir, Path(), {"--agenda", "2026-12-15"}, "", "",
      "LD_PRELOAD=" + ShellQuoted(CLOSE_FAILS) +
          " ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:verify_asan_link_order=0\"");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "morvisto: cannot write to standard output: Input/output error\n");
  // The command itself did its work; only its arrival is in doubt.
  EXPECT_EQ(r.out, "2026-12-15  Dentist\n");
}

// The agenda counts the records it cannot read as the export does: a bad Date, one-time or
// repeating, and a bad count.
TEST_F(CommandsTest, AgendaAndExportCountTheSameUnreadableRecords) {
  WriteFile(Path(),
            "[Records]\nQuantity=4\nDateFormat=dd/MM/yyyy\n"
            "[Events0]\nDate=15/12/2026\nMessage= Fine\nType=0\n"
            "[Events1]\nDate=31/02/2026\nMessage= Bad date, repeating\nType=11.day\n"
            "[Events2]\nDate=30/02/2026\nMessage= Bad date, once\nType=0\n"
            "[Events3]\nDate=16/12/2026\nMessage= Bad count\nType=1x.week\n");
  const Result agenda = Run({"--agenda", "2026-12-15"});
  EXPECT_EQ(agenda.status, 0);
  EXPECT_EQ(agenda.out, "15/12/2026  Fine\n");
  EXPECT_EQ(agenda.err,
            "morvisto: 3 records cannot be read (a bad Date or count) and are left out\n");
  const Result exported = Run({"--export-ics", "-"});
  EXPECT_EQ(exported.status, 0);
  EXPECT_EQ(exported.err,
            "morvisto: 3 records cannot be read (a bad Date or count) and were left out\n");
}

// A date that cannot be read names the forms it may take, each once.
TEST_F(CommandsTest, ADateHintNamesEachFormOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"yyyy-MM-dd", "(write it as yyyy-MM-dd)"},
      {"dd/MM/yyyy", "(write it as dd/MM/yyyy or yyyy-MM-dd)"},
  };
  for (const auto& [format, hint] : cases) {
    SCOPED_TRACE(format);
    WriteFile(Path(), std::string("[Records]\nQuantity=0\nDateFormat=") + format + "\n");
    const Result r = Run({"--agenda", "2026-02-31"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string("morvisto: '2026-02-31' is not a date ") + hint +
                         " (see morvisto --help)\n");
  }
}

// Every door of the commands takes a note as typed and gives it back: import stores it as the
// window does, the agenda prints it, export writes it as the SUMMARY, and importing that export
// stores it again. Control characters reach a terminal or a calendar as blanks; a note longer
// than the file reads back is cut between characters and counted.
TEST_F(CommandsTest, NotesPassEveryCommandAsTyped) {
  struct Case {
    std::string note;   // as typed (the SUMMARY, unescaped)
    std::string kept;   // as stored and read back
    std::string shown;  // on the agenda line and in the exported SUMMARY
  };
  const std::string a2045(2045, 'a'), a2046(2046, 'a');
  const Case cases[] = {
      {"\"Quoted party\"", "\"Quoted party\"", "\"Quoted party\""},
      {"'single'", "'single'", "'single'"},
      {"  two blanks before", "  two blanks before", "  two blanks before"},
      {"  padded  ", "  padded  ", "  padded  "},
      {"\"half", "\"half", "\"half"},
      {"tab\there", "tab\there", "tab here"},
      {a2045 + "\xc3\xa9", a2045 + "\xc3\xa9", a2045 + "\xc3\xa9"},  // 2,047 bytes
      {a2046 + "\xc3\xa9", a2046, a2046},                            // 2,048: cut before é
  };
  const std::string empty = "[Records]\nQuantity=0\nDateFormat=yyyy-MM-dd\n";
  auto message = [&] {
    return morvisto::DataStore(Path()).Take()->ReadString("Events0", "Message", "~");
  };
  auto summary = [](const std::string& ics) {
    std::string unfolded = ics;
    for (size_t at; (at = unfolded.find("\r\n ")) != std::string::npos;) unfolded.erase(at, 3);
    const size_t from = unfolded.find("SUMMARY:") + 8;
    return unfolded.substr(from, unfolded.find("\r\n", from) - from);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note.substr(0, 40));
    WriteFile(Path(), empty);
    const std::string ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\nBEGIN:VEVENT\r\n"
        "UID:1@t\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20261215\r\n"
        "SUMMARY:" +
        c.note + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const Result imported = Run({"--import-ics", "-"}, ics);
    EXPECT_EQ(imported.status, 0) << imported.err;
    const bool cut = c.kept != c.note;
    EXPECT_EQ(imported.out.find(", 1 cut short") != std::string::npos, cut) << imported.out;
    EXPECT_EQ(message(), c.kept);

    const Result agenda = Run({"--agenda", "2026-12-15"});
    EXPECT_EQ(agenda.out, "2026-12-15  " + c.shown + "\n");

    const Result exported = Run({"--export-ics", "-"});
    EXPECT_EQ(summary(exported.out), c.shown);

    WriteFile(Path(), empty);
    EXPECT_EQ(Run({"--import-ics", "-"}, exported.out).status, 0);
    EXPECT_EQ(message(), c.shown);
  }
}

// A repetition comes back from an export in the unit it was written in.
TEST_F(CommandsTest, ExportAndImportKeepTheUnitOfARepetition) {
  for (const char* type : {"17.day", "11.week", "1130.day", "12.month", "11.year", "121.day"}) {
    SCOPED_TRACE(type);
    WriteFile(Path(), std::string("[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n[Events0]\n"
                                  "Date=2026-12-15\nMessage= Every so often\nType=") +
                          type + "\n");
    const Result exported = Run({"--export-ics", "-"});
    EXPECT_EQ(exported.status, 0);
    WriteFile(Path(), "[Records]\nQuantity=0\nDateFormat=yyyy-MM-dd\n");
    EXPECT_EQ(Run({"--import-ics", "-"}, exported.out).status, 0);
    EXPECT_EQ(morvisto::DataStore(Path()).Take()->ReadString("Events0", "Type", ""), type);
  }
  // A private Type that disagrees with the RRULE loses to it.
  WriteFile(Path(), "[Records]\nQuantity=0\nDateFormat=yyyy-MM-dd\n");
  const std::string ics =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\nBEGIN:VEVENT\r\n"
      "UID:1@t\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20261215\r\n"
      "RRULE:FREQ=DAILY;INTERVAL=14\r\nX-MORVISTO-TYPE:3.day\r\n"
      "SUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  EXPECT_EQ(Run({"--import-ics", "-"}, ics).status, 0);
  EXPECT_EQ(morvisto::DataStore(Path()).Take()->ReadString("Events0", "Type", ""), "12.week");
}

}  // namespace

// The iCalendar commands with files they cannot take whole: an import of a file cut short
// changes nothing, an export that cannot be written says so.
namespace export_files {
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
}  // namespace export_files

// The commands that only read write nothing where the program keeps its files: run as a user
// runs them, in a home and XDG folders of the test's own (the data file found as an installed
// or build copy finds it, not named), they create no folder, no lock file and no backup, and
// with no data file they say that there are no notes.
namespace read_only {
namespace {

using morvisto::test::ReadFile;
using morvisto::test::ShellQuoted;
using morvisto::test::TempDir;
using morvisto::test::WriteFile;

// Every entry under `dir`, with its size for files, one a line, sorted.
std::string Tree(const std::string& dir) {
  std::vector<std::string> entries;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    std::string line = e.path().string().substr(dir.size());
    if (e.is_regular_file()) line += " " + std::to_string(e.file_size());
    entries.push_back(line);
  }
  std::sort(entries.begin(), entries.end());
  std::string out;
  for (const std::string& e : entries) out += e + "\n";
  return out;
}

struct Command {
  const char* name;
  std::vector<std::string> args;
};

class ReadOnlyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_tree = m_dir.File("tree/");
    for (const char* d : {"home", "config", "data", "cache", "state", "runtime"}) {
      std::filesystem::create_directories(m_tree + d);
    }
    ASSERT_EQ(chmod((m_tree + "runtime").c_str(), 0700), 0);
  }
  morvisto::test::ProgramResult Run(const std::vector<std::string>& args) {
    // MORVISTO_DATA_FILE empty: the program finds its data file itself.
    const std::string environment =
        "MORVISTO_DATA_FILE= HOME=" + ShellQuoted(m_tree + "home") +
        " XDG_CONFIG_HOME=" + ShellQuoted(m_tree + "config") +
        " XDG_DATA_HOME=" + ShellQuoted(m_tree + "data") +
        " XDG_CACHE_HOME=" + ShellQuoted(m_tree + "cache") +
        " XDG_STATE_HOME=" + ShellQuoted(m_tree + "state") +
        " XDG_RUNTIME_DIR=" + ShellQuoted(m_tree + "runtime") +
        " DBUS_SESSION_BUS_ADDRESS=" + ShellQuoted("unix:path=" + m_dir.File("no-bus"));
    return morvisto::test::RunProgram(m_dir, "", args, "", "", environment);
  }
  std::vector<Command> Commands() const {
    const std::string outside = m_dir.File("outside.");
    return {
        {"agenda", {"--agenda"}},
        {"agenda of a month", {"--agenda", "2026-12-01", "--days", "31"}},
        {"export to standard output", {"--export-ics", "-"}},
        {"export to a file", {"--export-ics", outside + "ics"}},
        {"notify", {"--notify"}},
        {"print", {"--print-pdf", "2026-12", outside + "pdf"}},
    };
  }
  TempDir m_dir;
  std::string m_tree;
};

TEST_F(ReadOnlyTest, WithoutADataFileNothingIsMadeAndTheCommandSaysSo) {
  const std::string before = Tree(m_tree);
  const std::string data = m_tree + "data/morvisto/MORVISTO.INI";
  for (const Command& c : Commands()) {
    SCOPED_TRACE(c.name);
    const auto r = Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "morvisto: there are no notes yet (no data file " + data + ")\n");
    // An empty calendar on standard output; nothing from the others.
    const bool calendar = c.args == std::vector<std::string>{"--export-ics", "-"};
    EXPECT_EQ(r.out.find("BEGIN:VCALENDAR") == 0, calendar) << r.out;
    if (!calendar) {
      EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(Tree(m_tree), before);
  }
}

// A data file there: no lock file beside it, no backups folder, the file as it was.
TEST_F(ReadOnlyTest, WithADataFileOnlyItIsRead) {
  const std::string folder = m_tree + "data/morvisto/";
  std::filesystem::create_directories(folder);
  const std::string notes =
      "[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n"
      "[Events0]\nDate=2026-12-15\nMessage= Dentist at ten\nType=0\n";
  WriteFile(folder + "MORVISTO.INI", notes);
  // A temporary that an interrupted save left: a writing start would remove it (taking the lock).
  WriteFile(folder + ".MORVISTO.INI.tmp-AbC123", "half a save");
  const std::string before = Tree(m_tree);
  for (const Command& c : Commands()) {
    SCOPED_TRACE(c.name);
    const auto r = Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Tree(m_tree), before);
  }
  EXPECT_EQ(ReadFile(folder + "MORVISTO.INI"), notes);
  // The file read is the one in the data folder.
  EXPECT_EQ(Run({"--agenda", "2026-12-15"}).out, "2026-12-15  Dentist at ten\n");
}

}  // namespace
}  // namespace read_only
