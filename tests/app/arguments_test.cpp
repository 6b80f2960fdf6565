// SPDX-License-Identifier: MIT
// The one command line parser of the commands and the window, and where the data file is.
#include "app/arguments.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace morvisto::app {
namespace {

using morvisto::test::ReadFile;
using morvisto::test::TempDir;
using morvisto::test::WriteFile;
using Action = Request::Action;

// Compares the listed fields in full for each row, so an option that is not on the line must come
// back empty or as nullopt, and a value that lands in a neighbouring field fails too. The month
// and CalDAV fields are checked after the loop.
TEST(ArgumentsTest, EachCommandWithItsValues) {
  const struct Case {
    std::vector<std::string> args;
    Action action;
    std::string file;
    // nullopt means "not given". The parser fills in no default: "--agenda" alone leaves both the
    // date and the days unset.
    std::optional<std::string> date;
    std::optional<int> days;
    std::optional<std::string> dataFile;
    std::string text;
    // A bare file argument with no command: "calendar.ics" opens the window and lands here, while
    // `file` stays empty.
    std::optional<std::string> open;
  } cases[] = {
      {{}, Action::Window, "", {}, {}, {}, "", {}},
      {{"calendar.ics"}, Action::Window, "", {}, {}, {}, "", "calendar.ics"},
      // Qt's own options are left to the application object.
      {{"-platform", "offscreen", "-style", "fusion"}, Action::Window, "", {}, {}, {}, "", {}},
      {{"--agenda"}, Action::Agenda, "", {}, {}, {}, "", {}},
      {{"--agenda", "2026-12-15", "--days", "3660"},
       Action::Agenda,
       "",
       "2026-12-15",
       3660,
       {},
       "",
       {}},
      {{"--export-ics", "-", "--data-file", "a.ini"}, Action::Export, "-", {}, {}, "a.ini", "", {}},
      {{"--import-ics", "in.ics"}, Action::Import, "in.ics", {}, {}, {}, "", {}},
      {{"--notify"}, Action::Notify, "", {}, {}, {}, "", {}},
      {{"--search", "Dentist"}, Action::Search, "", {}, {}, {}, "Dentist", {}},
      // One dash reads as two.
      {{"-agenda", "-days", "2"}, Action::Agenda, "", {}, 2, {}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Request r = ParseArguments(c.args);
    // A row that is wrongly refused shows the parser's own reason through r.errors.
    EXPECT_EQ(r.action, c.action) << r.errors;
    EXPECT_EQ(r.file, c.file);
    EXPECT_EQ(r.date, c.date);
    EXPECT_EQ(r.days, c.days);
    EXPECT_EQ(r.dataFile, c.dataFile);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.open, c.open);
  }
  // The option takes two values: "2026-02" is split into year 2026 and month 2, and the second
  // value goes to `file`.
  const Request pdf = ParseArguments({"--print-pdf", "2026-02", "month.pdf"});
  EXPECT_EQ(pdf.action, Action::PrintPdf);
  EXPECT_EQ(pdf.year, 2026);
  EXPECT_EQ(pdf.month, 2);
  EXPECT_EQ(pdf.file, "month.pdf");
  const Request sync = ParseArguments({"--caldav-sync", "--caldav-url", "https://127.0.0.1/c/",
                                       "--caldav-user", "ann", "--caldav-confirm-deletes"});
  EXPECT_EQ(sync.action, Action::CaldavSync);
  EXPECT_EQ(sync.caldavUrl, "https://127.0.0.1/c/");
  EXPECT_EQ(sync.caldavUser, "ann");
  // Leaving out the password file is no parse error; the request carries nullopt and the action
  // stays CaldavSync.
  EXPECT_EQ(sync.caldavPasswordFile, std::nullopt);
  EXPECT_TRUE(sync.confirmDeletes);
}

// --version anywhere answers the version, whatever else the line holds; --help the usage.
TEST(ArgumentsTest, VersionAndHelpEndAtOnce) {
  // The second and third lines would each exit with 2 without the version option: "--bogus" is
  // unknown and 0 days is below the range. They show that version is answered before such errors
  // are.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--version"}, {"--bogus", "-v"}, {"--agenda", "--days", "0", "-version"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Request r = ParseArguments(args);
    EXPECT_EQ(r.action, Action::Exit);
    EXPECT_EQ(r.exitCode, 0);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
    // version number after the name is left open.
    EXPECT_EQ(r.output.rfind("Morvisto ", 0), 0u) << r.output;
    EXPECT_EQ(r.errors, "");
  }
  const Request help = ParseArguments({"--agenda", "-h"});
  EXPECT_EQ(help.action, Action::Exit);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.output, UsageText());
}

// A command's option that does not fit: one line that says why and points to the help.
TEST(ArgumentsTest, AnOptionThatDoesNotFitIsOneLine) {
  const struct {
    std::vector<std::string> args;
    // Only the beginning of the message, after "morvisto: "; the check below lets more text
    // follow, such as the rest of a list of commands.
    const char* why;
  } cases[] = {
      {{"--agenda", "--notify"}, "only one of --agenda, --export-ics"},
      {{"--search", "x", "--agenda"}, "--search goes without another command"},
      {{"--search", ""}, "--search wants a text to look for"},
      {{"--caldav-url", "https://127.0.0.1/"}, "--caldav-url belongs to --caldav-sync"},
      {{"--export-ics", "-", "--days", "3"}, "--days belongs to --agenda"},
      {{"--agenda", "--days", "+3"}, "--days wants a number of days from 1 to 3660, not '+3'"},
      {{"--print-pdf", "2026-13", "x.pdf"}, "--print-pdf wants a month written as yyyy-MM"},
      {{"--print-pdf", "26-12", "x.pdf"}, "--print-pdf wants a month written as yyyy-MM"},
      {{"--print-pdf", "2026-12"}, "--print-pdf wants a month and a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Request r = ParseArguments(c.args);
    EXPECT_EQ(r.action, Action::Exit);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(r.errors.rfind(std::string("morvisto: ") + c.why, 0), 0u) << r.errors;
    // The first line break is also the last character, so the message is exactly one finished
    // line.
    EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << r.errors;
    EXPECT_NE(r.errors.find("(see morvisto --help)"), std::string::npos) << r.errors;
  }
}

// The data file: --data-file, else MORVISTO_DATA_FILE when it is not empty; the place beside
// the program or in the user's folder needs the application object.
TEST(DataFilePathTest, TheOptionThenTheEnvironment) {
  // Copied into a string at once, because setenv may invalidate the pointer that getenv returned.
  // The optional keeps "unset" apart from "set but empty".
  const char* saved = std::getenv("MORVISTO_DATA_FILE");
  const std::optional<std::string> restore =
      saved ? std::optional(std::string(saved)) : std::nullopt;
  setenv("MORVISTO_DATA_FILE", "/from/the/environment.ini", 1);
  // The variable is still set here, so this result shows that the option wins over it.
  EXPECT_EQ(DataFilePath(std::string("/given.ini")), "/given.ini");
  EXPECT_EQ(DataFilePath(std::nullopt, StoreAccess::ReadOnly), "/from/the/environment.ini");
  // An empty variable counts as none. The exception shows that the search went on to the places
  // that need the application object, instead of returning an empty path.
  setenv("MORVISTO_DATA_FILE", "", 1);
  EXPECT_THROW(DataFilePath(std::nullopt), std::runtime_error);
  // The environment belongs to the whole test process, so it is put back as it was found. The
  // checks above are EXPECT, not ASSERT, so that a failed one still gets here.
  if (restore) {
    setenv("MORVISTO_DATA_FILE", restore->c_str(), 1);
  } else {
    unsetenv("MORVISTO_DATA_FILE");
  }
}

// The parser as a user meets it: the program run as a process.
class ArgumentsProgramTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_dir.File("MORVISTO.INI"); }
  morvisto::test::ProgramResult Run(const std::vector<std::string>& args) {
    return morvisto::test::RunProgram(m_dir, Path(), args);
  }
  // GoogleTest builds a new fixture for each test, so no test sees another's data file.
  TempDir m_dir;
};

// In Type the count follows a leading 1: "11.week" is every 1 week. The last record's date, 31
// February, does not exist.
const char* const kNotes =
    "[Records]\nQuantity=4\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=15/12/2026\nMessage= Dentist at ten\nType=0\n"
    "[Events1]\nDate=01/12/2026\nMessage= Gym\nType=11.week\n"
    "[Events2]\nDate=31/12/2025\nMessage= New year's eve\nType=11.year\n"
    "[Events3]\nDate=31/02/2026\nMessage= Unreadable\nType=11.day\n";

// --data-file names the file whatever MORVISTO_DATA_FILE (set by Run to Path()) says.
TEST_F(ArgumentsProgramTest, TheDataFileOptionWinsOverTheEnvironment) {
  // Both files hold a note on the same day, so the day's text tells which file was read; a missing
  // file could not give the same result.
  WriteFile(Path(),
            "[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n"
            "[Events0]\nDate=2026-12-15\nMessage= From the environment\nType=0\n");
  const std::string given = m_dir.File("given.ini");
  WriteFile(given,
            "[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n"
            "[Events0]\nDate=2026-12-15\nMessage= From the option\nType=0\n");
  const auto r = Run({"--data-file", given, "--agenda", "2026-12-15"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "2026-12-15  From the option\n");
}

TEST_F(ArgumentsProgramTest, BadArgumentsExitTwo) {
  // A readable data file is in place, so the refusals below come from the arguments, and the last
  // check has something to compare with.
  WriteFile(Path(), kNotes);
  // A bad value of a command's option: one line.
  const std::vector<std::vector<std::string>> badValues = {
      {"--agenda", "--days", "0"},           {"--agenda", "--days", "3661"},
      {"--agenda", "--days", "ten"},         {"--agenda", "31/02/2026"},
      {"--agenda", "--export-ics", "x.ics"}, {"--import-ics", "x.ics", "--days", "2"},
  };
  // 0 and 3661 lie just outside the range 1 to 3660, and 31/02/2026 has the data file's date
  // format but names no day.
  for (const auto& args : badValues) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const auto r = Run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Needed before the next check: in an empty text find gives npos, and size() - 1 wraps round
    // to the same value, so the two would compare equal.
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
  // An option that does not exist, one without its value or a stray argument: the reason, then
  // the whole usage, commands included.
  const std::vector<std::vector<std::string>> unknown = {
      {"--agenda", "2026-12-15", "2026-12-16"},
      {"--agenda", "--bogus"},
      {"--export-ics"},
      {"-bogus"},
  };
  for (const auto& args : unknown) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const auto r = Run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("morvisto: ", 0), 0u) << r.err;
    // The leading line break requires the usage to start on a line of its own, after the reason.
    EXPECT_NE(r.err.find("\nUsage: morvisto [options]\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--import-ics FILE"), std::string::npos) << r.err;
  }
  // No refused line, those with --import-ics included, may have changed a byte of the data file.
  EXPECT_EQ(ReadFile(Path()), kNotes);
}

TEST_F(ArgumentsProgramTest, HelpNamesEveryCommand) {
  // No data file is written first: the help must not depend on one.
  const auto r = Run({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* word : {"--agenda", "--days", "--export-ics", "--import-ics", "--notify",
                           "--print-pdf yyyy-MM FILE", "backups/MORVISTO.INI."}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace morvisto::app
