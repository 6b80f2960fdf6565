// SPDX-License-Identifier: MIT
// What a snapshot of the data file answers: the reads of values, numbers and whole sections,
// and the same answers for the whole of one action however the file changes meanwhile.
#include "store/snapshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "store/data_file.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using namespace std::string_literals;
using test::TempDir;
using test::WriteFile;

// Writes small INI texts into temporary folders, takes a snapshot of each through a store and
// checks what it answers for strings, integers, booleans and whole sections. Most tests run text
// through a table of cases or a single file, and the default they pass shows whether a value was
// found or refused. The later tests cover the size limits, paths that cannot be read, and a file
// rewritten while an action still holds its earlier read. The helpers build a new store on each
// call, so a snapshot must stand on its own after its store is gone.
std::shared_ptr<const Snapshot> Snap(const std::string& path) { return DataStore(path).Take(); }

// The text gets a folder of its own, removed on return, so cases cannot affect each other. The
// default "<default>" tells a missing key from a present but empty one, which reads as "".
std::string Read(const std::string& content, const char* section, const char* key) {
  TempDir dir;
  WriteFile(dir.File("MORVISTO.INI"), content);
  return Snap(dir.File("MORVISTO.INI"))->ReadString(section, key, "<default>");
}

// The store may run the callback again if the file changes during the save, so it should give the
// same result when repeated.
void Write(const std::string& path, const std::function<void(DataFile&)>& change) {
  DataStore(path).Change(change);
}

// Blanks outside quotes go, blanks inside them stay, and only one matching pair is taken off:
// ''x'' reads as 'x'. A malformed header such as "[note" is passed over, so the key below it still
// belongs to Events0.
TEST(DataFileReadTest, ReadStringCases) {
  // Longer than the 2047 bytes a read returns, so the cut shows.
  const std::string long3000(3000, 'x');
  struct Case {
    const char* name;
    // A std::string and not a char pointer, because the NUL case has to keep the bytes after its
    // zero.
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
      {"a [ without ] opens no section", "[Events0]\n[note\nMessage=x\n", "x"},
      {"] before [ opens no section", "[Events0]\n]x[\nMessage=x\n", "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.content, "Events0", "Message"), c.expected) << c.name;
  }
}

// Hexadecimal fills 32 bits and wraps to negative, so $FFFFFFFF is -1, while decimal is held to
// the signed range and 2147483648 gives the default. A sign may stand before the prefix: -$10 is
// -16.
TEST(DataFileReadTest, ReadIntegerGrammar) {
  struct Case {
    const char* text;
    // No case may use text that really means -7, since it would look the same as a refusal.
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
    EXPECT_EQ(Snap(dir.File("f.ini"))->ReadInteger("S", "K", -7), c.expected) << c.text;
  }
}

// Any non-zero integer is true, even -1. Words are not understood: "yes" falls back to the
// default, here false.
TEST(DataFileReadTest, ReadBoolReadsTheIntegerGrammar) {
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {{"yes", false}, {"0x1", true}, {"$1", true}, {"1", true},
               {"0", false},   {"-1", true},  {"", false}};
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("f.ini"), std::string("[General]\nSunday=") + c.text + "\n");
    EXPECT_EQ(Snap(dir.File("f.ini"))->ReadBool("General", "Sunday", false), c.expected) << c.text;
  }
  // The cases above all pass false as default; a missing file with true shows that the caller's
  // default comes back.
  TempDir dir;
  EXPECT_TRUE(Snap(dir.File("missing.ini"))->ReadBool("General", "Sunday", true));
}

TEST(DataFileReadTest, ReadSectionValuesInFileOrder) {
  TempDir dir;
  WriteFile(dir.File("f.ini"),
            "[Events3]\nType = 12.week\n; note\nDate=10/03/1998\nMessage=  a=b \n\n[Other]\nX=1\n");
  const auto file = Snap(dir.File("f.ini"));
  // The old entry must vanish, as the call replaces the list's content and does not append to it.
  std::vector<std::string> list = {"stale"};
  file->ReadSectionValues("events3", list);
  EXPECT_EQ(list, (std::vector<std::string>{"Type=12.week", "Date=10/03/1998", "Message=a=b"}));
  file->ReadSectionValues("Nope", list);
  EXPECT_TRUE(list.empty());
  // The writing accessor lists staged keys too: changed ones in place, new ones after.
  Write(dir.File("f.ini"), [](DataFile& f) {
    f.WriteString("Events3", "Date", "11/03/1998");
    f.WriteString("Events3", "Extra", "e");
    std::vector<std::string> staged;
    // Runs inside the change, before anything is saved, so the new date and the extra key can only
    // come from the staged edits.
    f.ReadSectionValues("Events3", staged);
    EXPECT_EQ(staged, (std::vector<std::string>{"Type=12.week", "Date=11/03/1998", "Message=a=b",
                                                "Extra=e"}));
  });
}

TEST(DataFileReadTest, ReadSectionValuesStopsAtTheKeyListLimit) {
  TempDir dir;
  // 1,000 keys of 19 characters take 20 each in the list, which ends with one more NUL:
  // 819 fit into 16,384.
  std::string content = "[S]\n";
  for (int i = 0; i < 1000; ++i) {
    std::string number = std::to_string(i);
    // Zeros pad the number to 15 characters, which with "key_" makes 19 for every key. 819 keys
    // take 16,380 bytes and the final NUL one more; an 820th would need 16,401.
    content += "key_" + std::string(15 - number.size(), '0') + number + "=v\n";
  }
  WriteFile(dir.File("f.ini"), content);
  std::vector<std::string> list;
  Snap(dir.File("f.ini"))->ReadSectionValues("S", list);
  EXPECT_EQ(list.size(), 819u);
}

TEST(DataFileReadTest, UnreadableInputAnswersDefaults) {
  TempDir dir;
  // A folder in the file's place exists but cannot be read as a file, so the snapshot reports
  // itself unreadable and still answers with defaults.
  mkdir(dir.File("folder.ini").c_str(), 0755);
  EXPECT_EQ(Snap(dir.File("folder.ini"))->ReadInteger("Records", "Quantity", 5), 5);
  EXPECT_TRUE(Snap(dir.File("folder.ini"))->Unreadable());
  EXPECT_EQ(Snap(dir.File("no/such/folder/f.ini"))->ReadString("A", "B", "d"), "d");
  // A single 5 MB line and a run of blank lines are read without trouble.
  WriteFile(dir.File("big.ini"),
            "[S]\nK=" + std::string(5 << 20, 'z') + "\n" + std::string(100000, '\n') + "[T]\nK=1");
  const auto big = Snap(dir.File("big.ini"));
  EXPECT_EQ(big->ReadString("S", "K", "").size(), 2047u);
  // Found after 100,000 blank lines, on a last line that has no line end.
  EXPECT_EQ(big->ReadInteger("T", "K", 0), 1);
}

TEST(SnapshotTest, OneActionAnswersFromOneRead) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nType=11.day\n");
  // Must be built before the file is rewritten, since this is where the action gets the content it
  // keeps.
  EventStore action(path, *DateFormat::FromPattern("dd/MM/yyyy", 2026));
  // The file changes in the middle of the action: the action keeps seeing what it started with,
  // so the 31 days of a month are answered from one and the same file.
  WriteFile(path, "[Records]\nQuantity=0\n");
  // The rewritten file has no records, so both checks would fail if either call read the disk
  // again.
  EXPECT_TRUE(action.OccursOn(1998, 3, 31));
  EXPECT_TRUE(action.FindRecord(1998, 3, 10));
}

}  // namespace
}  // namespace morvisto
