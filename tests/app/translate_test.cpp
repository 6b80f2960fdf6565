// SPDX-License-Identifier: MIT
// Texts in the user's language: the parts put in as they are, the store's messages and errors.
#include "app/translate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <stdexcept>
#include <string>

#include "store/errors.h"

namespace morvisto::app {
namespace {

// %1 .. %9 in one pass: a part's own "%1" stays, as does a number past the parts; bytes that
// are no text in any encoding pass unchanged.
TEST(TranslateTest, SayFillsEachPartOnceAsItIs) {
  const struct {
    const char* text;
    std::initializer_list<std::string> parts;
    std::string said;
  } cases[] = {
      {"cannot write %1: %2", {"a.ics", "No space left"}, "cannot write a.ics: No space left"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      {"%1 and %1", {"x"}, "x and x"},
      {"keeps %1", {"its own %1 and %2"}, "keeps its own %1 and %2"},
      {"%1 of %3", {"a", "b"}, "a of %3"},
      {"100% sure, %", {}, "100% sure, %"},
      {"note %1", {std::string("\xff\xfe caf\xc3\xa9")}, "note \xff\xfe caf\xc3\xa9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Say(c.text, c.parts), c.said);
  }
}

// A translator that answers each text of one context with a marked copy.
class Marking : public QTranslator {
 public:
  explicit Marking(const char* context) : m_context(context) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* text, const char*, int) const override {
    return QString(context) == m_context ? "<" + QString::fromUtf8(text) + ">" : QString();
  }

 private:
  const char* m_context;
};

// Each pattern of a store's message is translated in the store's context, its parts too, and a
// part that is a text as it is stays as it is; a store error says its message translated, any
// other error its what().
TEST(TranslateTest, StoreMessagesAreTranslatedPartByPart) {
  int argc = 1;
  char name[] = "translate_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  Marking store("morvisto::store"), ours("morvisto::cli");
  QCoreApplication::installTranslator(&store);
  QCoreApplication::installTranslator(&ours);
  const Message reason(Pattern{"Disk full"});
  const Message message(Pattern{"Unable to write to %1: %2"}, std::string("/a/%1.ini"), reason);
  EXPECT_EQ(TranslatedBytes(message), "<Unable to write to /a/%1.ini: <Disk full>>");
  EXPECT_EQ(Translated(message), QString("<Unable to write to /a/%1.ini: <Disk full>>"));
  EXPECT_EQ(TranslatedBytes(Message("as it is")), "as it is");
  EXPECT_EQ(ErrorBytes(StoreError(message)), "<Unable to write to /a/%1.ini: <Disk full>>");
  EXPECT_EQ(ErrorBytes(std::runtime_error("plain %1")), "plain %1");
  EXPECT_EQ(ErrorText(std::runtime_error("plain")), QString("plain"));
  // The commands' own texts, in theirs.
  EXPECT_EQ(Tr("cannot start the window"), QString("<cannot start the window>"));
  EXPECT_EQ(Say("cannot read %1", {"x"}), "<cannot read x>");
  QCoreApplication::removeTranslator(&ours);
  QCoreApplication::removeTranslator(&store);
}

}  // namespace
}  // namespace morvisto::app
