// SPDX-License-Identifier: MIT
#include "store/event_store.h"

#include <gtest/gtest.h>

#include <climits>

#include "store/data_file.h"
#include "store/errors.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

// Exercises the store of dated notes against real files in a temporary folder and compares mostly
// whole files byte for byte, so the order of keys and sections and the blanks inside values count.
// In the fixture every call of Store() builds a new EventStore around the one shared DataStore,
// and tests rewrite the file by hand between such calls to see what the next operation makes of
// it. The later tests build their stores from a path instead, because they need to reopen one file
// under another date format or start from a fresh file per case. Saving, finding, recurrence,
// deleting with renumbering, refused input and the recorded date format are covered in that order.
class EventStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_dir.File("MORVISTO.INI"); }
  // The records as one user action sees them; actions share the program's store.
  EventStore Store() const {
    return EventStore(m_data, *DateFormat::FromPattern("dd/MM/yyyy", 2026));
  }
  // A file of records dated 1 to n March 1998, messages "m<day>".
  void WriteRecords(int n) {
    // No DateFormat line is written, so the file looks like one from before formats were recorded,
    // and the first operation that changes it adds the line. Sections count from 0 while days
    // count from 1: Events0 holds 1 March with "m1".
    std::string content = "[Records]\nQuantity=" + std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) {
      // Days below 10 get a zero in front to fit dd: i = 8 gives "09", i = 9 gives "10".
      content += "[Events" + std::to_string(i) + "]\nDate=" + (i < 9 ? "0" : "") +
                 std::to_string(i + 1) + "/03/1998\nMessage= m" + std::to_string(i + 1) +
                 "\nType=0\n";
    }
    WriteFile(Path(), content);
  }

  // Must stay declared before m_data, whose initializer calls Path(). Members are destroyed in
  // reverse order, so the fixture's hold on the store is released before the folder goes.
  test::TempDir m_dir;
  std::shared_ptr<DataStore> m_data = std::make_shared<DataStore>(Path());
};

// Every line brings one blank in front of it, so {"a", "", "b"} becomes " a" + " " + " b", with
// two blanks before the b. An empty last line is dropped together with its blank, which is why
// {"Dentist", "", ""} keeps one trailing blank and not two.
TEST(EventTextTest, MessageAndTypeTexts) {
  struct Case {
    std::vector<std::string> lines;
    const char* message;
  } cases[] = {
      {{}, ""},
      {{"Dentist"}, " Dentist"},
      {{"Dentist", "at ten"}, " Dentist at ten"},
      {{"a", "", "b"}, " a  b"},
      {{"Dentist", ""}, " Dentist"},  // a break at the very end adds nothing
      {{"Dentist", "", ""}, " Dentist "},
      {{""}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildMessage(c.lines), c.message) << c.message;
  // Kind "0" discards number and unit. Otherwise the kind and the number stand side by side
  // without a separator, so "115.day" is kind 1 with the number 15: the first character is the
  // kind, and the rest up to the dot is the number.
  EXPECT_EQ(BuildType("0", "2", "week"), "0");
  EXPECT_EQ(BuildType("1", "2", "week"), "12.week");
  EXPECT_EQ(BuildType("1", "15", "day"), "115.day");
}

TEST_F(EventStoreTest, SaveIntoAnEmptyFileWritesQuantityThenTheRecord) {
  Store().SaveRecord(1998, 3, 15, {"Dentist", "at ten"}, "0", "15", "day");
  EXPECT_EQ(ReadFile(Path()),
            "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=15/03/1998\nMessage= "
            "Dentist at ten\nType=0\n");
  // A new date takes the old Quantity as its section number, here 1, and raises the count to 2.
  // The format line is already there and must not appear a second time.
  Store().SaveRecord(1998, 4, 2, {"Pay the rent"}, "1", "1", "month");
  EXPECT_EQ(ReadFile(Path()),
            "[Records]\nQuantity=2\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=15/03/1998\nMessage= "
            "Dentist at ten\nType=0\n"
            "[Events1]\nDate=02/04/1998\nMessage= Pay the rent\nType=11.month\n");
}

TEST_F(EventStoreTest, ANoteReadsBackAsTypedAndSavesAgainUnchanged) {
  for (const char* note : {"Dentist", "\"quoted\"", "'single'", "trailing  ", "  leading", "\"",
                           "a \"b\" c", "'mixed\""}) {
    // All notes go to the same date, so each pass rewrites record 0 and the file does not grow
    // from one note to the next.
    Store().SaveRecord(1998, 3, 10, {note}, "0", "", "");
    const std::string bytes = ReadFile(Path());
    const auto found = Store().FindRecord(1998, 3, 10);
    ASSERT_TRUE(found) << note;
    // The blank that a save puts in front must be gone here, yet blanks the user typed, as in "
    // leading", must survive. If reading kept the added blank, opening and saving a note again
    // would lengthen it.
    EXPECT_EQ(found->message, note);
    // Opened and saved without an edit: the same bytes.
    Store().SaveRecord(1998, 3, 10, {found->message}, "0", "", "");
    EXPECT_EQ(ReadFile(Path()), bytes) << note;
  }
  // Plain notes are stored as before: one blank, then the note.
  EXPECT_EQ(StoredMessage(" Dentist at ten"), " Dentist at ten");
  // A note that begins and ends with quotes gets a second pair in place of the leading blank.
  // Taking one pair off when reading then leaves the user's own quotes intact.
  EXPECT_EQ(StoredMessage(" \"quoted\""), "\"\"quoted\"\"");
}

TEST_F(EventStoreTest, SavingTheSameDateRewritesItsRecord) {
  Store().SaveRecord(1998, 3, 10, {"Dentist"}, "1", "2", "week");
  // The second save replaces the type as well as the text: nothing of the earlier "12.week" may
  // remain, and Quantity stays 1.
  Store().SaveRecord(1998, 3, 10, {"Doctor"}, "0", "2", "week");
  EXPECT_EQ(ReadFile(Path()),
            "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=10/03/1998\nMessage= "
            "Doctor\nType=0\n");
  auto found = Store().FindRecord(1998, 3, 10);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->message, "Doctor");
  EXPECT_EQ(found->type, "0");
  EXPECT_FALSE(Store().FindRecord(1998, 3, 11));
}

TEST_F(EventStoreTest, FindAndSaveUseTheLastRecordOfADate) {
  WriteFile(Path(),
            "[Records]\nQuantity=3\n[Events0]\nDate=10/03/1998\nMessage=first\n"
            "[Events1]\nDate=11/03/1998\nMessage=other\nType=0\n"
            "[Events2]\nDate=10/03/1998\nMessage=last\nType=12.week\n");
  auto found = Store().FindRecord(1998, 3, 10);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->message, "last");
  EXPECT_EQ(found->type, "12.week");
  // Only Events2 is rewritten, the record that FindRecord returned above. Events0 has the same
  // date but keeps its bytes, including a message without the leading blank, and the count stays
  // 3.
  Store().SaveRecord(1998, 3, 10, {"new"}, "0", "", "");
  EXPECT_EQ(
      ReadFile(Path()),
      "[Records]\nQuantity=3\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=10/03/1998\nMessage=first\n"
      "[Events1]\nDate=11/03/1998\nMessage=other\nType=0\n"
      "[Events2]\nDate=10/03/1998\nMessage= new\nType=0\n");
  // A record without Type reads with the default "0"; a missing Message as empty text.
  WriteFile(Path(), "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\n");
  found = Store().FindRecord(1998, 3, 10);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->message, "");
  EXPECT_EQ(found->type, "0");
}

TEST_F(EventStoreTest, DeleteRenumbersTheRecordsBehind) {
  struct Case {
    const char* name;
    int records;
    int deleteDay;
    std::vector<int> remainingDays;
  } cases[] = {
      {"record 1 of 4", 4, 2, {1, 3, 4}},
      {"record 0 of 4", 4, 1, {2, 3, 4}},
      {"the last record", 4, 4, {1, 2, 3}},
      {"the only record", 1, 1, {}},
      {"a date without record", 4, 9, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    WriteRecords(c.records);
    const std::string before = ReadFile(Path());
    Store().DeleteRecord(1998, 3, c.deleteDay);
    // Equal counts mean that no record had the date. The file is then compared byte for byte, so a
    // delete that finds nothing may not even add the DateFormat line.
    if (c.remainingDays.size() == static_cast<size_t>(c.records)) {
      EXPECT_EQ(ReadFile(Path()), before) << c.name << ": the file must not change";
      continue;
    }
    // Read through a separate DataStore, so the checks see what reached the disk and not something
    // the shared store may hold in memory. The default of -1 below tells a missing Quantity from
    // the 0 expected once the only record is gone.
    const auto file = DataStore(Path()).Take();
    EXPECT_EQ(file->ReadInteger("Records", "Quantity", -1),
              static_cast<int>(c.remainingDays.size()))
        << c.name;
    for (size_t i = 0; i < c.remainingDays.size(); ++i) {
      const std::string section = "Events" + std::to_string(i);
      EXPECT_EQ(file->ReadString(section, "Message", ""), "m" + std::to_string(c.remainingDays[i]))
          << c.name << " " << section;
    }
    // The first number past the end must have no section left. Deleting day 2 of 4 leaves m1, m3
    // and m4 in Events0 to Events2, and Events3 must be gone, not linger as a second copy of m4.
    EXPECT_EQ(file->ReadString("Events" + std::to_string(c.remainingDays.size()), "Date", "none"),
              "none")
        << c.name;
  }
}

TEST_F(EventStoreTest, RenumberingKeepsValuesWhole) {
  // Moving a record to a lower number must carry its values over unaltered: a long text is not
  // cut, equals signs after the first belong to the value, and quotes around only part of a
  // message are kept along with its leading blank.
  const std::string longNote(3000, 'n');
  WriteFile(Path(),
            "[Records]\nQuantity=3\n[Events0]\nDate=01/03/1998\nType=0\n"
            "[Events1]\nDate=02/03/1998\nMessage= a=b=c\nType=0\n"
            "[Events2]\nDate=03/03/1998\nMessage= \"quoted\" " +
                longNote + "\nType=0\n");
  Store().DeleteRecord(1998, 3, 1);
  EXPECT_EQ(ReadFile(Path()),
            "[Records]\nQuantity=2\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=02/03/1998\nMessage= "
            "a=b=c\nType=0\n"
            "[Events1]\nDate=03/03/1998\nMessage= \"quoted\" " +
                longNote + "\nType=0\n");
}

TEST_F(EventStoreTest, DeleteRemovesEveryRecordOfTheDateWithoutGaps) {
  WriteFile(Path(),
            "[Records]\nQuantity=5\n"
            "[Events0]\nDate=01/03/1998\nMessage=a\n[Events1]\nDate=09/03/1998\nMessage=x\n"
            "[Events2]\nDate=02/03/1998\nMessage=b\n[Events3]\nDate=09/03/1998\nMessage=y\n"
            "[Events4]\nDate=03/03/1998\nMessage=c\n");
  // Survivors move down by the number of deleted records before them: Events2 becomes Events1, and
  // Events4 becomes Events2 because both 1 and 3 are gone. Quantity drops from 5 to 3, and records
  // without a Type do not gain one.
  Store().DeleteRecord(1998, 3, 9);
  EXPECT_EQ(ReadFile(Path()),
            "[Records]\nQuantity=3\nDateFormat=dd/MM/yyyy\n"
            "[Events0]\nDate=01/03/1998\nMessage=a\n"
            "[Events1]\nDate=02/03/1998\nMessage=b\n"
            "[Events2]\nDate=03/03/1998\nMessage=c\n");
}

TEST_F(EventStoreTest, HugeOrNegativeQuantities) {
  WriteFile(Path(), "[Records]\nQuantity=2147483647\n[Events0]\nDate=10/03/1998\nType=11.day\n");
  EXPECT_TRUE(Store().OccursOn(1998, 3, 12));  // answers at once: only one section exists
  EXPECT_TRUE(Store().FindRecord(1998, 3, 10));
  for (const char* quantity : {"2147483647", "-5"}) {
    const std::string content = std::string("[Records]\nQuantity=") + quantity + "\n";
    WriteFile(Path(), content);
    // The number of a new record comes from Quantity. 2147483647 is the largest 32-bit int, so one
    // more could not be counted, and -5 would give a negative section number. The save is refused
    // before the file is touched, while asking about a date still gets a plain answer.
    EXPECT_THROW(Store().SaveRecord(1998, 3, 11, {"x"}, "0", "1", "day"), WriteError) << quantity;
    EXPECT_EQ(ReadFile(Path()), content) << quantity;
    EXPECT_FALSE(Store().OccursOn(1998, 3, 11));
  }
}

TEST_F(EventStoreTest, ImpossibleDatesWriteNothing) {
  WriteRecords(2);
  const std::string before = ReadFile(Path());
  EXPECT_THROW(Store().SaveRecord(1998, 4, 31, {"x"}, "0", "1", "day"), ConvertError);
  EXPECT_THROW(Store().SaveRecord(0, 4, 1, {"x"}, "0", "1", "day"), ConvertError);
  // 1998 is not a leap year. A delete for a day that does not exist is an error, unlike a delete
  // for a real day without a record, which quietly does nothing.
  EXPECT_THROW(Store().DeleteRecord(1998, 2, 29), ConvertError);
  EXPECT_EQ(ReadFile(Path()), before);
}

}  // namespace
}  // namespace morvisto

namespace morvisto {
namespace {

TEST_F(EventStoreTest, EveryOperationSeesTheFileAsItIsNow) {
  // Each step changes the file by hand in place, keeping its size, between two operations.
  WriteFile(Path(), "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nMessage= a\nType=0\n");
  EXPECT_TRUE(Store().OccursOn(1998, 3, 10));
  // Only one digit differs from the text before, so the size is equal and a cached parse checked
  // by size alone would still answer for 10 March.
  WriteFile(Path(), "[Records]\nQuantity=1\n[Events0]\nDate=11/03/1998\nMessage= a\nType=0\n");
  EXPECT_FALSE(Store().OccursOn(1998, 3, 10));
  EXPECT_TRUE(Store().OccursOn(1998, 3, 11));
  Store().SaveRecord(1998, 3, 12, {"b"}, "0", "", "");
  // Swaps five characters for five in the record just saved. The search has to succeed, since
  // replace() throws for a position past the end of the string.
  WriteFile(Path(),
            test::ReadFile(Path()).replace(test::ReadFile(Path()).find("12/03"), 5, "13/03"));
  EXPECT_TRUE(Store().OccursOn(1998, 3, 13));
  EXPECT_FALSE(Store().FindRecord(1998, 3, 12));
  // The record edited by hand moves from Events1 to Events0 and must keep its new date, which
  // shows that the delete worked on the file as it stands.
  Store().DeleteRecord(1998, 3, 11);
  EXPECT_EQ(ReadFile(Path()),
            "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=13/03/1998\nMessage= "
            "b\nType=0\n");
  // A parse kept for reading is never changed by a later write.
  EXPECT_TRUE(Store().OccursOn(1998, 3, 13));
  Store().SaveRecord(1998, 3, 13, {"c"}, "1", "1", "day");
  // Type "11.day" repeats daily from 13 March, so the 20th is included. It is asked twice because
  // the second answer may come from a parse already held and has to agree with the first.
  EXPECT_TRUE(Store().OccursOn(1998, 3, 20));
  EXPECT_TRUE(Store().OccursOn(1998, 3, 20));
  EXPECT_EQ(Store().FindRecord(1998, 3, 13)->type, "11.day");
}

}  // namespace
}  // namespace morvisto

namespace morvisto {
namespace {

// The short date patterns of en_GB, en_US, de_DE, ja_JP and of a locale without a numeric one.
const char* const kLocalePatterns[] = {"dd/MM/yyyy", "M/d/yy", "dd.MM.yy", "yyyy/MM/dd",
                                       "yyyy-MM-dd"};

TEST(DateRoundTripTest, NotesKeepTheirDaysAcrossLocalesAndCenturies) {
  for (const char* writer : kLocalePatterns) {
    for (const char* reader : kLocalePatterns) {
      test::TempDir dir;
      const std::string path = dir.File("MORVISTO.INI");
      {
        EventStore store(path, *DateFormat::FromPattern(writer, 2026));
        // 1998 and 2098 share their last two digits, so a file with two-digit years would mix up
        // their notes. The loop below asks for all three years again under the reader's format.
        for (int year : {1998, 2098, 2999}) {
          store.SaveRecord(year, 3, 15, {"note " + std::to_string(year)}, "0", "", "");
        }
        // Repeats every week from the 12th, so the 19th (12 + 7) carries it and the 18th does not.
        // The 16th, four days on, stays free for the check on the one-off notes.
        store.SaveRecord(1998, 3, 12, {"weekly"}, "1", "1", "week");
      }
      // Started again under another locale: the same days carry the same notes.
      EventStore store(path, *DateFormat::FromPattern(reader, 2026));
      const std::string context = std::string(writer) + " then " + reader;
      for (int year : {1998, 2098, 2999}) {
        const auto found = store.FindRecord(year, 3, 15);
        ASSERT_TRUE(found) << context << " " << year;
        EXPECT_EQ(found->message, "note " + std::to_string(year)) << context;
        EXPECT_TRUE(store.OccursOn(year, 3, 15)) << context;
        EXPECT_FALSE(store.OccursOn(year, 3, 16)) << context;
      }
      EXPECT_TRUE(store.OccursOn(1998, 3, 19)) << context;
      EXPECT_FALSE(store.OccursOn(1998, 3, 18)) << context;
      // Every date is written with its whole year, in the format the file records.
      const std::string bytes = ReadFile(path);
      EXPECT_NE(bytes.find("2098"), std::string::npos) << context;
      // A pattern with a two-digit year is recorded with four: "M/d/yy" appears as "M/d/yyyy" and
      // "dd.MM.yy" as "dd.MM.yyyy". Patterns that already hold yyyy, or that end in dd, are
      // recorded as they are.
      EXPECT_NE(bytes.find(std::string("DateFormat=") + writer +
                           (std::string_view(writer).ends_with("yy") &&
                                    !std::string_view(writer).ends_with("yyyy")
                                ? "yy"
                                : "")),
                std::string::npos)
          << context << "\n"
          << bytes;
    }
  }
}

TEST(DateRoundTripTest, AnOlderFileFromAnotherLocaleKeepsItsDays) {
  // Written by an older copy under a day/month/year locale, before files recorded their format.
  const std::string legacy =
      "[Records]\nQuantity=2\n[Events0]\nDate=25/03/1998\nMessage= one-off\nType=0\n"
      "[Events1]\nDate=12/03/1998\nMessage= weekly\nType=11.week\n";
  for (const char* locale : kLocalePatterns) {
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, legacy);
    EventStore store(path, *DateFormat::FromPattern(locale, 2026));
    // 25/03 can only be day before month, whereas 12/03 would also pass as 3 December under
    // "M/d/yy". The second date has to be read in the order that the first one proves, whatever
    // the locale.
    EXPECT_EQ(store.FindRecord(1998, 3, 25)->message, "one-off") << locale;
    EXPECT_TRUE(store.OccursOn(1998, 3, 19)) << locale;  // the weekly note stays in March
    EXPECT_TRUE(store.OccursOn(1998, 3, 12)) << locale;  // its own day, not 3 December
    EXPECT_FALSE(store.OccursOn(1998, 3, 13)) << locale;
    // The new date follows the order found in the file and not the locale's, and the save records
    // that format, so later readers need not work it out again.
    store.SaveRecord(1998, 4, 1, {"new"}, "0", "", "");
    EXPECT_NE(ReadFile(path).find("DateFormat=dd/MM/yyyy\n"), std::string::npos) << locale;
    EXPECT_NE(ReadFile(path).find("Date=01/04/1998\n"), std::string::npos) << locale;
  }
}

TEST(DateRoundTripTest, OlderFilesAreReadInTheLocalesFormatWithTheCenturyWindow) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[Records]\nQuantity=1\n[Events0]\nDate=3/15/98\nMessage= old\nType=0\n");
  EventStore store(path, *DateFormat::FromPattern("M/d/yy", 2026));
  EXPECT_TRUE(store.OccursOn(1998, 3, 15));
  EXPECT_FALSE(store.OccursOn(2098, 3, 15)) << "a two-digit year is one year, not two";
  // The old record keeps its two-digit "3/15/98" although the format now recorded has yyyy, and it
  // must go on meaning 1998. The new one is written as 3/15/2098, so the two dates stay distinct.
  store.SaveRecord(2098, 3, 15, {"new"}, "0", "", "");
  EXPECT_EQ(ReadFile(path),
            "[Records]\nQuantity=2\nDateFormat=M/d/yyyy\n[Events0]\nDate=3/15/98\nMessage= old\n"
            "Type=0\n[Events1]\nDate=3/15/2098\nMessage= new\nType=0\n");
  // This store is opened with the ISO format, which does not fit 3/15/98. The note is found
  // because the format recorded in the file takes precedence over the one passed in.
  EXPECT_EQ(EventStore(path, DateFormat::Iso(2026)).FindRecord(1998, 3, 15)->message, "old");
}

}  // namespace
}  // namespace morvisto

namespace morvisto {
namespace {

// The first write of records into a file that does not record its date format adds the format
// right after Quantity, whatever else the section holds and wherever Quantity stands.
TEST(DateFormatPlacementTest, DateFormatGoesRightAfterQuantity) {
  const std::string record = "[Events0]\nDate=01/03/1998\nMessage= a\nType=0\n";
  // The expected texts also fix how added lines blend in: they take the file's own line ends, CRLF
  // included, a last line without an end is completed first, and a missing Quantity is added after
  // the section's other keys and counts from 0.
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"another key after Quantity", "[Records]\nQuantity=1\nOther=x\n" + record,
       "[Records]\nQuantity=2\nDateFormat=dd/MM/yyyy\nOther=x\n" + record +
           "[Events1]\nDate=02/03/1998\nMessage= b\nType=0\n"},
      {"keys before and after, CRLF", "[Records]\r\nFirst=1\r\nQuantity=0\r\nLast=2\r\n",
       "[Records]\r\nFirst=1\r\nQuantity=1\r\nDateFormat=dd/MM/yyyy\r\nLast=2\r\n"
       "[Events0]\r\nDate=02/03/1998\r\nMessage= b\r\nType=0\r\n"},
      {"Quantity on the last line, without a line end",
       "[General]\nSunday=1\n[Records]\nQuantity=0",
       "[General]\nSunday=1\n[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n"
       "[Events0]\nDate=02/03/1998\nMessage= b\nType=0\n"},
      {"no Quantity yet", "[Records]\nOther=x\n",
       "[Records]\nOther=x\nQuantity=1\nDateFormat=dd/MM/yyyy\n"
       "[Events0]\nDate=02/03/1998\nMessage= b\nType=0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, c.before);
    // 2 March is a new date in all cases, so one record is appended. Only the first case already
    // has a record, which makes the new one Events1 with Quantity 2; the others start with
    // Events0.
    EventStore(path, *DateFormat::FromPattern("dd/MM/yyyy", 2026))
        .SaveRecord(1998, 3, 2, {"b"}, "0", "", "");
    EXPECT_EQ(ReadFile(path), c.after);
  }
}

}  // namespace
}  // namespace morvisto
