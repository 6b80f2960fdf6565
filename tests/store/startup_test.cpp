#include "store/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::FileExists;
using test::ReadFile;
using test::WriteFile;

TEST(StartupTest, DataDirIsTheExecutablesFolder) {
  EXPECT_EQ(DataDirOf("/opt/tools/morvisto"), "/opt/tools/");
  EXPECT_EQ(DataDirOf("/morvisto"), "/");
  EXPECT_EQ(DataDirOf("morvisto"), "");
}

TEST(StartupTest, LegacyFileTakeOver) {
  struct Case {
    const char* name;
    bool legacy;
    bool data;
  } cases[] = {{"only legacy", true, false}, {"both", true, true}, {"only data", false, true},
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
  EXPECT_FALSE(ReadSundayFirst(path));
  WriteSundayFirst(path, true);
  EXPECT_EQ(ReadFile(path), "[General]\nSunday=1\n");
  EXPECT_TRUE(ReadSundayFirst(path));
  WriteSundayFirst(path, false);
  EXPECT_EQ(ReadFile(path), "[General]\nSunday=0\n");
}

TEST(StartupTest, ChooseDataDir) {
  test::TempDir dir;
  const std::string user = dir.File("user/share/morvisto/");
  // A writable executable folder keeps the data beside the program.
  EXPECT_EQ(ChooseDataDir(dir.Path(), user), dir.Path());
  EXPECT_FALSE(FileExists(user));
}

}  // namespace
}  // namespace morvisto
