// SPDX-License-Identifier: MIT
// A desktop notification service for the tests: takes org.freedesktop.Notifications on the
// session bus and writes every call it receives to standard output, one JSON object a line.
// Options: --capabilities a,b,c (what GetCapabilities answers; default "body"), --click (answer
// a notification with actions by invoking its default action), --keep (keep every notification
// until CloseNotification, as a service with a message tray does), otherwise such a notification
// is closed as expired. Prints "ready" once the name is taken.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>

namespace {

// Calls arrive through the event loop that main runs, and each slot prints its record before it
// returns, so a caller that holds a reply knows the record is already written. Notify also numbers
// the notifications and schedules the signals that end one with actions. Those signals leave on
// the same session bus connection on which main registered the object, and main sets the options
// before registering, so the first call already sees them.
void Print(const QJsonObject& call) {
  std::fputs(QJsonDocument(call).toJson(QJsonDocument::Compact).constData(), stdout);
  std::fputc('\n', stdout);
  // Standard output to a pipe is block-buffered; without the flush a test waiting for the line
  // would not get it.
  std::fflush(stdout);
}

void Signal(const char* name, const QVariantList& args) {
  QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                   "org.freedesktop.Notifications", name);
  signal.setArguments(args);
  QDBusConnection::sessionBus().send(signal);
}

}  // namespace

class Notifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  QStringList capabilities;
  bool click = false;
  bool keep = false;

 public slots:
  QStringList GetCapabilities() {
    Print({{"call", "GetCapabilities"}});
    return capabilities;
  }

  uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints,
              int timeout) {
    const uint id = ++m_last;
    QJsonObject hintsJson;
    for (auto it = hints.begin(); it != hints.end(); ++it) {
      hintsJson[it.key()] = QJsonValue::fromVariant(it.value());
    }
    Print({{"call", "Notify"},
           {"app", app},
           {"replaces", int(replaces)},
           {"icon", icon},
           {"summary", summary},
           {"body", body},
           {"actions", QJsonArray::fromStringList(actions)},
           {"hints", hintsJson},
           {"timeout", timeout}});
    if (!actions.isEmpty() && !keep) {
      QTimer::singleShot(200, this, [this, id] {
        if (click) Signal("ActionInvoked", {id, QString("default")});
        Signal("NotificationClosed", {id, uint(click ? 2 : 1)});  // dismissed / expired
      });
    }
    return id;
  }

  void CloseNotification(uint id) {
    Print({{"call", "CloseNotification"}, {"id", int(id)}});
    Signal("NotificationClosed", {id, uint(3)});  // closed by a call
  }

  // Qt sends the return value first and then the reference parameters, so the reply holds four
  // strings.
  QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
    Print({{"call", "GetServerInformation"}});
    vendor = "Morvisto tests", version = "1", specVersion = "1.2";
    return "test-notifications";
  }

 private:
  uint m_last = 0;
};

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption capabilities("capabilities", "", "LIST", "body");
  const QCommandLineOption click("click", "");
  const QCommandLineOption keep("keep", "");
  parser.addOption(capabilities);
  parser.addOption(click);
  parser.addOption(keep);
  parser.process(app);
  Notifications service;
  service.capabilities = parser.value(capabilities).split(',', Qt::SkipEmptyParts);
  service.click = parser.isSet(click);
  service.keep = parser.isSet(keep);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject("/org/freedesktop/Notifications", &service,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService("org.freedesktop.Notifications")) {
    std::fprintf(stderr, "cannot take org.freedesktop.Notifications: %s\n",
                 bus.lastError().message().toLocal8Bit().constData());
    return 1;
  }
  std::puts("ready");
  std::fflush(stdout);
  return app.exec();
}

#include "notification_server.moc"
