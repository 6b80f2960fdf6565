// SPDX-License-Identifier: MIT
// The program's commands run as a process on a data file in a temporary folder, without a
// display.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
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
