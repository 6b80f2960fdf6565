#include "store/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string Read(const std::string& content, const char* section, const char* key) {
  TempDir dir;
  WriteFile(dir.File("MORVISTO.INI"), content);
  return DataFile(dir.File("MORVISTO.INI")).ReadString(section, key, "<default>");
}

TEST(DataFileReadTest, ReadStringCases) {
  const std::string long3000(3000, 'x');
  struct Case {
    const char* name;
    std::string content;
    std::string expected;
  } cases[] = {
      {"plain", "[Events0]\nMessage= Dentist\n", "Dentist"},
      {"blanks around", "[Events0]\nMessage=  Dentist  \n", "Dentist"},
      {"tabs around", "[Events0]\nMessage=\tDentist\t\n", "Dentist"},
      {"double quotes", "[Events0]\nMessage=\" Dentist \"\n", " Dentist "},
      {"single quotes", "[Events0]\nMessage='Dentist'\n", "Dentist"},
      {"one pair only", "[Events0]\nMessage=''x''\n", "'x'"},
      {"mismatched quotes", "[Events0]\nMessage='x\"\n", "'x\""},
      {"lone quote", "[Events0]\nMessage=\"\n", "\""},
      {"equals in value", "[Events0]\nMessage=a=b=c\n", "a=b=c"},
      {"case of names", "[EVENTS0]\nmessage=x\n", "x"},
      {"blanks around names", "  [ Events0 ]  \n  Message  =x\n", "x"},
      {"missing key", "[Events0]\nDate=1\n", "<default>"},
      {"missing section", "[Events1]\nMessage=x\n", "<default>"},
      {"empty value", "[Events0]\nMessage=\n", ""},
      {"cut at 2047", "[Events0]\nMessage=" + long3000 + "\n", long3000.substr(0, 2047)},
      {"CRLF", "[Events0]\r\nMessage=x\r\n", "x"},
      {"CR only", "[Events0]\rMessage=x\rType=0\r", "x"},
      {"no final line end", "[Events0]\nMessage=x", "x"},
      {"byte-order mark", "\xEF\xBB\xBF[Events0]\nMessage=x\n", "x"},
      {"first duplicate section wins", "[Events0]\nMessage=a\n[Events0]\nMessage=b\n", "a"},
      {"first duplicate key wins", "[Events0]\nMessage=a\nMessage=b\n", "a"},
      {"comment is no key", "[Events0]\n;Message=a\nMessage=b\n", "b"},
      {"key before sections", "Message=a\n[Events0]\nMessage=b\n", "b"},
      {"line without equals", "[Events0]\nMessage\nMessage=b\n", "b"},
      {"8-bit bytes", "[Events0]\nMessage=caf\xE9 \xFF\n", "caf\xE9 \xFF"},
      {"NUL bytes", "[Events0]\nMessage=a\0b\n"s, "a\0b"s},
      {"empty file", "", "<default>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.content, "Events0", "Message"), c.expected) << c.name;
  }
}

TEST(DataFileReadTest, ReadIntegerGrammar) {
  struct Case {
    const char* text;
    int expected;  // -7 is the default
  } cases[] = {
      {"0", 0},
      {"12", 12},
      {"+12", 12},
      {"-12", -12},
      {"  12", 12},
      {"12  ", 12},
      {"$1", 1},
      {"x1F", 31},
      {"X1f", 31},
      {"0x10", 16},
      {"0X10", 16},
      {"-$10", -16},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", -2147483647 - 1},
      {"$FFFFFFFF", -1},
      {"$123456789", -7},
      {"$", -7},
      {"0x", -7},
      {"2147483647", 2147483647},
      {"2147483648", -7},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -7},
      {"99999999999999999999", -7},
      {"", -7},
      {"yes", -7},
      {"1a", -7},
      {"1 2", -7},
      {"- 1", -7},
      {"+", -7},
      {"$G", -7},
      {"1.5", -7},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("f.ini"), std::string("[S]\nK=") + c.text + "\n");
    EXPECT_EQ(DataFile(dir.File("f.ini")).ReadInteger("S", "K", -7), c.expected) << c.text;
  }
}

TEST(DataFileReadTest, ReadBoolReadsTheIntegerGrammar) {
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {{"yes", false}, {"0x1", true}, {"$1", true}, {"1", true},
               {"0", false},   {"-1", true},  {"", false}};
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("f.ini"), std::string("[General]\nSunday=") + c.text + "\n");
    EXPECT_EQ(DataFile(dir.File("f.ini")).ReadBool("General", "Sunday", false), c.expected)
        << c.text;
  }
  TempDir dir;
  EXPECT_TRUE(DataFile(dir.File("missing.ini")).ReadBool("General", "Sunday", true));
}

TEST(DataFileReadTest, ReadSectionValuesInFileOrder) {
  TempDir dir;
  WriteFile(dir.File("f.ini"),
            "[Events3]\nType = 12.week\n; note\nDate=10/03/1998\nMessage=  a=b \n\n[Other]\nX=1\n");
  DataFile file(dir.File("f.ini"));
  std::vector<std::string> list = {"stale"};
  file.ReadSectionValues("events3", list);
  EXPECT_EQ(list, (std::vector<std::string>{"Type=12.week", "Date=10/03/1998", "Message=a=b"}));
  file.ReadSectionValues("Nope", list);
  EXPECT_TRUE(list.empty());
}

TEST(DataFileReadTest, ReadSectionValuesStopsAtTheKeyListLimit) {
  TempDir dir;
  // 1,000 keys of 19 characters take 20 each in the list, which ends with one more NUL:
  // 819 fit into 16,384.
  std::string content = "[S]\n";
  for (int i = 0; i < 1000; ++i) {
    std::string number = std::to_string(i);
    content += "key_" + std::string(15 - number.size(), '0') + number + "=v\n";
  }
  WriteFile(dir.File("f.ini"), content);
  std::vector<std::string> list;
  DataFile(dir.File("f.ini")).ReadSectionValues("S", list);
  EXPECT_EQ(list.size(), 819u);
}

TEST(DataFileReadTest, UnreadableInputAnswersDefaults) {
  TempDir dir;
  mkdir(dir.File("folder.ini").c_str(), 0755);
  EXPECT_EQ(DataFile(dir.File("folder.ini")).ReadInteger("Records", "Quantity", 5), 5);
  EXPECT_EQ(DataFile(dir.File("no/such/folder/f.ini")).ReadString("A", "B", "d"), "d");
  // A single 5 MB line and a run of blank lines are read without trouble.
  WriteFile(dir.File("big.ini"),
            "[S]\nK=" + std::string(5 << 20, 'z') + "\n" + std::string(100000, '\n') + "[T]\nK=1");
  DataFile big(dir.File("big.ini"));
  EXPECT_EQ(big.ReadString("S", "K", "").size(), 2047u);
  EXPECT_EQ(big.ReadInteger("T", "K", 0), 1);
}

TEST(DataFileWriteTest, WritesIntoANewFile) {
  TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  DataFile file(path, DataFile::Access::Write);
  file.WriteInteger("Records", "Quantity", 1);
  file.WriteString("Events0", "Date", "15/03/1998");
  file.WriteString("Events0", "Message", " Dentist at ten");
  file.WriteString("Events0", "Type", "0");
  file.WriteBool("General", "Sunday", true);
  file.WriteInteger("records", "QUANTITY", -2);
  file.WriteString("Events0", "Message", "two\nlines\r");
  EXPECT_FALSE(test::FileExists(path)) << "nothing reaches the disk before Commit";
  file.Commit();
  EXPECT_EQ(ReadFile(path),
            "[Records]\nQuantity=-2\n[Events0]\nDate=15/03/1998\nMessage=two lines \nType=0\n"
            "[General]\nSunday=1\n");
  EXPECT_EQ(test::ListFolder(dir.Path()), "MORVISTO.INI\n");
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
    DataFile file(dir.File("f.ini"), DataFile::Access::Write);
    file.WriteInteger("Records", "Quantity", file.ReadInteger("Records", "Quantity", 0) + 1);
    file.WriteString("Records", "New", "x");
    file.WriteString("Events1", "New", "x");
    file.Commit();
    EXPECT_EQ(ReadFile(dir.File("f.ini")), c.after) << c.name;
  }
}

TEST(DataFileWriteTest, EraseAndRenameSections) {
  TempDir dir;
  WriteFile(dir.File("f.ini"), "[A]\nk=1\n[Events1]\n; kept\nDate=x\n[B]\nk=2\n[a]\nk=3\n[C]\n");
  DataFile file(dir.File("f.ini"), DataFile::Access::Write);
  file.EraseSection("A");  // both spellings go
  file.RenameSection("Events1", "Events0");
  file.EraseSection("Missing");
  file.Commit();
  EXPECT_EQ(ReadFile(dir.File("f.ini")), "[Events0]\n; kept\nDate=x\n[B]\nk=2\n[C]\n");
}

TEST(DataFileWriteTest, CommitWithoutChangesWritesNothing) {
  TempDir dir;
  const std::string path = dir.File("f.ini");
  DataFile file(path, DataFile::Access::Write);
  EXPECT_EQ(file.ReadInteger("Records", "Quantity", 0), 0);
  file.Commit();
  EXPECT_FALSE(test::FileExists(path));
  DataFile reader(path);
  EXPECT_THROW(reader.WriteString("A", "B", "C"), std::logic_error);
}

TEST(DataFileWriteTest, KeepsPermissionsAndSymbolicLinks) {
  TempDir dir;
  mkdir(dir.File("real").c_str(), 0755);
  WriteFile(dir.File("real/data.ini"), "[General]\nSunday=0\n");
  chmod(dir.File("real/data.ini").c_str(), 0640);
  ASSERT_EQ(symlink("real/data.ini", dir.File("MORVISTO.INI").c_str()), 0);
  DataFile file(dir.File("MORVISTO.INI"), DataFile::Access::Write);
  file.WriteBool("General", "Sunday", true);
  file.Commit();
  struct stat st;
  ASSERT_EQ(lstat(dir.File("MORVISTO.INI").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(dir.File("real/data.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFile(dir.File("real/data.ini")), "[General]\nSunday=1\n");
  EXPECT_EQ(test::ListFolder(dir.File("real")), "data.ini\n");
}

// Tries a write that the system refuses and checks that it changes nothing. Runs in a child
// process; answers 0 when all held, else the number of the first check that failed.
int RefusedWriteLeavesFileAlone(const std::string& dir) {
  const std::string path = dir + "MORVISTO.INI";
  const std::string before = ReadFile(path);
  try {
    DataFile file(path, DataFile::Access::Write);
    file.WriteInteger("Records", "Quantity", 99);
    file.Commit();
    return 1;
  } catch (const WriteError& e) {
    if (std::string(e.what()) != "Unable to write to " + path) return 2;
  }
  if (ReadFile(path) != before) return 3;
  if (test::ListFolder(dir) != "MORVISTO.INI\n") return 4;
  return 0;
}

int ReadOnlyFolder(const std::string& dir) {
  if (chmod(dir.c_str(), 0555) != 0) return 10;
  return RefusedWriteLeavesFileAlone(dir);
}

int ReadOnlyFile(const std::string& dir) {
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
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir.File("MORVISTO.INI"), "; mine\n[Records]\nQuantity=1\n");
    std::string why;
    int result = c.run(dir.Path(), c.body, &why);
    if (result < 0) {
      GTEST_SKIP() << c.name << ": " << why;
    }
    EXPECT_EQ(result, 0) << c.name;
  }
}

TEST(DataFileWriteTest, AFileThatCannotBeReadIsNeverOverwritten) {
  TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  mkdir(path.c_str(), 0755);  // a folder where the file should be
  DataFile file(path, DataFile::Access::Write);
  file.WriteBool("General", "Sunday", true);
  EXPECT_THROW(file.Commit(), WriteError);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));

  DataFile missingFolder(dir.File("gone/MORVISTO.INI"), DataFile::Access::Write);
  missingFolder.WriteBool("General", "Sunday", true);
  try {
    missingFolder.Commit();
    ADD_FAILURE() << "a write into a missing folder succeeded";
  } catch (const WriteError& e) {
    EXPECT_STREQ(e.what(), ("Unable to write to " + dir.File("gone/MORVISTO.INI")).c_str());
  }
}

int UnreadableFileIsNotReplaced(const std::string& dir) {
  const std::string path = dir + "MORVISTO.INI";
  if (chmod(path.c_str(), 0200) != 0) return 10;  // write-only: reads fail
  DataFile file(path, DataFile::Access::Write);
  if (file.ReadInteger("Records", "Quantity", -1) != -1) return 1;
  file.WriteBool("General", "Sunday", true);
  try {
    file.Commit();
    return 2;
  } catch (const WriteError&) {
  }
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
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(DataFile::kMaxFileSize) + 1), 0);  // sparse
  DataFile file(path, DataFile::Access::Write);
  EXPECT_EQ(file.ReadInteger("Records", "Quantity", -1), -1);
  file.WriteBool("General", "Sunday", true);
  EXPECT_THROW(file.Commit(), WriteError);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(static_cast<uint64_t>(st.st_size), DataFile::kMaxFileSize + 1);
}

TEST(DataFileWriteTest, RemovesStaleTemporaries) {
  TempDir dir;
  WriteFile(dir.File("MORVISTO.INI"), "[General]\n");
  WriteFile(dir.File(".MORVISTO.INI.tmp-123-456"), "half");
  WriteFile(dir.File("other.txt"), "keep");
  DataFile::RemoveStaleTemporaries(dir.File("MORVISTO.INI"));
  EXPECT_EQ(test::ListFolder(dir.Path()), "MORVISTO.INI\nother.txt\n");
}

}  // namespace
}  // namespace morvisto
