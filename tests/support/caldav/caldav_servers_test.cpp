// SPDX-License-Identifier: MIT
// The servers the caldav_servers fixture starts, and what the sync tests count on from them:
// the user's password is needed and enough, discovery from the root reaches the calendar home,
// fresh calendars are empty and separate, conditional PUT and sync-collection work, and the
// faulty proxy fails exactly where it is told to.
#include "caldav_servers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QXmlStreamReader>
#include <cstdlib>
#include <ostream>

namespace {

const QString kDav = QStringLiteral("DAV:");
const QString kCaldav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// What each server is known to do where the two differ (measured with these very versions).
struct Expected {
  // Selects the server in SetUp() and also becomes the end of the test's name, so it must be made
  // of letters, digits and underscores.
  const char* name;
  const char* homePath;  // the calendar home, below the root
  int wellKnownStatus;   // the redirect .well-known/caldav answers
  // supported-calendar-component-set of a calendar made for VEVENTs only: Xandikos keeps no
  // such set and names every component it knows.
  const char* components;
};
// Each row runs the whole parameterized suite once. The components are compared as one string, so
// their order counts too.
const Expected kExpected[] = {
    {"radicale", "alice/", 301, "VEVENT"},
    {"xandikos", "alice/calendars/", 302, "VEVENT VTODO VJOURNAL VFREEBUSY"},
};

// GoogleTest finds this through the namespace of Expected, so it has to stay beside the struct.
// Without it a parameter would be printed as raw bytes.
void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.name; }

const DavHeaders kXml{{"Content-Type", "application/xml; charset=utf-8"}};

// Takes the list by value, so shared constants such as kXml stay as they are. It appends and does
// not replace an entry of the same name.
DavHeaders With(DavHeaders headers, const QByteArray& name, const QByteArray& value) {
  headers.append({name, value});
  return headers;
}

// An all-day event of one day: DTEND is exclusive, so 15 to 16 January covers the 15th alone. The
// uid goes in unescaped and must be plain text. iCalendar lines end in CRLF.
QByteArray TinyEvent(const QString& uid) {
  return QStringLiteral(
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Morvisto//tests//EN\r\n"
             "BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20270101T000000Z\r\n"
             "DTSTART;VALUE=DATE:20270115\r\nDTEND;VALUE=DATE:20270116\r\nSUMMARY:Dentist\r\n"
             "END:VEVENT\r\nEND:VCALENDAR\r\n")
      .arg(uid)
      .toUtf8();
}

const DavHeaders kCalendarBody{{"Content-Type", "text/calendar; charset=utf-8"}};

// An empty token asks for the full current state; a token from an earlier answer asks for what
// changed since. It is escaped because it lands in XML text, where a "&" would break the body.
QByteArray SyncCollection(const QString& token) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
             "<D:sync-collection xmlns:D=\"DAV:\"><D:sync-token>%1</D:sync-token>"
             "<D:sync-level>1</D:sync-level><D:prop><D:getetag/></D:prop></D:sync-collection>")
      .arg(token.toHtmlEscaped())
      .toUtf8();
}

class CaldavServersTest : public ::testing::TestWithParam<Expected> {
 protected:
  // A skip here also keeps the test body from running. When there is neither a reason nor a
  // server, CaldavServerNamed() throws and the test fails.
  void SetUp() override {
    const QString skipped = CaldavServersSkipReason();
    if (!skipped.isEmpty()) GTEST_SKIP() << skipped.toStdString();
    server = CaldavServerNamed(QString::fromLatin1(GetParam().name));
  }

  CaldavServer server;
};

TEST_P(CaldavServersTest, TheUsersPasswordIsNeededAndEnough) {
  const QByteArray propfind =
      "<?xml version=\"1.0\"?><D:propfind xmlns:D=\"DAV:\"><D:prop><D:resourcetype/>"
      "</D:prop></D:propfind>";
  const DavHeaders depth0 = With(kXml, "Depth", "0");
  const QUrl home = CalendarHome(server);
  // The root and the home are both tried, as a server could guard one and leave the other open.
  for (const QUrl& url : {server.root, home}) {
    SCOPED_TRACE(url.toString().toStdString());
    // The same request with the right credentials comes first, so the refusals below can be put
    // down to the credentials alone.
    EXPECT_EQ(DavRequest(server, "PROPFIND", url, propfind, depth0).status, 207);
    const struct {
      const char* what;
      QByteArray authorization;
    } refused[] = {
        {"wrong password", BasicAuthorization(server.user, CaldavPassword(server) + "x")},
        {"wrong user", BasicAuthorization(QStringLiteral("bob"), CaldavPassword(server))},
        {"no credentials", QByteArray()},
    };
    for (const auto& c : refused) {
      SCOPED_TRACE(c.what);
      const DavResponse response = DavRequest(server, "PROPFIND", url, propfind,
                                              With(depth0, "Authorization", c.authorization));
      EXPECT_EQ(response.status, 401);
      // The challenge tells a client which scheme to use, so a bare 401 would not be enough.
      EXPECT_TRUE(response.header("WWW-Authenticate").startsWith("Basic realm="))
          << response.header("WWW-Authenticate").toStdString();
    }
  }
}

TEST_P(CaldavServersTest, DiscoveryFromTheRootReachesTheCalendarHome) {
  const DavResponse wellKnown = DavRequest(
      server, "PROPFIND", server.root.resolved(QUrl(QStringLiteral(".well-known/caldav"))), {},
      {{"Depth", "0"}});
  // This sees the redirect itself because DavRequest() does not follow it.
  EXPECT_EQ(wellKnown.status, GetParam().wellKnownStatus);
  // Resolving first lets the Location be a bare path or a full address; either way it has to lead
  // back to the root.
  EXPECT_EQ(server.root.resolved(QUrl(QString::fromUtf8(wellKnown.header("Location")))),
            server.root);
  // Compares whole URLs, so a missing final slash in the discovered home would fail too.
  EXPECT_EQ(CalendarHome(server),
            server.root.resolved(QUrl(QString::fromLatin1(GetParam().homePath))));
}

TEST_P(CaldavServersTest, FreshCalendarsAreEmptySeparateAndForEvents) {
  // A display name that needs XML escaping and is not ASCII.
  const QString name = QStringLiteral("Tests & <Öl> \u65e5");
  const QUrl first = MakeFreshCalendar(server, name);
  const QUrl second = MakeFreshCalendar(server, name);
  // Both have the same display name, so the random suffix alone sets them apart.
  EXPECT_NE(first, second);
  EXPECT_TRUE(CalendarHome(server).isParentOf(first)) << first.toString().toStdString();
  EXPECT_TRUE(first.path().endsWith(QLatin1Char('/')));

  const QByteArray propfind =
      "<?xml version=\"1.0\"?><D:propfind xmlns:D=\"DAV:\" "
      "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:prop><D:resourcetype/><D:displayname/>"
      "<C:supported-calendar-component-set/></D:prop></D:propfind>";
  const DavResponse props =
      DavRequest(server, "PROPFIND", first, propfind, With(kXml, "Depth", "0"));
  ASSERT_EQ(props.status, 207);
  // The name has passed through the writer's escaping, the server's storage and the reader, and
  // must come back unchanged.
  EXPECT_EQ(FirstTextOf(props.body, kDav, QStringLiteral("displayname")), name);
  // The resource type names a calendar, which takes VEVENTs.
  QXmlStreamReader reader(props.body);
  bool calendar = false;
  QStringList components;
  while (!reader.atEnd()) {
    // Elements are matched by namespace and not by prefix, since each server chooses its own
    // prefixes.
    if (reader.readNext() != QXmlStreamReader::StartElement || reader.namespaceUri() != kCaldav)
      continue;
    if (reader.name() == QLatin1String("calendar")) calendar = true;
    if (reader.name() == QLatin1String("comp"))
      components.append(reader.attributes().value("name").toString());
  }
  EXPECT_TRUE(calendar);
  // The comp names are joined in document order: one VEVENT gives "VEVENT", four components give
  // four words.
  EXPECT_EQ(components.join(QLatin1Char(' ')), QString::fromLatin1(GetParam().components));

  // Depth 1 lists the collection and its direct members. A single response is therefore the
  // calendar itself, which means it holds nothing.
  const DavResponse listing =
      DavRequest(server, "PROPFIND", first, propfind, With(kXml, "Depth", "1"));
  ASSERT_EQ(listing.status, 207);
  const QStringList hrefs = HrefsIn(listing.body, kDav, QStringLiteral("response"));
  // Has to stop the test on failure, because first() below needs a list that is not empty.
  ASSERT_EQ(hrefs.size(), 1) << listing.body.toStdString();
  EXPECT_EQ(first.resolved(QUrl(hrefs.first())), first);
}

// Follows one event through a client's first sync: take a token from the empty calendar, create
// the event, fail to create it again, fetch it, then ask what changed since the token.
TEST_P(CaldavServersTest, ConditionalPutAndSyncCollection) {
  const QUrl calendar = MakeFreshCalendar(server, QStringLiteral("put"));
  // A null string gives an empty sync-token element, the form of a first sync. The calendar is
  // new, so no item may come back, but a token must.
  const DavResponse initial =
      DavRequest(server, "REPORT", calendar, SyncCollection({}), With(kXml, "Depth", "0"));
  ASSERT_EQ(initial.status, 207) << initial.body.toStdString();
  EXPECT_TRUE(HrefsIn(initial.body, kDav, QStringLiteral("response")).isEmpty())
      << initial.body.toStdString();
  const QString token = FirstTextOf(initial.body, kDav, QStringLiteral("sync-token"));
  ASSERT_FALSE(token.isEmpty()) << initial.body.toStdString();

  const QUrl event = calendar.resolved(QUrl(QStringLiteral("morvisto-20270115.ics")));
  // "If-None-Match: *" lets the PUT through just when nothing exists at the address. That is why
  // the same headers give 201 the first time and 412 the second.
  const DavHeaders create = With(kCalendarBody, "If-None-Match", "*");
  const DavResponse created =
      DavRequest(server, "PUT", event, TinyEvent(QStringLiteral("a@morvisto")), create);
  EXPECT_EQ(created.status, 201) << created.body.toStdString();
  // Both answer a PUT with the new ETag, quoted.
  EXPECT_TRUE(created.header("ETag").startsWith('"')) << created.header("ETag").toStdString();
  // A second create at the same address is refused: the event is there already.
  const DavResponse again =
      DavRequest(server, "PUT", event, TinyEvent(QStringLiteral("a@morvisto")), create);
  EXPECT_EQ(again.status, 412) << again.body.toStdString();

  const DavResponse fetched = DavRequest(server, "GET", event);
  EXPECT_EQ(fetched.status, 200);
  EXPECT_TRUE(fetched.body.contains("UID:a@morvisto"));
  // Equal ETags mean that a client can keep the one from its PUT without fetching the event again.
  EXPECT_EQ(fetched.header("ETag"), created.header("ETag"));

  const DavResponse changes =
      DavRequest(server, "REPORT", calendar, SyncCollection(token), With(kXml, "Depth", "0"));
  ASSERT_EQ(changes.status, 207) << changes.body.toStdString();
  const QStringList hrefs = HrefsIn(changes.body, kDav, QStringLiteral("response"));
  // The refused second PUT must not show up as a further change; the one created event is all that
  // is listed.
  ASSERT_EQ(hrefs.size(), 1) << changes.body.toStdString();
  EXPECT_EQ(calendar.resolved(QUrl(hrefs.first())), event);
  // The token has to move on, or a client would be told of the same change at each sync.
  EXPECT_NE(FirstTextOf(changes.body, kDav, QStringLiteral("sync-token")), token);
}

TEST_P(CaldavServersTest, FaultyProxyForwardsUntilItCuts) {
  // The 7 is the sum of the steps below: 1 refused PROPFIND, 3 requests to make the calendar, then
  // PUT, GET and REPORT. Adding or removing a request before the cut means changing this number
  // and the log indexes at the end.
  FaultyProxy proxy(server, FaultyProxy::Fault::Cut, 7);
  const CaldavServer through = proxy.server();
  ASSERT_NE(through.root, server.root);
  EXPECT_EQ(through.root, proxy.root());
  // 1: refused by the proxy's own check; 2-4: two PROPFINDs and the MKCALENDAR.
  const DavResponse refused = DavRequest(through, "PROPFIND", through.root, {},
                                         {{"Depth", "0"}, {"Authorization", "Basic eDp5"}});
  EXPECT_EQ(refused.status, 401);
  EXPECT_TRUE(refused.header("WWW-Authenticate").startsWith("Basic realm="));
  const QUrl calendar = MakeFreshCalendar(through, QStringLiteral("proxied"));
  // The discovered addresses were resolved against the proxy's root, so they keep its port and the
  // later requests go through it as well.
  EXPECT_EQ(calendar.port(), through.root.port());
  const QUrl first = calendar.resolved(QUrl(QStringLiteral("first.ics")));
  const QUrl second = calendar.resolved(QUrl(QStringLiteral("second.ics")));
  const DavHeaders create = With(kCalendarBody, "If-None-Match", "*");
  // 5-7: a body each way and a REPORT.
  const DavResponse put =
      DavRequest(through, "PUT", first, TinyEvent(QStringLiteral("first@morvisto")), create);
  EXPECT_EQ(put.status, 201);
  const DavResponse got = DavRequest(through, "GET", first);
  EXPECT_EQ(got.status, 200);
  EXPECT_TRUE(got.body.contains("UID:first@morvisto"));
  EXPECT_EQ(got.header("ETag"), put.header("ETag"));
  EXPECT_EQ(
      DavRequest(through, "REPORT", calendar, SyncCollection({}), With(kXml, "Depth", "0")).status,
      207);

  // 8 and on: closed without an answer, and nothing reaches the server.
  for (int i = 0; i < 2; ++i) {
    // Uses an address of its own, so that its absence can be checked on the server afterwards.
    const DavResponse cut = DavRequest(through, "PUT", second,
                                       TinyEvent(QStringLiteral("second@morvisto")), create, 10000);
    EXPECT_EQ(cut.status, 0);
    EXPECT_NE(cut.error, QNetworkReply::NoError);
    // Running into the ten-second timeout would end in this error, so ruling it out shows that the
    // connection was closed and not left waiting.
    EXPECT_NE(cut.error, QNetworkReply::OperationCanceledError) << "timed out instead of being cut";
  }
  // A path that starts with "/" replaces the whole path of the root. This gives the same resource
  // on the real server, past the proxy.
  const QUrl direct = server.root.resolved(QUrl(second.path()));
  EXPECT_EQ(DavRequest(server, "GET", direct).status, 404);
  // The event created before the cut is found by the same kind of address, which shows that the
  // 404 above is not due to a wrong URL.
  EXPECT_EQ(DavRequest(server, "GET", server.root.resolved(QUrl(first.path()))).status, 200);

  // The proxy's log names each request and what became of it (the second cut request may be
  // logged a moment after its client saw the cut).
  const QStringList log = proxy.requests();
  // At least 8 and not exactly 9, as the last line may still be on its way. The list counts from
  // 0, so log[7] is request 8, the first one cut.
  ASSERT_GE(log.size(), 8) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(log[0], QStringLiteral("1 PROPFIND / 401"));
  EXPECT_EQ(log[3], QStringLiteral("4 MKCALENDAR %1 201").arg(calendar.path()));
  EXPECT_EQ(log[4], QStringLiteral("5 PUT %1 201").arg(first.path()));
  EXPECT_EQ(log[7], QStringLiteral("8 PUT %1 cut").arg(second.path()));
}

TEST_P(CaldavServersTest, FaultyProxyStallsAfterItsRequests) {
  // One request is served, which first proves that the proxy works; the next one is read and left
  // without an answer.
  FaultyProxy proxy(server, FaultyProxy::Fault::Stall, 1);
  const CaldavServer through = proxy.server();
  const DavHeaders depth0{{"Depth", "0"}};
  EXPECT_EQ(DavRequest(through, "PROPFIND", through.root, {}, depth0).status, 207);
  QElapsedTimer timer;
  timer.start();
  // The short timeout keeps the test quick, since running into it is the expected result.
  const DavResponse stalled = DavRequest(through, "PROPFIND", through.root, {}, depth0, 1500);
  EXPECT_EQ(stalled.status, 0);
  EXPECT_EQ(stalled.error, QNetworkReply::OperationCanceledError)
      << stalled.errorText.toStdString();
  // The limit is 100 ms below the timeout to allow for timer inaccuracy. A closed connection would
  // have come back far sooner.
  EXPECT_GE(timer.elapsed(), 1400);  // it waited for an answer rather than seeing the door shut
}

TEST(PrivateCaldavServersTest, StartEmptyOfTheirOwnAndStopByTheirPids) {
  // Declared outside the block so that the addresses are still known after the servers have been
  // stopped.
  std::vector<CaldavServer> own;
  {
    PrivateCaldavServers servers;
    // Returns from the whole test. The destructor still runs but does not call the script, as
    // nothing was started.
    if (servers.skipped()) GTEST_SKIP() << "radicale or xandikos is not installed";
    own = servers.servers();
    ASSERT_EQ(own.size(), 2u);
    for (const CaldavServer& server : own) {
      SCOPED_TRACE(server.name.toStdString());
      EXPECT_TRUE(server.passwordFile.startsWith(servers.dir()));
      // Nothing in the calendar home but the home itself.
      const DavResponse listing =
          DavRequest(server, "PROPFIND", CalendarHome(server), {}, {{"Depth", "1"}});
      ASSERT_EQ(listing.status, 207);
      EXPECT_EQ(HrefsIn(listing.body, kDav, QStringLiteral("response")).size(), 1)
          << listing.body.toStdString();
      EXPECT_EQ(server.root.host(), QStringLiteral("127.0.0.1"));
    }
    // Different passwords show that these servers are separate from the shared ones, which must be
    // running for this comparison.
    EXPECT_NE(CaldavPassword(own.front()), CaldavPassword(CaldavServers().front()));
  }
  // Stopped: every PID is gone, and the addresses answer no more.
  for (const CaldavServer& server : own) {
    SCOPED_TRACE(server.name.toStdString());
    const DavResponse gone =
        DavRequest(server, "PROPFIND", server.root, {}, {{"Authorization", {}}}, 5000);
    EXPECT_EQ(gone.status, 0);
    // A refused connection means that nothing listens on the port any more; a server that merely
    // hung would end in a timeout.
    EXPECT_EQ(gone.error, QNetworkReply::ConnectionRefusedError) << gone.errorText.toStdString();
  }
}

TEST(FaultyProxyTest, EndsItsProcessWhenDestroyed) {
  if (!CaldavServersSkipReason().isEmpty()) GTEST_SKIP() << CaldavServersSkipReason().toStdString();
  qint64 pid = 0;
  {
    // With 0 the proxy would stall from the first request. None is sent, as this test is about the
    // process alone.
    FaultyProxy proxy(CaldavServers().front(), FaultyProxy::Fault::Stall, 0);
    pid = proxy.pid();
    ASSERT_GT(pid, 0);
    // Checked while the proxy lives, so that finding it gone afterwards means something.
    EXPECT_TRUE(QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
  }
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  // Gone, or a zombie waiting for whoever adopted it.
  if (stat.open(QIODevice::ReadOnly)) {
    // Matches the state letter after the process name, the same place Alive() reads it from.
    EXPECT_TRUE(stat.readAll().contains(") Z "));
  }
}

// The generator adds the server's name to each test, as in
// "Servers/CaldavServersTest.ConditionalPutAndSyncCollection/radicale", which makes it possible to
// filter by server.
INSTANTIATE_TEST_SUITE_P(Servers, CaldavServersTest, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) {
  // Both variables are set before Qt starts, since it reads the locale when the application object
  // is made. Processes started by the tests inherit them.
  setenv("LC_ALL", "C", 1);
  setenv("TZ", "UTC", 1);
  // DavRequest() runs an event loop, which needs this object, so it has to exist before the tests
  // run and until they are done.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
