// SPDX-License-Identifier: MIT
// DataFile against a model: random files (duplicated sections and keys, odd lines, every line
// end) and random sequences of writes, erases, renames and renumberings, checked after every
// step against a plain map of what each section must read as, and at the end against a fresh
// parse of the serialized bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "store/data_file.h"

namespace morvisto {
namespace {

// Names in several spellings, so that case-insensitive matching is exercised.
const std::vector<std::string> kSections = {"A",       "a", "B",       "Events0",
                                            "EVENTS0", "C", "Records", "Events1"};
// `k` and `K`, and `Date` and `DATE`, are one key each to SameName, so a random write often meets
// a key stored in the other spelling.
const std::vector<std::string> kKeys = {"k", "K", "x", "Date", "DATE", "Quantity"};
// The values holding a line feed or carriage return could split an entry in two, and the others
// test blanks, quotes, extra equal signs and text that looks like a header or comment.
const std::vector<std::string> kValues = {"1",
                                          "",
                                          " padded ",
                                          "\"quoted\"",
                                          "'one'",
                                          "a=b=c",
                                          "two\nlines",
                                          "cr\rhere",
                                          "[A]",
                                          "; not a comment",
                                          "\xEF\xBB\xBF",
                                          std::string(3000, 'v')};
const std::vector<std::string> kLines = {
    "[A]",  // headers, then key lines, comments and odd lines
    "[ a ]",
    "[B]",
    "[Events0]",
    "[events1]",
    "  [C]  junk",
    "k=1",
    "K = 2",
    "x=\"q\"",
    "Date= 10/03/1998",
    "=no key",
    "x",
    "; k=comment",
    "# x=hash",
    "",
    "   ",
    "[broken",
    "Quantity=0x10",
    "k=last",
};

// Gives the map key under which all spellings of a section meet: `EVENTS0` and `Events0` share one
// entry.
std::string Lower(std::string s) {
  for (char& c : s) c = LowerAscii(c);
  return s;
}

// What each section reads as: its keys in ReadSectionValues order with their values.
using Entries = std::vector<std::pair<std::string, std::string>>;
using Model = std::map<std::string, Entries>;  // by lower-cased section name

// The starting state comes from the snapshot's own reads, so the comparison judges what the edits
// do. A section that exists without keys gets an empty entry, while a missing one gets none; the
// append and renumber steps depend on that difference.
Model ModelOf(const Snapshot& snapshot) {
  Model model;
  std::vector<std::string> list;
  for (const std::string& section : kSections) {
    if (!snapshot.HasSection(section)) continue;
    snapshot.ReadSectionValues(section, list);
    Entries entries;
    for (const std::string& entry : list) {
      // Only the first equal sign separates key from value: `x=a=b=c` gives `x` and `a=b=c`.
      const size_t eq = entry.find('=');
      entries.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
    }
    model[Lower(section)] = entries;
  }
  return model;
}

// What a written value must read back as. Each line-end character becomes one space before
// cleaning, so `two\nlines` is expected as `two lines`.
std::string OneLineClean(std::string value) {
  std::replace_if(
      value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return std::string(CleanValue(value));
}

// Compares every read the model can answer with the reads of `read` (a DataFile or Snapshot).
template <class Reader>
::testing::AssertionResult Agrees(const Reader& read, const Model& model) {
  std::vector<std::string> list;
  for (const std::string& section : kSections) {
    const auto it = model.find(Lower(section));
    read.ReadSectionValues(section, list);
    std::vector<std::string> expected;
    if (it != model.end()) {
      for (const auto& [k, v] : it->second) expected.push_back(k + "=" + v);
    }
    if (list != expected) {
      std::string text;
      for (const auto& e : list) text += "{" + e + "}";
      text += " expected ";
      for (const auto& e : expected) text += "{" + e + "}";
      return ::testing::AssertionFailure() << "section " << section << ": " << text;
    }
    for (const std::string& key : kKeys) {
      // Neither the sample lines nor the sample values contain this text, so a missing key can't
      // be mistaken for one with an empty value.
      std::string want = "<none>";
      if (it != model.end()) {
        for (const auto& [k, v] : it->second) {
          // The first entry of a matching name decides, so with `k=1` before `K=2` both spellings
          // must read 1.
          if (SameName(k, key)) {
            want = v;
            break;
          }
        }
      }
      const std::string got = read.ReadString(section, key, "<none>");
      if (got != want) {
        return ::testing::AssertionFailure()
               << "[" << section << "] " << key << ": read " << got << ", model " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// One line end serves the whole file, which has 0 to 13 lines. With no lines it is empty or just a
// byte order mark.
std::string RandomFile(std::mt19937& rng) {
  const char* ends[] = {"\n", "\r\n", "\r"};
  const std::string end = ends[rng() % 3];
  std::string bytes = rng() % 8 == 0 ? "\xEF\xBB\xBF" : "";
  const int lines = static_cast<int>(rng() % 14);
  for (int i = 0; i < lines; ++i) {
    bytes += kLines[rng() % kLines.size()];
    if (i + 1 < lines || rng() % 4 != 0) bytes += end;  // sometimes no end on the last line
  }
  return bytes;
}

TEST(DataFileModelTest, RandomSequencesAgreeWithAMapAndWithTheirOwnSerialization) {
  constexpr int kSequences = 4000;
  // The seed is fixed and numbers are reduced with `%` instead of library distributions, so a
  // failing sequence comes back on the next run. Adding or removing a draw changes everything
  // generated after it.
  std::mt19937 rng(20261101);
  int steps = 0;
  for (int sequence = 0; sequence < kSequences; ++sequence) {
    const std::string original = RandomFile(rng);
    SCOPED_TRACE("sequence " + std::to_string(sequence));
    const auto base = Snapshot::FromBytes(original);
    Model model = ModelOf(*base);
    DataFile file(base);
    std::string log;
    // Names a step has used: a renumbering takes only a section no step has staged yet.
    std::set<std::string> used;
    const int length = 1 + static_cast<int>(rng() % 12);
    for (int step = 0; step < length; ++step, ++steps) {
      const std::string& s = kSections[rng() % kSections.size()];
      const std::string& t = kSections[rng() % kSections.size()];
      const std::string& k = kKeys[rng() % kKeys.size()];
      const std::string& v = kValues[rng() % kValues.size()];
      const int kind = static_cast<int>(rng() % 7);
      if (kind == 6) {
        // Renumbering: a section of the file that nothing has staged yet, under a name that
        // no section is read under now.
        const uint32_t number = rng() % 2;
        const std::string to = "Events" + std::to_string(number);
        const int from = base->Doc().FindSection(s);
        // `from` is a position in the original document, which knows nothing of staged edits,
        // hence the check against `used`. The last condition also rules out renaming a section to
        // its own name, which the erase below would otherwise drop from the model.
        if (from < 0 || used.count(Lower(s)) != 0 || model.count(Lower(to)) != 0) continue;
        log += "Renumber " + s + " " + to + "; ";
        // The target may still stand in the original document although it is no longer read, for
        // example when Events0 was erased before Events1 takes its name. Its old position is
        // passed along for that case.
        file.RenameFound(SectionRef{static_cast<size_t>(from)}, "Events", number,
                         base->Doc().FindSection(to));
        model[Lower(to)] = model[Lower(s)];
        model.erase(Lower(s));
        used.insert(Lower(s));
        used.insert(Lower(to));
        ASSERT_TRUE(Agrees(file, model)) << "after " << log << "\nfile:\n" << original;
        continue;
      }
      // Both names are marked whatever the step turns out to be, even if it uses only one or
      // changes nothing. This merely makes later renumberings rarer.
      used.insert(Lower(s));
      used.insert(Lower(t));
      switch (kind) {
        case 0:
        case 1: {
          log += "Write " + s + " " + k + "; ";
          file.WriteString(s, k, v);
          Entries& entries = model[Lower(s)];
          auto it = std::find_if(entries.begin(), entries.end(),
                                 [&k](const auto& e) { return SameName(e.first, k); });
          // A new key goes to the end. An existing one keeps its place and its spelling: writing
          // `K` over `k=1` changes only the value.
          if (it == entries.end()) it = entries.insert(entries.end(), {k, ""});
          it->second = OneLineClean(v);
          break;
        }
        case 2: {
          const std::string& after = kKeys[rng() % kKeys.size()];
          log += "WriteAfter " + s + " " + k + " after " + after + "; ";
          file.WriteStringAfter(s, k, v, after);
          Entries& entries = model[Lower(s)];
          auto find = [&entries](const std::string& name) {
            return std::find_if(entries.begin(), entries.end(),
                                [&name](const auto& e) { return SameName(e.first, name); });
          };
          auto it = find(k);
          if (it == entries.end()) {
            auto anchor = find(after);
            // With keys `k` and `x`, writing `Date` after `k` gives `k`, `Date`, `x`. Without the
            // anchor key the new one goes last, and a key already present doesn't move.
            it = entries.insert(anchor == entries.end() ? anchor : anchor + 1, {k, ""});
          }
          it->second = OneLineClean(v);
          break;
        }
        case 3:
          log += "Erase " + s + "; ";
          file.EraseSection(s);
          model.erase(Lower(s));
          break;
        case 5: {
          // A section added whole, when no section of its name is read.
          if (model.count(Lower(s)) != 0) break;
          const std::string& k2 = kKeys[rng() % kKeys.size()];
          const std::string& v2 = kValues[rng() % kValues.size()];
          // Two spellings of one key would make a section with a duplicate, which the two-entry
          // model below doesn't describe.
          if (SameName(k, k2)) break;
          log += "Append " + s + " " + k + " " + k2 + "; ";
          file.AppendSection(s, {{k, v}, {k2, v2}});
          model[Lower(s)] = {{k, OneLineClean(v)}, {k2, OneLineClean(v2)}};
          break;
        }
        case 4: {
          log += "Rename " + s + " " + t + "; ";
          file.RenameSection(s, t);
          const auto from = model.find(Lower(s));
          // A missing source leaves the target alone, and a change of spelling only, such as `A`
          // to `a`, changes nothing in the model. Otherwise the moved entries replace whatever the
          // target held.
          if (from != model.end() && !SameName(s, t)) {
            // Copied first, because erasing the element invalidates `from`.
            Entries moved = from->second;
            model.erase(from);
            model[Lower(t)] = moved;
          }
          break;
        }
      }
      // Checking after each step makes the log end at the step that broke agreement.
      ASSERT_TRUE(Agrees(file, model)) << "after " << log << "\nfile:\n" << original;
    }
    // The staged reads agreed already; this proves that the bytes to be saved carry the same keys,
    // values and order once parsed anew.
    const std::string written(file.Serialize().View());
    ASSERT_TRUE(Agrees(*Snapshot::FromBytes(written), model))
        << "serialized after " << log << "\nfile:\n"
        << original << "\nwritten:\n"
        << written;
  }
  std::printf("[ model    ] %d sequences, %d steps\n", kSequences, steps);
}

}  // namespace
}  // namespace morvisto
