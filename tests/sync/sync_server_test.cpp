// SPDX-License-Identifier: MIT
// Two-way sync against the real servers (Radicale, and Xandikos behind the authenticating
// proxy), each case on a fresh calendar: the first sync and a run with nothing new, events
// arriving, edits and deletions each way, conflicts, events a note cannot hold, a lost state,
// a refused password, a server gone part-way, and the mass-deletion guard.
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cstdlib>

#include "store/record_values.h"
#include "support/temp_dir.h"
#include "sync/mapping.h"
#include "sync_fixture.h"

namespace morvisto::sync::test {
namespace {

using morvisto::test::ReadFile;
using morvisto::test::WriteFile;

// One Type without repetition and at least one of each unit, with a two-digit count among them.
constexpr const char* kTypes[] = {"0", "11.day", "117.day", "13.week", "12.month", "11.year"};

// Text for a failed check: the numbers of the exit and the problem, then the problem's parts in
// brackets.
std::string Summary(const SyncResult& r) {
  std::string out = "exit " + std::to_string(static_cast<int>(r.exit)) + " problem " +
                    std::to_string(static_cast<int>(r.problem.kind));
  for (const std::string& p : r.problem.parts) out += " [" + p + "]";
  return out;
}

// The value of a content line of a body, unfolded ("" when absent).
std::string Line(const std::string& body, const std::string& name) {
  // Dropping CR first lets the same search work on bodies that a server returns with CRLF or with
  // bare LF.
  std::string unfolded;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\r') continue;
    // A line break followed by a blank or a tab is a fold; both characters go, and the value runs
    // on.
    if (body[i] == '\n' && i + 1 < body.size() && (body[i + 1] == ' ' || body[i + 1] == '\t')) {
      ++i;
      continue;
    }
    unfolded.push_back(body[i]);
  }
  // The added line break lets the very first line match as well. It also shifts positions by one,
  // which is why the value starts at the match plus the name plus 1: for SUMMARY at the top that
  // is 0 + 7 + 1 = 8.
  const size_t at = ("\n" + unfolded).find("\n" + name + ":");
  if (at == std::string::npos) return "";
  const size_t begin = at + name.size() + 1;
  return unfolded.substr(begin, unfolded.find('\n', begin) - begin);
}

using SyncServerTest = SyncFixture;

TEST_P(SyncServerTest, FirstSyncOfEveryTypeThenARunWithNothingNew) {
  // 1,000 notes, every Type in turn (about half a minute per server: they store 15-25 PUTs
  // a second).
  std::vector<Note> notes;
  for (int i = 0; i < 1000; ++i) {
    // Consecutive day numbers carry the dates across months and years and give each note a day of
    // its own.
    const Date d = DecodeDate(EncodeDate(2027, 1, 1) + i);
    // The comma and semicolon must be escaped on the way up, so the run also covers texts that
    // need it.
    notes.push_back({d, "note " + std::to_string(i) + ", with; marks", kTypes[i % 6]});
  }
  WriteNotes(notes);
  const SyncResult first = Sync();
  ASSERT_EQ(first.exit, Exit::InStep) << Summary(first);
  EXPECT_EQ(first.summary.sent, 1000);
  const std::map<std::string, std::string> members = Members();
  // ASSERT because the loop below looks up every one of the thousand; a short listing would only
  // repeat the same failure.
  ASSERT_EQ(members.size(), 1000u);
  for (int i = 0; i < 1000; ++i) {
    const Note& n = notes[i];
    const std::string body = Body(OwnHref(n.date));
    ASSERT_FALSE(body.empty()) << OwnHref(n.date);
    // The mapping's own functions give the expected values. For Type 0 Line returns an empty
    // string, which stands for the absent property.
    EXPECT_EQ(Line(body, "RRULE"), RuleOfType(n.type)) << n.type;
    EXPECT_EQ(Line(body, "X-MORVISTO-TYPE"), TypePropertyOf(n.type)) << n.type;
    EXPECT_EQ(Line(body, "DTSTART;VALUE=DATE").size(), 8u);
  }
  // Taken after the first run, so the check below shows that a run with nothing to do leaves the
  // data file's bytes alone.
  const std::string bytes = ReadFile(DataFile());
  const SyncResult second = Sync();
  ASSERT_EQ(second.exit, Exit::InStep) << Summary(second);
  EXPECT_TRUE(second.changes.empty());
  EXPECT_EQ(second.summary.unchanged, 1000);
  EXPECT_EQ(Members(), members);  // same hrefs, same ETags
  EXPECT_EQ(ReadFile(DataFile()), bytes);
}

TEST_P(SyncServerTest, RunsInAWorkerThread) {
  // As the window will run it: in a thread of its own, the main thread free meanwhile.
  WriteNotes({{{2027, 1, 15}, "Dentist"}});
  // Written by the worker and read here only after wait has returned, so it needs no lock; the
  // counter is atomic because the callback raises it during the run.
  SyncResult r;
  std::atomic<int> progressCalls{0};
  m_progress = [&](const SyncProgress&) { ++progressCalls; };
  QThread* worker = QThread::create([&] { r = Sync(); });
  worker->start();
  // Waits at most a minute, so a run that hangs fails the test instead of blocking the suite.
  ASSERT_TRUE(worker->wait(60'000));
  delete worker;
  // The callback holds a reference to a local of this test, so it is dropped once the run is over.
  m_progress = {};
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(r.summary.sent, 1);
  EXPECT_GT(progressCalls.load(), 0);
  EXPECT_EQ(Members().size(), 1u);
}

TEST_P(SyncServerTest, AnEventMadeOnTheServerArrives) {
  WriteNotes({{{2027, 1, 15}, "Dentist"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  // The at sign in the name is sent percent-encoded, so the event's href differs from the names
  // made here. Dividing by 100 accepts any 2xx, as servers may answer 201 or 204.
  ASSERT_EQ(
      Put("phone%40event.ics", EventBody("phone@event",
                                         "DTSTART;VALUE=DATE:20270120\r\nSUMMARY:From the phone\r\n"
                                         "RRULE:FREQ=WEEKLY;INTERVAL=2\r\n")) /
          100,
      2);
  const SyncResult r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(r.summary.received, 1);
  const auto notes = Notes();
  ASSERT_TRUE(notes.contains(EncodeDate(2027, 1, 20)));
  // An interval of two weeks arrives as 12.week: the 1 for repeating, then the count 2.
  EXPECT_EQ(notes.at(EncodeDate(2027, 1, 20)),
            std::make_pair(std::string("From the phone"), std::string("12.week")));
  // The note stays tied to the phone's event; sent again under its own name, it would make a third
  // member.
  EXPECT_EQ(Members().size(), 2u);
  EXPECT_TRUE(Sync().changes.empty());
}

TEST_P(SyncServerTest, EditsTravelEachWayWithoutANewHref) {
  WriteNotes({{{2027, 1, 15}, "Dentist"}, {{2027, 1, 16}, "Gym", "11.week"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  const auto before = Members();
  // Here.
  SetNote({2027, 1, 15}, "Dentist at ten");
  SyncResult r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(r.summary.sent, 1);
  EXPECT_EQ(Line(Body(OwnHref({2027, 1, 15})), "SUMMARY"), "Dentist at ten");
  // There: another client's edit of the body, with properties of its own that stay.
  std::string body = Body(OwnHref({2027, 1, 16}));
  // The check guards the replace below, which would throw if the text were not found.
  const size_t at = body.find("SUMMARY:Gym");
  ASSERT_NE(at, std::string::npos) << body;
  // Exactly the 11 characters of the old line go. The CRLF inside the new text starts a second
  // property, and the line's own ending then closes that one.
  body.replace(at, 11, "SUMMARY:Gym and swim\r\nDESCRIPTION:bring a towel");
  ASSERT_EQ(Put(NameOf(OwnHref({2027, 1, 16})), body) / 100, 2);
  r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(r.summary.received, 1);
  EXPECT_EQ(Notes().at(EncodeDate(2027, 1, 16)).first, "Gym and swim");
  // An edit here keeps what the other client added.
  SetNote({2027, 1, 16}, "Gym only", "12.week");
  // This edit has to build on the body the other client left. A fresh event made from the note
  // would lose the description checked below.
  ASSERT_EQ(Sync().exit, Exit::InStep);
  body = Body(OwnHref({2027, 1, 16}));
  EXPECT_EQ(Line(body, "SUMMARY"), "Gym only");
  EXPECT_EQ(Line(body, "DESCRIPTION"), "bring a towel");
  EXPECT_EQ(Line(body, "RRULE"), "FREQ=WEEKLY;INTERVAL=2");
  // Only hrefs are compared, because the edits changed the ETags. Both maps are sorted by href, so
  // the lists can be compared directly.
  std::vector<std::string> hrefs, hrefsBefore;
  for (const auto& [href, etag] : Members()) hrefs.push_back(href);
  for (const auto& [href, etag] : before) hrefsBefore.push_back(href);
  EXPECT_EQ(hrefs, hrefsBefore);
}

// One deletion in each direction, each in its own run, with the 16th and 18th as witnesses that
// nothing else goes with it.
TEST_P(SyncServerTest, ADeletionOnEachSideTravelsAndOnlyThatOne) {
  WriteNotes(
      {{{2027, 1, 15}, "a"}, {{2027, 1, 16}, "b"}, {{2027, 1, 17}, "c"}, {{2027, 1, 18}, "d"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  DeleteNote({2027, 1, 15});
  SyncResult r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(r.summary.deletedOnServer, 1);
  auto members = Members();
  EXPECT_EQ(members.size(), 3u);
  EXPECT_FALSE(members.contains(OwnHref({2027, 1, 15})));
  // Deleted as another client would do it; the engine has to notice from the server that the
  // member is missing.
  ASSERT_EQ(Delete(OwnHref({2027, 1, 17})) / 100, 2);
  r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(r.summary.deletedHere, 1);
  const auto notes = Notes();
  EXPECT_EQ(notes.size(), 2u);
  EXPECT_TRUE(notes.contains(EncodeDate(2027, 1, 16)));
  EXPECT_TRUE(notes.contains(EncodeDate(2027, 1, 18)));
  EXPECT_EQ(Members().size(), 2u);
}

TEST_P(SyncServerTest, EditsOnBothSidesKeepBothTexts) {
  WriteNotes({{{2027, 1, 15}, "Dentist"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  SetNote({2027, 1, 15}, "Dentist here");
  std::string body = Body(OwnHref({2027, 1, 15}));
  // The 15 characters of the old SUMMARY are replaced, so both sides now differ from what the last
  // run left.
  body.replace(body.find("SUMMARY:Dentist"), 15, "SUMMARY:Dentist there");
  ASSERT_EQ(Put(NameOf(OwnHref({2027, 1, 15})), body) / 100, 2);
  const SyncResult r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(r.summary.keptBoth, 1);
  // The text from here comes first, then a bar, then the text from the server, and both sides must
  // end with the same joined note.
  EXPECT_EQ(Notes().at(EncodeDate(2027, 1, 15)).first, "Dentist here | Dentist there");
  EXPECT_EQ(Line(Body(OwnHref({2027, 1, 15})), "SUMMARY"), "Dentist here | Dentist there");
  // A joined note has to count as settled; otherwise every further run would join it again and the
  // text would grow.
  EXPECT_TRUE(Sync().changes.empty());
}

TEST_P(SyncServerTest, BothTextsTooLongForOneNoteStayEachOnItsSide) {
  WriteNotes({{{2027, 1, 15}, "Dentist"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  // Joined they would be 1100 + 3 + 1100 = 2203 characters, more than one note takes, while either
  // text alone still fits.
  const std::string here(1100, 'h'), there(1100, 't');
  SetNote({2027, 1, 15}, here);
  std::string body = Body(OwnHref({2027, 1, 15}));
  body.replace(body.find("SUMMARY:Dentist"), 15, "SUMMARY:" + there);
  ASSERT_EQ(Put(NameOf(OwnHref({2027, 1, 15})), body) / 100, 2);
  // The second run must report the same conflict again. If the first had recorded either side as
  // settled, the other text could be overwritten now.
  for (int run = 0; run < 2; ++run) {
    const SyncResult r = Sync();
    ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
    ASSERT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.changes[0].kind, ChangeLine::Kind::BothTooLong);
    EXPECT_EQ(Notes().at(EncodeDate(2027, 1, 15)).first, here);
    EXPECT_EQ(Line(Body(OwnHref({2027, 1, 15})), "SUMMARY"), there);
  }
  // A shorter text here lets both go into one note.
  SetNote({2027, 1, 15}, "short");
  const SyncResult r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(r.summary.keptBoth, 1);
  // With 5 characters here the joined note is 1108 long and fits, so the conflict left open by the
  // earlier runs is settled.
  EXPECT_EQ(Notes().at(EncodeDate(2027, 1, 15)).first, "short | " + there);
  EXPECT_TRUE(Sync().changes.empty());
}

// Both directions are tested in one run: a deletion only goes through when the other side has not
// changed since the last run, so a text just written is not lost.
TEST_P(SyncServerTest, AChangeWinsOverADeletionOnTheOtherSide) {
  WriteNotes({{{2027, 1, 15}, "kept there"}, {{2027, 1, 16}, "kept here"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  // Deleted here, edited there: the edit comes back.
  DeleteNote({2027, 1, 15});
  std::string body = Body(OwnHref({2027, 1, 15}));
  body.replace(body.find("SUMMARY:kept there"), 18, "SUMMARY:edited there");
  ASSERT_EQ(Put(NameOf(OwnHref({2027, 1, 15})), body) / 100, 2);
  // Edited here, deleted there: the note goes up again.
  SetNote({2027, 1, 16}, "edited here");
  // The member is gone from the server, so the engine has to create it again instead of editing
  // it.
  ASSERT_EQ(Delete(OwnHref({2027, 1, 16})) / 100, 2);
  const SyncResult r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  const auto notes = Notes();
  EXPECT_EQ(notes.at(EncodeDate(2027, 1, 15)).first, "edited there");
  EXPECT_EQ(notes.at(EncodeDate(2027, 1, 16)).first, "edited here");
  EXPECT_EQ(Line(Body(OwnHref({2027, 1, 16})), "SUMMARY"), "edited here");
  EXPECT_TRUE(Sync().changes.empty());
}

TEST_P(SyncServerTest, AServerChangeBetweenTheListingAndTheWriteIsNotOverwritten) {
  WriteNotes({{{2027, 1, 15}, "a"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  SetNote({2027, 1, 15}, "a here");  // to be sent over the event there
  SetNote({2027, 1, 16}, "b here");  // to be made there
  // Progress may be reported many times; the flag makes the other client act just once.
  bool changed = false;
  m_progress = [&](const SyncProgress&) {
    // After the listing, before the writes: another client edits one and makes the other.
    if (changed) return;
    changed = true;
    std::string body = Body(OwnHref({2027, 1, 15}));
    // The edit makes the ETag the run has listed out of date, and the PUT after it takes the name
    // the run is about to create. Both of the run's writes therefore meet something it did not
    // expect.
    body.replace(body.find("SUMMARY:a"), 9, "SUMMARY:a there");
    EXPECT_EQ(Put(NameOf(OwnHref({2027, 1, 15})), body) / 100, 2);
    EXPECT_EQ(Put(NameOf(OwnHref({2027, 1, 16})),
                  EventBody("other@x", "DTSTART;VALUE=DATE:20270116\r\nSUMMARY:b there\r\n")) /
                  100,
              2);
  };
  const SyncResult r = Sync();
  m_progress = {};
  // Without this check the test could pass although the callback never ran and no clash took
  // place.
  ASSERT_TRUE(changed);
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  // One for the edit that met a newer event and one for the creation that found its name taken;
  // each is joined within the same run.
  EXPECT_EQ(r.summary.keptBoth, 2);
  const auto notes = Notes();
  EXPECT_EQ(notes.at(EncodeDate(2027, 1, 15)).first, "a here | a there");
  EXPECT_EQ(notes.at(EncodeDate(2027, 1, 16)).first, "b here | b there");
  EXPECT_EQ(Line(Body(OwnHref({2027, 1, 15})), "SUMMARY"), "a here | a there");
  EXPECT_EQ(Line(Body(OwnHref({2027, 1, 16})), "SUMMARY"), "b here | b there");
  EXPECT_EQ(Members().size(), 2u);
  EXPECT_TRUE(Sync().changes.empty());
}

TEST_P(SyncServerTest, ANoteSavedHereDuringTheRunIsNotWrittenOver) {
  WriteNotes({{{2027, 1, 15}, "a"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  std::string body = Body(OwnHref({2027, 1, 15}));
  body.replace(body.find("SUMMARY:a"), 9, "SUMMARY:a there");
  ASSERT_EQ(Put(NameOf(OwnHref({2027, 1, 15})), body) / 100, 2);
  ASSERT_EQ(
      Put("new.ics", EventBody("new@x", "DTSTART;VALUE=DATE:20270116\r\nSUMMARY:b there\r\n")) /
          100,
      2);
  bool saved = false;
  // The edits go through a store of their own in the middle of the run, as a second program
  // working on the same file would make them.
  m_progress = [&](const SyncProgress&) {
    // After the run decided to take both from the server, the window saves both days.
    if (saved) return;
    saved = true;
    SetNote({2027, 1, 15}, "a here");
    SetNote({2027, 1, 16}, "b here");
  };
  SyncResult r = Sync();
  m_progress = {};
  ASSERT_TRUE(saved);
  // The run does not claim to be in step, although the server answered: two incoming events could
  // not be written over the newer notes, and received stays at 0.
  EXPECT_EQ(r.exit, Exit::Unreachable) << Summary(r);
  EXPECT_EQ(r.summary.received, 0);
  EXPECT_EQ(Notes().at(EncodeDate(2027, 1, 15)).first, "a here");
  EXPECT_EQ(Notes().at(EncodeDate(2027, 1, 16)).first, "b here");
  // The next run has both changes before it.
  r = Sync();
  // Now the 15th has changed on both sides since the last common text, so it is joined like any
  // other conflict.
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(Notes().at(EncodeDate(2027, 1, 15)).first, "a here | a there");
  // The other event on the 16th is now a second one on a noted day: it stays as it is,
  // read-only, and the note goes up beside it.
  EXPECT_EQ(Notes().at(EncodeDate(2027, 1, 16)).first, "b here");
  EXPECT_EQ(Line(Body(m_calendar.path(QUrl::FullyDecoded).toStdString() + "new.ics"), "SUMMARY"),
            "b there");
  EXPECT_EQ(Line(Body(OwnHref({2027, 1, 16})), "SUMMARY"), "b here");
  EXPECT_TRUE(Sync().changes.empty());
}

TEST_P(SyncServerTest, EventsANoteCannotHoldAreNeverTouched) {
  WriteNotes({{{2027, 1, 15}, "Dentist"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  // Most of these cannot be held as a note by themselves. second.ics could be, but its day already
  // has a note, so it is left read-only as well.
  const std::pair<const char*, std::string> unfit[] = {
      {"timed.ics", EventBody("timed@x", "DTSTART:20270116T100000Z\r\nSUMMARY:Timed\r\n")},
      {"monthly.ics",
       EventBody("monthly@x",
                 "DTSTART;VALUE=DATE:20270117\r\nRRULE:FREQ=MONTHLY\r\nSUMMARY:Monthly\r\n")},
      {"exdate.ics", EventBody("exdate@x",
                               "DTSTART;VALUE=DATE:20270118\r\nRRULE:FREQ=DAILY\r\n"
                               "EXDATE;VALUE=DATE:20270119\r\nSUMMARY:Exdate\r\n")},
      {"count.ics",
       EventBody("count@x",
                 "DTSTART;VALUE=DATE:20270120\r\nRRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:Count\r\n")},
      {"twoday.ics", EventBody("twoday@x",
                               "DTSTART;VALUE=DATE:20270121\r\nDTEND;VALUE=DATE:20270123\r\n"
                               "SUMMARY:Two days\r\n")},
      {"second.ics",
       EventBody("second@x", "DTSTART;VALUE=DATE:20270115\r\nSUMMARY:Second on a noted day\r\n")},
      {"todo.ics",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:todo@x\r\n"
       "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270126\r\nSUMMARY:Task\r\nEND:VTODO\r\n"
       "END:VCALENDAR\r\n"},
      {"override.ics",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:over@x\r\n"
       "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270124\r\nRRULE:FREQ=DAILY\r\n"
       "SUMMARY:Series\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:over@x\r\nDTSTAMP:20260101T000000Z\r\n"
       "RECURRENCE-ID;VALUE=DATE:20270125\r\nDTSTART;VALUE=DATE:20270125\r\nSUMMARY:Moved\r\n"
       "END:VEVENT\r\nEND:VCALENDAR\r\n"},
  };
  for (const auto& [name, body] : unfit) ASSERT_EQ(Put(name, body) / 100, 2) << name;
  std::map<std::string, std::pair<std::string, std::string>> before;  // href -> body, ETag
  // The event that belongs to the note is left out, as the test edits it below; the others are
  // kept with body and ETag for comparison.
  for (const auto& [href, etag] : Members()) {
    if (href == OwnHref({2027, 1, 15})) continue;
    before[href] = {Body(href), etag};
  }
  const std::string bytes = ReadFile(DataFile());
  SyncResult r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  // One for each entry of the table; none of them may become a note, so the data file stays the
  // same byte for byte.
  EXPECT_EQ(r.summary.readOnly, 8);
  EXPECT_EQ(r.summary.received, 0);
  EXPECT_EQ(ReadFile(DataFile()), bytes);
  // A local edit on the noted day, and a note on a day a read-only event starts on.
  SetNote({2027, 1, 15}, "Dentist moved");
  SetNote({2027, 1, 17}, "Also this day");
  r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  // The first of these runs sends the two local changes; the second has to find nothing left, with
  // the read-only events still in place.
  r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_TRUE(r.changes.empty());
  for (const auto& [href, was] : before) {
    std::string etag;
    // Body and ETag are compared together, so a rewrite that only reorders or reformats an event
    // shows up too.
    EXPECT_EQ(Body(href, &etag), was.first) << href;
    EXPECT_EQ(etag, was.second) << href;
  }
  // The agenda lists them from the state.
  const std::vector<ReadOnlyEvent> listed = ReadOnlyEvents(DataFile());
  EXPECT_EQ(listed.size(), 8u);
  // The timed event is listed under the date of its start, with its summary for display.
  EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const ReadOnlyEvent& e) {
    return e.day == EncodeDate(2027, 1, 16) && e.summary == "Timed";
  }));
}

TEST_P(SyncServerTest, ALostStateMakesNoDuplicate) {
  WriteNotes({{{2027, 1, 15}, "a"}, {{2027, 1, 16}, "b", "11.week"}});
  // And a note that came from another client's event, under that client's href.
  ASSERT_EQ(
      Put("phone.ics", EventBody("phone@x", "DTSTART;VALUE=DATE:20270120\r\nSUMMARY:c\r\n")) / 100,
      2);
  ASSERT_EQ(Sync().exit, Exit::InStep);
  ASSERT_EQ(Notes().size(), 3u);
  const auto members = Members();
  const std::string bytes = ReadFile(DataFile());
  // The check on the result proves that a state file existed and is gone, so the run below really
  // starts without one.
  ASSERT_EQ(std::remove(StateFile().c_str()), 0);
  // URL and user were kept in the state, so they have to be given again.
  m_first = true;
  const SyncResult r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  // Notes and events must be paired by what they hold. The note that came from phone.ics is the
  // hard case: by its day alone it would go up a second time under its own name.
  EXPECT_EQ(r.summary.sent, 0);
  EXPECT_EQ(Members(), members);
  EXPECT_EQ(ReadFile(DataFile()), bytes);
  EXPECT_TRUE(Sync().changes.empty());
}

TEST_P(SyncServerTest, AnUnknownSyncTokenFallsBackToAFullListing) {
  WriteNotes({{{2027, 1, 15}, "a"}});
  ASSERT_EQ(Sync().exit, Exit::InStep);
  std::string state = ReadFile(StateFile());
  const size_t at = state.find("\"token\":\"");
  ASSERT_NE(at, std::string::npos);
  // The 9 characters of the search text end with the opening quote, so the insertion lands at the
  // start of the token's value and the file stays well formed.
  state.insert(at + 9, "bogus-");
  WriteFile(StateFile(), state);
  ASSERT_EQ(
      Put("new.ics", EventBody("new@x", "DTSTART;VALUE=DATE:20270120\r\nSUMMARY:New\r\n")) / 100,
      2);
  const SyncResult r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  // The new event is found although the server rejects the token, and the note already in step is
  // neither doubled nor deleted.
  EXPECT_EQ(r.summary.received, 1);
  EXPECT_EQ(Notes().size(), 2u);
  EXPECT_TRUE(Sync().changes.empty());
}

TEST_P(SyncServerTest, AWrongPasswordOrUserChangesNothing) {
  WriteNotes({{{2027, 1, 15}, "a"}});
  const std::string wrong = m_dir.File("wrong");
  WriteFile(wrong, "not-the-password\n");
  // With an open mode the engine would refuse the file itself, and the server would not get to
  // judge the password.
  chmod(wrong.c_str(), 0600);
  const std::string bytes = ReadFile(DataFile());
  SyncResult r = Sync([&](SyncOptions& o) { o.passwordFile = wrong; });
  EXPECT_EQ(r.exit, Exit::Refused) << Summary(r);
  EXPECT_EQ(r.problem.kind, Problem::Kind::Refused);
  // The right password with an unknown user. The URL is given again, as the refused run before
  // this cannot be relied on to have kept it.
  r = SyncAt(m_calendar, [&](SyncOptions& o) { o.user = "mallory"; });
  EXPECT_EQ(r.exit, Exit::Refused) << Summary(r);
  EXPECT_EQ(ReadFile(DataFile()), bytes);
  EXPECT_TRUE(Members().empty());
  // A refused run may leave no state at all; if there is one, it must not contain the password.
  const std::string state = morvisto::test::FileExists(StateFile()) ? ReadFile(StateFile()) : "";
  EXPECT_EQ(state.find("not-the-password"), std::string::npos);
}

TEST_P(SyncServerTest, ServerGoneMidSyncThenTheNextRunConverges) {
  std::vector<Note> notes;
  for (int i = 0; i < 40; ++i) {
    notes.push_back({DecodeDate(EncodeDate(2027, 3, 1) + i), "up " + std::to_string(i)});
  }
  WriteNotes(notes);
  // Counts over all calls of makeThere, so names and days stay unique from one round to the next.
  int made = 0;
  auto makeThere = [&](int count) {
    for (int i = 0; i < count; ++i, ++made) {
      const Date d = DecodeDate(EncodeDate(2027, 6, 1) + made);
      char lines[96];
      std::snprintf(lines, sizeof lines, "DTSTART;VALUE=DATE:%04d%02d%02d\r\nSUMMARY:down %d\r\n",
                    d.year, d.month, d.day, made);
      // An ASSERT inside a lambda leaves only the lambda; the test itself goes on after it.
      ASSERT_EQ(Put("down" + std::to_string(made) + ".ics",
                    EventBody("down" + std::to_string(made), lines)) /
                    100,
                2);
    }
  };
  makeThere(30);
  // The state names the calendar at one port or the other: the same calendar reached through
  // the proxy, or again directly.
  auto movePort = [&](int from, int to) {
    std::string state = ReadFile(StateFile());
    // Colon and slash enclose the number, so port 80 is not found inside 8080. The two ports have
    // to differ, or the loop would keep finding its own replacement.
    const std::string a = ":" + std::to_string(from) + "/", b = ":" + std::to_string(to) + "/";
    for (size_t at; (at = state.find(a)) != std::string::npos;) state.replace(at, a.size(), b);
    WriteFile(StateFile(), state);
  };
  struct Round {
    FaultyProxy::Fault fault;
    int after;  // requests served before the fault
    const char* what;
  } rounds[] = {
      {FaultyProxy::Fault::Cut, 3, "cut while listing or fetching (the way down)"},
      {FaultyProxy::Fault::Cut, 14, "cut while sending (the way up)"},
      {FaultyProxy::Fault::Stall, 20, "no answer while sending"},
  };
  for (size_t round = 0; round < std::size(rounds); ++round) {
    SCOPED_TRACE(rounds[round].what);
    // Each round has its own proxy, which serves the given number of requests before the fault;
    // the count decides which phase of the run is hit.
    FaultyProxy proxy(m_server, rounds[round].fault, rounds[round].after);
    QUrl through = m_calendar;
    through.setPort(proxy.root().port());
    const auto before = Notes();
    SyncResult r;
    if (round == 0) {
      // Two seconds instead of twenty, so that the round in which the server stalls does not hold
      // up the suite.
      r = SyncAt(through, [](SyncOptions& o) { o.timeoutMs = 2000; });
      // SyncAt leaves the flag set, but the state now names the calendar, and the runs below are
      // meant to read it from there.
      m_first = false;
    } else {
      movePort(m_calendar.port(), proxy.root().port());
      r = Sync([](SyncOptions& o) { o.timeoutMs = 2000; });
    }
    EXPECT_EQ(r.exit, Exit::Unreachable) << Summary(r);
    if (round == 0) {
      // The cut comes after three requests, before any event could be stored as a note.
      EXPECT_EQ(r.summary.received, 0);
    } else {
      // Thirty notes were edited for this round, so a count from 1 to 29 shows that the fault
      // struck while they were being sent.
      EXPECT_GT(r.summary.sent, 0);  // part of the way
      EXPECT_LT(r.summary.sent, 30);
    }
    // Nothing lost here: every note is still there, as it was.
    const auto now = Notes();
    for (const auto& [day, note] : before) {
      ASSERT_TRUE(now.contains(day));
      EXPECT_EQ(now.at(day), note);
    }
    // The next run, on the calendar reached again, converges.
    movePort(proxy.root().port(), m_calendar.port());
    const SyncResult again = Sync();
    ASSERT_EQ(again.exit, Exit::InStep) << Summary(again);
    EXPECT_TRUE(Sync().changes.empty());
    // The 30 events made at the start give 70, and the 5 added after each round give 75 and then
    // 80. A larger number would mean that a write repeated after the fault had made a duplicate.
    EXPECT_EQ(Members().size(), 40u + made);
    EXPECT_EQ(Notes().size(), 40u + made);
    EXPECT_EQ(Line(Body(OwnHref({2027, 3, 2})), "SUMMARY"),
              Notes().at(EncodeDate(2027, 3, 2)).first);
    // The next round has something to do both ways.
    for (int i = 0; i < 30; ++i) {
      // Thirty edits go up and five new events come down, so the fault in the next round can
      // strike in either direction.
      SetNote(DecodeDate(EncodeDate(2027, 3, 1) + i),
              "round " + std::to_string(round) + " " + std::to_string(i));
    }
    makeThere(5);
  }
}

TEST_P(SyncServerTest, ACancelledRunKeepsWhatItDidAndTheNextCompletesIt) {
  std::vector<Note> notes;
  for (int i = 0; i < 40; ++i) {
    notes.push_back({DecodeDate(EncodeDate(2027, 1, 1) + i), "n" + std::to_string(i)});
  }
  WriteNotes(notes);
  int seen = 0;
  m_progress = [&](const SyncProgress& p) {
    seen = p.done;
    // The callback raises the flag while the run is at work; the run looks at it between steps, so
    // a few more notes may go up after the tenth.
    if (p.done >= 10) m_cancel = true;
  };
  SyncResult r = Sync();
  m_progress = {};
  EXPECT_EQ(r.exit, Exit::Unreachable) << Summary(r);
  // A cancelled run shares its exit with an unreachable server, and the problem's kind is what
  // tells them apart.
  EXPECT_EQ(r.problem.kind, Problem::Kind::Cancelled);
  EXPECT_GE(r.summary.sent, 10);
  EXPECT_LT(r.summary.sent, 40);
  EXPECT_GE(seen, 10);
  // The fixture hands the same flag to every run, so it has to be lowered or the next one would
  // stop as well.
  m_cancel = false;
  r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  // Exactly forty: the notes sent before the stop were recorded and are not created a second time.
  EXPECT_EQ(Members().size(), 40u);
  EXPECT_EQ(Notes().size(), 40u);
  EXPECT_TRUE(Sync().changes.empty());
}

TEST_P(SyncServerTest, AMassDeletionStopsUntilConfirmed) {
  std::vector<Note> notes;
  for (int i = 0; i < 30; ++i)
    notes.push_back({DecodeDate(EncodeDate(2027, 1, 1) + i), "n" + std::to_string(i)});
  WriteNotes(notes);
  ASSERT_EQ(Sync().exit, Exit::InStep);
  // The server emptied: the notes here stay until it is confirmed.
  for (const auto& [href, etag] : Members()) ASSERT_EQ(Delete(href) / 100, 2);
  const std::string bytes = ReadFile(DataFile());
  SyncResult r = Sync();
  // Thirty deletions at once look more like an emptied or wrong calendar than like a wish, so the
  // run stops before it touches the data file.
  EXPECT_EQ(r.exit, Exit::TooManyDeletions) << Summary(r);
  EXPECT_EQ(ReadFile(DataFile()), bytes);
  // The consent is an option of this single run; the next mass deletion below has to ask again.
  r = Sync([](SyncOptions& o) { o.confirmDeletes = true; });
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_TRUE(Notes().empty());
  // The file emptied: the server keeps its events until it is confirmed.
  WriteNotes(notes);
  // Both sides are empty and in step at this point, so the thirty notes go up as new ones.
  ASSERT_EQ(Sync().exit, Exit::InStep);
  ASSERT_EQ(Members().size(), 30u);
  WriteNotes({});
  r = Sync();
  EXPECT_EQ(r.exit, Exit::TooManyDeletions) << Summary(r);
  EXPECT_EQ(Members().size(), 30u);
  // 20 deletions are below the guard.
  WriteNotes(std::vector<Note>(notes.begin() + 20, notes.end()));
  // The refused run left the thirty events known, and the file now holds the last ten notes, so
  // this run deletes 20 events and needs no consent.
  r = Sync();
  ASSERT_EQ(r.exit, Exit::InStep) << Summary(r);
  EXPECT_EQ(Members().size(), 10u);
}

// Runs every test above once for each server. The strings pick the server in SetUp and, through
// ServerName, end the test's name.
INSTANTIATE_TEST_SUITE_P(Servers, SyncServerTest, ::testing::Values("radicale", "xandikos"),
                         ServerName);

}  // namespace
}  // namespace morvisto::sync::test

int main(int argc, char** argv) {
  // Set before the application object exists, as Qt reads the locale when it is constructed. The
  // fixed time zone keeps dates from depending on the machine.
  setenv("LC_ALL", "C", 1);
  setenv("TZ", "UTC", 1);
  // Has to outlive the tests, since Qt's networking and event loops need an application object.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
