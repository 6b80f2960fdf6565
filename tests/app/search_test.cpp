// SPDX-License-Identifier: MIT
// --search run as a process: which notes it finds, how it prints them, and that it leaves
// nothing behind but what was there.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

using morvisto::test::ReadFile;
using morvisto::test::TempDir;
using morvisto::test::WriteFile;

// The names in a folder, "." and ".." aside.
std::vector<std::string> Names(const std::string& folder) {
  // A folder that cannot be opened gives an empty list, the same as an empty folder, so a caller
  // that expects nothing needs some other proof that the folder was read.
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  // readdir promises no order; sorted, the names can be compared with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// The records stand out of date order, so that sorted output differs from file order. Events4
// names 31 February, the one record that cannot be read: its "Muller" must never be found. Events5
// and Events6 share a day, which leaves their record numbers to decide between them.
const char* const kNotes =
    "[Records]\nQuantity=8\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=15/12/2026\nMessage= Zahnarzt Dr. Müller\nType=0\n"
    "[Events1]\nDate=01/12/2026\nMessage= Gym with MULLER\nType=11.week\n"
    "[Events2]\nDate=03/12/2026\nMessage= Café crème\nType=13.day\n"
    "[Events3]\nDate=31/12/2025\nMessage= Große Straße fegen\nType=11.year\n"
    "[Events4]\nDate=31/02/2026\nMessage= Muller unreadable\nType=0\n"
    "[Events5]\nDate=02/01/2026\nMessage= cafe noir\nType=12.month\n"
    "[Events6]\nDate=02/01/2026\nMessage= second cafe of the day\nType=0\n"
    "[Events7]\nDate=04/04/2026\nMessage= Call\tBob\nType=0\n";

// A repeating note is printed once, under its first day: the weekly Gym of 01/12/2026 also falls
// on 15/12/2026, yet it has no second line there.
TEST(SearchTest, FindsEachNoteOnceAtItsOwnDay) {
  struct Case {
    const char* name;
    std::string text;
    int status;
    std::string out;
  };
  // Expected on standard error in every case, since the count of unreadable records does not
  // depend on the text searched for.
  const std::string unreadable =
      "morvisto: 1 record cannot be read (a bad Date or count) and is left out\n";
  // In the "cafe" case Events5 and Events6 (2 January) come before Events2 (3 December), though
  // Events2 stands first in the file.
  const Case cases[] = {
      {"letter case", "zahnARZT", 0, "15/12/2026  Zahnarzt Dr. Müller\n"},
      {"accents on the note", "muller", 0,
       "01/12/2026  Gym with MULLER [every week]\n15/12/2026  Zahnarzt Dr. Müller\n"},
      {"accents in the text", "MÜLLER", 0,
       "01/12/2026  Gym with MULLER [every week]\n15/12/2026  Zahnarzt Dr. Müller\n"},
      {"repeating notes, by day then number", "cafe", 0,
       "02/01/2026  cafe noir [every 2 months (of 30 days)]\n"
       "02/01/2026  second cafe of the day\n"
       "03/12/2026  Café crème [every 3 days]\n"},
      {"a letter written as two", "STRASSE", 0,
       "31/12/2025  Große Straße fegen [every year (365 days)]\n"},
      {"a control character, shown as a blank", "call bob", 0, "04/04/2026  Call Bob\n"},
      {"none", "dentist", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The data file gets a subfolder to itself, so that the listing below shows only what the
    // program left beside it.
    mkdir(dir.File("data").c_str(), 0700);
    const std::string data = dir.File("data/MORVISTO.INI");
    WriteFile(data, kNotes);
    const auto r = morvisto::test::RunProgram(dir, data, {"--search", c.text});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, unreadable + (c.status == 1 ? "morvisto: no note holds '" + c.text + "'\n"
                                                 : std::string()));
    // Read only: no lock file, no backup folder, no temporary beside the data file.
    EXPECT_EQ(Names(dir.File("data")), std::vector<std::string>{"MORVISTO.INI"});
    EXPECT_EQ(ReadFile(data), kNotes);
  }
}

// The data folder named in XDG_DATA_HOME does not exist beforehand; a search that created it would
// add "data" to the listing of home. The .keep file shows that home was really read, as Names
// would also return nothing for a folder it could not open.
TEST(SearchTest, WithoutADataFileCreatesNoFolder) {
  TempDir dir;
  mkdir(dir.File("home").c_str(), 0700);
  WriteFile(dir.File("home/.keep"), "");
  const std::string home = dir.File("home");
  const auto r = morvisto::test::RunProgram(
      dir, "", {"--search", "x"}, "", "",
      "MORVISTO_DATA_FILE= HOME=" + home + " XDG_DATA_HOME=" + home + "/data");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Names(home), std::vector<std::string>{".keep"});
}

// Status 2 marks a refused command line, apart from the 1 of a search that finds nothing. No data
// file is written here, so the refusal cannot depend on one.
TEST(SearchTest, ABadArgumentSaysWhy) {
  TempDir dir;
  const std::string data = dir.File("MORVISTO.INI");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--search", ""}, {"--search", "x", "--agenda"}}) {
    const auto r = morvisto::test::RunProgram(dir, data, args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("(see morvisto --help)"), std::string::npos) << r.err;
  }
}

TEST(SearchTest, ManyNotes) {
  // 100,000 notes, every thousandth of them with the text.
  TempDir dir;
  const std::string data = dir.File("MORVISTO.INI");
  std::string text = "[Records]\nQuantity=100000\nDateFormat=yyyy-MM-dd\n";
  std::string expected;
  // The days rise with i, so expected is already in the order of the output. The first match is i
  // = 7, "2000-01-08  Übung 7", the last i = 99007: 100 lines in all.
  for (int i = 0; i < 100000; ++i) {
    // One note a day from 1 January 2000.
    const auto day = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1) + std::chrono::days(i);
    const std::chrono::year_month_day ymd(day);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()));
    const std::string note =
        i % 1000 == 7 ? "Übung " + std::to_string(i) : "note " + std::to_string(i);
    text += "[Events" + std::to_string(i) + "]\nDate=" + date + "\nMessage= " + note + "\nType=0\n";
    if (i % 1000 == 7) expected += std::string(date) + "  " + note + "\n";
  }
  WriteFile(data, text);
  const auto r = morvisto::test::RunProgram(dir, data, {"--search", "UBUNG"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, expected);
}

}  // namespace
