// SPDX-License-Identifier: MIT
// The store's large memory: bytes built by a save (appends and inserts that grow the room) and
// the spare buffer that large reads share without ever sharing one buffer between two owners.
#include "store/memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "store/file_io.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

// Appends and inserts, small and past the large size, keep every byte in its place while the
// room grows (a save builds its file so, inserting lines into what it wrote).
TEST(MemoryTest, AppendsAndInsertsKeepTheBytesWhileTheRoomGrows) {
  for (const size_t start : {size_t{0}, size_t{16}, kLargeBuffer}) {
    SCOPED_TRACE(start);
    RawBytes bytes;
    std::string expected;
    if (start > 0) bytes.Prepare(start);
    EXPECT_GE(bytes.Capacity(), start);
    const std::string piece(1000, 'x');
    for (int i = 0; bytes.Size() < 3 * kLargeBuffer; ++i) {
      const std::string mark = std::to_string(i) + ";";
      if (i % 3 == 2) {
        const size_t at = expected.size() / 2;
        bytes.Insert(at, mark);
        expected.insert(at, mark);
      } else {
        bytes.Append(mark + piece);
        expected += mark + piece;
      }
      ASSERT_LE(bytes.Size(), bytes.Capacity());
    }
    EXPECT_TRUE(bytes.View() == expected);
    bytes.Insert(0, "head");
    bytes.Insert(bytes.Size(), "tail");
    EXPECT_TRUE(bytes.View() == "head" + expected + "tail");
  }
}

// Large buffers given up are kept as a spare for the next large read: a buffer in use is never
// handed out again, whatever order reads and releases come in, and a spare too small for a read
// is not used for it.
TEST(MemoryTest, LargeReadsReuseMemoryGivenUpWithoutSharingIt) {
  test::TempDir dir;
  constexpr size_t kMiB = size_t{1} << 20;
  auto read = [&](size_t size, char fill) {
    const std::string path = dir.File("f" + std::string(1, fill));
    std::string bytes(size, fill);
    bytes[size / 2] = '!';  // a mark in the middle
    test::WriteFile(path, bytes);
    UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    auto out = std::make_unique<RawBytes>();
    EXPECT_TRUE(ReadLimited(fd.Get(), size, 64 * kMiB, out.get()));
    return out;
  };
  auto holds = [](const RawBytes& raw, size_t size, char fill) {
    std::string bytes(size, fill);
    bytes[size / 2] = '!';
    return raw.View() == bytes;
  };
  auto a = read(6 * kMiB, 'a');
  auto b = read(5 * kMiB, 'b');
  a.reset();  // the spare now
  auto c = read(5 * kMiB, 'c');
  auto d = read(5 * kMiB, 'd');
  EXPECT_TRUE(holds(*b, 5 * kMiB, 'b'));
  EXPECT_TRUE(holds(*c, 5 * kMiB, 'c'));
  EXPECT_TRUE(holds(*d, 5 * kMiB, 'd'));
  c.reset();
  d.reset();                     // the larger one stays
  auto e = read(9 * kMiB, 'e');  // larger than any spare
  auto f = read(6 * kMiB, 'f');
  auto g = read(6 * kMiB, 'g');
  EXPECT_TRUE(holds(*b, 5 * kMiB, 'b'));
  EXPECT_TRUE(holds(*e, 9 * kMiB, 'e'));
  EXPECT_TRUE(holds(*f, 6 * kMiB, 'f'));
  EXPECT_TRUE(holds(*g, 6 * kMiB, 'g'));
}

}  // namespace
}  // namespace morvisto
