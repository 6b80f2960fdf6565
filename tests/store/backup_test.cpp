// SPDX-License-Identifier: MIT
// Daily backups of the data file made by DataStore::Change.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

#include "store/data_file.h"
#include "store/errors.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::FileExists;
using test::ReadFile;
using test::WriteFile;

// Noon (local time) of a day, so that the day does not depend on the time zone's offset.
std::time_t Noon(int year, int month, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

class BackupTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_dir.File("MORVISTO.INI"); }
  std::string Backup(const std::string& date) const {
    return m_dir.File("backups/MORVISTO.INI." + date);
  }
  void Save(DataStore& store, const std::string& value) {
    store.Change([&](DataFile& f) { f.WriteString("General", "Note", value); });
  }
  test::TempDir m_dir;
};

TEST_F(BackupTest, FirstSaveOfEachDayKeepsTheFileAsItWasBefore) {
  WriteFile(Path(), "[General]\nNote=start\n");
  DataStore store(Path());
  std::time_t now = Noon(2026, 12, 30);
  store.SetClock([&] { return now; });

  std::vector<std::string> before;
  const char* days[] = {"2026-12-30", "2026-12-31", "2027-01-01"};
  for (int i = 0; i < 3; ++i) {
    before.push_back(ReadFile(Path()));
    Save(store, "day" + std::to_string(i));
    // A second save the same day leaves the day's backup as it was.
    Save(store, "day" + std::to_string(i) + " again");
    now += 24 * 3600;
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(days[i]);
    EXPECT_EQ(ReadFile(Backup(days[i])), before[i]);
  }
  EXPECT_EQ(test::ListFolder(m_dir.File("backups")),
            "MORVISTO.INI.2026-12-30\nMORVISTO.INI.2026-12-31\nMORVISTO.INI.2027-01-01\n");
  EXPECT_EQ(ReadFile(Path()), "[General]\nNote=day2 again\n");
  // The data file is a file of its own again: the next save is not refused as a linked file.
  struct stat st;
  ASSERT_EQ(stat(Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_nlink, 1u);
}

TEST_F(BackupTest, KeepsTheNewestFourteen) {
  WriteFile(Path(), "[General]\nNote=0\n");
  DataStore store(Path());
  std::time_t now = Noon(2026, 1, 1);
  store.SetClock([&] { return now; });
  for (int i = 1; i <= 20; ++i) {
    Save(store, std::to_string(i));
    now += 24 * 3600;
  }
  std::string expected;
  for (int day = 7; day <= 20; ++day) {
    expected += "MORVISTO.INI.2026-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "\n";
  }
  EXPECT_EQ(test::ListFolder(m_dir.File("backups")), expected);
  // The backup of 20 January holds the file as the 19th save left it.
  EXPECT_EQ(ReadFile(Backup("2026-01-20")), "[General]\nNote=19\n");
}

TEST_F(BackupTest, NoBackupOfAFileThatDidNotExist) {
  DataStore store(Path());
  store.SetClock([] { return Noon(2026, 5, 5); });
  Save(store, "first");
  EXPECT_TRUE(FileExists(Path()));
  EXPECT_FALSE(FileExists(Backup("2026-05-05")));
}

TEST_F(BackupTest, ABackupThatCannotBeMadeDoesNotStopTheSave) {
  WriteFile(Path(), "[General]\nNote=old\n");
  // A file where the backup folder would be: no backup can be made there.
  WriteFile(m_dir.File("backups"), "not a folder");
  DataStore store(Path());
  store.SetClock([] { return Noon(2026, 5, 5); });
  Save(store, "new");
  EXPECT_EQ(ReadFile(Path()), "[General]\nNote=new\n");
  EXPECT_EQ(ReadFile(m_dir.File("backups")), "not a folder");
}

TEST_F(BackupTest, AReadOnlyBackupFolderDoesNotStopTheSave) {
  WriteFile(Path(), "[General]\nNote=old\n");
  ASSERT_EQ(mkdir(m_dir.File("backups").c_str(), 0700), 0);
  std::string why;
  const int status = test::RunWithReadOnlyFolder(
      m_dir.File("backups"),
      [](const std::string& backups) {
        const std::string folder = backups.substr(0, backups.rfind('/', backups.size() - 2) + 1);
        DataStore store(folder + "MORVISTO.INI");
        store.SetClock([] { return Noon(2026, 5, 5); });
        try {
          store.Change([](DataFile& f) { f.WriteString("General", "Note", "new"); });
        } catch (const WriteError&) {
          return 1;
        }
        return FileExists(backups + "/MORVISTO.INI.2026-05-05") ? 2 : 0;
      },
      &why);
  if (status == -1) GTEST_SKIP() << why;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(Path()), "[General]\nNote=new\n");
}

// A save cut short after the backup was linked leaves the file linked; the next save still
// goes through, and the backup keeps its bytes.
TEST_F(BackupTest, ABackupLeftLinkedToTheFileDoesNotBlockSaves) {
  WriteFile(Path(), "[General]\nNote=old\n");
  ASSERT_EQ(mkdir(m_dir.File("backups").c_str(), 0700), 0);
  ASSERT_EQ(link(Path().c_str(), Backup("2026-05-05").c_str()), 0);
  DataStore store(Path());
  store.SetClock([] { return Noon(2026, 5, 5); });
  Save(store, "new");
  EXPECT_EQ(ReadFile(Path()), "[General]\nNote=new\n");
  EXPECT_EQ(ReadFile(Backup("2026-05-05")), "[General]\nNote=old\n");
  EXPECT_EQ(test::ListFolder(m_dir.File("backups")), "MORVISTO.INI.2026-05-05\n");
}

// Another file system under the backup folder: no hard link reaches it, so the backup is a copy.
TEST_F(BackupTest, CopiesWhereNoHardLinkCanBeMade) {
  WriteFile(Path(), "[General]\nNote=old\n");
  ASSERT_EQ(mkdir(m_dir.File("backups").c_str(), 0700), 0);
  std::string why;
  const int status = test::RunWithSmallDisk(
      m_dir.File("backups"), 256,
      [](const std::string& backups) {
        const std::string folder = backups.substr(0, backups.rfind('/', backups.size() - 2) + 1);
        DataStore store(folder + "MORVISTO.INI");
        store.SetClock([] { return Noon(2026, 5, 5); });
        try {
          store.Change([](DataFile& f) { f.WriteString("General", "Note", "new"); });
        } catch (const WriteError&) {
          return 1;
        }
        if (ReadFile(backups + "/MORVISTO.INI.2026-05-05") != "[General]\nNote=old\n") return 2;
        return ReadFile(folder + "MORVISTO.INI") == "[General]\nNote=new\n" ? 0 : 3;
      },
      &why);
  if (status == -1) GTEST_SKIP() << why;
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace morvisto
