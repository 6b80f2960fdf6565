// SPDX-License-Identifier: MIT
// The store's messages: the English is the pattern with its parts, as the error texts have
// always read.
#include <gtest/gtest.h>

#include "store/errors.h"
#include "store/messages.h"

namespace morvisto {
namespace {

TEST(MessageTest, TheEnglishFillsEachPartOnceAndAsItIs) {
  struct Case {
    Message message;
    std::string english;
  };
  const Case cases[] = {
      {Message(messages::kInvalidDate), "Invalid argument to date encode"},
      {Message(messages::kNotADate, "31/02/2026"), "'31/02/2026' is not a valid date"},
      // A part that holds a marker of its own is not filled again.
      {Message(messages::kUnableToWriteBecause, "/tmp/50%2 off/MORVISTO.INI",
               Message(messages::kLockNotOpened, "/tmp/%1/.lock")),
       "Unable to write to /tmp/50%2 off/MORVISTO.INI: its lock file /tmp/%1/.lock cannot be "
       "opened"},
      // A marker past the parts stays.
      {Message(messages::kUnableToWriteBecause, "x"), "Unable to write to x: %2"},
      {Message("a system's message"), "a system's message"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message.Text(), c.english);
    const WriteError error(c.message);
    EXPECT_STREQ(error.what(), c.english.c_str());
    EXPECT_EQ(error.message().Text(), c.english);
  }
  EXPECT_TRUE(Message().empty());
  EXPECT_FALSE(Message(messages::kInvalidDate).empty());
}

}  // namespace
}  // namespace morvisto
