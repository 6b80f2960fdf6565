// SPDX-License-Identifier: MIT
#include "store/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/errors.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using namespace std::string_literals;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Checks what a change leaves on disk: the exact bytes, the neighbours in the folder, and the
// error when a write is refused. Write hands its callback a DataFile on which edits are staged,
// and the tests compare the file once Change has returned. Snap and Write each build a new
// DataStore, so a result comes from the file and not from a snapshot that an earlier store kept.
// Checks that depend on permissions are plain functions that answer a number, because they run
// under a helper that drops privileges or mounts the folder read-only.
std::shared_ptr<const Snapshot> Snap(const std::string& path) { return DataStore(path).Take(); }

void Write(const std::string& path, const std::function<void(DataFile&)>& change) {
  DataStore(path).Change(change);
}

TEST(DataFileWriteTest, WritesIntoANewFile) {
  TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  Write(path, [&](DataFile& file) {
    file.WriteInteger("Records", "Quantity", 1);
    file.WriteString("Events0", "Date", "15/03/1998");
    file.WriteString("Events0", "Message", " Dentist at ten");
    file.WriteString("Events0", "Type", "0");
    file.WriteBool("General", "Sunday", true);
    // Names match whatever their case, so this replaces the value 1 staged above and adds no
    // second line. The first spelling stays: the file ends up with Quantity=-2 under [Records].
    file.WriteInteger("records", "QUANTITY", -2);
    // A line break in a value would start a new line in the file, so each one is stored as a
    // space: "two\nlines\r" becomes "two lines ". The trailing space reaches the disk, but reading
    // trims it, hence the two different expectations below.
    file.WriteString("Events0", "Message", "two\nlines\r");
    // Reads see what was written before them.
    EXPECT_EQ(file.ReadInteger("Records", "Quantity", 0), -2);
    EXPECT_EQ(file.ReadString("EVENTS0", "message", ""), "two lines");
    EXPECT_TRUE(file.ReadBool("General", "Sunday", false));
    EXPECT_FALSE(test::FileExists(path)) << "nothing reaches the disk before the change ends";
  });
  EXPECT_EQ(ReadFile(path),
            "[Records]\nQuantity=-2\n[Events0]\nDate=15/03/1998\nMessage=two lines \nType=0\n"
            "[General]\nSunday=1\n");
  // Beside it only the lock file, which stays.
  EXPECT_EQ(test::ListFolder(dir.Path()), ".MORVISTO.INI.lock\nMORVISTO.INI\n");
}

// A name is written as it is given: one whose line would read back as another section, another
// key or a comment is refused by every writer, before anything is staged, and the file on disk
// stays as it was.
TEST(DataFileWriteTest, NamesThatWouldReadAsSomethingElseAreRefused) {
  const std::string before = "; mine\n[Records]\nQuantity=1\n[Events0]\nDate=01/01/2020\n";
  // The value used with most of these is "y]" because it completes the damage: key "[x" would give
  // the line "[x=y]", a section header, and key "x=y" would give "x=y=y]", which reads back as key
  // x.
  const char* badKeys[] = {"[x", "  [x", "\t[x]", "x=y", "=", "a\nb", "a\rb", "x\n", ";c", " #c"};
  // A closing bracket would end the header early, as in "[a]b]", and a line break would cut it in
  // two.
  const char* badSections[] = {"a]b", "]", "x]", "a\nb", "a\r", "\n"};
  using Writer = std::function<void(DataFile&, const std::string&, const std::string&)>;
  // Every writer meets every bad name, so the refusal has to depend on the name and not on the
  // value. WriteInteger must refuse "[x" too, although "[x=5" has no closing bracket.
  struct Case {
    const char* writer;
    Writer write;
  } cases[] = {
      {"WriteString", [](DataFile& f, auto& s, auto& k) { f.WriteString(s, k, "y]"); }},
      {"WriteStringAfter",
       [](DataFile& f, auto& s, auto& k) { f.WriteStringAfter(s, k, "y]", "Date"); }},
      {"WriteInteger", [](DataFile& f, auto& s, auto& k) { f.WriteInteger(s, k, 5); }},
      {"WriteBool", [](DataFile& f, auto& s, auto& k) { f.WriteBool(s, k, true); }},
      {"AppendSection",
       [](DataFile& f, auto& s, auto& k) {
         // The bad key comes second on purpose: a writer that checked each pair just before
         // staging it would already have staged Date when it threw.
         f.AppendSection(s, {{"Date", "1"}, {k, "y]"}});
       }},
  };
  TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, before);
  DataStore store(path);
  // Runs one change that must throw. The inner catch looks at the DataFile while it still exists,
  // then throws again so that Change ends by an exception, which the outer catch absorbs.
  auto refused = [&](const std::string& what, const std::function<void(DataFile&)>& change) {
    bool threw = false;
    try {
      store.Change([&](DataFile& file) {
        try {
          change(file);
        } catch (const std::invalid_argument&) {
          // Set only when the change itself throws. An invalid_argument raised elsewhere in Change
          // would be absorbed by the outer catch, yet leave this false and fail the check below.
          threw = true;
          EXPECT_FALSE(file.Changed()) << what << ": staged before it refused";
          EXPECT_EQ(file.Serialize().View(), before) << what;
          throw;
        }
      });
    } catch (const std::invalid_argument&) {
    }
    EXPECT_TRUE(threw) << what;
    EXPECT_EQ(ReadFile(path), before) << what;
  };
  for (const Case& c : cases) {
    // Into a section of the file and into a new one (AppendSection only makes new ones).
    for (const std::string section : {"Events0", "Events9"}) {
      if (std::string_view(c.writer) == "AppendSection" && section == "Events0") continue;
      for (const std::string key : badKeys) {
        refused(std::string(c.writer) + " key \"" + key + "\" in " + section,
                [&](DataFile& f) { c.write(f, section, key); });
      }
    }
    // The key "Message" is an acceptable one, so the section name is the sole reason for a refusal
    // here.
    for (const std::string section : badSections) {
      refused(std::string(c.writer) + " section \"" + section + "\"",
              [&](DataFile& f) { c.write(f, section, "Message"); });
    }
  }
  for (const std::string section : badSections) {
    refused("RenameSection to \"" + section + "\"",
            [&](DataFile& f) { f.RenameSection("Events0", section); });
    const auto base = store.Take();
    // The index comes from a separate snapshot. It also fits the DataFile inside the change
    // because the refusals before it left the file's bytes as they were.
    const int from = base->Doc().FindSection("Events0");
    refused("RenameFound with prefix \"" + section + "\"", [&](DataFile& f) {
      f.RenameFound(SectionRef{static_cast<size_t>(from)}, section, 3, -1);
    });
  }
}

// Names close to the refused ones that lines hold as they are: each is written, read back by a
// fresh parse of the bytes, and adds exactly the sections it names.
TEST(DataFileWriteTest, NamesCloseToTheRefusedOnesReadBack) {
  struct Case {
    std::string section;
    std::string key;
  } cases[] = {
      {"S", "x]"}, {"S", "a[b"}, {"S", "x;"},  {"S", "a#"},  {"S", "a b"},
      {"[x", "k"}, {"a=b", "k"}, {"a[b", "k"}, {"x;y", "k"},
  };
  for (const Case& c : cases) {
    const std::string what = "[" + c.section + "] " + c.key;
    // No disk is involved: the DataFile works straight on a snapshot of these bytes, and Serialize
    // gives what a save would write.
    const auto base = Snapshot::FromBytes("[Records]\nQuantity=0\n");
    DataFile file(base);
    file.WriteString(c.section, c.key, "y]");
    const RawBytes bytes = file.Serialize();
    const auto fresh = Snapshot::FromBytes(std::string(bytes.View()));
    EXPECT_EQ(fresh->ReadString(c.section, c.key, "<none>"), "y]") << what;
    // Catches a key line taken for a header, or a header that was not recognised: one section
    // before must be exactly two after.
    EXPECT_EQ(fresh->Doc().SectionCount(), base->Doc().SectionCount() + 1) << what;
  }
}

TEST(DataFileWriteTest, KeepsEveryOtherLineOfAHandEditedFile) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"comments, blanks and unknown sections",
       "; my notes\n\n[Records]\nQuantity = 1\n\n[Mine]\nA=1\n# hash\n",
       "; my notes\n\n[Records]\nQuantity=2\nNew=x\n\n[Mine]\nA=1\n# hash\n[Events1]\nNew=x\n"},
      {"CRLF lines", "[Records]\r\nQuantity=1\r\n",
       "[Records]\r\nQuantity=2\r\nNew=x\r\n[Events1]\r\nNew=x\r\n"},
      {"CR-only lines", "[Records]\rQuantity=1\r",
       "[Records]\rQuantity=2\rNew=x\r[Events1]\rNew=x\r"},
      {"no final line end", "[Records]\nQuantity=1",
       "[Records]\nQuantity=2\nNew=x\n[Events1]\nNew=x\n"},
      {"byte-order mark and 8-bit bytes", "\xEF\xBB\xBF[Records]\nQuantity=1\n[X]\nv=\xE9\xFF\n",
       "\xEF\xBB\xBF[Records]\nQuantity=2\nNew=x\n[X]\nv=\xE9\xFF\n[Events1]\nNew=x\n"},
      {"duplicates: the first is written",
       "[Records]\nQuantity=1\nQuantity=9\n[Records]\nQuantity=8\n",
       "[Records]\nQuantity=2\nQuantity=9\nNew=x\n[Records]\nQuantity=8\n[Events1]\nNew=x\n"},
      {"keys before any section", "Quantity=7\n[Records]\nQuantity=1\n",
       "Quantity=7\n[Records]\nQuantity=2\nNew=x\n[Events1]\nNew=x\n"},
      {"NUL bytes", "[Records]\nQuantity=1\n[B]\nK=a\0b\n"s,
       "[Records]\nQuantity=2\nNew=x\n[B]\nK=a\0b\n[Events1]\nNew=x\n"s},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir.File("f.ini"), c.before);
    // The same three edits run on every row: replace a value, add a key to an existing section,
    // and add a section. New lines take the line end the file already uses, and a last line
    // without one gets it first.
    Write(dir.File("f.ini"), [](DataFile& file) {
      // With duplicates, both the read and the write use the first match: 1 becomes 2 while the
      // later Quantity=9 and the second [Records] stay. The line is rewritten without the spaces
      // around its equals sign.
      file.WriteInteger("Records", "Quantity", file.ReadInteger("Records", "Quantity", 0) + 1);
      // The new key goes after the section's last line that isn't blank, so the empty line before
      // the next header stays where it was.
      file.WriteString("Records", "New", "x");
      file.WriteString("Events1", "New", "x");
    });
    EXPECT_EQ(ReadFile(dir.File("f.ini")), c.after) << c.name;
  }
}

TEST(DataFileWriteTest, EraseAndRenameSections) {
  TempDir dir;
  WriteFile(dir.File("f.ini"), "[A]\nk=1\n[Events1]\n; kept\nDate=x\n[B]\nk=2\n[a]\nk=3\n[C]\n");
  Write(dir.File("f.ini"), [](DataFile& file) {
    file.EraseSection("A");  // both spellings go
    // Only the header changes; the comment and keys under it stay in place, as "; kept" shows in
    // the result.
    file.RenameSection("Events1", "Events0");
    file.EraseSection("Missing");
    EXPECT_EQ(file.ReadString("Events0", "Date", ""), "x");
    EXPECT_EQ(file.ReadString("Events1", "Date", "gone"), "gone");
  });
  EXPECT_EQ(ReadFile(dir.File("f.ini")), "[Events0]\n; kept\nDate=x\n[B]\nk=2\n[C]\n");
}

TEST(DataFileWriteTest, RenamingOntoAnExistingSectionReplacesIt) {
  TempDir dir;
  const std::string path = dir.File("f.ini");
  WriteFile(path, "[A]\nk=a\n[B]\nk=b\n[A]\nk=hidden\n[C]\nk=c\n");
  std::string seen;
  Write(path, [&](DataFile& file) {
    // The old [C] with k=c is dropped, and both [A] sections become [C], with k=a first. Were the
    // hidden [A] left behind, k=hidden would come to light as the value of A.
    file.RenameSection("A", "C");  // onto a later section; the hidden [A] follows its first
    // No [A] is left by now, so this rename replaces nothing.
    file.RenameSection("B", "A");
    seen = file.ReadString("C", "k", "") + file.ReadString("A", "k", "");
  });
  EXPECT_EQ(seen, "ab");
  EXPECT_EQ(ReadFile(path), "[C]\nk=a\n[A]\nk=b\n[C]\nk=hidden\n");
  // What was read inside the change is what the file says afterwards.
  const auto after = Snap(path);
  EXPECT_EQ(after->ReadString("C", "k", "") + after->ReadString("A", "k", ""), seen);
}

TEST(DataFileWriteTest, AChangeThatStagesNothingWritesNothing) {
  TempDir dir;
  const std::string path = dir.File("f.ini");
  DataStore store(path);
  store.Change([](DataFile& file) { EXPECT_EQ(file.ReadInteger("Records", "Quantity", 0), 0); });
  EXPECT_FALSE(test::FileExists(path));
}

TEST(DataFileWriteTest, KeepsPermissionsAndSymbolicLinks) {
  TempDir dir;
  mkdir(dir.File("real").c_str(), 0755);
  WriteFile(dir.File("real/data.ini"), "[General]\nSunday=0\n");
  // An unusual mode, so that one carried over can be told from the default a newly created file
  // would get.
  chmod(dir.File("real/data.ini").c_str(), 0640);
  ASSERT_EQ(symlink("real/data.ini", dir.File("MORVISTO.INI").c_str()), 0);
  Write(dir.File("MORVISTO.INI"),
        [](DataFile& file) { file.WriteBool("General", "Sunday", true); });
  struct stat st;
  // lstat looks at the link itself, so a save that put a plain file in the link's place would fail
  // here.
  ASSERT_EQ(lstat(dir.File("MORVISTO.INI").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(dir.File("real/data.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFile(dir.File("real/data.ini")), "[General]\nSunday=1\n");
  // The day's backup lies beside the real file, named after the data file.
  // The lock file too, named after the data file.
  EXPECT_EQ(test::ListFolder(dir.File("real")), ".MORVISTO.INI.lock\nbackups\ndata.ini\n");
  const std::string backups = test::ListFolder(dir.File("real/backups"));
  ASSERT_TRUE(backups.starts_with("MORVISTO.INI.")) << backups;
  // ListFolder ends each name with a newline, which is cut off to get the file name. The backup
  // holds the bytes from before the change.
  EXPECT_EQ(ReadFile(dir.File("real/backups/" + backups.substr(0, backups.size() - 1))),
            "[General]\nSunday=0\n");
}

// Tries a write that the system refuses and checks that it changes nothing. Runs in a child
// process; answers 0 when all held, else the number of the first check that failed.
int RefusedWriteLeavesFileAlone(const std::string& dir) {
  // The path is joined without a separator, so dir must end in a slash.
  const std::string path = dir + "MORVISTO.INI";
  const std::string before = ReadFile(path);
  try {
    Write(path, [](DataFile& file) { file.WriteInteger("Records", "Quantity", 99); });
    return 1;
  } catch (const WriteError& e) {
    if (std::string(e.what()) != "Unable to write to " + path) return 2;
  }
  if (ReadFile(path) != before) return 3;
  // Nothing left beside it but the lock file, where the folder let it be made.
  const std::string listing = test::ListFolder(dir);
  if (listing != "MORVISTO.INI\n" && listing != ".MORVISTO.INI.lock\nMORVISTO.INI\n") return 4;
  return 0;
}

int ReadOnlyFolder(const std::string& dir) {
  // 10 marks a failed setup, apart from the numbers 1 to 4 of the checks themselves.
  if (chmod(dir.c_str(), 0555) != 0) return 10;
  return RefusedWriteLeavesFileAlone(dir);
}

int ReadOnlyFile(const std::string& dir) {
  // Renaming over a file needs rights on its folder, not on the file, so the system would let a
  // rename replace this one. The refusal has to come from heeding the file's own mode.
  if (chmod((dir + "MORVISTO.INI").c_str(), 0444) != 0) return 10;
  return RefusedWriteLeavesFileAlone(dir);
}

TEST(DataFileWriteTest, RefusedWritesRaiseAndChangeNothing) {
  struct Case {
    const char* name;
    int (*run)(const std::string&, int (*)(const std::string&), std::string*);
    int (*body)(const std::string&);
  } cases[] = {
      {"read-only folder", test::RunAsUnprivileged, ReadOnlyFolder},
      {"read-only file", test::RunAsUnprivileged, ReadOnlyFile},
      {"read-only mount", test::RunWithReadOnlyFolder, RefusedWriteLeavesFileAlone},
  };
  std::string skipped;
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir.File("MORVISTO.INI"), "; mine\n[Records]\nQuantity=1\n");
    std::string why;
    int result = c.run(dir.Path(), c.body, &why);
    // A negative result means that the helper could not set up the conditions, and why then says
    // what was missing.
    if (result < 0) {
      // This case cannot run here; the others still do.
      skipped += std::string(skipped.empty() ? "" : "; ") + c.name + ": " + why;
      continue;
    }
    EXPECT_EQ(result, 0) << c.name;
  }
  // Skipping waits until after the loop, so one case that cannot run does not hide the results of
  // the others.
  if (!skipped.empty()) GTEST_SKIP() << "not run here: " << skipped;
}

TEST(DataFileWriteTest, AFileThatCannotBeReadIsNeverOverwritten) {
  TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  mkdir(path.c_str(), 0755);  // a folder where the file should be
  auto sunday = [](DataFile& file) { file.WriteBool("General", "Sunday", true); };
  EXPECT_THROW(Write(path, sunday), WriteError);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));

  try {
    Write(dir.File("gone/MORVISTO.INI"), sunday);
    ADD_FAILURE() << "a write into a missing folder succeeded";
  } catch (const WriteError& e) {
    EXPECT_STREQ(e.what(), ("Unable to write to " + dir.File("gone/MORVISTO.INI")).c_str());
  }
}

int UnreadableFileIsNotReplaced(const std::string& dir) {
  const std::string path = dir + "MORVISTO.INI";
  if (chmod(path.c_str(), 0200) != 0) return 10;  // write-only: reads fail
  // Reading does not throw when the file can't be opened: it answers the caller's default, here -1
  // and not the stored 3.
  if (Snap(path)->ReadInteger("Records", "Quantity", -1) != -1) return 1;
  try {
    // Had the store taken the unreadable file for an empty one, this would save a file with just
    // Sunday in it and lose the records.
    Write(path, [](DataFile& file) { file.WriteBool("General", "Sunday", true); });
    return 2;
  } catch (const WriteError&) {
  }
  // Read permission is given back so that the bytes can be compared.
  chmod(path.c_str(), 0600);
  return ReadFile(path) == "[Records]\nQuantity=3\n" ? 0 : 3;
}

TEST(DataFileWriteTest, AnUnreadableFileAnswersDefaultsAndRefusesWrites) {
  TempDir dir;
  WriteFile(dir.File("MORVISTO.INI"), "[Records]\nQuantity=3\n");
  std::string why;
  int result = test::RunAsUnprivileged(dir.Path(), UnreadableFileIsNotReplaced, &why);
  if (result < 0) GTEST_SKIP() << why;
  EXPECT_EQ(result, 0);
}

TEST(DataFileWriteTest, AFileTooLargeToParseIsNeitherReadNorReplaced) {
  TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[Records]\nQuantity=3\n");
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(Snapshot::kMaxFileSize) + 1), 0);  // sparse
  // The start of the file is still valid and says 3, but a file one byte over the limit is not
  // read in part, so the default comes back.
  EXPECT_EQ(Snap(path)->ReadInteger("Records", "Quantity", -1), -1);
  try {
    Write(path, [](DataFile& file) { file.WriteBool("General", "Sunday", true); });
    ADD_FAILURE() << "a file past the size limit was replaced";
  } catch (const WriteError& e) {
    EXPECT_NE(std::string(e.what()).find("256 MiB"), std::string::npos) << e.what();
  }
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The size is still one past the limit, so the file was neither replaced nor cut short.
  EXPECT_EQ(static_cast<uint64_t>(st.st_size), Snapshot::kMaxFileSize + 1);
}

}  // namespace
}  // namespace morvisto
