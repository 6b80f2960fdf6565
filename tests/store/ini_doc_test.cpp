// SPDX-License-Identifier: MIT
// The parse of the data file's lines into sections, and the two short ways to the same result:
// the table of section names of a large file (filled in runs, region by region: every name is
// found, the first section of a name keeps it whatever its letter case, and a save that keeps
// the sections in their places takes the table over) and the sections after a hand edit.
#include "store/ini_doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "store/data_file.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::WriteFile;

constexpr int kSections = 300000;  // more than one run of the fill
constexpr int kEvery = 997;        // every so many names come again, further down

std::string LargeFile() {
  std::string bytes = "; sections\n";
  for (int i = 0; i < kSections; ++i) {
    bytes += "[Name" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
  }
  for (int i = 0; i < kSections; i += kEvery) {
    bytes += "[NAME" + std::to_string(i) + "]\nk=again\n";
  }
  return bytes;
}

void ExpectEveryNameFound(const IniDoc& doc) {
  const size_t again = (kSections + kEvery - 1) / kEvery;
  ASSERT_EQ(doc.SectionCount(), 1 + kSections + again);
  EXPECT_EQ(doc.HiddenCount(), again);
  for (int i = 0; i < kSections; ++i) {
    const std::string name = "name" + std::to_string(i);
    const int found = doc.FindSection(name);
    ASSERT_EQ(found, i + 1) << name;
    ASSERT_FALSE(doc.IsHidden(static_cast<size_t>(found))) << name;
    ASSERT_EQ(doc.Value(static_cast<size_t>(found), "k"), std::to_string(i)) << name;
  }
  for (size_t k = 0; k < again; ++k) EXPECT_TRUE(doc.IsHidden(1 + kSections + k)) << k;
  EXPECT_EQ(doc.FindSection("Name" + std::to_string(kSections)), -1);
  EXPECT_EQ(doc.FindSection("Name"), -1);
}

TEST(SectionTableTest, ALargeFilesNamesAreAllFoundAndTheFirstOfANameKeepsIt) {
  const IniDoc doc(LargeFile());
  ExpectEveryNameFound(doc);
}

TEST(SectionTableTest, ASaveThatKeepsTheSectionsInPlaceTakesTheTableOver) {
  const auto base = Snapshot::FromBytes(LargeFile());
  DataFile file(base);
  file.WriteString("Name5", "k", "5");  // rewritten in place
  file.WriteString("Added", "k", "1");  // a section at the end
  SectionLayout layout;
  RawBytes written = file.Serialize(&layout);
  const IniDoc doc(std::move(written), layout.sections, layout.hasCr, layout.changes, &base->Doc());
  EXPECT_EQ(doc.FindSection("added"), static_cast<int>(doc.SectionCount()) - 1);
  EXPECT_EQ(doc.FindSection("Name5"), 6);
  EXPECT_EQ(doc.HiddenCount(), base->Doc().HiddenCount());
}

// The sections found after random edits of random files (IniDoc::EditOf and the document made
// from the one before) against a parse of the edited bytes.
TEST(SavedSnapshotTest, TheSectionsAfterAHandEditAreWhereAParseFindsThem) {
  const std::vector<std::string> lines = {
      "[A]", "[ a ]", "  [B] junk", "[Events0]", "[broken", "k=1", "K = 2", "", "; c", "x",
  };
  const std::string pieces = "ab=[] \n;\r";
  uint32_t state = 20261216;
  auto next = [&state](uint32_t bound) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % bound;
  };
  int shortWays = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string original = next(4) == 0 ? "\xEF\xBB\xBF" : "";
    const uint32_t count = next(12);
    for (uint32_t i = 0; i < count; ++i) {
      original += lines[next(lines.size())];
      if (i + 1 < count || next(3) != 0) original += "\n";
    }
    // Replace a random stretch (maybe empty) by a few random bytes (maybe none).
    const size_t from = next(static_cast<uint32_t>(original.size() + 1));
    const size_t length =
        next(static_cast<uint32_t>(std::min<size_t>(original.size() - from, 6) + 1));
    std::string inserted;
    for (uint32_t n = next(5); n > 0; --n) {
      inserted += pieces[next(next(4) == 0 ? pieces.size() : 3)];
    }
    std::string edited = original;
    edited.replace(from, length, inserted);
    const std::string trace = "original:\n" + original + "\nedited:\n" + edited;

    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, original);
    DataStore data(path);
    const auto before = data.Take();
    WriteFile(path, edited);
    const auto after = data.Take();
    ASSERT_EQ(after->Bytes(), edited);
    if (before->Doc().EditOf(edited)) ++shortWays;
    const IniDoc parsed(edited);
    const IniDoc& kept = after->Doc();
    ASSERT_EQ(kept.SectionCount(), parsed.SectionCount()) << trace;
    ASSERT_EQ(kept.HasCr(), parsed.HasCr()) << trace;
    for (size_t i = 0; i < parsed.SectionCount(); ++i) {
      ASSERT_EQ(kept.HeaderBegin(i), parsed.HeaderBegin(i)) << trace;
      ASSERT_EQ(kept.BodyBegin(i), parsed.BodyBegin(i)) << trace;
      ASSERT_EQ(kept.IsHidden(i), parsed.IsHidden(i)) << trace;
      if (i > 0) {
        ASSERT_EQ(kept.SectionName(i), parsed.SectionName(i)) << trace;
        ASSERT_EQ(kept.FindSection(parsed.SectionName(i)),
                  parsed.FindSection(parsed.SectionName(i)))
            << trace;
      }
    }
  }
  // Most random edits touch a "[" or a line end somewhere; enough of them do not.
  EXPECT_GT(shortWays, 1000);
}

// Every read of a key finds the first key line of its name, as the reading rules say; names no
// key line can hold (a "=", blanks around it, a comment's mark) find nothing, whatever a line
// starts with.
TEST(IniDocTest, AKeyIsTheFirstKeyLineOfItsName) {
  const std::string body =
      "[S]\n"
      "; Date=comment\n"
      "# Type=comment\n"
      "  dATE \t= ' first '\n"
      "Date=second\n"
      "Message\n"
      "a=b=c\n"
      "Da te=inner blank\n"
      "=no name\n"
      "[x=bracket\n"
      "Type=last line";
  struct Case {
    std::string name;
    std::optional<std::string> value;
  } cases[] = {
      {"Date", " first "},
      {"DATE", " first "},
      {"Message", std::nullopt},  // no "=": no key line
      {"a", "b=c"},
      {"a=b", std::nullopt},
      {"Da te", "inner blank"},
      {"Da  te", std::nullopt},
      {"", "no name"},
      {"[x", "bracket"},
      {"Type", "last line"},
      {" Type", std::nullopt},
      {"Type ", std::nullopt},
      {"; Date", std::nullopt},
      {"# Type", std::nullopt},
      {"Nothing", std::nullopt},
  };
  for (const char* end : {"\n", "\r\n", "\r"}) {
    std::string bytes = body;
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at)) {
      bytes.replace(at, 1, end);
      at += std::string_view(end).size();
    }
    const IniDoc doc(bytes);
    ASSERT_EQ(doc.SectionCount(), 2u);
    for (const Case& c : cases) {
      const auto read = doc.Value(1, c.name);
      EXPECT_EQ(read ? std::optional<std::string>(*read) : std::nullopt, c.value)
          << "[" << c.name << "] "
          << (end[0] == '\n'   ? "LF"
              : end[1] == '\n' ? "CRLF"
                               : "CR");
    }
    // Several names in one pass find what each finds alone.
    std::optional<std::string_view> values[3];
    doc.FirstValues(1, {"type", "a=b", "date"}, values);
    EXPECT_EQ(values[0], "last line");
    EXPECT_FALSE(values[1]);
    EXPECT_EQ(values[2], " first ");
  }
}

// The values the scan notes on its way (the record index's Date and Type) against a read of the
// lines, over random files of odd lines and every kind of line end.
TEST(IniDocTest, TheKeysNotedByTheScanAreTheFirstKeyLinesOfTheirNames) {
  const std::vector<std::string> lines = {
      "[A]",  "[ Events0 ]", "  [B] x",        "[broken",  "Date=1",  " date = 2 ",
      "DATE", "Type=0",      "; Type=3",       "#Date=4",  "Da te=5", "[Date=6",
      "",     "Typed=7",     "\tType\t=\t'8'", "x=Date=9", "Date",    "=Type",
  };
  const std::vector<std::string> ends = {"\n", "\r\n", "\r"};
  uint32_t state = 20261231;
  auto next = [&state](uint32_t bound) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % bound;
  };
  int noted = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string bytes = next(5) == 0 ? "\xEF\xBB\xBF" : "";
    for (uint32_t i = next(14); i > 0; --i) {
      bytes += lines[next(lines.size())];
      if (i > 1 || next(3) != 0) bytes += ends[next(4) == 0 ? next(3) : round % 3];
    }
    const IniDoc read(bytes);
    const IniDoc scanned(bytes, {"Date", "Type"});
    ASSERT_EQ(scanned.SectionCount(), read.SectionCount()) << bytes;
    for (size_t n = 1; n < read.SectionCount(); ++n) {
      for (const char* key : {"Date", "Type", "date", "TYPE"}) {
        ASSERT_EQ(scanned.Value(n, key), read.Value(n, key)) << key << " in " << n << ":\n"
                                                             << bytes;
      }
      std::optional<std::string_view> values[2];
      scanned.FirstValues(n, {"type", "Date"}, values);
      ASSERT_EQ(values[0], read.Value(n, "Type")) << bytes;
      ASSERT_EQ(values[1], read.Value(n, "Date")) << bytes;
      noted += values[1].has_value() ? 1 : 0;
    }
  }
  EXPECT_GT(noted, 1000);  // enough sections hold a Date
  // A key line far down a section (past a long message): noted all the same.
  const std::string far = "[Events0]\nMessage=" + std::string(70000, 'm') +
                          "\nType=far\nType=second\n[Events1]\nDate=near\n";
  const IniDoc scanned(far, {"Date", "Type"});
  EXPECT_EQ(scanned.Value(1, "Type"), "far");
  EXPECT_EQ(scanned.Value(1, "Date"), std::nullopt);
  EXPECT_EQ(scanned.Value(2, "Date"), "near");
}

}  // namespace
}  // namespace morvisto
