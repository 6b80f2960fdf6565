// SPDX-License-Identifier: MIT
// The speed targets of the CalDAV sync, each beside its floor measured in the same run against
// the local test servers (tests/support/caldav/caldav_servers.sh), with "holds" or "MISSED":
//   - a first sync of 1,000 notes within 2x the server's own 1,000 conditional PUTs over one
//     keep-alive connection, + 10 s;
//   - a first sync of a 10,000-event calendar within 10x a plain listing + multiget of it (at
//     least 30 s); Radicale only: its events are written straight into its storage folder
//     (10,000 PUTs would take the server ten minutes);
//   - a run with nothing new within 10x one sync-collection with the token (at least 5 s);
//   - the sync state of 10,000 items under 10 MB.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QUuid>
#include <cstdio>
#include <fstream>
#include <string>

#include "store/date_text.h"
#include "sync/dav_client.h"
#include "sync/engine.h"
#include "sync/mapping.h"
#include "sync/sync_state.h"

namespace {

using namespace morvisto;
using namespace morvisto::sync;

int g_missed = 0;

void Line(const std::string& what, double value, double limit, const char* unit) {
  if (value > limit) ++g_missed;
  std::printf("%-62s %10.2f %-4s limit %10.2f  %s\n", what.c_str(), value, unit, limit,
              value <= limit ? "holds" : "MISSED");
  std::fflush(stdout);
}

std::string Read(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll().trimmed().toStdString();
}

struct Server {
  std::string name;
  QUrl root;
  std::string user, passwordFile, password;
};

constexpr const char* kTypes[] = {"0", "11.day", "117.day", "13.week", "12.month", "11.year"};

QUrl MakeCalendar(DavClient& client, const Server& s, const std::string& home) {
  const QUrl url = s.root.resolved(QUrl(QString::fromStdString(
      home + "bench-" + QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString() + "/")));
  const HttpAnswer a =
      client.Send("MKCALENDAR", url,
                  "<?xml version=\"1.0\"?><c:mkcalendar xmlns:d=\"DAV:\" "
                  "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop><c:supported-calendar-"
                  "component-set>"
                  "<c:comp name=\"VEVENT\"/></c:supported-calendar-component-set></d:prop></d:set>"
                  "</c:mkcalendar>");
  if (a.status != 201) {
    std::fprintf(stderr, "MKCALENDAR %s: %d\n", url.toString().toStdString().c_str(), a.status);
    std::exit(1);
  }
  return url;
}

std::string WriteNotes(const std::string& path, int count) {
  std::string text = "[Records]\nQuantity=" + std::to_string(count) + "\nDateFormat=dd/MM/yyyy\n";
  const DateFormat f = *DateFormat::FromPattern("dd/MM/yyyy", 2026);
  for (int i = 0; i < count; ++i) {
    const Date d = DecodeDate(EncodeDate(2027, 1, 1) + i);
    text += "[Events" + std::to_string(i) + "]\nDate=" + f.Format(d.year, d.month, d.day) +
            "\nMessage= note " + std::to_string(i) + "\nType=" + kTypes[i % 6] + "\n";
  }
  std::ofstream(path) << text;
  return path;
}

SyncResult Sync(const Server& s, const std::string& dataFile, const QUrl& calendar) {
  SyncOptions o;
  o.dataFile = dataFile;
  o.localeFormat = *DateFormat::FromPattern("dd/MM/yyyy", 2026);
  o.url = calendar.toString().toStdString();
  o.user = s.user;
  o.passwordFile = s.passwordFile;
  std::atomic<bool> cancel{false};
  SyncResult r = SyncEngine(o).Run({}, cancel);
  if (r.exit != Exit::InStep) {
    std::fprintf(stderr, "sync ended with %d (problem %d)\n", static_cast<int>(r.exit),
                 static_cast<int>(r.problem.kind));
  }
  return r;
}

double Seconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e9; }

void Bench(const Server& s, const std::string& home, const std::string& work,
           const std::string& storage) {
  DavClient client(QString::fromStdString(s.user), QString::fromStdString(s.password), nullptr);
  // Floor: 1,000 conditional PUTs, one after the other, over one keep-alive connection.
  const QUrl floorCalendar = MakeCalendar(client, s, home);
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < 1000; ++i) {
    const int day = EncodeDate(2027, 1, 1) + i;
    const HttpAnswer a = client.Send(
        "PUT", floorCalendar.resolved(QUrl(QString::fromStdString(EventName(day)))),
        QByteArray::fromStdString(NoteEvent(day, "note " + std::to_string(i), kTypes[i % 6], 0)),
        {{"Content-Type", "text/calendar; charset=utf-8"}, {"If-None-Match", "*"}});
    if (a.status != 201 && a.status != 204) std::exit(1);
  }
  const double puts = Seconds(t);
  const QUrl calendar = MakeCalendar(client, s, home);
  const std::string data = WriteNotes(work + s.name + "-1000.ini", 1000);
  t.restart();
  if (Sync(s, data, calendar).summary.sent != 1000) std::exit(1);
  const double first = Seconds(t);
  Line(s.name + ": first sync of 1,000 notes (s)", first, 2 * puts + 10, "s");
  // Floor: one sync-collection with the token the run kept.
  SyncState state;
  std::string why;
  state.Load(SyncState::PathFor(data), &why);
  t.restart();
  const HttpAnswer report = client.Send(
      "REPORT", calendar,
      QByteArray("<?xml version=\"1.0\"?><d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>") +
          QString::fromStdString(state.token).toHtmlEscaped().toUtf8() +
          "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
          "</d:sync-collection>",
      {{"Depth", "0"}, {"Content-Type", "application/xml"}});
  const double token = Seconds(t);
  if (report.status != 207) std::exit(1);
  t.restart();
  const SyncResult again = Sync(s, data, calendar);
  const double nothing = Seconds(t);
  if (!again.changes.empty()) std::exit(1);
  Line(s.name + ": a run with nothing new, 1,000 notes (s)", nothing, std::max(10 * token, 5.0),
       "s");
  if (storage.empty()) return;
  // 10,000 events straight into the storage folder of a fresh calendar.
  const QUrl big = MakeCalendar(client, s, home);
  const std::string folder = storage + big.path(QUrl::FullyDecoded).toStdString();
  for (int i = 0; i < 10000; ++i) {
    const int day = EncodeDate(2030, 1, 1) + i;
    std::ofstream(folder + EventName(day), std::ios::binary)
        << NoteEvent(day, "event " + std::to_string(i), kTypes[i % 6], 0);
  }
  // Floor: a plain listing and a multiget of every member, in batches of 100. Radicale reads a
  // folder of new files into its cache on the first listing: that one goes first, unmeasured.
  client.Send("PROPFIND", big,
              "<?xml version=\"1.0\"?><d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/></d:prop>"
              "</d:propfind>",
              {{"Depth", "1"}, {"Content-Type", "application/xml"}});
  t.restart();
  const HttpAnswer listing = client.Send(
      "PROPFIND", big,
      "<?xml version=\"1.0\"?><d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/></d:prop>"
      "</d:propfind>",
      {{"Depth", "1"}, {"Content-Type", "application/xml"}});
  if (listing.status != 207) std::exit(1);
  for (int at = 0; at < 10000; at += 100) {
    QByteArray body =
        "<?xml version=\"1.0\"?><c:calendar-multiget xmlns:d=\"DAV:\" "
        "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><d:getetag/><c:calendar-data/>"
        "</d:prop>";
    for (int i = at; i < at + 100; ++i) {
      body += "<d:href>" + big.path().toUtf8() +
              QByteArray::fromStdString(EventName(EncodeDate(2030, 1, 1) + i)) + "</d:href>";
    }
    body += "</c:calendar-multiget>";
    if (client.Send("REPORT", big, body, {{"Depth", "1"}, {"Content-Type", "application/xml"}})
            .status != 207)
      std::exit(1);
  }
  const double listAll = Seconds(t);
  const std::string bigData = work + s.name + "-10000.ini";
  std::remove(bigData.c_str());
  t.restart();
  const SyncResult r = Sync(s, bigData, big);
  const double bigFirst = Seconds(t);
  if (r.summary.received != 10000) {
    std::fprintf(stderr, "received %d\n", r.summary.received);
    std::exit(1);
  }
  Line(s.name + ": first sync of a 10,000-event calendar (s)", bigFirst,
       std::max(10 * listAll, 30.0), "s");
  struct stat st {};
  stat(SyncState::PathFor(bigData).c_str(), &st);
  Line(s.name + ": sync state of 10,000 items (MB)", static_cast<double>(st.st_size) / 1e6, 10,
       "MB");
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QString dir = QDir::currentPath() + "/sync-bench-servers";
  const std::string work = (QDir::currentPath() + "/sync-bench-data/").toStdString();
  QDir().mkpath(QString::fromStdString(work));
  if (QProcess::execute("bash", {MORVISTO_CALDAV_SERVERS_SH, "start", dir}) != 0) {
    std::fprintf(stderr, "the CalDAV servers did not start\n");
    return 1;
  }
  const std::string user = Read(dir + "/user");
  for (const char* name : {"radicale", "xandikos"}) {
    Server s{name, QUrl(QString::fromStdString(Read(dir + "/" + name + ".url"))), user,
             (dir + "/password").toStdString(), Read(dir + "/password")};
    const bool radicale = s.name == "radicale";
    Bench(s, radicale ? "/" + user + "/" : "/" + user + "/calendars/", work,
          radicale ? (dir + "/radicale-data/collections/collection-root").toStdString() : "");
  }
  QProcess::execute("bash", {MORVISTO_CALDAV_SERVERS_SH, "stop", dir});
  return g_missed == 0 ? 0 : 1;
}
