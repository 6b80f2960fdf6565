// SPDX-License-Identifier: MIT
// The value rules of the data file, called directly: which blanks are trimmed, how names
// compare, what a stored value reads back as, and that a text that is no number leaves the
// number asked for untouched.
#include "store/ini_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace morvisto {
namespace {

using namespace std::string_literals;

TEST(IniValueTest, OnlySpacesAndTabsAreTrimmed) {
  EXPECT_EQ(TrimBlanks(" \t a b \t "), "a b");
  EXPECT_EQ(TrimBlanks(" \t "), "");
  // Line ends, form feeds and vertical tabs belong to the value.
  EXPECT_EQ(TrimBlanks("\ra\v\f"), "\ra\v\f");
  EXPECT_EQ(TrimBlanks("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0") << "no-break spaces stay";
}

TEST(IniValueTest, NamesCompareWithoutRegardToTheCaseOfAsciiLettersOnly) {
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {"Events12", "EVENTS12", true},
      {"records", "Records", true},
      {"", "", true},
      {"Events1", "Events12", false},
      {"Date ", "Date", false},                           // blanks are the caller's to trim
      {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", false},  // é and É: other bytes
      {"\xE9", "\xC9", false},                            // Latin-1 é and É: other bytes too
      {"[", "{", false},                                  // 0x5B and 0x7B are no letters
      {"@", "`", false},
      {"a\0b"s, "A\0B"s, true},
      {"a\0b"s, "a\0c"s, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameName(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(SameName(c.b, c.a), c.same) << c.b << " / " << c.a;
  }
}

TEST(IniValueTest, AStoredValueReadsWithoutBlanksAndOnePairOfQuotes) {
  const std::string long3000 = std::string(3000, 'x');
  struct Case {
    std::string raw, read;
  } cases[] = {
      {"  plain  ", "plain"},
      {"\" quoted \"", " quoted "},
      {"  'single'  ", "single"},
      {"\"'both'\"", "'both'"},
      {"\"", "\""},
      {"''", ""},
      {"'mixed\"", "'mixed\""},
      {"\"a\" \"b\"", "a\" \"b"},  // the outermost pair, whatever lies between
      {long3000, long3000.substr(0, kMaxValue)},
      {"'" + long3000 + "'", long3000.substr(0, kMaxValue)},
  };
  for (const Case& c : cases) {
    const std::string_view read = CleanValue(c.raw);
    EXPECT_EQ(read, c.read) << c.raw.substr(0, 40);
    // The answer views the raw text: nothing is copied.
    EXPECT_TRUE(read.empty() || (read.data() >= c.raw.data() &&
                                 read.data() + read.size() <= c.raw.data() + c.raw.size()));
  }
}

TEST(IniValueTest, ANumberIsSetOnlyWhenTheWholeTextIsOne) {
  struct Case {
    const char* text;
    bool number;
    int value;
  } cases[] = {
      {"\t 42", true, 42},
      {"-0", true, 0},
      {"x7fffffff", true, 2147483647},
      {"-x80000000", true, INT32_MIN},
      {"0x0", true, 0},
      {"42\t", false, 0},
      {"4 2", false, 0},
      {"--1", false, 0},
      {"0x123456789", false, 0},
      {"2147483648", false, 0},
      {"-", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    int value = -7;
    EXPECT_EQ(ParseInteger(c.text, &value), c.number) << c.text;
    EXPECT_EQ(value, c.number ? c.value : -7) << c.text;
  }
}

}  // namespace
}  // namespace morvisto
