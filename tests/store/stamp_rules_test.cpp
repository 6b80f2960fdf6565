// SPDX-License-Identifier: MIT
// Hand edits that leave most of the file's stamp as it was: the store must still see them when
// it reads, and a save must never write over them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "store/data_file.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st;
}

int64_t NsOf(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

// Waits until a change made now gets a ctime other than the file's: file systems stamp changes
// with a coarse clock, and an edit in the same tick would be invisible to anyone.
void NextTick(const std::string& path) {
  const int64_t before = NsOf(StatOf(path).st_ctim);
  const std::string probe = path + ".tick";
  for (int i = 0; i < 100000; ++i) {
    WriteFile(probe, "x");
    const int64_t now = NsOf(StatOf(probe).st_ctim);
    if (now != before) break;
  }
  std::remove(probe.c_str());
}

// Overwrites the file in place with bytes of the same size and puts its access and
// modification times back as they were: only the inode's change time tells.
void EditKeepingTimes(const std::string& path, const std::string& bytes) {
  const struct stat st = StatOf(path);
  ASSERT_EQ(static_cast<size_t>(st.st_size), bytes.size());
  WriteFile(path, bytes);
  const timespec times[2] = {st.st_atim, st.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

const char* const kTenth = "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nType=0\n";
const char* const kEleventh = "[Records]\nQuantity=1\n[Events0]\nDate=11/03/1998\nType=0\n";

// A file last changed long ago, read, then edited in place with its size, inode and times put
// back: the next action reads it again and a save keeps the edit.
TEST(StampRulesTest, AnEditThatPutsItsTimesBackIsSeenAndKept) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, kTenth);
  test::AgeFile(path, 10);
  auto data = std::make_shared<DataStore>(path);
  // Reads begin well after the file's last change: only the stamp decides.
  data->SetReadClock([path] { return NsOf(StatOf(path).st_mtim) + 10'000'000'000; });
  EXPECT_TRUE(EventStore(data, Format()).OccursOn(1998, 3, 10));
  NextTick(path);
  EditKeepingTimes(path, kEleventh);

  EventStore after(data, Format());
  EXPECT_FALSE(after.OccursOn(1998, 3, 10));
  EXPECT_TRUE(after.OccursOn(1998, 3, 11));
  // A save made by an action that read before the edit starts from the edited file.
  NextTick(path);
  EditKeepingTimes(path, kTenth);
  after.SaveRecord(1998, 3, 12, {"new"}, "0", "", "");
  EXPECT_EQ(ReadFile(path),
            "[Records]\nQuantity=2\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=10/03/1998\nType=0\n"
            "[Events1]\nDate=12/03/1998\nMessage= new\nType=0\n");
}

// An edit that lands while a save is being prepared (after the save read the file, before it
// writes) is never written over: the save starts again from the edited file.
TEST(StampRulesTest, AnEditDuringASaveIsKept) {
  struct Case {
    const char* name;
    int ageSeconds;  // how long before the save the file was last changed
  } cases[] = {
      {"file changed long ago", 10},
      {"file changed 1.5 s ago", -1},
      {"file changed just now", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, "[General]\nSunday=0\n[Hand]\nk=a\n");
    if (c.ageSeconds > 0) test::AgeFile(path, c.ageSeconds);
    DataStore store(path);
    const int64_t changed = NsOf(StatOf(path).st_mtim);
    store.SetReadClock([&] { return changed + (c.ageSeconds < 0 ? 1'500'000'000 : 0); });
    // Make sure the edit gets a modification time of its own.
    NextTick(path);
    int runs = 0;
    store.Change([&](DataFile& f) {
      if (runs++ == 0) WriteFile(path, "[General]\nSunday=0\n[Hand]\nk=b\n");  // same size
      f.WriteBool("General", "Sunday", true);
    });
    EXPECT_EQ(runs, 2) << "the change runs again on the edited file";
    EXPECT_EQ(ReadFile(path), "[General]\nSunday=1\n[Hand]\nk=b\n");
  }
}

// An edit in place that keeps the size and puts the modification time back, landing after the
// save's read and before its rename: the change time still tells, and the save runs again.
TEST(StampRulesTest, AnEditWithItsTimePutBackDuringASaveIsKept) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[General]\nSunday=0\n[Hand]\nk=a\n");
  test::AgeFile(path, 10);
  DataStore store(path);
  bool edited = false;
  store.SetSaveSeam({[&](SaveStep s) {
                       if (s != SaveStep::Written || edited) return;
                       edited = true;
                       const struct stat before = StatOf(path);
                       const int fd = open(path.c_str(), O_WRONLY);
                       ASSERT_GE(fd, 0);
                       const std::string text = "[General]\nSunday=0\n[Hand]\nk=b\n";
                       ASSERT_EQ(pwrite(fd, text.data(), text.size(), 0), ssize_t(text.size()));
                       const timespec times[2] = {before.st_atim, before.st_mtim};
                       ASSERT_EQ(futimens(fd, times), 0);
                       close(fd);
                     },
                     fsync});
  store.Change([](DataFile& f) { f.WriteBool("General", "Sunday", true); });
  EXPECT_TRUE(edited);
  EXPECT_EQ(ReadFile(path), "[General]\nSunday=1\n[Hand]\nk=b\n");
}

// An edit in place that keeps the size, landing at each point of a save up to the exchange of
// the two names: before it the file is looked at again; right at it, what the exchange took out
// of place is compared with what the save read. Either way the save runs again on the edit.
TEST(StampRulesTest, AnEditInPlaceAtEachPointBeforeTheExchangeIsKept) {
  for (const SaveStep at : {SaveStep::Written, SaveStep::BeforeExchange}) {
    SCOPED_TRACE(static_cast<int>(at));
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, "[General]\nSunday=0\n[Hand]\nk=a\n");
    test::AgeFile(path, 10);  // the edit gets a time of its own
    DataStore store(path);
    bool edited = false;
    store.SetSaveSeam({[&](SaveStep s) {
                         if (s != at || edited) return;
                         edited = true;
                         const int fd = open(path.c_str(), O_WRONLY);
                         ASSERT_GE(fd, 0);
                         const std::string text = "[General]\nSunday=0\n[Hand]\nk=b\n";
                         ASSERT_EQ(pwrite(fd, text.data(), text.size(), 0), ssize_t(text.size()));
                         close(fd);
                       },
                       fsync});
    store.Change([](DataFile& f) { f.WriteBool("General", "Sunday", true); });
    EXPECT_TRUE(edited);
    EXPECT_EQ(ReadFile(path), "[General]\nSunday=1\n[Hand]\nk=b\n");
  }
}

}  // namespace
}  // namespace morvisto
