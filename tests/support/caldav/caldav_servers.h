// SPDX-License-Identifier: MIT
// The CalDAV servers the sync tests run against: Radicale and Xandikos, started once for the
// whole test run by the ctest fixture "caldav_servers" (caldav_servers.sh), which writes their
// addresses and the user's credentials into the folder MORVISTO_CALDAV_DIR names.
//
// Everything here is synchronous: each request runs its own event loop until the answer is in,
// so it needs a QCoreApplication (or QApplication) to exist, as in a test's main(). Failures of
// the servers themselves (not answering, refusing to make a calendar) throw std::runtime_error,
// which GoogleTest reports as the test's failure with the message.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <vector>

struct CaldavServer {
  QString name;          // "radicale" or "xandikos"
  QUrl root;             // the address a client starts from, http://127.0.0.1:PORT/
  QString user;          // the one user both servers know
  QString passwordFile;  // the password on its first line, mode 0600
};

// The folder the fixture wrote (MORVISTO_CALDAV_DIR, or the environment variable of the same
// name when set, which wins).
QString CaldavServersDir();

// The reason the fixture skipped starting the servers (radicale or xandikos not installed), or
// an empty string when they were started. A test that needs them calls GTEST_SKIP() with it.
QString CaldavServersSkipReason();

// Both servers, Radicale first, read from CaldavServersDir(). Throws when the fixture has not
// left them there (and did not skip).
std::vector<CaldavServer> CaldavServers();

// One of them by name; throws when there is none of that name.
CaldavServer CaldavServerNamed(const QString& name);

// The first line of the server's password file.
QString CaldavPassword(const CaldavServer& server);

// "Basic base64(user:password)", for an Authorization header.
QByteArray BasicAuthorization(const QString& user, const QString& password);

using DavHeaders = QList<QPair<QByteArray, QByteArray>>;

struct DavResponse {
  int status = 0;  // 0: no HTTP answer (see error)
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  QString errorText;
  QByteArray body;
  DavHeaders headers;
  // The value of a response header (case-insensitive name), empty when absent.
  QByteArray header(const QByteArray& name) const;
  bool hasHeader(const QByteArray& name) const;
};

// One request with the server's credentials (a header "Authorization" in `headers` takes
// their place; with an empty value none is sent). Redirects are not followed. Gives up after
// timeoutMs without an answer (error OperationCanceledError or TimeoutError, status 0).
DavResponse DavRequest(const CaldavServer& server, const QByteArray& method, const QUrl& url,
                       const QByteArray& body = {}, const DavHeaders& headers = {},
                       int timeoutMs = 30000);

// The DAV:href texts directly inside every element {ns}localName of a WebDAV XML answer, in
// document order (e.g. "DAV:", "response" for a multistatus's items, "DAV:",
// "current-user-principal"). Read with QXmlStreamReader and its namespaces. Empty for a body
// that is not XML.
QStringList HrefsIn(const QByteArray& xml, const QString& ns, const QString& localName);

// The text of the first element {ns}localName, or a null string when there is none.
QString FirstTextOf(const QByteArray& xml, const QString& ns, const QString& localName);

// The user's calendar home, found from the root as a client finds it: current-user-principal,
// then its calendar-home-set.
QUrl CalendarHome(const CaldavServer& server);

// Makes a new, empty calendar collection for VEVENTs under the user's calendar home with
// MKCALENDAR, its display name `name`, and returns its URL (ending in "/"). The last path
// segment is `name` made safe for a path plus a random suffix, so tests running at the same
// time never share a calendar. Throws when the server does not answer 201.
QUrl MakeFreshCalendar(const CaldavServer& server, const QString& name);

// auth_proxy.py in front of one server, with a fault: for a test of a server that goes away
// or stops answering part-way. It asks for the server's own user and password. The first
// `afterRequests` requests (401 answers included) are served; then Cut closes each connection
// without an answer, Stall reads each request and never answers; None serves them all (a
// keep-alive front for Radicale, or a log of what a client asked). The destructor ends the
// proxy by its PID; should the test process die first, the proxy ends by itself.
class FaultyProxy {
 public:
  enum class Fault { None, Cut, Stall };
  FaultyProxy(const CaldavServer& server, Fault fault, int afterRequests = 0);
  ~FaultyProxy();
  FaultyProxy(const FaultyProxy&) = delete;
  FaultyProxy& operator=(const FaultyProxy&) = delete;

  // The proxy's address, http://127.0.0.1:PORT/ (paths as on the server).
  QUrl root() const { return root_; }
  // The server as seen through the proxy: same name, user and password file, root() as root.
  CaldavServer server() const { return server_; }
  qint64 pid() const { return pid_; }
  // One line per request so far, in arrival order: "NUMBER METHOD PATH OUTCOME", OUTCOME the
  // status answered, "cut" or "stalled" (e.g. "3 PUT /alice/cal/x.ics 201").
  QStringList requests() const;

 private:
  CaldavServer server_;
  QUrl root_;
  qint64 pid_ = 0;
  QTemporaryDir workDir_;  // its port file and logs
};

// A pair of servers of a test's own, started by caldav_servers.sh in a temporary folder and
// stopped by their PIDs in the destructor (about a second each way). For a test that needs a
// calendar home no other test adds to, such as discovery finding no calendar, or one.
// Throws when they cannot be started; skipped() tells when radicale or xandikos is missing.
class PrivateCaldavServers {
 public:
  PrivateCaldavServers();
  ~PrivateCaldavServers();
  PrivateCaldavServers(const PrivateCaldavServers&) = delete;
  PrivateCaldavServers& operator=(const PrivateCaldavServers&) = delete;

  bool skipped() const { return skipped_; }
  QString dir() const { return dir_.path(); }
  const std::vector<CaldavServer>& servers() const { return servers_; }
  CaldavServer named(const QString& name) const;

 private:
  QTemporaryDir dir_;
  bool skipped_ = false;
  std::vector<CaldavServer> servers_;
};

// The servers a folder written by caldav_servers.sh start names (CaldavServers() reads
// CaldavServersDir()).
std::vector<CaldavServer> CaldavServersIn(const QString& dir);
