// SPDX-License-Identifier: MIT
#include "caldav_servers.h"

#include <sys/types.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <csignal>
#include <stdexcept>

namespace {

// Being noreturn lets functions such as CaldavServerNamed() end in it without a return value. A
// constructor that calls it leaves its object unconstructed, so that object's destructor does not
// run and whatever it has started must be ended before the call.
[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// A missing file, an empty one and a blank first line all give an empty string, so callers need
// one test for "nothing there yet". White space at either end of the line is dropped along with
// the newline.
QString ReadFirstLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readLine()).trimmed();
}

const char kDavNs[] = "DAV:";
const char kCaldavNs[] = "urn:ietf:params:xml:ns:caldav";

// Whether the process runs: a zombie (ended, not yet reaped by whoever adopted it) does not.
bool Alive(qint64 pid) {
  // Signal 0 delivers nothing and just asks whether the process can be signalled. Zero and
  // negative numbers are turned away first because kill() takes them as process groups, not as one
  // process.
  if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0) return false;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = stat.readAll();
  // The process name stands in parentheses and may itself hold spaces or a ")", so the last ")" is
  // the one to count from. In "123 (python3) S 1" it is at index 12, and the state letter is two
  // further on, at 14.
  const qsizetype afterName = text.lastIndexOf(')');
  // Text without a ")" counts as running, so a caller that polls looks again.
  return afterName < 0 || text.mid(afterName + 2, 1) != "Z";
}

}  // namespace

QString CaldavServersDir() {
  // The environment is read on each call, ahead of the folder compiled in. A variable set to an
  // empty string counts as unset.
  const QString fromEnv = qEnvironmentVariable("MORVISTO_CALDAV_DIR");
  if (!fromEnv.isEmpty()) return fromEnv;
#ifdef MORVISTO_CALDAV_DIR
  return QStringLiteral(MORVISTO_CALDAV_DIR);
#else
  return {};
#endif
}

QString CaldavServersSkipReason() {
  const QString dir = CaldavServersDir();
  // Without a folder there is no reason to skip, so a test goes on to CaldavServers() and fails
  // there with a message instead of passing unnoticed as skipped.
  if (dir.isEmpty()) return {};
  return ReadFirstLine(dir + QStringLiteral("/skipped"));
}

std::vector<CaldavServer> CaldavServers() {
  const QString dir = CaldavServersDir();
  if (dir.isEmpty()) Fail(QStringLiteral("no folder of CalDAV servers (MORVISTO_CALDAV_DIR)"));
  return CaldavServersIn(dir);
}

std::vector<CaldavServer> CaldavServersIn(const QString& dir) {
  const QString user = ReadFirstLine(dir + QStringLiteral("/user"));
  std::vector<CaldavServer> servers;
  // The order is fixed here, and callers that take front() get Radicale.
  for (const QString& name : {QStringLiteral("radicale"), QStringLiteral("xandikos")}) {
    const QString url = ReadFirstLine(dir + QLatin1Char('/') + name + QStringLiteral(".url"));
    // It is both servers or an exception: one missing .url file, or a missing user, throws, so a
    // caller does not have to handle a partial list.
    if (url.isEmpty() || user.isEmpty()) {
      Fail(QStringLiteral("%1 has no %2.url or user: the ctest fixture caldav_servers did not "
                          "start the servers (run the test through ctest)")
               .arg(dir, name));
    }
    // The password stays in its file. Only the path is kept, and CaldavPassword() reads it when
    // needed, so the folder has to outlive such uses of the server.
    servers.push_back({name, QUrl(url), user, dir + QStringLiteral("/password")});
  }
  return servers;
}

CaldavServer CaldavServerNamed(const QString& name) {
  for (const CaldavServer& server : CaldavServers()) {
    if (server.name == name) return server;
  }
  Fail(QStringLiteral("no CalDAV server named %1").arg(name));
}

QString CaldavPassword(const CaldavServer& server) {
  const QString password = ReadFirstLine(server.passwordFile);
  if (password.isEmpty()) Fail(QStringLiteral("%1 holds no password").arg(server.passwordFile));
  return password;
}

QByteArray BasicAuthorization(const QString& user, const QString& password) {
  // The user name must not contain a colon, since the receiver splits at the first one. User "a"
  // with password "b" is encoded from "a:b" and gives "Basic YTpi".
  return "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

// Returns the first match in the order received. An absent header and one with an empty value look
// the same here; hasHeader() tells them apart.
QByteArray DavResponse::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

bool DavResponse::hasHeader(const QByteArray& name) const {
  for (const auto& pair : headers) {
    if (pair.first.compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

DavResponse DavRequest(const CaldavServer& server, const QByteArray& method, const QUrl& url,
                       const QByteArray& body, const DavHeaders& headers, int timeoutMs) {
  // A manager for each request means that no open connection, cookie or remembered login carries
  // over from one request to the next.
  QNetworkAccessManager manager;
  // Without this a newer Qt would follow a 301 or 302 by itself, and the caller would see the
  // target's answer instead of the redirect.
  manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  QNetworkRequest request(url);
  // This bounds the wait below: a server that stays silent gets its request aborted, which also
  // emits finished().
  request.setTransferTimeout(timeoutMs);
  bool authorizationGiven = false;
  for (const auto& [name, value] : headers) {
    if (name.compare("Authorization", Qt::CaseInsensitive) == 0) {
      // The flag is set before the value is looked at, so an empty value both holds back the
      // default credentials and sends no header.
      authorizationGiven = true;
      if (value.isEmpty()) continue;
    }
    request.setRawHeader(name, value);
  }
  if (!authorizationGiven) {
    // The password file is read just in this case, so a request with its own Authorization entry
    // works even after the file is gone.
    request.setRawHeader("Authorization", BasicAuthorization(server.user, CaldavPassword(server)));
  }
  QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A reply that has already finished will not emit the signal again, and entering the loop then
  // would wait forever.
  if (!reply->isFinished()) loop.exec();
  DavResponse response;
  // Without an HTTP answer the attribute is an invalid QVariant, which converts to 0. Qt also sets
  // an error for answers such as 401 or 404, so callers should judge by the status first.
  response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  response.error = reply->error();
  response.errorText = reply->errorString();
  response.body = reply->readAll();
  for (const auto& pair : reply->rawHeaderPairs()) response.headers.append(pair);
  delete reply;
  return response;
}

// Keeps a stack of the open elements and takes an href just when its direct parent is the one
// asked for. In a multistatus, asking for "response" gives each item's own address but not an href
// nested deeper, such as one inside current-user-principal.
QStringList HrefsIn(const QByteArray& xml, const QString& ns, const QString& localName) {
  QStringList hrefs;
  QXmlStreamReader reader(xml);
  // The elements open around the current one, as namespace and local name.
  QList<QPair<QString, QString>> open;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement: {
        const QString elementNs = reader.namespaceUri().toString();
        const QString elementName = reader.name().toString();
        if (elementNs == QLatin1String(kDavNs) && elementName == QLatin1String("href") &&
            !open.isEmpty() && open.last() == qMakePair(ns, localName)) {
          // Reading the text also consumes the href's end tag. The href is therefore not put on
          // the stack, or the stack would stay one element too deep for the rest of the document.
          hrefs.append(reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
          continue;
        }
        open.append({elementNs, elementName});
        break;
      }
      case QXmlStreamReader::EndElement:
        if (!open.isEmpty()) open.removeLast();
        break;
      default:
        break;
    }
  }
  // A body that breaks off part-way gives an empty list, not the hrefs found before the break.
  if (reader.hasError()) return {};
  return hrefs;
}

// Stops at the first match, so what follows it is not checked for being well formed. Text of
// nested elements is included.
QString FirstTextOf(const QByteArray& xml, const QString& ns, const QString& localName) {
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.namespaceUri() == ns &&
        reader.name() == localName) {
      return reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  return {};
}

namespace {

QByteArray PropfindBody(const QString& ns, const QString& localName) {
  QByteArray body;
  QXmlStreamWriter writer(&body);
  writer.writeStartDocument();
  // Namespaces written before the first element are declared on that element. When ns is "DAV:"
  // too, both prefixes stand for the same namespace and the names still mean the same.
  writer.writeNamespace(QLatin1String(kDavNs), QStringLiteral("D"));
  writer.writeNamespace(ns, QStringLiteral("X"));
  writer.writeStartElement(QLatin1String(kDavNs), QStringLiteral("propfind"));
  writer.writeStartElement(QLatin1String(kDavNs), QStringLiteral("prop"));
  writer.writeEmptyElement(ns, localName);
  writer.writeEndElement();
  writer.writeEndElement();
  writer.writeEndDocument();
  return body;
}

// The one href inside property {ns}localName of `url`, resolved against it.
QUrl HrefProperty(const CaldavServer& server, const QUrl& url, const QString& ns,
                  const QString& localName) {
  // Depth 0 asks about the resource itself and not its members, so the answer describes one
  // resource.
  const DavResponse response =
      DavRequest(server, "PROPFIND", url, PropfindBody(ns, localName),
                 {{"Depth", "0"}, {"Content-Type", "application/xml; charset=utf-8"}});
  if (response.status != 207) {
    Fail(QStringLiteral("%1: PROPFIND %2 for %3 answered %4 %5")
             .arg(server.name, url.toString(), localName)
             .arg(response.status)
             .arg(response.errorText));
  }
  const QStringList hrefs = HrefsIn(response.body, ns, localName);
  // A property the server does not have comes back without an href, which gives a count of 0. More
  // than one is refused as well, since there would be no telling which to follow.
  if (hrefs.size() != 1) {
    Fail(QStringLiteral("%1: %2 of %3 is not one href: %4")
             .arg(server.name, localName, url.toString(), QString::fromUtf8(response.body)));
  }
  return url.resolved(QUrl(hrefs.first()));
}

}  // namespace

// Costs two PROPFINDs, which matters when counting the requests a FaultyProxy is to serve.
QUrl CalendarHome(const CaldavServer& server) {
  const QUrl principal = HrefProperty(server, server.root, QLatin1String(kDavNs),
                                      QStringLiteral("current-user-principal"));
  return HrefProperty(server, principal, QLatin1String(kCaldavNs),
                      QStringLiteral("calendar-home-set"));
}

QUrl MakeFreshCalendar(const CaldavServer& server, const QString& name) {
  QUrl home = CalendarHome(server);
  QString segment = name;
  // Besides spaces and slashes this removes colons, which could make QUrl take the start of the
  // segment for a scheme. "a b:c" becomes "a_b_c".
  segment.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
  // Id128 is 32 hex digits without dashes; the first 12 give 48 random bits.
  segment += QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128).left(12);
  // Without the final slash, resolving would replace the last segment: "x/" against
  // /alice/calendars gives /alice/x/, not /alice/calendars/x/.
  if (!home.path().endsWith(QLatin1Char('/'))) home.setPath(home.path() + QLatin1Char('/'));
  const QUrl calendar = home.resolved(QUrl(segment + QLatin1Char('/')));

  QByteArray body;
  QXmlStreamWriter writer(&body);
  writer.writeStartDocument();
  writer.writeNamespace(QLatin1String(kDavNs), QStringLiteral("D"));
  writer.writeNamespace(QLatin1String(kCaldavNs), QStringLiteral("C"));
  writer.writeStartElement(QLatin1String(kCaldavNs), QStringLiteral("mkcalendar"));
  writer.writeStartElement(QLatin1String(kDavNs), QStringLiteral("set"));
  writer.writeStartElement(QLatin1String(kDavNs), QStringLiteral("prop"));
  // The display name goes in as given, with the writer escaping characters such as "&" and "<".
  writer.writeTextElement(QLatin1String(kDavNs), QStringLiteral("displayname"), name);
  writer.writeStartElement(QLatin1String(kCaldavNs),
                           QStringLiteral("supported-calendar-component-set"));
  writer.writeEmptyElement(QLatin1String(kCaldavNs), QStringLiteral("comp"));
  // An empty element stays open for attributes until the next thing is written, so this must
  // follow comp directly.
  writer.writeAttribute(QStringLiteral("name"), QStringLiteral("VEVENT"));
  writer.writeEndElement();
  writer.writeEndElement();
  writer.writeEndElement();
  writer.writeEndElement();
  writer.writeEndDocument();

  const DavResponse response = DavRequest(server, "MKCALENDAR", calendar, body,
                                          {{"Content-Type", "application/xml; charset=utf-8"}});
  if (response.status != 201) {
    Fail(QStringLiteral("%1: MKCALENDAR %2 answered %3 %4: %5")
             .arg(server.name, calendar.toString())
             .arg(response.status)
             .arg(response.errorText, QString::fromUtf8(response.body)));
  }
  return calendar;
}

FaultyProxy::FaultyProxy(const CaldavServer& server, Fault fault, int afterRequests)
    : server_(server) {
  if (!workDir_.isValid()) Fail(QStringLiteral("no temporary folder for the proxy"));
  const QString portFile = workDir_.filePath(QStringLiteral("port"));
  // The proxy gets the path of the password file, so the password itself does not appear among its
  // arguments. The PID after --exit-with is that of the test process.
  QStringList arguments{
      QStringLiteral(MORVISTO_AUTH_PROXY),
      QStringLiteral("--upstream"),
      server.root.toString(),
      QStringLiteral("--user"),
      server.user,
      QStringLiteral("--password-file"),
      server.passwordFile,
      QStringLiteral("--port-file"),
      portFile,
      QStringLiteral("--log"),
      workDir_.filePath(QStringLiteral("requests")),
      QStringLiteral("--exit-with"),
      QString::number(QCoreApplication::applicationPid()),
  };
  // With Fault::None neither option is passed, and afterRequests has no effect.
  if (fault != Fault::None) {
    arguments << (fault == Fault::Cut ? QStringLiteral("--cut-after")
                                      : QStringLiteral("--stall-after"))
              << QString::number(afterRequests);
  }
  QProcess process;
  process.setProgram(QStringLiteral("/usr/bin/python3"));
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(workDir_.filePath(QStringLiteral("log")));
  // Appending lets both output streams share one file, which the failure message below quotes.
  process.setStandardErrorFile(workDir_.filePath(QStringLiteral("log")), QIODevice::Append);
  // A detached process outlives the local QProcess, so pid_ is from here on the one handle to it.
  if (!process.startDetached(&pid_))
    Fail(QStringLiteral("cannot start %1").arg(MORVISTO_AUTH_PROXY));

  QDeadlineTimer deadline(10000);
  QString port;
  // The port is known once the proxy has written it. Polling ends early if the process dies and
  // after ten seconds at the latest.
  while ((port = ReadFirstLine(portFile)).isEmpty()) {
    if (!Alive(pid_) || deadline.hasExpired()) {
      QFile log(workDir_.filePath(QStringLiteral("log")));
      log.open(QIODevice::ReadOnly);
      const QString text = QString::fromUtf8(log.readAll());
      // The destructor will not run for a constructor that throws, so the process has to be ended
      // here.
      if (Alive(pid_)) ::kill(static_cast<pid_t>(pid_), SIGKILL);
      Fail(QStringLiteral("the proxy wrote no port: %1").arg(text));
    }
    QThread::msleep(20);
  }
  root_ = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
  // Name, user and password file stay the server's own, so DavRequest() and CalendarHome() work
  // through the proxy unchanged.
  server_.root = root_;
}

// Reads the file anew on each call. A log that cannot be opened gives an empty list.
QStringList FaultyProxy::requests() const {
  QFile log(workDir_.filePath(QStringLiteral("requests")));
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

FaultyProxy::~FaultyProxy() {
  if (!Alive(pid_)) return;
  ::kill(static_cast<pid_t>(pid_), SIGTERM);
  // Waiting matters because workDir_ is removed right after this body, and the proxy should have
  // ended by then. After five seconds SIGKILL takes over.
  QDeadlineTimer deadline(5000);
  while (Alive(pid_) && !deadline.hasExpired()) QThread::msleep(10);
  if (Alive(pid_)) ::kill(static_cast<pid_t>(pid_), SIGKILL);
}

namespace {

// Runs caldav_servers.sh with `command` on `dir`; its exit code, its output in `output`.
int RunServersScript(const QString& command, const QString& dir, QString* output) {
  QProcess script;
  script.setProcessChannelMode(QProcess::MergedChannels);
  script.start(QStringLiteral("bash"), {QStringLiteral(MORVISTO_CALDAV_SERVERS_SH), command, dir});
  // A script that cannot start, runs over two minutes or crashes gives -1, which no normal exit
  // code can be. On a timeout the message replaces whatever the script had printed.
  if (!script.waitForStarted(10000) || !script.waitForFinished(120000)) {
    script.kill();
    script.waitForFinished(5000);
    if (output) *output = QStringLiteral("caldav_servers.sh %1 did not finish").arg(command);
    return -1;
  }
  if (output) *output = QString::fromUtf8(script.readAll());
  return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
}

}  // namespace

PrivateCaldavServers::PrivateCaldavServers() {
  if (!dir_.isValid()) Fail(QStringLiteral("no temporary folder for the servers"));
  QString output;
  const int code = RunServersScript(QStringLiteral("start"), dir_.path(), &output);
  // Exit code 77 means the script skipped starting the servers; servers_ then stays empty.
  if (code == 77) {
    skipped_ = true;
    return;
  }
  if (code != 0) {
    // The start may have got part-way, and the destructor does not run after a throw, so the stop
    // happens here. It passes no output string, which keeps the start's output for the message.
    RunServersScript(QStringLiteral("stop"), dir_.path(), nullptr);
    Fail(QStringLiteral("caldav_servers.sh start failed (%1): %2").arg(code).arg(output));
  }
  servers_ = CaldavServersIn(dir_.path());
}

PrivateCaldavServers::~PrivateCaldavServers() {
  // Runs before dir_ is destroyed, so the script still finds the folder it is given.
  if (!skipped_) RunServersScript(QStringLiteral("stop"), dir_.path(), nullptr);
}

// The copy returned still points to a password file inside dir_, which goes away with this object.
CaldavServer PrivateCaldavServers::named(const QString& name) const {
  for (const CaldavServer& server : servers_) {
    if (server.name == name) return server;
  }
  Fail(QStringLiteral("no CalDAV server named %1").arg(name));
}
