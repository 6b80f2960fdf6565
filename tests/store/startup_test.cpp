// SPDX-License-Identifier: MIT
#include "store/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::FileExists;
using test::ReadFile;
using test::WriteFile;

TEST(StartupTest, LegacyFileTakeOver) {
  struct Case {
    const char* name;
    bool legacy;
    bool data;
  } cases[] = {{"only legacy", true, false},
               {"both", true, true},
               {"only data", false, true},
               {"none", false, false}};
  for (const Case& c : cases) {
    test::TempDir dir;
    if (c.legacy) WriteFile(dir.File("3D_MORVI.INI"), "[General]\nSunday=1\n");
    if (c.data) WriteFile(dir.File("MORVISTO.INI"), "[General]\nSunday=0\n");
    TakeOverLegacyFile(dir.Path());
    if (c.legacy && !c.data) {
      EXPECT_FALSE(FileExists(dir.File("3D_MORVI.INI"))) << c.name;
      EXPECT_EQ(ReadFile(dir.File("MORVISTO.INI")), "[General]\nSunday=1\n") << c.name;
    } else {
      EXPECT_EQ(FileExists(dir.File("3D_MORVI.INI")), c.legacy) << c.name;
      EXPECT_EQ(FileExists(dir.File("MORVISTO.INI")), c.data) << c.name;
      if (c.data) {
        EXPECT_EQ(ReadFile(dir.File("MORVISTO.INI")), "[General]\nSunday=0\n");
      }
      if (c.legacy) {
        EXPECT_EQ(ReadFile(dir.File("3D_MORVI.INI")), "[General]\nSunday=1\n");
      }
    }
  }
}

TEST(StartupTest, SundayFirstSetting) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  const DateFormat format = *DateFormat::FromPattern("dd/MM/yyyy", 2026);
  EXPECT_FALSE(EventStore(path, format).ReadSundayFirst());
  EventStore(path, format).WriteSundayFirst(true);
  EXPECT_EQ(ReadFile(path), "[General]\nSunday=1\n");
  EXPECT_TRUE(EventStore(path, format).ReadSundayFirst());
  EventStore(path, format).WriteSundayFirst(false);
  EXPECT_EQ(ReadFile(path), "[General]\nSunday=0\n");
}

TEST(StartupTest, StartStoreTakesOverAndCleansUpOnce) {
  test::TempDir dir;
  const std::string user = dir.File("user/");
  WriteFile(dir.File("3D_MORVI.INI"), "[General]\nSunday=1\n");
  WriteFile(dir.File(".MORVISTO.INI.tmp-AbC123"), "half a save");
  EXPECT_EQ(StartStore(dir.Path(), user), dir.File("MORVISTO.INI"));
  // The clean-up made the lock file (it takes the lock), and leaves it.
  EXPECT_EQ(test::ListFolder(dir.Path()), ".MORVISTO.INI.lock\nMORVISTO.INI\n");
  EXPECT_EQ(ReadFile(dir.File("MORVISTO.INI")), "[General]\nSunday=1\n");
}

// What StartStore would change, FindStore leaves: the folder stays missing, the legacy file
// is read where it is, the temporary and the lock file are not touched or made.
TEST(StartupTest, FindStoreWritesNothing) {
  test::TempDir dir;
  const std::string user = dir.File("home/.local/share/morvisto/");
  std::filesystem::create_directories(dir.File("usr/bin"));
  std::filesystem::create_directories(dir.File("usr/share/morvisto"));
  WriteFile(dir.File("usr/share/morvisto/morvisto.txt"), "help");
  EXPECT_EQ(FindStore(dir.File("usr/bin/"), user), user + "MORVISTO.INI");
  EXPECT_FALSE(FileExists(dir.File("home")));
  WriteFile(dir.File("3D_MORVI.INI"), "[General]\nSunday=1\n");
  WriteFile(dir.File(".MORVISTO.INI.tmp-AbC123"), "half a save");
  EXPECT_EQ(FindStore(dir.Path(), user), dir.File("3D_MORVI.INI"));
  WriteFile(dir.File("MORVISTO.INI"), "");
  EXPECT_EQ(FindStore(dir.Path(), user), dir.File("MORVISTO.INI"));
  EXPECT_EQ(test::ListFolder(dir.Path()),
            ".MORVISTO.INI.tmp-AbC123\n3D_MORVI.INI\nMORVISTO.INI\nusr\n");
}

// In a child that cannot write to `dir`: answers 0 when the rule held.
int DataFolderRule(const std::string& dir) {
  const std::string user = "/tmp/morvisto-user-" + std::to_string(getpid()) + "/";
  const bool userChosen = ChooseDataDir(dir + "bin/", user) == user;
  const bool created = test::FileExists(user);
  std::filesystem::remove_all(user);
  const bool besideWins = ChooseDataDir(dir + "with-data/", user) == dir + "with-data/";
  return userChosen && created ? (besideWins ? 0 : 2) : 1;
}

TEST(StartupTest, DataFolderRule) {
  test::TempDir dir;
  const std::string user = dir.File("home/.local/share/morvisto/");
  // A folder the user can write keeps the data beside the program.
  EXPECT_EQ(ChooseDataDir(dir.Path(), user), dir.Path());
  EXPECT_FALSE(FileExists(user));
  // An installed copy keeps it in the user's data folder, unless a data file is beside it.
  std::filesystem::create_directories(dir.File("usr/bin"));
  std::filesystem::create_directories(dir.File("usr/share/morvisto"));
  WriteFile(dir.File("usr/share/morvisto/morvisto.txt"), "help");
  EXPECT_EQ(ChooseDataDir(dir.File("usr/bin/"), user), user);
  EXPECT_TRUE(FileExists(user));
  WriteFile(dir.File("usr/bin/3D_MORVI.INI"), "");
  EXPECT_EQ(ChooseDataDir(dir.File("usr/bin/"), user), dir.File("usr/bin/"));
  // A build folder (a CMake cache in it or above it) is deleted and rebuilt: the notes go to
  // the user's data folder, unless a data file is already beside the program.
  for (const char* build : {"build/", "build/src/ui/"}) {
    std::filesystem::create_directories(dir.File(build));
    WriteFile(dir.File("build/CMakeCache.txt"), "");
    WriteFile(dir.File("build/src/CMakeCache.txt"), "");
    EXPECT_EQ(ChooseDataDir(dir.File(build), user), user) << build;
    WriteFile(dir.File(std::string(build) + "MORVISTO.INI"), "");
    EXPECT_EQ(ChooseDataDir(dir.File(build), user), dir.File(build)) << build;
  }
  // A folder the user cannot write: the user's data folder, unless a data file is beside it.
  std::filesystem::create_directories(dir.File("bin"));
  std::filesystem::create_directories(dir.File("with-data"));
  WriteFile(dir.File("with-data/MORVISTO.INI"), "");
  std::string why;
  const int result = test::RunWithReadOnlyFolder(dir.Path(), DataFolderRule, &why);
  if (result < 0) GTEST_SKIP() << "no read-only folder could be made here: " << why;
  EXPECT_EQ(result, 0);
}

// The start-up removes what an interrupted save of this program left beside the data file, and
// nothing else: the folder may be the user's home, full of hidden files of other programs.
TEST(StaleTemporariesTest, OnlyThisFilesOwnTemporariesAreRemoved) {
  test::TempDir dir;
  const char* const kept[] = {
      ".bashrc",
      ".hidden-notes",
      ".MORVISTO.INI.swp",             // an editor's swap file
      ".MORVISTO.INI~",                // an editor's backup
      ".MORVISTO.INI.tmp",             // no random part: not one of ours
      ".OTHER.INI.tmp-Ab12Cd",         // another data file's save in progress
      ".3D_MORVI.INI.tmp-Ab12Cd",      // the legacy file is not ours to clean
      "MORVISTO.INI.saved-elsewhere",  // another program's save kept aside
      "MORVISTO.INI.tmp-Ab12Cd",       // not hidden: the user's
      "notes.txt",
  };
  for (const char* name : kept) WriteFile(dir.File(name), name);
  mkdir(dir.File(".config").c_str(), 0755);
  WriteFile(dir.File(".config/settings"), "x");
  WriteFile(dir.File("MORVISTO.INI"), "[General]\nSunday=1\n");
  WriteFile(dir.File(".MORVISTO.INI.tmp-Ab12Cd"), "half a save");
  WriteFile(dir.File(".MORVISTO.INI.tmp-zz9999"), "");

  EXPECT_EQ(StartStore(dir.Path(), dir.File("user/")), dir.File("MORVISTO.INI"));

  // Left: the data file, its lock file (never removed) and everything that is not ours.
  std::vector<std::string> names = {".MORVISTO.INI.lock", "MORVISTO.INI", ".config"};
  names.insert(names.end(), std::begin(kept), std::end(kept));
  std::sort(names.begin(), names.end());
  std::string expected;
  for (const std::string& n : names) expected += n + "\n";
  EXPECT_EQ(test::ListFolder(dir.Path()), expected);
  for (const char* name : kept) EXPECT_EQ(test::ReadFile(dir.File(name)), name);
  EXPECT_EQ(test::ReadFile(dir.File(".config/settings")), "x");
}

}  // namespace
}  // namespace morvisto
