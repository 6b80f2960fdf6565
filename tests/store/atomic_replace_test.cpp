// SPDX-License-Identifier: MIT
// Replacing a file whole, called directly: the new bytes in place with the old file's
// permission bits, the replaced file handed over once and then gone, and a target that is not
// the expected file (or cannot be replaced) left exactly as it is, with nothing left beside it.
#include "store/atomic_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

FileStamp StampAt(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return {};
  return StampOf(st);
}

mode_t ModeOf(const std::string& path) {
  struct stat st;
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

TEST(AtomicReplaceTest, TheNewBytesTakeThePlaceOfTheOldFileWhichIsHandedOverOnce) {
  test::TempDir dir;
  const std::string target = dir.File("data.ini");
  WriteFile(target, "old bytes\n");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  const FileStamp before = StampAt(target);
  std::vector<std::string> handed;  // what the replaced path held, each time it was handed over
  const ReplaceResult r = ReplaceFile(
      target, ".data.ini.tmp-", "new bytes\r\n", before, [&](const std::string& replaced) {
        handed.push_back(replaced.empty() ? "<none>" : ReadFile(replaced));
      });
  ASSERT_EQ(r.outcome, ReplaceResult::Replaced) << r.error << " " << r.why.Text();
  EXPECT_EQ(ReadFile(target), "new bytes\r\n");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(handed, std::vector<std::string>{"old bytes\n"});
  EXPECT_TRUE(r.written == StampAt(target)) << "the stamp answered is the file in place";
  EXPECT_FALSE(r.replacedChanged);
  EXPECT_EQ(test::ListFolder(dir.Path()), "data.ini\n") << "no temporary, no replaced file left";
}

TEST(AtomicReplaceTest, ANewFileGetsTheUsualPermissionsAndNothingIsHandedOver) {
  test::TempDir dir;
  const std::string target = dir.File("data.ini");
  const mode_t mask = umask(027);
  std::vector<std::string> handed;
  const ReplaceResult r =
      ReplaceFile(target, ".data.ini.tmp-", "[General]\n", FileStamp{},
                  [&](const std::string& replaced) { handed.push_back(replaced); });
  umask(mask);
  ASSERT_EQ(r.outcome, ReplaceResult::Replaced) << r.error;
  EXPECT_EQ(ReadFile(target), "[General]\n");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(handed, std::vector<std::string>{""});
  EXPECT_EQ(test::ListFolder(dir.Path()), "data.ini\n");
}

// Each case changes the target after its stamp was taken, or makes it one that must not be
// replaced: the target stays as the case left it, and the folder holds nothing else.
TEST(AtomicReplaceTest, ATargetThatIsNotTheExpectedFileIsLeftAlone) {
  struct Case {
    const char* what;
    bool existed;                               // a file was there when the stamp was taken
    void (*change)(const std::string& target);  // after the stamp
    ReplaceResult::Outcome outcome;
    const char* left;  // the target's bytes afterwards, null for no file
    const char* folder;
  } cases[] = {
      {"written to, another size", true,
       [](const std::string& t) { WriteFile(t, "edited by hand\n"); }, ReplaceResult::Moved,
       "edited by hand\n", "data.ini\n"},
      {"replaced by another program's rename", true,
       [](const std::string& t) {
         WriteFile(t + ".editor", "editor\n");
         std::rename((t + ".editor").c_str(), t.c_str());
       },
       ReplaceResult::Moved, "editor\n", "data.ini\n"},
      {"removed", true, [](const std::string& t) { unlink(t.c_str()); }, ReplaceResult::Moved,
       nullptr, ""},
      {"appeared where none was", false, [](const std::string& t) { WriteFile(t, "appeared\n"); },
       ReplaceResult::Moved, "appeared\n", "data.ini\n"},
      {"another hard link to it", true,
       [](const std::string& t) { ASSERT_EQ(link(t.c_str(), (t + ".link").c_str()), 0); },
       ReplaceResult::Failed, "old\n", "data.ini\ndata.ini.link\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string target = dir.File("data.ini");
    if (c.existed) WriteFile(target, "old\n");
    const FileStamp expected = StampAt(target);
    c.change(target);
    bool handedOver = false;
    const ReplaceResult r = ReplaceFile(target, ".data.ini.tmp-", "ours\n", expected,
                                        [&](const std::string&) { handedOver = true; });
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_FALSE(handedOver);
    if (c.left == nullptr) {
      EXPECT_FALSE(test::FileExists(target));
    } else {
      EXPECT_EQ(ReadFile(target), c.left);
    }
    EXPECT_EQ(test::ListFolder(dir.Path()), c.folder);
    if (r.outcome == ReplaceResult::Failed) {
      EXPECT_FALSE(r.why.empty()) << "the user is told why";
    }
  }
}

}  // namespace
}  // namespace morvisto
