// SPDX-License-Identifier: MIT
// An editor that saves by renaming its own file over the data file, driven into each point of
// one of our saves, and the syncs a save relies on.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "store/data_file.h"
#include "store/errors.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

std::string Name(SaveStep s) {
  switch (s) {
    case SaveStep::Written:
      return "Written";
    case SaveStep::BeforeExchange:
      return "BeforeExchange";
    case SaveStep::AfterExchange:
      return "AfterExchange";
    case SaveStep::AfterCheck:
      return "AfterCheck";
    case SaveStep::AfterUndo:
      return "AfterUndo";
  }
  return "?";
}

// The sections of every file in the folder that holds notes: the data file and anything kept
// beside it.
std::set<std::string> SectionsKept(const test::TempDir& dir, std::string* where) {
  std::set<std::string> sections;
  DIR* d = opendir(dir.Path().c_str());
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name.rfind("MORVISTO.INI", 0) != 0) continue;
    *where += name + " ";
    DataStore(dir.File(name)).Take()->ForEachSection([&](std::string_view s, SectionRef) {
      sections.emplace(s);
    });
  }
  closedir(d);
  return sections;
}

TEST(EditorRaceTest, AnEditorsSaveAtEachPointOfOursLosesNothing) {
  // The editor reads the file when it saves (now) or saves what it read before our save began
  // (stale); one row may let it save twice, the second time from what it reads then.
  struct Row {
    std::vector<SaveStep> at;
    bool stale;
  };
  using S = SaveStep;
  const Row rows[] = {
      {{S::Written}, false},
      {{S::Written}, true},
      {{S::BeforeExchange}, false},
      {{S::BeforeExchange}, true},
      {{S::AfterExchange}, false},
      {{S::AfterExchange}, true},
      {{S::AfterCheck}, false},
      {{S::AfterCheck}, true},
      {{S::BeforeExchange, S::AfterCheck}, false},
      {{S::BeforeExchange, S::AfterCheck}, true},
      {{S::BeforeExchange, S::AfterUndo}, false},
      {{S::BeforeExchange, S::AfterUndo}, true},
  };
  for (const Row& row : rows) {
    std::string what;
    for (S s : row.at) what += Name(s) + " ";
    what += row.stale ? "(stale)" : "(reads now)";
    SCOPED_TRACE(what);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    const std::string base = "[Mine0]\nk=1\n";
    WriteFile(path, base);
    DataStore store(path);
    size_t next = 0;
    std::vector<std::string> edits;
    store.SetSaveSeam({[&](SaveStep s) {
                         if (next >= row.at.size() || row.at[next] != s) return;
                         const std::string section = "Hand" + std::to_string(next++);
                         edits.push_back(section);
                         const std::string text = (row.stale && next == 1 ? base : ReadFile(path)) +
                                                  "[" + section + "]\nk=1\n";
                         WriteFile(dir.File("editor.tmp"), text);
                         ASSERT_EQ(std::rename(dir.File("editor.tmp").c_str(), path.c_str()), 0);
                       },
                       fsync});
    bool saved = true;
    std::string why;
    try {
      store.Change([](DataFile& f) { f.WriteString("Mine1", "k", "1"); });
    } catch (const WriteError& e) {
      saved = false;
      why = e.what();
    }
    EXPECT_EQ(next, row.at.size()) << "the save did not reach every point";
    std::string files;
    const std::set<std::string> kept = SectionsKept(dir, &files);
    // Every edit of the editor is somewhere; a save that succeeded is in the data file.
    for (const std::string& edit : edits)
      EXPECT_TRUE(kept.contains(edit)) << edit << " in " << files;
    if (saved) {
      EXPECT_TRUE(DataStore(path).Take()->HasSection("Mine1")) << ReadFile(path);
    } else {
      EXPECT_NE(why.find("kept as"), std::string::npos) << why;
    }
  }
}

// A save syncs the new file before it takes the old one's place, and the folder after.
TEST(EditorRaceTest, ASaveSyncsTheFileThenTheFolder) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[A]\nk=1\n");
  DataStore store(path);
  std::vector<std::string> events;
  auto kind = [](int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return std::string("?");
    return std::string(S_ISDIR(st.st_mode) ? "folder" : "file");
  };
  store.SetSaveSeam(
      {[&](SaveStep s) { events.push_back(s == SaveStep::BeforeExchange ? "exchange" : ""); },
       [&](int fd) {
         events.push_back("sync " + kind(fd));
         return fsync(fd);
       }});
  store.Change([](DataFile& f) { f.WriteString("A", "k", "2"); });
  std::vector<std::string> seen;
  for (const std::string& e : events) {
    if (!e.empty()) seen.push_back(e);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"sync file", "exchange", "sync folder"}));
  // A sync that fails fails the save.
  store.SetSaveSeam({{}, [](int) {
                       errno = EIO;
                       return -1;
                     }});
  EXPECT_THROW(store.Change([](DataFile& f) { f.WriteString("A", "k", "3"); }), WriteError);
}

// A program that opened the data file to append before our save put its new file in place,
// and writes at a later point of the save: what it wrote is in the data file afterwards, with
// our change, whether it wrote before the exchange (the save sees the file changed) or after
// it, into the file the save replaced (looked at once more before it is let go).
TEST(EditorRaceTest, AnAppendThroughAnOpenFileDuringOurSaveIsKept) {
  for (const SaveStep writeAt : {SaveStep::Written, SaveStep::BeforeExchange,
                                 SaveStep::AfterExchange, SaveStep::AfterCheck}) {
    SCOPED_TRACE(Name(writeAt));
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, "[General]\nNote=before\n");
    test::AgeFile(path, 60);
    DataStore store(path);
    int appender = -1;
    bool written = false;
    store.SetSaveSeam({[&](SaveStep at) {
                         if (at == SaveStep::Written && appender < 0) {
                           appender = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
                         }
                         if (at == writeAt && !written) {
                           written = true;
                           const std::string line = "[Added]\nBy=another program\n";
                           ASSERT_EQ(write(appender, line.data(), line.size()),
                                     static_cast<ssize_t>(line.size()));
                         }
                       },
                       fsync});
    store.Change([](DataFile& f) { f.WriteString("General", "Note", "after"); });
    close(appender);
    ASSERT_TRUE(written);
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("Note=after\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Added]\nBy=another program\n"), std::string::npos) << text;
    // What was read after the save is what a fresh read finds.
    EXPECT_EQ(store.Take()->Bytes(), text);
  }
}

}  // namespace
}  // namespace morvisto
