// SPDX-License-Identifier: MIT
// Files and neighbours that try to hang the program, lose notes or take the file over.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

#include "store/data_file.h"
#include "store/errors.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

void Sunday(DataFile& file) { file.WriteBool("General", "Sunday", true); }

TEST(HostileFileTest, APipeInTheFilesPlaceIsUnreadableAndNeverWaitedOn) {
  test::TempDir dir;
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  ASSERT_EQ(symlink("pipe", dir.File("link.ini").c_str()), 0);
  for (const char* name : {"pipe", "link.ini"}) {
    DataStore store(dir.File(name));
    const auto snapshot = store.Take();  // would block in open() without O_NONBLOCK
    EXPECT_TRUE(snapshot->Unreadable()) << name;
    EXPECT_EQ(snapshot->ReadInteger("Records", "Quantity", 7), 7) << name;
    EXPECT_THROW(store.Change(Sunday), WriteError) << name;
  }
  struct stat st;
  ASSERT_EQ(lstat(dir.File("pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(HostileFileTest, ALockHeldByAnotherProgramIsWaitedForBrieflyThenReported) {
  // Another open file description holding the lock conflicts with ours as another process's
  // would: this version's lock file, and the folder as the previous version locks it.
  struct Case {
    const char* name;
    const char* locked;  // relative to the folder, "" for the folder itself
  } cases[] = {{"lock file", ".MORVISTO.INI.lock"}, {"folder (previous version)", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, "[General]\nSunday=0\n");
    const int other = *c.locked
                          ? open(dir.File(c.locked).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)
                          : open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    DataStore store(path);
    store.SetLockWait(400);
    int hooks = 0;
    store.SetWaitHook([&] { ++hooks; });
    EXPECT_FALSE(store.Take()->ReadBool("General", "Sunday", true)) << "readers never wait";
    const auto start = std::chrono::steady_clock::now();
    try {
      store.Change(Sunday);
      ADD_FAILURE() << "a save ran while another program held the lock";
    } catch (const WriteError& e) {
      EXPECT_EQ(std::string(e.what()), "The data file is in use by another program: " + path);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400))
        << "it waits as long as it was told";
    EXPECT_GT(hooks, 5) << "the window is repainted while the save waits";
    EXPECT_EQ(ReadFile(path), "[General]\nSunday=0\n");
    // Once the other program lets go, saves go through again.
    close(other);
    store.Change(Sunday);
    EXPECT_EQ(ReadFile(path), "[General]\nSunday=1\n");
  }
}

TEST(HostileFileTest, ANewRecordNeverTakesThePlaceOfAnExistingSection) {
  const std::string record = "[Events0]\nDate=01/03/1998\nMessage= kept\nType=0\n";
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"count too large to read", "[Records]\nQuantity=99999999999\n" + record},
      {"empty count", "[Records]\nQuantity=\n" + record},
      {"count in another notation", "[Records]\nQuantity=1e3\n" + record},
      {"count below the records present",
       "[Records]\nQuantity=1\n" + record + "[Events1]\nDate=02/03/1998\nMessage= also\nType=0\n"},
      {"negative count", "[Records]\nQuantity=-1\n" + record},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, c.content);
    try {
      EventStore(path, Format()).SaveRecord(1998, 3, 20, {"new"}, "0", "", "");
      ADD_FAILURE() << c.name << ": saved";
    } catch (const WriteError& e) {
      EXPECT_NE(std::string(e.what()).find("Quantity"), std::string::npos) << c.name;
    }
    EXPECT_EQ(ReadFile(path), c.content) << c.name;
  }
}

// Saves `count` notes from `first` on through `path`; exits 0 when every save went through.
[[noreturn]] void SaveNotes(const std::string& path, int first, int count) {
  try {
    EventStore store(std::make_shared<DataStore>(path), Format());
    for (int i = first; i < first + count; ++i) {
      const Date d = DecodeDate(EncodeDate(2000, 1, 1) + i);
      store.SaveRecord(d.year, d.month, d.day, {"note"}, "0", "", "");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    _exit(1);
  }
  _exit(0);
}

int RecordCount(const std::string& path) {
  return static_cast<int>(EventStore(path, Format()).Records().size());
}

TEST(HostileFileTest, CopiesReachingOneFileThroughLinksInOtherFoldersLoseNothing) {
  test::TempDir dir;
  mkdir(dir.File("shared").c_str(), 0755);
  mkdir(dir.File("a").c_str(), 0755);
  mkdir(dir.File("b").c_str(), 0755);
  WriteFile(dir.File("shared/notes.ini"), "");
  ASSERT_EQ(symlink("../shared/notes.ini", dir.File("a/MORVISTO.INI").c_str()), 0);
  ASSERT_EQ(symlink(dir.File("shared/notes.ini").c_str(), dir.File("b/MORVISTO.INI").c_str()), 0);
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = fork();
    if (children[copy] == 0)
      SaveNotes(dir.File(copy == 0 ? "a/MORVISTO.INI" : "b/MORVISTO.INI"), copy * 1000, 150);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(RecordCount(dir.File("shared/notes.ini")), 300);
}

int SaveWithALockFileThatCannotBeOpened(const std::string& dir) {
  const std::string path = dir + "MORVISTO.INI";
  const std::string lock = dir + ".MORVISTO.INI.lock";
  WriteFile(lock, "");
  if (chmod(lock.c_str(), 0) != 0) return 10;
  try {
    DataStore(path).Change(Sunday);
    return 1;  // a save ran without the lock
  } catch (const WriteError& e) {
    if (std::string(e.what()).find("lock") == std::string::npos) return 2;
  }
  return ReadFile(path) == "[General]\nSunday=0\n" ? 0 : 3;
}

TEST(HostileFileTest, ASaveThatCannotBeLockedIsRefused) {
  test::TempDir dir;
  WriteFile(dir.File("MORVISTO.INI"), "[General]\nSunday=0\n");
  std::string why;
  const int result = test::RunAsUnprivileged(dir.Path(), SaveWithALockFileThatCannotBeOpened, &why);
  if (result < 0) GTEST_SKIP() << why;
  EXPECT_EQ(result, 0);
}

TEST(HostileFileTest, AnEditorsSaveDuringOurSaveIsKept) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "");
  const int kEdits = 300;
  const pid_t editor = fork();
  if (editor == 0) {
    // An editor that saves by writing a new file and renaming it over the old one. For the
    // microseconds between the exchange of one of our saves and its undo, our version is in
    // place: an editor reading then misses its own last save. This one puts back what it finds
    // missing, so that what is checked below is that no file it wrote is ever lost; the
    // editor-race test drives each point of a save deterministically.
    for (int i = 0; i < kEdits; ++i) {
      std::string text = ReadFile(path);
      for (int j = 0; j < i; ++j) {
        const std::string header = "[Hand" + std::to_string(j) + "]\n";
        if (text.find(header) == std::string::npos) text += header + "k=1\n";
      }
      text += "[Hand" + std::to_string(i) + "]\nk=1\n";
      const std::string temp = path + ".edit";
      std::ofstream(temp, std::ios::binary | std::ios::trunc) << text;
      if (std::rename(temp.c_str(), path.c_str()) != 0) _exit(1);
      usleep(200);
    }
    _exit(0);
  }
  EventStore store(std::make_shared<DataStore>(path), Format());
  for (int i = 0; i < 300; ++i) {
    const Date d = DecodeDate(EncodeDate(2000, 1, 1) + i);
    try {
      store.SaveRecord(d.year, d.month, d.day, {"note"}, "0", "", "");
    } catch (const WriteError& e) {
      // A file replaced again and again while we save is reported, never overwritten; an
      // editor's version that cannot stay in place is kept beside it.
      const std::string why = e.what();
      EXPECT_TRUE(why.find("kept changing") != std::string::npos ||
                  why.find("kept as") != std::string::npos)
          << why;
    }
  }
  int status = 0;
  waitpid(editor, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The editor's own read-modify-write may drop our notes, but no save of ours drops its edits:
  // each is in the data file or in a version kept beside it. (The editor-race test drives an
  // editor into each point of a save; this one only shakes the whole.)
  std::vector<std::shared_ptr<const Snapshot>> kept = {DataStore(path).Take()};
  for (int i = 0; i < 100; ++i) {
    const std::string aside = path + ".saved-elsewhere" + (i == 0 ? "" : "." + std::to_string(i));
    if (access(aside.c_str(), F_OK) == 0) kept.push_back(DataStore(aside).Take());
  }
  for (int i = 0; i < kEdits; ++i) {
    const std::string section = "Hand" + std::to_string(i);
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const auto& s) {
      return s->HasSection(section);
    })) << i;
  }
}

// Peak resident memory of this process, in KiB.
long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

TEST(HostileFileTest, MemoryStaysWithinFourTimesTheFileForAnyContent) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer keeps freed memory and adds its own: peaks say nothing here";
#endif
  const size_t size = 48 << 20;
  const std::string contents[] = {std::string(size, '\n'),
                                  [&] {
                                    std::string s;
                                    while (s.size() < size) s += "a\n";
                                    return s;
                                  }(),
                                  [&] {
                                    std::string s = "[Records]\nQuantity=2147483647\n";
                                    for (int i = 0; s.size() < size; ++i)
                                      s += "[Events" + std::to_string(i) + "]\n";
                                    return s;
                                  }()};
  for (const std::string& content : contents) {
    test::TempDir dir;
    WriteFile(dir.File("MORVISTO.INI"), content);
    const pid_t child = fork();
    if (child == 0) {
      const long before = PeakKiB();
      EventStore store(dir.File("MORVISTO.INI"), Format());
      store.OccursOn(1998, 3, 10);
      const long grown = PeakKiB() - before;
      _exit(grown <= static_cast<long>(4 * content.size() / 1024) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << content.substr(0, 12);
  }
}

TEST(HostileFileTest, ASaveKeepsOwnerGroupAndAttributesAndDropsSetId) {
  if (geteuid() != 0) GTEST_SKIP() << "changing a file's owner needs root";
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[General]\nSunday=0\n");
  ASSERT_EQ(chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_EQ(chmod(path.c_str(), 06660), 0);
  const bool attributes = setxattr(path.c_str(), "user.morvisto", "kept", 4, 0) == 0;
  DataStore(path).Change(Sunday);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, nobody->pw_uid);
  EXPECT_EQ(st.st_gid, nobody->pw_gid);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  if (attributes) {
    char value[16] = {};
    EXPECT_EQ(getxattr(path.c_str(), "user.morvisto", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
  }
  EXPECT_EQ(ReadFile(path), "[General]\nSunday=1\n");
}

TEST(HostileFileTest, AFileWithOtherHardLinksIsNotSplitFromThem) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[General]\nSunday=0\n");
  ASSERT_EQ(link(path.c_str(), dir.File("other-name.ini").c_str()), 0);
  try {
    DataStore(path).Change(Sunday);
    ADD_FAILURE() << "a hard-linked file was replaced";
  } catch (const WriteError& e) {
    EXPECT_NE(std::string(e.what()).find("hard links"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadFile(dir.File("other-name.ini")), "[General]\nSunday=0\n");
  struct stat a, b;
  stat(path.c_str(), &a);
  stat(dir.File("other-name.ini").c_str(), &b);
  EXPECT_EQ(a.st_ino, b.st_ino);
}

TEST(HostileFileTest, ALinkToAFileWithALongNameIsSavedAndCleanedUpBeside) {
  test::TempDir dir;
  mkdir(dir.File("real").c_str(), 0755);
  const std::string name = std::string(240, 'n') + ".ini";
  WriteFile(dir.File("real/" + name), "[General]\nSunday=0\n");
  ASSERT_EQ(symlink(("real/" + name).c_str(), dir.File("MORVISTO.INI").c_str()), 0);
  DataStore store(dir.File("MORVISTO.INI"));
  store.Change(Sunday);
  EXPECT_EQ(ReadFile(dir.File("real/" + name)), "[General]\nSunday=1\n");
  // Leftovers of interrupted saves lie beside the real file: they are removed there.
  WriteFile(dir.File("real/.MORVISTO.INI.tmp-AbCdEf"), "half");
  store.RemoveStaleTemporaries();
  EXPECT_EQ(test::ListFolder(dir.File("real")), ".MORVISTO.INI.lock\nbackups\n" + name + "\n");
}

}  // namespace
}  // namespace morvisto

namespace morvisto {
namespace {

// A file whose group the saving user does not belong to: the save is made all the same (the
// new file gets the user's group, the only one the system lets it give), and the user is told
// once.
TEST(HostileFileTest, ASaveThatCannotKeepTheGroupGoesThroughAndSaysSoOnce) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file a group of another user needs root";
  constexpr uid_t kNobody = 65534;
  constexpr gid_t kOtherGroup = 4242;
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[General]\nSunday=0\n");
  ASSERT_EQ(chown(dir.Path().c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chown(path.c_str(), kNobody, kOtherGroup), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(200);
    DataStore store(path);
    std::vector<std::string> told;
    store.SetNoticeHook([&told](const Message& text) { told.push_back(text.Text()); });
    try {
      store.Change(Sunday);
      store.Change([](DataFile& f) { f.WriteBool("General", "Sunday", false); });
      store.Change(Sunday);
    } catch (const WriteError&) {
      _exit(1);
    }
    if (told.size() != 1 || told[0].find("group") == std::string::npos) _exit(2);
    _exit(ReadFile(path) == "[General]\nSunday=1\n" ? 0 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 200) GTEST_SKIP() << "switching to the user nobody refused";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, kNobody);
}

}  // namespace
}  // namespace morvisto
