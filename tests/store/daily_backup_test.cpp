// SPDX-License-Identifier: MIT
// Daily backups of the data file made by DataStore::Change.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "store/data_file.h"
#include "store/errors.h"
#include "store/startup.h"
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

// The zone the process runs in, set for one test and put back after it. tzset makes the C
// library read it again, as it reads it when a process starts in that zone.
class ZoneForTest {
 public:
  explicit ZoneForTest(const char* zone) {
    if (const char* was = std::getenv("TZ")) m_was = was;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneForTest() {
    if (m_was) {
      setenv("TZ", m_was->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> m_was;
};

// A moment given in UTC.
std::time_t Utc(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return timegm(&t);
}

// A backup is named by the day where the user is, not by the day in UTC: saves just after and
// just before local midnight in zones far ahead of and behind UTC, where the UTC day is another.
TEST_F(BackupTest, TheBackupIsNamedByTheLocalDayNearMidnight) {
  const struct {
    const char* zone;
    std::time_t at;
    const char* day;
  } cases[] = {
      {"<+14>-14", Utc(2026, 12, 31, 10, 5), "2027-01-01"},       // 00:05 local, 10:05 UTC
      {"<+14>-14", Utc(2026, 12, 31, 9, 55), "2026-12-31"},       // 23:55 local
      {"<-12>12", Utc(2027, 1, 1, 11, 55), "2026-12-31"},         // 23:55 local, 11:55 UTC
      {"<-12>12", Utc(2027, 1, 1, 12, 5), "2027-01-01"},          // 00:05 local
      {"<+0545>-5:45", Utc(2026, 12, 31, 18, 20), "2027-01-01"},  // 00:05 local
      {"<-0930>9:30", Utc(2027, 1, 1, 9, 25), "2026-12-31"},      // 23:55 local
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.day);
    const ZoneForTest zone(c.zone);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, "[General]\nNote=before\n");
    DataStore store(path);
    store.SetClock([&] { return c.at; });
    Save(store, "after");
    EXPECT_EQ(test::ListFolder(dir.File("backups")), std::string("MORVISTO.INI.") + c.day + "\n");
  }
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
    expected +=
        "MORVISTO.INI.2026-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "\n";
  }
  EXPECT_EQ(test::ListFolder(m_dir.File("backups")), expected);
  // The backup of 20 January holds the file as the 19th save left it.
  EXPECT_EQ(ReadFile(Backup("2026-01-20")), "[General]\nNote=19\n");
}

// Which names the pruning removes: only real dates before today, beyond the fourteen kept.
TEST_F(BackupTest, PruningRemovesOnlyOldBackupsByTheirDates) {
  auto days = [](int year, int month, int first, int last) {
    std::vector<std::string> names;
    for (int d = first; d <= last; ++d) {
      char text[32];
      std::snprintf(text, sizeof text, "MORVISTO.INI.%04d-%02d-%02d", year, month, d);
      names.push_back(text);
    }
    return names;
  };
  auto join = [](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names) out += n + "\n";
    return out;
  };
  auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> notDates = {"MORVISTO.INI.0000000000", "MORVISTO.INI.2026-13-01",
                                             "MORVISTO.INI.2026-02-30", "MORVISTO.INI.0000-01-01",
                                             "MORVISTO.INI.2026-1-011", "MORVISTO.INI.2026-01-01~"};
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::time_t now;
    std::vector<std::string> after;
  } cases[] = {
      {"14 + 1: the oldest goes", days(2026, 1, 1, 14), Noon(2026, 1, 20),
       plus(days(2026, 1, 2, 14), {"MORVISTO.INI.2026-01-20"})},
      {"15 + 1: the two oldest go", days(2026, 1, 1, 15), Noon(2026, 1, 20),
       plus(days(2026, 1, 3, 15), {"MORVISTO.INI.2026-01-20"})},
      {"dates in the future are kept and not counted",
       plus(days(2026, 1, 1, 14), days(2027, 3, 1, 20)), Noon(2026, 1, 20),
       plus(plus(days(2026, 1, 2, 14), days(2027, 3, 1, 20)), {"MORVISTO.INI.2026-01-20"})},
      {"clock set back a year: today's is made and kept, nothing goes", days(2026, 1, 1, 14),
       Noon(2025, 1, 20), plus(days(2026, 1, 1, 14), {"MORVISTO.INI.2025-01-20"})},
      {"clock moved forward years: the newest thirteen stay with today's", days(2026, 1, 1, 14),
       Noon(2031, 6, 1), plus(days(2026, 1, 2, 14), {"MORVISTO.INI.2031-06-01"})},
      {"names that are not dates are never removed", plus(days(2026, 1, 1, 14), notDates),
       Noon(2026, 1, 20), plus(plus(days(2026, 1, 2, 14), notDates), {"MORVISTO.INI.2026-01-20"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, "[General]\nNote=old\n");
    ASSERT_EQ(mkdir(dir.File("backups").c_str(), 0700), 0);
    for (const std::string& name : c.before) WriteFile(dir.File("backups/" + name), name);
    DataStore store(path);
    const std::time_t now = c.now;
    store.SetClock([now] { return now; });
    store.Change([](DataFile& f) { f.WriteString("General", "Note", "new"); });
    EXPECT_EQ(test::ListFolder(dir.File("backups")), join(c.after));
  }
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

// The backup is the replaced file itself, moved aside after the new one took its place: the
// data file never shares its inode with a backup, so a backup left behind by anyone never
// blocks a save as a second hard link.
TEST_F(BackupTest, TheBackupIsTheReplacedFileNeverALinkOfTheDataFile) {
  WriteFile(Path(), "[General]\nNote=old\n");
  struct stat old;
  ASSERT_EQ(stat(Path().c_str(), &old), 0);
  DataStore store(Path());
  store.SetClock([] { return Noon(2026, 5, 5); });
  Save(store, "new");
  struct stat backup, file;
  ASSERT_EQ(stat(Backup("2026-05-05").c_str(), &backup), 0);
  ASSERT_EQ(stat(Path().c_str(), &file), 0);
  EXPECT_EQ(backup.st_ino, old.st_ino) << "the replaced file, moved";
  EXPECT_NE(file.st_ino, backup.st_ino);
  EXPECT_EQ(file.st_nlink, 1u);
  EXPECT_EQ(backup.st_nlink, 1u);
  EXPECT_EQ(ReadFile(Backup("2026-05-05")), "[General]\nNote=old\n");
  Save(store, "newer");  // the same day: the backup stays as it was
  EXPECT_EQ(ReadFile(Backup("2026-05-05")), "[General]\nNote=old\n");
  EXPECT_EQ(test::ListFolder(m_dir.File("backups")), "MORVISTO.INI.2026-05-05\n");
  EXPECT_EQ(test::ListFolder(m_dir.Path()), ".MORVISTO.INI.lock\nMORVISTO.INI\nbackups\n")
      << "no temporary left";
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

// A link in the backup folder's place carries no copy of the notes where it points; the save
// is made all the same.
TEST_F(BackupTest, ALinkInTheBackupFoldersPlaceGetsNoBackup) {
  WriteFile(Path(), "[General]\nNote=start\n");
  ASSERT_EQ(mkdir(m_dir.File("elsewhere").c_str(), 0700), 0);
  ASSERT_EQ(symlink(m_dir.File("elsewhere").c_str(), m_dir.File("backups").c_str()), 0);
  DataStore store(Path());
  store.SetClock([] { return Noon(2026, 12, 30); });
  Save(store, "changed");
  EXPECT_EQ(ReadFile(Path()), "[General]\nNote=changed\n");
  EXPECT_EQ(test::ListFolder(m_dir.File("elsewhere")), "");
}

// A save killed at a point of its replacement (a real process, ended without any clean-up),
// then the next start: the day's backup is the file as it was before that save, whether the
// kill left the new bytes or the replaced file under the temporary name; a backup the day had
// already stays as it was.
TEST_F(BackupTest, ASaveKilledMidwayLeavesTheDaysBackupOfTheFileBeforeIt) {
  struct Case {
    SaveStep killAt;
    bool dayHadBackup;
    const char* expectedData;  // the data file after the kill
  } cases[] = {
      {SaveStep::Written, false, "[General]\nNote=before\n"},
      {SaveStep::BeforeExchange, false, "[General]\nNote=before\n"},
      {SaveStep::AfterExchange, false, "[General]\nNote=after\n"},
      {SaveStep::AfterCheck, false, "[General]\nNote=after\n"},
      {SaveStep::AfterExchange, true, "[General]\nNote=after\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.killAt) * 10 + c.dayHadBackup);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, "[General]\nNote=before\n");
    test::AgeFile(path, 60);  // saved a minute ago
    std::tm local{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    const std::string backup = dir.File(std::string("backups/MORVISTO.INI.") + day);
    if (c.dayHadBackup) {
      ASSERT_EQ(mkdir(dir.File("backups").c_str(), 0755), 0);
      WriteFile(backup, "[General]\nNote=this morning\n");
    }
    const pid_t child = fork();
    if (child == 0) {
      DataStore store(path);
      store.SetSaveSeam({[&](SaveStep at) {
                           if (at == c.killAt) _exit(0);
                         },
                         fsync});
      try {
        store.Change([](DataFile& f) { f.WriteString("General", "Note", "after"); });
      } catch (...) {
      }
      _exit(1);  // the save went through: the kill point was not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile(path), c.expectedData);

    EXPECT_EQ(StartStore(dir.Path(), dir.File("user/")), path);
    EXPECT_EQ(test::ListFolder(dir.Path()),
              ".MORVISTO.INI.lock\nMORVISTO.INI\n" +
                  std::string(FileExists(dir.File("backups")) ? "backups\n" : ""));
    // The next save of the day keeps the file as it was before the killed save, unless the day
    // had its backup already.
    DataStore store(path);
    Save(store, "later");
    EXPECT_EQ(ReadFile(backup),
              c.dayHadBackup ? "[General]\nNote=this morning\n" : "[General]\nNote=before\n");
  }
}

}  // namespace
}  // namespace morvisto
