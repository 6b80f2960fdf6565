// SPDX-License-Identifier: MIT
#include "sync_fixture.h"

#include <QCoreApplication>
#include <QUuid>

#include "support/temp_dir.h"

namespace morvisto::sync::test {

// The result becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, so a server name has to keep to those.
std::string ServerName(const ::testing::TestParamInfo<const char*>& info) { return info.param; }

// A skip returns from here and GoogleTest then leaves out the test body, so tests may rely on the
// server and calendar being set.
void SyncFixture::SetUp() {
  const QString skipped = CaldavServersSkipReason();
  if (!skipped.isEmpty()) GTEST_SKIP() << skipped.toStdString();
  m_server = CaldavServerNamed(QString::fromLatin1(GetParam()));
  m_calendar = MakeFreshCalendar(m_server, "sync");
}

// Replaces the whole file. Quantity has to equal the number of sections, which are numbered from
// 0. Texts go in as they are, so a line break in a note would split its record.
void SyncFixture::WriteNotes(const std::vector<Note>& notes) {
  std::string text =
      "[Records]\nQuantity=" + std::to_string(notes.size()) + "\nDateFormat=dd/MM/yyyy\n";
  for (size_t i = 0; i < notes.size(); ++i) {
    const Note& n = notes[i];
    text += "[Events" + std::to_string(i) +
            "]\nDate=" + Format().Format(n.date.year, n.date.month, n.date.day) +
            "\nMessage= " + n.note + "\nType=" + n.type + "\n";
  }
  morvisto::test::WriteFile(DataFile(), text);
}

// Opens the file anew at each call and so sees what the last run or edit wrote. Two records on one
// day fail the test, and the later one stays in the map.
std::map<int, std::pair<std::string, std::string>> SyncFixture::Notes() const {
  EventStore store(DataFile(), Format());
  std::map<int, std::pair<std::string, std::string>> out;
  for (const RecordView& r : store.Records()) {
    EXPECT_FALSE(out.contains(*r.day)) << "two notes on one day";
    out[*r.day] = {std::string(NoteOf(r.message)), std::string(r.type)};
  }
  return out;
}

// Changes one day through the store and leaves the other records to it, unlike WriteNotes, which
// starts the file afresh.
void SyncFixture::SetNote(const Date& d, const std::string& note, const std::string& type) {
  EventStore store(DataFile(), Format());
  EventStore::NoteChange c;
  c.date = d;
  c.note = note;
  c.type = type;
  store.ApplyNotes({c});
}

void SyncFixture::DeleteNote(const Date& d) {
  EventStore store(DataFile(), Format());
  store.DeleteRecord(d.year, d.month, d.day);
}

// Gives URL and user explicitly and leaves m_first alone; a test that begins with this call has to
// clear the flag before using Sync.
SyncResult SyncFixture::SyncAt(const QUrl& url, std::function<void(SyncOptions&)> adjust) {
  SyncOptions o;
  o.dataFile = DataFile();
  o.localeFormat = Format();
  o.url = url.toString().toStdString();
  o.user = m_server.user.toStdString();
  o.passwordFile = m_server.passwordFile.toStdString();
  o.timeoutMs = 20'000;
  // Runs last, so that a test can override any option set above.
  if (adjust) adjust(o);
  return SyncEngine(o).Run(m_progress, m_cancel);
}

SyncResult SyncFixture::Sync(std::function<void(SyncOptions&)> adjust) {
  // The URL and user are given once; later runs take them from the state.
  if (m_first) {
    // Cleared before the run, so a first run that fails also counts, and the next one relies on
    // the state it left.
    m_first = false;
    return SyncAt(m_calendar, std::move(adjust));
  }
  SyncOptions o;
  o.dataFile = DataFile();
  o.localeFormat = Format();
  o.passwordFile = m_server.passwordFile.toStdString();
  o.timeoutMs = 20'000;
  if (adjust) adjust(o);
  return SyncEngine(o).Run(m_progress, m_cancel);
}

// Keys are decoded paths, the form that OwnHref gives and Body and Delete take. The cost is one
// GET per member.
std::map<std::string, std::string> SyncFixture::Members(const QUrl& calendar) const {
  const QUrl url = calendar.isEmpty() ? m_calendar : calendar;
  const DavResponse r =
      DavRequest(m_server, "PROPFIND", url,
                 "<?xml version=\"1.0\"?><d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/></d:prop>"
                 "</d:propfind>",
                 {{"Depth", "1"}, {"Content-Type", "application/xml"}});
  EXPECT_EQ(r.status, 207);
  // Hrefs read by the support's own reader, ETags by a GET of each.
  std::map<std::string, std::string> out;
  for (const QString& href : HrefsIn(r.body, "DAV:", "response")) {
    const QUrl member = url.resolved(QUrl(href));
    // A listing of depth 1 includes the collection itself, whose path ends in a slash.
    if (member.path().endsWith('/')) continue;
    const DavResponse got = DavRequest(m_server, "GET", member);
    EXPECT_EQ(got.status, 200) << href.toStdString();
    out[member.path(QUrl::FullyDecoded).toStdString()] = got.header("ETag").toStdString();
  }
  return out;
}

// The path is set as decoded text, so a percent sign in it is taken literally. The ETag is written
// even when the status is not 200, while the body is then empty.
std::string SyncFixture::Body(const std::string& href, std::string* etag) const {
  QUrl url = m_calendar;
  url.setPath(QString::fromStdString(href), QUrl::DecodedMode);
  const DavResponse r = DavRequest(m_server, "GET", url);
  if (etag != nullptr) *etag = r.header("ETag").toStdString();
  return r.status == 200 ? r.body.toStdString() : std::string();
}

// The name is read as a URL, so special characters must come percent-encoded, as in
// phone%40event.ics. No If-Match is sent: this is another client that simply overwrites.
int SyncFixture::Put(const std::string& name, const std::string& body) const {
  const QUrl url = m_calendar.resolved(QUrl(QString::fromStdString(name)));
  return DavRequest(m_server, "PUT", url, QByteArray::fromStdString(body),
                    {{"Content-Type", "text/calendar; charset=utf-8"}})
      .status;
}

int SyncFixture::Delete(const std::string& href) const {
  QUrl url = m_calendar;
  url.setPath(QString::fromStdString(href), QUrl::DecodedMode);
  return DavRequest(m_server, "DELETE", url).status;
}

// The 21 characters of such a name fit the buffer. Calendar path and name are joined without a
// separator, so the path has to end in a slash.
std::string SyncFixture::OwnHref(const Date& d) const {
  char name[32];
  std::snprintf(name, sizeof name, "morvisto-%04d%02d%02d.ics", d.year, d.month, d.day);
  return m_calendar.path(QUrl::FullyDecoded).toStdString() + name;
}

// The lines must bring their own CRLF, the last one included, as END:VEVENT follows directly.
std::string EventBody(const std::string& uid, const std::string& lines) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
         "\r\nDTSTAMP:20260101T000000Z\r\n" + lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

}  // namespace morvisto::sync::test
