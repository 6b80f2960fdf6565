// SPDX-License-Identifier: MIT
// The largest file the program reads, and saves that would grow a file past it. The files are
// sparse: their size costs no disk, only the memory of reading them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "store/data_file.h"
#include "store/errors.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

off_t SizeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0);
  return st.st_size;
}

// A file of exactly the size limit is read; a save that would take it past the limit is
// refused and leaves it as it was, since a file past the limit could not be read again. (One
// past the limit is refused on reading: data_file_test.)
TEST(SizeLimitsTest, AFileOfTheLimitIsReadAndNeverGrownPastIt) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  // NUL bytes up to the sections at the very end (a hole, not written).
  const std::string tail = "\n[Records]\nQuantity=3\n[General]\nSunday=1\n";
  const off_t limit = static_cast<off_t>(Snapshot::kMaxFileSize);
  {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, tail.data(), tail.size(), limit - static_cast<off_t>(tail.size())),
              static_cast<ssize_t>(tail.size()));
    close(fd);
  }
  DataStore store(path);
  {
    const auto snapshot = store.Take();
    EXPECT_FALSE(snapshot->Unreadable()) << snapshot->UnreadableReason();
    EXPECT_EQ(snapshot->ReadInteger("Records", "Quantity", -1), 3);
  }
  // A save that would add a single byte is refused.
  EXPECT_THROW(store.Change([](DataFile& f) { f.WriteInteger("Records", "Quantity", 10); }),
               WriteError);
  EXPECT_EQ(SizeOf(path), limit);
  const auto after = DataStore(path).Take();
  EXPECT_FALSE(after->Unreadable());
  EXPECT_EQ(after->ReadInteger("General", "Sunday", -1), 1);
  EXPECT_EQ(after->ReadInteger("Records", "Quantity", -1), 3);
}

}  // namespace
}  // namespace morvisto
