// SPDX-License-Identifier: MIT
// The commands that only read write nothing where the program keeps its files: run as a user
// runs them, in a home and XDG folders of the test's own (the data file found as an installed
// or build copy finds it, not named), they create no folder, no lock file and no backup, and
// with no data file they say that there are no notes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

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
