// SPDX-License-Identifier: MIT
// The mapping of a note to an event and back, and the rule of which server events a note holds:
// tables whose failures name the case.
#include "sync/mapping.h"

#include <gtest/gtest.h>

#include "store/date_text.h"

namespace morvisto::sync {
namespace {

// A calendar of one VEVENT with these lines inside it.
std::string Event(const std::string& lines) {
  // Every line passed in has to end with its own CRLF, since END:VEVENT is appended straight after
  // it; an empty string gives an event with neither start nor summary.
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:x@test\r\n"
         "DTSTAMP:20260101T000000Z\r\n" +
         lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The value of the first content line `name` of a body, unfolded, or "(none)".
std::string ValueOf(const std::string& body, const std::string& name) {
  // The body is unfolded before the search, because a long line is broken by CRLF and a blank at
  // any point, even inside the name or value looked for.
  std::string unfolded;
  for (size_t i = 0; i < body.size(); ++i) {
    // A fold is three bytes: the step of 2 here and the loop's own increment skip them together,
    // so nothing of the fold reaches the copy.
    if (body.compare(i, 3, "\r\n ") == 0) {
      i += 2;
      continue;
    }
    unfolded.push_back(body[i]);
  }
  // The leading CRLF keeps a name from matching the tail of a longer one, so parameters have to be
  // part of the name asked for, as in "DTSTART;VALUE=DATE". The first line of a body cannot be
  // found this way.
  const size_t at = unfolded.find("\r\n" + name + ":");
  if (at == std::string::npos) return "(none)";
  // Two bytes for the CRLF and one for the colon: for RRULE the value begins 8 bytes after the
  // match.
  const size_t begin = at + 3 + name.size();
  // When no CRLF follows, the subtraction leaves a huge count and substr stops at the end of the
  // text.
  return unfolded.substr(begin, unfolded.find("\r\n", begin) - begin);
}

// Each Type goes out through NoteEvent and the same body comes back through ReadServerEvent, so
// the two halves must agree with the table and with each other. Weeks keep a weekly rule, while
// months and years are written as days: 12.month is 2 x 30 = 60 and 1100.year is 100 x 365 =
// 36500.
TEST(MappingTest, NoteToEventAndBack) {
  // The own property is the Type without its leading 1, so 117.day is written as 17.day. Type 0
  // does not repeat and has neither property, which ValueOf reports as "(none)".
  struct Case {
    const char* type;
    const char* rrule;  // expected RRULE value
    const char* own;    // expected X-MORVISTO-TYPE
  } cases[] = {
      {"0", "(none)", "(none)"},
      {"11.day", "FREQ=DAILY;INTERVAL=1", "1.day"},
      {"117.day", "FREQ=DAILY;INTERVAL=17", "17.day"},
      {"11.week", "FREQ=WEEKLY;INTERVAL=1", "1.week"},
      {"13.week", "FREQ=WEEKLY;INTERVAL=3", "3.week"},
      {"11.month", "FREQ=DAILY;INTERVAL=30", "1.month"},
      {"12.month", "FREQ=DAILY;INTERVAL=60", "2.month"},
      {"11.year", "FREQ=DAILY;INTERVAL=365", "1.year"},
      // Past the 16 bits libical keeps of an INTERVAL.
      {"1100.year", "FREQ=DAILY;INTERVAL=36500", "100.year"},
      {"131.month", "FREQ=DAILY;INTERVAL=930", "31.month"},
  };
  const int day = EncodeDate(2027, 1, 15);  // a Friday
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The note holds the comma, the semicolon and the backslash, which iCalendar text has to
    // escape; the expected SUMMARY shows them escaped and the note read back shows them plain
    // again.
    const std::string body = NoteEvent(day, "Dentist, at 10; bring \\ card", c.type, 0);
    EXPECT_EQ(ValueOf(body, "DTSTART;VALUE=DATE"), "20270115");
    // DTEND is exclusive in iCalendar, so an event that fills the 15th ends on the 16th.
    EXPECT_EQ(ValueOf(body, "DTEND;VALUE=DATE"), "20270116");
    EXPECT_EQ(ValueOf(body, "RRULE"), c.rrule);
    EXPECT_EQ(ValueOf(body, "X-MORVISTO-TYPE"), c.own);
    EXPECT_EQ(ValueOf(body, "UID"), "morvisto-20270115@morvisto");
    EXPECT_EQ(ValueOf(body, "SUMMARY"), "Dentist\\, at 10\\; bring \\\\ card");
    // No property may be typed as a date with a time, or clients would show the note at an hour
    // instead of as an all-day event.
    EXPECT_EQ(body.find("DATE-TIME"), std::string::npos);
    const ServerEvent back = ReadServerEvent(body);
    // A body judged unfit ends the test here, before its fields are compared; the number printed
    // is the Unfit value.
    ASSERT_TRUE(back.fits()) << static_cast<int>(back.unfit);
    EXPECT_EQ(back.day, day);
    EXPECT_EQ(back.note, "Dentist, at 10; bring \\ card");
    EXPECT_EQ(back.type, c.type);
    // The UID depends on the day alone, so the same day gives the same UID whatever the note or
    // Type.
    EXPECT_EQ(back.uid, EventUid(day));
  }
}

TEST(MappingTest, TextsThatAreNotPlainUtf8) {
  const int day = EncodeDate(2027, 1, 15);
  // A byte that is no UTF-8 becomes U+FFFD, a control character a blank; a long note folds
  // between characters and reads back whole.
  const std::string latin1 = NoteEvent(day, "caf\xe9", "0", 0);
  // The lone byte E9 begins a UTF-8 sequence that is not completed, and the three bytes EF BF BD
  // that replace it are U+FFFD.
  EXPECT_EQ(ValueOf(latin1, "SUMMARY"), "caf\xef\xbf\xbd");
  EXPECT_EQ(ReadServerEvent(NoteEvent(day, "a\tb", "0", 0)).note, "a b");
  std::string longNote;
  // Six bytes a turn, two of the four characters taking two bytes: 363 bytes with the end word,
  // which needs at least five lines of 75.
  for (int i = 0; i < 60; ++i) longNote += "\xc3\xa9t\xc3\xa9 ";
  longNote += "end";
  const std::string body = NoteEvent(day, longNote, "0", 0);
  // The lines are measured as they are sent, still folded. The limit of 75 counts bytes, not
  // characters, and leaves out the CRLF, so the next search starts two bytes past the one just
  // found.
  for (size_t at = 0, next; (next = body.find("\r\n", at)) != std::string::npos; at = next + 2) {
    EXPECT_LE(next - at, 75u) << body.substr(at, next - at);
  }
  // Equality holds only if unfolding removes the blank each fold added and keeps the blanks that
  // belong to the note.
  EXPECT_EQ(ReadServerEvent(body).note, longNote);
  // Blanks at the ends of a SUMMARY are the note's (libical alone would trim them).
  EXPECT_EQ(ReadServerEvent(Event("DTSTART;VALUE=DATE:20270115\r\nSUMMARY:  two  \r\n")).note,
            "  two  ");
}

// A rule becomes 1, the count, a dot and the unit. Days turn into a larger unit when they make a
// whole number of it: 730 is 2 years, 30 is 1 month, 14 is 2 weeks, and 5 stays as days.
TEST(MappingTest, ServerRulesAsTypes) {
  struct Case {
    const char* lines;
    const char* type;
  } cases[] = {
      {"RRULE:FREQ=WEEKLY;INTERVAL=2\r\n", "12.week"},
      {"RRULE:FREQ=WEEKLY\r\n", "11.week"},
      {"RRULE:FREQ=WEEKLY;BYDAY=FR\r\n", "11.week"},  // the start's own weekday
      {"RRULE:FREQ=DAILY;INTERVAL=30\r\n", "11.month"},
      {"RRULE:FREQ=DAILY;INTERVAL=730\r\n", "12.year"},
      {"RRULE:FREQ=DAILY;INTERVAL=14\r\n", "12.week"},
      {"RRULE:FREQ=DAILY;INTERVAL=5\r\n", "15.day"},
      {"RRULE:FREQ=DAILY\r\n", "11.day"},
      // Its own count and unit when they make the same days; else the rule's.
      {"RRULE:FREQ=WEEKLY;INTERVAL=2\r\nX-MORVISTO-TYPE:14.day\r\n", "114.day"},
      {"RRULE:FREQ=DAILY;INTERVAL=365\r\nX-MORVISTO-TYPE:12.year\r\n", "11.year"},
      {"", "0"},
  };
  // X-MORVISTO-TYPE is believed when it spans the same days as the rule. 14.day equals two weeks,
  // so it wins and gives 114.day; 12.year means twelve years, which is not 365 days, so the rule
  // gives 11.year.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // The start is a Friday, which is why BYDAY=FR adds nothing to a weekly rule here. The rule
    // lines come last and bring their own CRLF.
    const ServerEvent e = ReadServerEvent(
        Event("DTSTART;VALUE=DATE:20270115\r\nSUMMARY:x\r\n" + std::string(c.lines)));
    ASSERT_TRUE(e.fits()) << static_cast<int>(e.unfit);
    EXPECT_EQ(e.type, c.type);
  }
}

// A note holds one line of text on one day with a plain repetition, and each unfit body breaks
// that in some way. Monthly and yearly rules do not fit because they step by the calendar, while a
// Type's month and year are 30 and 365 days. An end on the 17th for a start on the 15th is two
// days, as DTEND is exclusive.
TEST(MappingTest, FitRule) {
  // Whole bodies are stored rather than inner lines, since some cases need two events, another
  // component or no calendar at all.
  struct Case {
    const char* name;
    std::string body;
    Unfit unfit;
  } cases[] = {
      {"all-day", Event("DTSTART;VALUE=DATE:20270115\r\nSUMMARY:x\r\n"), Unfit::Fit},
      {"next-day end",
       Event("DTSTART;VALUE=DATE:20270115\r\nDTEND;VALUE=DATE:20270116\r\nSUMMARY:x\r\n"),
       Unfit::Fit},
      {"one-day duration", Event("DTSTART;VALUE=DATE:20270115\r\nDURATION:P1D\r\nSUMMARY:x\r\n"),
       Unfit::Fit},
      {"timed", Event("DTSTART:20270115T100000Z\r\nSUMMARY:x\r\n"), Unfit::Timed},
      {"timed in a zone", Event("DTSTART;TZID=Europe/Berlin:20270115T100000\r\nSUMMARY:x\r\n"),
       Unfit::Timed},
      {"two days",
       Event("DTSTART;VALUE=DATE:20270115\r\nDTEND;VALUE=DATE:20270117\r\nSUMMARY:x\r\n"),
       Unfit::MultiDay},
      {"two-day duration", Event("DTSTART;VALUE=DATE:20270115\r\nDURATION:P2D\r\nSUMMARY:x\r\n"),
       Unfit::MultiDay},
      {"monthly", Event("DTSTART;VALUE=DATE:20270115\r\nRRULE:FREQ=MONTHLY\r\nSUMMARY:x\r\n"),
       Unfit::Rule},
      {"yearly", Event("DTSTART;VALUE=DATE:20270115\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:x\r\n"),
       Unfit::Rule},
      {"count", Event("DTSTART;VALUE=DATE:20270115\r\nRRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:x\r\n"),
       Unfit::Rule},
      {"until",
       Event("DTSTART;VALUE=DATE:20270115\r\nRRULE:FREQ=DAILY;UNTIL=20270201\r\nSUMMARY:x\r\n"),
       Unfit::Rule},
      {"other weekday",
       Event("DTSTART;VALUE=DATE:20270115\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\nSUMMARY:x\r\n"),
       Unfit::Rule},
      {"two weekdays",
       Event("DTSTART;VALUE=DATE:20270115\r\nRRULE:FREQ=WEEKLY;BYDAY=FR,SA\r\nSUMMARY:x\r\n"),
       Unfit::Rule},
      {"two rules",
       Event(
           "DTSTART;VALUE=DATE:20270115\r\nRRULE:FREQ=DAILY\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:x\r\n"),
       Unfit::Rule},
      {"exdate",
       Event("DTSTART;VALUE=DATE:20270115\r\nRRULE:FREQ=DAILY\r\nEXDATE;VALUE=DATE:20270116\r\n"
             "SUMMARY:x\r\n"),
       Unfit::Exceptions},
      {"rdate", Event("DTSTART;VALUE=DATE:20270115\r\nRDATE;VALUE=DATE:20270120\r\nSUMMARY:x\r\n"),
       Unfit::Exceptions},
      {"override",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:r@x\r\nDTSTART;VALUE="
       "DATE:"
       "20270115\r\nRRULE:FREQ=DAILY\r\nSUMMARY:x\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:r@x\r\n"
       "RECURRENCE-ID;VALUE=DATE:20270116\r\nDTSTART;VALUE=DATE:20270116\r\nSUMMARY:y\r\n"
       "END:VEVENT\r\nEND:VCALENDAR\r\n",
       Unfit::SeveralEvents},
      {"recurrence-id alone",
       Event("RECURRENCE-ID;VALUE=DATE:20270116\r\nDTSTART;VALUE=DATE:20270116\r\nSUMMARY:x\r\n"),
       Unfit::Exceptions},
      {"todo",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:t@x\r\nDTSTART;VALUE=DATE:"
       "20270115\r\nSUMMARY:x\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
       Unfit::NotAnEvent},
      {"journal",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VJOURNAL\r\nUID:j@x\r\nSUMMARY:x\r\n"
       "END:VJOURNAL\r\nEND:VCALENDAR\r\n",
       Unfit::NotAnEvent},
      {"no start", Event("SUMMARY:x\r\n"), Unfit::NoStart},
      {"no summary", Event("DTSTART;VALUE=DATE:20270115\r\n"), Unfit::Text},
      {"two lines", Event("DTSTART;VALUE=DATE:20270115\r\nSUMMARY:a\\nb\r\n"), Unfit::Text},
      {"too long",
       Event("DTSTART;VALUE=DATE:20270115\r\nSUMMARY:" + std::string(3000, 'a') + "\r\n"),
       Unfit::Text},
      {"not iCalendar", "this is not a calendar", Unfit::Unreadable},
      {"empty", "", Unfit::Unreadable},
  };
  for (const Case& c : cases) {
    const ServerEvent e = ReadServerEvent(c.body);
    // EXPECT lets the table run on after a failure, and the case name tells which body was
    // misjudged.
    EXPECT_EQ(static_cast<int>(e.unfit), static_cast<int>(c.unfit)) << c.name;
  }
  // A timed event is listed on the date its DTSTART writes, without a zone's rules.
  EXPECT_EQ(
      ReadServerEvent(Event("DTSTART;TZID=Pacific/Kiritimati:20270115T233000\r\nSUMMARY:x\r\n"))
          .day,
      EncodeDate(2027, 1, 15));
}

// EditedEvent has to change date, text and repetition inside another client's event and leave the
// rest of the body in place: its UID, description, colour, category and alarm.
TEST(MappingTest, AnEditKeepsWhatANoteDoesNotHold) {
  const std::string body =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:abc@phone\r\n"
      "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270115\r\nSUMMARY:Old\r\n"
      "DESCRIPTION:keep me\r\nX-PHONE-COLOUR:red\r\nCATEGORIES:home\r\n"
      "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDESCRIPTION:alarm\r\nEND:VALARM\r\n"
      "END:VEVENT\r\nEND:VCALENDAR\r\n";
  // One day after the event's own date, so the edit also has to move DTSTART.
  const int day = EncodeDate(2027, 1, 16);
  const std::optional<std::string> edited = EditedEvent(body, day, "New", "12.week");
  ASSERT_TRUE(edited);
  EXPECT_EQ(ValueOf(*edited, "UID"), "abc@phone");
  // ValueOf takes the first match. The event's description stands before the alarm's, so if the
  // edit lost it this would read "alarm".
  EXPECT_EQ(ValueOf(*edited, "DESCRIPTION"), "keep me");
  EXPECT_EQ(ValueOf(*edited, "X-PHONE-COLOUR"), "red");
  EXPECT_EQ(ValueOf(*edited, "CATEGORIES"), "home");
  // The alarm is searched for as plain text, because it is a component nested in the event and not
  // a property of it.
  EXPECT_NE(edited->find("TRIGGER:-PT15M"), std::string::npos);
  EXPECT_NE(edited->find("BEGIN:VALARM"), std::string::npos);
  const ServerEvent e = ReadServerEvent(*edited);
  ASSERT_TRUE(e.fits()) << *edited;
  EXPECT_EQ(e.note, "New");
  EXPECT_EQ(e.type, "12.week");
  EXPECT_EQ(e.day, day);
  // The old text must be gone from the body; a second SUMMARY left beside the new one could go
  // unseen by the reader above.
  EXPECT_EQ(edited->find("SUMMARY:Old"), std::string::npos);
  // A body that cannot be parsed gives no result, so a caller has to test the optional before
  // sending anything.
  EXPECT_FALSE(EditedEvent("not a calendar", day, "x", "0"));
}

// Name and day convert both ways. A name gives no day when its digits are no real date (30
// February), when one digit is missing, or when the prefix is another.
TEST(MappingTest, DayNames) {
  const int day = EncodeDate(2027, 1, 5);
  EXPECT_EQ(EventName(day), "morvisto-20270105.ics");
  EXPECT_EQ(DayOfEventName("morvisto-20270105.ics"), day);
  EXPECT_FALSE(DayOfEventName("morvisto-20270230.ics"));
  EXPECT_FALSE(DayOfEventName("morvisto-2027010.ics"));
  EXPECT_FALSE(DayOfEventName("other-20270105.ics"));
}

}  // namespace
}  // namespace morvisto::sync
