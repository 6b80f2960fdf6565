// SPDX-License-Identifier: MIT
// The bounded read: one byte past the limit tells "too large", whatever size the file claimed
// when it was opened (a file may grow or shrink between its fstat and its read), and comparing
// a file with known bytes without a second copy; a new file written beside the others.
#include "store/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "support/temp_dir.h"

namespace morvisto {
namespace {

std::string Bytes(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
  return s;
}

TEST(FileIoTest, ABoundedReadStopsOneBytePastTheLimit) {
  constexpr size_t kLimit = 10;
  const struct {
    size_t size;
    size_t hint;  // the size the caller saw before the read
  } cases[] = {
      {0, 0},  {9, 9},   {10, 10}, {11, 11}, {25, 25},  // the size as seen
      {10, 0}, {11, 0},  {11, 3},  {25, 4},             // grown since it was seen
      {3, 10}, {10, 40},                                // shrunk since
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", seen as " + std::to_string(c.hint));
    test::TempDir dir;
    const std::string path = dir.File("f");
    test::WriteFile(path, Bytes(c.size));
    UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd);
    RawBytes out;
    ASSERT_TRUE(ReadLimited(fd.Get(), c.hint, kLimit, &out));
    EXPECT_EQ(out.View(), Bytes(std::min(c.size, kLimit + 1)));
  }
}

TEST(FileIoTest, HoldsExactlyComparesTheWholeFile) {
  const struct {
    std::string file;
    std::string known;
    int answer;
  } cases[] = {
      {"", "", 1},
      {"abc", "abc", 1},
      {"abc", "abd", 0},
      {"abc", "ab", 0},                   // longer than known
      {"ab", "abc", 0},                   // shorter
      {Bytes(600000), Bytes(600000), 1},  // over several pieces
      {Bytes(600000), Bytes(599999) + "!", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.file.size()) + " bytes against " +
                 std::to_string(c.known.size()));
    test::TempDir dir;
    test::WriteFile(dir.File("f"), c.file);
    UniqueFd fd(open(dir.File("f").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd);
    EXPECT_EQ(HoldsExactly(fd.Get(), c.known), c.answer);
  }
}

// A new file is written whole under its name, with the mode asked for, and never in the place
// of a file already there (a backup made twice on a day keeps the first); no temporary is left.
TEST(FileIoTest, WriteNewFileNeverReplaces) {
  test::TempDir dir;
  const std::string path = dir.File("backup");
  ASSERT_TRUE(WriteNewFile(path, "first", 0600));
  EXPECT_EQ(test::ReadFile(path), "first");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(WriteNewFile(path, "second", 0600));
  EXPECT_EQ(test::ReadFile(path), "first");
  EXPECT_EQ(test::ListFolder(dir.Path()), "backup\n");
}

}  // namespace
}  // namespace morvisto
