// SPDX-License-Identifier: MIT
#include "cli/notify.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>
#include <cstdlib>
#include <stdexcept>

namespace morvisto::cli {

using app::Reminder;
using app::RemindersOf;

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// A service started on demand by the bus may take a while to answer its first call.
constexpr int kCallTimeoutMs = 10000;
// How long the command waits for the notification to be clicked or closed: a service that keeps
// notifications until they are dismissed would otherwise keep it running for the whole session.
constexpr int kWaitLimitMs = 15 * 60 * 1000;

// The wait limit; MORVISTO_NOTIFY_WAIT_MS (milliseconds, set by the tests only, which cannot
// wait a quarter of an hour) shortens it.
int WaitLimitMs() {
  const char* text = std::getenv("MORVISTO_NOTIFY_WAIT_MS");
  if (text == nullptr || *text == '\0') return kWaitLimitMs;
  char* end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  return *end == '\0' && ms > 0 && ms < kWaitLimitMs ? static_cast<int>(ms) : kWaitLimitMs;
}

QString Tr(const char* text) { return QCoreApplication::translate("morvisto::cli", text); }

[[noreturn]] void NoService(const QString& why) {
  throw std::runtime_error(
      Tr(QT_TRANSLATE_NOOP("morvisto::cli",
                           "no notification service answers on the session bus (%1)"))
          .arg(why)
          .toLocal8Bit()
          .toStdString());
}

QDBusMessage Call(QDBusConnection& bus, const QString& method, const QVariantList& args = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  call.setArguments(args);
  const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage) {
    // The connection's thread goes on handling an error answer after handing it over (it tells
    // the bus interface object). One more round trip to the bus lets it finish first: otherwise
    // it may still be at it while the program exits, and Qt warns on standard error about types
    // it can no longer make.
    bus.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus.Peer", "Ping"),
             QDBus::Block, kCallTimeoutMs);
    NoService(reply.errorMessage());
  }
  return reply;
}

// Waits for what becomes of one notification: its default action, its closing, or the service
// leaving the bus.
class Waiter : public QObject {
  Q_OBJECT

 public:
  Waiter(QDBusConnection bus, QEventLoop* loop) : m_bus(bus), m_loop(loop) {
    m_bus.connect(kService, kPath, kInterface, "ActionInvoked", this,
                  SLOT(ActionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, "NotificationClosed", this,
                  SLOT(NotificationClosed(uint, uint)));
    auto* watcher =
        new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, m_loop, &QEventLoop::quit);
  }
  std::optional<uint> id;
  bool opened = false;

 public slots:
  void ActionInvoked(uint which, const QString& action) {
    if (!id || which != *id || action != "default") return;
    opened = true;
    m_loop->quit();
  }
  void NotificationClosed(uint which, uint /*reason*/) {
    if (id && which == *id) m_loop->quit();
  }

 private:
  QDBusConnection m_bus;
  QEventLoop* m_loop;
};

}  // namespace

int SendReminder(const EventStore& store, int day, const std::optional<std::string>& dataFile) {
  const Reminder reminder = RemindersOf(store, day);
  if (reminder.empty()) return 0;
  // A connection of its own, closed on every way out while the application object still lives.
  struct Connection {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "morvisto");
    ~Connection() { QDBusConnection::disconnectFromBus("morvisto"); }
  } connection;
  QDBusConnection& bus = connection.bus;
  if (!bus.isConnected()) NoService(bus.lastError().message());
  const QStringList capabilities = Call(bus, "GetCapabilities").arguments().value(0).toStringList();
  const bool actions = capabilities.contains("actions");
  QString body = reminder.lines.join('\n');
  // Notes are plain text: a service that reads markup in the body gets them escaped.
  if (capabilities.contains("body-markup")) body = body.toHtmlEscaped();
  QStringList actionList;
  if (actions) actionList << "default" << Tr(QT_TRANSLATE_NOOP("morvisto::cli", "Open Morvisto"));
  QVariantMap hints;
  hints["desktop-entry"] = QString("morvisto");
  hints["urgency"] = QVariant::fromValue(uchar(1));
  QEventLoop loop;
  Waiter waiter(bus, &loop);  // listens before the call, so that no answer is missed
  const QDBusMessage reply = Call(bus, "Notify",
                                  {QString("Morvisto"), uint(0), QString("morvisto"),
                                   reminder.summary, body, actionList, hints, int(-1)});
  if (!actions) return 0;
  waiter.id = reply.arguments().value(0).toUInt();
  bool expired = false;
  QTimer::singleShot(WaitLimitMs(), &loop, [&] {
    expired = true;
    loop.quit();
  });
  loop.exec();
  if (expired) {
    // The notification is taken back, so that it offers no click that would open nothing; a
    // service that has already let it go answers with an error, which changes nothing.
    QDBusMessage close =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, "CloseNotification");
    close.setArguments({*waiter.id});
    bus.call(close, QDBus::Block, kCallTimeoutMs);
    return 0;
  }
  if (waiter.opened) {
    QStringList args;
    if (dataFile) args << "--data-file" << QString::fromLocal8Bit(*dataFile);
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), args)) {
      throw std::runtime_error(Tr(QT_TRANSLATE_NOOP("morvisto::cli", "cannot start the window"))
                                   .toLocal8Bit()
                                   .toStdString());
    }
  }
  return 0;
}

}  // namespace morvisto::cli

#include "notify.moc"
