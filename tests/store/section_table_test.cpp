// SPDX-License-Identifier: MIT
// The table of section names of a large file, which is filled in runs, region by region: every
// name is found, the first section of a name keeps it whatever its letter case, and a save that
// keeps the sections in their places takes the table over.
#include <gtest/gtest.h>

#include <string>

#include "store/data_file.h"
#include "store/ini_doc.h"

namespace morvisto {
namespace {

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
    ASSERT_EQ(doc.RawValue(static_cast<size_t>(found), "k"), std::to_string(i)) << name;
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
  SerializedLayout layout;
  RawBytes written = file.Serialize(&layout);
  const IniDoc doc(std::move(written), layout.sections, layout.hasCr, &base->Doc(), &layout.nameOf);
  EXPECT_EQ(doc.FindSection("added"), static_cast<int>(doc.SectionCount()) - 1);
  EXPECT_EQ(doc.FindSection("Name5"), 6);
  EXPECT_EQ(doc.HiddenCount(), base->Doc().HiddenCount());
}

}  // namespace
}  // namespace morvisto
