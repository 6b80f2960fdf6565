// SPDX-License-Identifier: MIT
// The start-up removes what an interrupted save of this program left beside the data file, and
// nothing else: the folder may be the user's home, full of hidden files of other programs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "store/startup.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::WriteFile;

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
