// SPDX-License-Identifier: MIT
// A save's bytes and the layout it reports with them: files written by other systems end their
// lines with LF, CRLF or a lone CR, and a save keeps them; the sections of the bytes are where
// the layout says.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "store/data_file.h"
#include "store/event_store.h"
#include "store/ini_doc.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

std::string Lowered(std::string name) {
  for (char& c : name) c = LowerAscii(c);
  return name;
}

std::string Lines(const std::vector<std::string>& lines, const std::string& end) {
  std::string out;
  for (const std::string& line : lines) out += line + end;
  return out;
}

TEST(LineEndsTest, EverySectionIsReadAndWrittenWithTheFilesLineEnds) {
  const std::vector<std::string> before = {
      "[General]",       "Sunday=1",        "[Records]",      "Quantity=3", "DateFormat=dd/MM/yyyy",
      "[Events0]",       "Date=10/03/1998", "Message= first", "Type=0",     "[Events1]",
      "Date=11/03/1998", "Message= second", "Type=12.week",   "[Events2]",  "Date=12/03/1998",
      "Message= third",  "Type=0",
  };
  // The first record deleted, a new one saved.
  const std::vector<std::string> after = {
      "[General]",
      "Sunday=1",
      "[Records]",
      "Quantity=3",
      "DateFormat=dd/MM/yyyy",
      "[Events0]",
      "Date=11/03/1998",
      "Message= second",
      "Type=12.week",
      "[Events1]",
      "Date=12/03/1998",
      "Message= third",
      "Type=0",
      "[Events2]",
      "Date=13/03/1998",
      "Message= fourth",
      "Type=0",
  };
  for (const char* end : {"\r", "\r\n", "\n"}) {
    SCOPED_TRACE(end[0] == '\n' ? "LF" : end[1] == '\n' ? "CRLF" : "CR");
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, Lines(before, end));
    const DateFormat format = *DateFormat::FromPattern("dd/MM/yyyy", 2026);
    {
      EventStore store(path, format);
      EXPECT_TRUE(store.ReadSundayFirst());
      EXPECT_EQ(store.Records().size(), 3u);
      for (const auto& [day, note] :
           std::vector<std::pair<int, const char*>>{{10, "first"}, {11, "second"}, {12, "third"}}) {
        const auto found = store.FindRecord(1998, 3, day);
        ASSERT_TRUE(found) << day;
        EXPECT_EQ(found->message, note);
      }
      EXPECT_TRUE(store.OccursOn(1998, 3, 25));  // every second week from the 11th
      EXPECT_FALSE(store.OccursOn(1998, 3, 18));
    }
    EventStore(path, format).DeleteRecord(1998, 3, 10);
    EventStore(path, format).SaveRecord(1998, 3, 13, {"fourth"}, "0", "", "");
    EXPECT_EQ(ReadFile(path), Lines(after, end));
  }
}

// The layout Serialize reports is the one a parse of its bytes finds, over random writes to
// random files (data_file_model_test.cpp checks the values; this checks the places).
TEST(SavedSnapshotTest, TheWrittenLayoutIsWhereAParseFindsTheSections) {
  const std::vector<std::string> lines = {
      "[A]", "[ a ]", "  [B] junk", "[Events0]", "[broken", "k=1", "K = 2", "", "; c", "x",
  };
  const std::vector<std::string> names = {"A", "a", "B", "Events0", "C", "Events1"};
  const std::vector<std::string> ends = {"\n", "\r\n", "\r"};
  uint32_t state = 20261215;
  auto next = [&state](uint32_t bound) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % bound;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string original = next(4) == 0 ? "\xEF\xBB\xBF" : "";
    const std::string& end = ends[next(3)];
    const uint32_t count = next(9);
    for (uint32_t i = 0; i < count; ++i) {
      original += lines[next(lines.size())];
      if (i + 1 < count || next(3) != 0) original += end;
    }
    DataFile file(Snapshot::FromBytes(original));
    std::string log;
    std::set<std::string> staged;  // names a step has used
    for (uint32_t step = 1 + next(6); step > 0; --step) {
      const std::string& s = names[next(names.size())];
      const std::string& t = names[next(names.size())];
      if (next(5) == 4) {
        // Renumbering as a delete does it: the name's section erased, another one given it.
        // Only a section of the file that no step has staged yet.
        const std::string to = "Events" + std::to_string(next(2));
        const int from = file.Base().Doc().FindSection(s);
        if (from < 0 || staged.count(Lowered(s)) != 0 || SameName(s, to)) continue;
        log += "renumber " + s + " " + to + "; ";
        file.EraseSection(to);
        file.RenameFound(SectionRef{static_cast<size_t>(from)}, "Events",
                         static_cast<uint32_t>(to.back() - '0'), file.Base().Doc().FindSection(to));
        staged.insert(Lowered(s));
        staged.insert(Lowered(to));
        continue;
      }
      staged.insert(Lowered(s));
      staged.insert(Lowered(t));
      switch (next(4)) {
        case 0:
          log += "write " + s + "; ";
          file.WriteString(s, "k", "v");
          break;
        case 1:
          log += "write after " + s + "; ";
          file.WriteStringAfter(s, "n", "w", "k");
          break;
        case 2:
          log += "erase " + s + "; ";
          file.EraseSection(s);
          break;
        default:
          log += "rename " + s + " " + t + "; ";
          file.RenameSection(s, t);
          break;
      }
    }
    SectionLayout layout;
    RawBytes bytes = file.Serialize(&layout);
    const std::string written(bytes.View());
    ASSERT_EQ(written, file.Serialize().View()) << log;
    const IniDoc parsed(written);
    const IniDoc laid(std::move(bytes), layout.sections, layout.hasCr, SectionChanges(), nullptr);
    ASSERT_EQ(layout.changes.origin.size(), layout.sections.size());
    ASSERT_EQ(laid.SectionCount(), parsed.SectionCount()) << log << "\n" << original;
    const IniDoc& base = file.Base().Doc();
    // The table of names of the file before, taken over and pointed where its names are now.
    RawBytes again = file.Serialize();
    const IniDoc taken(std::move(again), layout.sections, layout.hasCr, layout.changes, &base);
    for (size_t i = 1; i < parsed.SectionCount(); ++i) {
      ASSERT_EQ(taken.IsHidden(i), parsed.IsHidden(i)) << log;
      ASSERT_EQ(taken.FindSection(parsed.SectionName(i)), parsed.FindSection(parsed.SectionName(i)))
          << log << "\n"
          << original;
    }
    for (const std::string& name : names) {
      ASSERT_EQ(taken.FindSection(name), parsed.FindSection(name)) << name << ": " << log;
    }
    for (size_t i = 0; i < parsed.SectionCount(); ++i) {
      ASSERT_EQ(laid.HeaderBegin(i), parsed.HeaderBegin(i)) << log << "\n" << original;
      ASSERT_EQ(laid.BodyBegin(i), parsed.BodyBegin(i)) << log << "\n" << original;
      ASSERT_EQ(laid.IsHidden(i), parsed.IsHidden(i)) << log;
      // A section the write left alone has the name and lines it had.
      const SectionChanges::Origin& o = layout.changes.origin[i];
      if (i > 0 && o.base >= 0 && !o.renamed) {
        ASSERT_EQ(parsed.SectionName(i), base.SectionName(o.base)) << log;
      }
      if (i > 0 && o.base >= 0 && !o.rewritten) {
        ASSERT_EQ(
            written.substr(parsed.BodyBegin(i), parsed.End(i) - parsed.BodyBegin(i)),
            base.Bytes().substr(base.BodyBegin(o.base), base.End(o.base) - base.BodyBegin(o.base)))
            << log << "\n"
            << original;
      }
      if (i > 0) {
        ASSERT_EQ(laid.FindSection(parsed.SectionName(i)),
                  parsed.FindSection(parsed.SectionName(i)));
      }
    }
  }
}

}  // namespace
}  // namespace morvisto
