// SPDX-License-Identifier: MIT
// The store as the user actions see it: when Take() reads the file again and when it answers
// from what it read before, and what Change() leaves beside the file.
#include "store/data_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "store/data_file.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::TempDir;
using test::WriteFile;

TEST(SnapshotTest, AnOldUnchangedFileIsNotReadAgain) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[General]\nSunday=1\n");
  test::AgeFile(path, 10);
  DataStore store(path);
  // The reads' clock stands still just after the file's last change, however slowly this test
  // runs; the file's time is set with it.
  struct stat st;
  int64_t now = 0;
  store.SetReadClock([&now] { return now; });
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  now = st.st_mtim.tv_sec * int64_t{1'000'000'000} + st.st_mtim.tv_nsec + 10'000'000'000;
  const auto first = store.Take();
  EXPECT_EQ(store.Take(), first) << "same stamp, old mtime: the same snapshot";
  // A file changed within the last 2 seconds is read again, even when its stamp is unchanged,
  // but the parse is kept while the bytes are the same.
  WriteFile(path, "[General]\nSunday=0\n");
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  now = st.st_mtim.tv_sec * int64_t{1'000'000'000} + st.st_mtim.tv_nsec + 1'999'000'000;
  const auto fresh = store.Take();
  EXPECT_FALSE(fresh->ReadBool("General", "Sunday", true));
  const auto again = store.Take();
  EXPECT_NE(again, fresh) << "a recent file is read again";
  EXPECT_EQ(again->Bytes().data(), fresh->Bytes().data()) << "the same bytes keep their parse";
  // Once a read began more than 2 seconds after the change, the stamp alone answers.
  now += 2'000'000;
  const auto settled = store.Take();
  EXPECT_NE(settled, again) << "read again: the last read began within 2 s of the change";
  EXPECT_EQ(store.Take(), settled) << "the read before began more than 2 s after the change";
}

TEST(SnapshotTest, HandEditsBetweenActionsAreSeen) {
  struct Case {
    const char* name;
    void (*edit)(const std::string& path, const std::string& bytes);
  } cases[] = {
      {"in place, same size, same second",
       [](const std::string& path, const std::string& bytes) { WriteFile(path, bytes); }},
      {"in place, same size, mtime put back",
       [](const std::string& path, const std::string& bytes) {
         struct stat st;
         stat(path.c_str(), &st);
         WriteFile(path, bytes);
         const timespec times[2] = {st.st_atim, st.st_mtim};
         utimensat(AT_FDCWD, path.c_str(), times, 0);
       }},
      {"an editor's save: a new file renamed over the old one",
       [](const std::string& path, const std::string& bytes) {
         WriteFile(path + "~new", bytes);
         std::rename((path + "~new").c_str(), path.c_str());
       }},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    auto data = std::make_shared<DataStore>(path);
    const DateFormat format = *DateFormat::FromPattern("dd/MM/yyyy", 2026);
    WriteFile(path, "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nType=0\n");
    EXPECT_TRUE(EventStore(data, format).OccursOn(1998, 3, 10)) << c.name;
    c.edit(path, "[Records]\nQuantity=1\n[Events0]\nDate=11/03/1998\nType=0\n");
    EventStore after(data, format);
    EXPECT_FALSE(after.OccursOn(1998, 3, 10)) << c.name;
    EXPECT_TRUE(after.OccursOn(1998, 3, 11)) << c.name;
  }
}

TEST(DataFileWriteTest, RemovesStaleTemporaries) {
  TempDir dir;
  WriteFile(dir.File("MORVISTO.INI"), "[General]\n");
  WriteFile(dir.File(".MORVISTO.INI.tmp-123-456"), "half");
  WriteFile(dir.File("other.txt"), "keep");
  DataStore(dir.File("MORVISTO.INI")).RemoveStaleTemporaries();
  EXPECT_EQ(test::ListFolder(dir.Path()), ".MORVISTO.INI.lock\nMORVISTO.INI\nother.txt\n")
      << "the lock file is never removed";
}

}  // namespace
}  // namespace morvisto
