// SPDX-License-Identifier: MIT
// `morvisto --notify` against a real session bus: a private dbus-daemon with the test
// notification service (notification_server) on it, the program started as a process on a data
// file in a temporary folder. The service writes down every call it gets.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <ctime>
#include <memory>
#include <string>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

using morvisto::test::TempDir;
using morvisto::test::WriteFile;

// A day `offset` days from today, as yyyy-MM-dd in UTC (the program runs with TZ=UTC).
std::string Day(int offset) {
  const std::time_t at = std::time(nullptr) + std::time_t{offset} * 86400;
  std::tm utc{};
  gmtime_r(&at, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

struct Outcome {
  int status = -1;
  QString err;
};

class NotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed (package dbus-daemon)";
    // A bus of its own: no service files, so nothing is started on demand.
    const std::string config = m_dir.File("bus.conf");
    WriteFile(config,
              "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
              "<busconfig><type>session</type><listen>unix:dir=" +
                  m_dir.Path() +
                  "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                  "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                  "<allow own=\"*\"/></policy></busconfig>\n");
    m_bus.start(daemon, {"--config-file=" + QString::fromStdString(config), "--nofork",
                         "--print-address=1"});
    ASSERT_TRUE(m_bus.waitForReadyRead(10000)) << "dbus-daemon did not start";
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    ASSERT_FALSE(m_address.isEmpty());
    // The program's own environment, with this bus and, for the window a click starts, the
    // offscreen platform and a session's runtime folder (the window shares the program's
    // standard error: with one, Qt does not warn there that it has none). The service runs in
    // the same.
    const std::string runtime = m_dir.File("runtime");
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    m_programEnv = {"DBUS_SESSION_BUS_ADDRESS=" + m_address, "QT_QPA_PLATFORM=offscreen",
                    "XDG_RUNTIME_DIR=" + QString::fromStdString(runtime)};
    m_env = morvisto::test::ProgramEnvironment();
    for (const QString& entry : m_programEnv) {
      m_env.insert(entry.section('=', 0, 0), entry.section('=', 1));
    }
  }

  void TearDown() override {
    if (m_server.state() != QProcess::NotRunning) {
      m_server.kill();
      m_server.waitForFinished();
    }
    QDBusConnection::disconnectFromBus("test");
    m_bus.kill();
    m_bus.waitForFinished();
  }

  // Starts the notification service with `args` and waits until it holds its name.
  void StartServer(const QStringList& args) {
    m_server.setProcessEnvironment(m_env);
    m_server.start(NOTIFICATION_SERVER, args);
    ASSERT_TRUE(m_server.waitForReadyRead(10000)) << "the notification service did not start";
    ASSERT_EQ(m_server.readLine().trimmed(), "ready");
  }

  // Runs --notify on the test's bus; `extra` NAME=VALUE entries change the environment.
  Outcome Notify(const QStringList& extra = {}) {
    const morvisto::test::ProcessRun run = morvisto::test::RunProgram(
        m_dir, {"--notify", "--data-file", DataFile()}, m_programEnv + extra, 30);
    return {run.exitCode, run.err};
  }

  // The calls the service has received so far. A call of our own (GetServerInformation) marks
  // the end: calls are answered in order, so everything the program sent comes before it.
  QList<QJsonObject> Calls() {
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, "test");
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "GetServerInformation"));
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    QList<QJsonObject> calls;
    while (true) {
      while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(10000)) {
          ADD_FAILURE() << "the service's record of calls ended early";
          return calls;
        }
      }
      const QJsonObject call = QJsonDocument::fromJson(m_server.readLine()).object();
      if (call["call"] == "GetServerInformation") break;
      calls << call;
    }
    return calls;
  }

  QString DataFile() const { return QString::fromStdString(m_dir.File("MORVISTO.INI")); }

  // Today's own note, a weekly note that falls on today and a note of tomorrow.
  void WriteNotes(const std::string& todays) {
    WriteFile(m_dir.File("MORVISTO.INI"),
              "[Records]\nQuantity=3\nDateFormat=yyyy-MM-dd\n"
              "[Events0]\nDate=" +
                  Day(-14) +
                  "\nMessage= Gym\nType=11.week\n"
                  "[Events1]\nDate=" +
                  Day(0) + "\nMessage= " + todays +
                  "\nType=0\n"
                  "[Events2]\nDate=" +
                  Day(1) + "\nMessage= Tomorrow's note\nType=0\n");
  }

  TempDir m_dir;
  QProcess m_bus, m_server;
  QString m_address;
  QStringList m_programEnv;
  QProcessEnvironment m_env;
};

// Only the Notify calls.
QList<QJsonObject> NotifyCalls(const QList<QJsonObject>& calls) {
  QList<QJsonObject> notify;
  for (const QJsonObject& c : calls) {
    if (c["call"] == "Notify") notify << c;
  }
  return notify;
}

TEST_F(NotifyTest, TodaysOwnAndRepeatingNotesInOneNotification) {
  struct Case {
    const char* capabilities;
    const char* note;
    const char* body;  // its first line as the service receives it
  } cases[] = {
      {"body", "Dentist <at> ten & bring the card", "Dentist <at> ten & bring the card"},
      // A service that reads markup gets the note's own characters escaped.
      {"body,body-markup", "Dentist <at> ten & bring the card",
       "Dentist &lt;at&gt; ten &amp; bring the card"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capabilities);
    WriteNotes(c.note);
    StartServer({"--capabilities", c.capabilities});
    const Outcome r = Notify();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const QList<QJsonObject> notify = NotifyCalls(Calls());
    ASSERT_EQ(notify.size(), 1);
    const QJsonObject& n = notify[0];
    EXPECT_EQ(n["app"].toString(), "Morvisto");
    EXPECT_EQ(n["summary"].toString().toStdString(), "Notes for " + Day(0));
    EXPECT_EQ(n["body"].toString().toStdString(),
              std::string(c.body) + "\nGym (repeats, first on " + Day(-14) + ")");
    EXPECT_EQ(n["actions"].toArray().size(), 0);  // the service offers none
    EXPECT_EQ(n["hints"].toObject()["desktop-entry"].toString(), "morvisto");
    m_server.kill();
    m_server.waitForFinished();
  }
}

// The processes whose command line is exactly `args`.
// A repeating note on its own first day is listed once, as that day's own note; a record whose
// count cannot be read is not listed, whether it is dated today or would repeat onto it.
TEST_F(NotifyTest, ANoteOnItsFirstDayOnceAndAnUnreadableCountNever) {
  WriteFile(m_dir.File("MORVISTO.INI"),
            "[Records]\nQuantity=4\nDateFormat=yyyy-MM-dd\n"
            "[Events0]\nDate=" +
                Day(0) +
                "\nMessage= Starts today\nType=11.week\n"
                "[Events1]\nDate=" +
                Day(0) +
                "\nMessage= Bad count today\nType=1x.day\n"
                "[Events2]\nDate=" +
                Day(-7) +
                "\nMessage= Bad count a week ago\nType=1x.week\n"
                "[Events3]\nDate=" +
                Day(-3) + "\nMessage= Every three days\nType=13.day\n");
  StartServer({"--capabilities", "body"});
  const Outcome r = Notify();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const QList<QJsonObject> notify = NotifyCalls(Calls());
  ASSERT_EQ(notify.size(), 1);
  EXPECT_EQ(notify[0]["body"].toString().toStdString(),
            "Starts today\nEvery three days (repeats, first on " + Day(-3) + ")");
}

QList<pid_t> ProcessesRunning(const QStringList& args) {
  QByteArray wanted;
  for (const QString& a : args) wanted += a.toLocal8Bit() + '\0';
  QList<pid_t> found;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool number = false;
    const pid_t pid = entry.toInt(&number);
    if (!number) continue;
    QFile cmdline("/proc/" + entry + "/cmdline");
    if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll() == wanted) found << pid;
  }
  return found;
}

TEST_F(NotifyTest, DefaultActionOpensTheWindowWhereTheServiceOffersActions) {
  WriteNotes("Dentist at ten");
  const QStringList window = {MORVISTO_EXE, "--data-file", DataFile()};
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click ? "clicked" : "expired");
    QStringList args = {"--capabilities", "body,actions"};
    if (click) args << "--click";
    StartServer(args);
    const Outcome r = Notify();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const QList<QJsonObject> notify = NotifyCalls(Calls());
    ASSERT_EQ(notify.size(), 1);
    const QJsonArray actions = notify[0]["actions"].toArray();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].toString(), "default");
    EXPECT_EQ(actions[1].toString(), "Open Morvisto");
    // The window comes up on the same data file after a click, and only then. The program has
    // ended, so whatever it started has been executed already: without a click one look is
    // enough; after one the window is looked for until it shows (a loaded machine may be slow
    // to schedule it, never slower than the test's own deadline).
    QList<pid_t> started = ProcessesRunning(window);
    QElapsedTimer waited;
    waited.start();
    while (click && started.isEmpty() && waited.elapsed() < 30000) {
      QThread::msleep(50);
      started = ProcessesRunning(window);
    }
    EXPECT_EQ(started.size(), click ? 1 : 0);
    for (pid_t pid : started) kill(pid, SIGTERM);
    m_server.kill();
    m_server.waitForFinished();
  }
}

// A service that keeps its notifications until they are dismissed: the command waits for a
// click at most its limit (here shortened through MORVISTO_NOTIFY_WAIT_MS), then takes the
// notification back and ends; no window is opened.
TEST_F(NotifyTest, ANotificationNobodyClosesEndsTheWaitAtTheLimit) {
  WriteNotes("Dentist at ten");
  StartServer({"--capabilities", "body,actions", "--keep"});
  QElapsedTimer took;
  took.start();
  const Outcome r = Notify({"MORVISTO_NOTIFY_WAIT_MS=1000"});
  EXPECT_EQ(r.status, 0);  // 124: still waiting after 30 s
  EXPECT_EQ(r.err, "");
  EXPECT_GE(took.elapsed(), 1000);
  const QList<QJsonObject> calls = Calls();
  const QList<QJsonObject> notify = NotifyCalls(calls);
  ASSERT_EQ(notify.size(), 1);
  ASSERT_EQ(calls.size(), 3);  // GetCapabilities, Notify, CloseNotification
  EXPECT_EQ(calls[2]["call"].toString(), "CloseNotification");
  EXPECT_EQ(calls[2]["id"].toInt(), 1);  // the one Notify answered
  EXPECT_TRUE(ProcessesRunning({MORVISTO_EXE, "--data-file", DataFile()}).isEmpty());
}

TEST_F(NotifyTest, NoServiceIsOneLineAndExitOne) {
  WriteNotes("Dentist at ten");
  const QStringList noBus = {"DBUS_SESSION_BUS_ADDRESS=unix:path=" +
                             QString::fromStdString(m_dir.File("none"))};
  // Several times each: Qt's connection thread may still be busy with the error answer while
  // the program exits, a race that showed in about one run of four.
  for (int run = 0; run < 8; ++run) {
    for (const QStringList& extra : {QStringList(), noBus}) {
      SCOPED_TRACE(extra.join(' ').toStdString());
      const Outcome r = Notify(extra);
      EXPECT_EQ(r.status, 1);
      EXPECT_TRUE(
          r.err.startsWith("morvisto: no notification service answers on the session bus ("))
          << r.err.toStdString();
      EXPECT_TRUE(r.err.endsWith(")\n")) << r.err.toStdString();
      EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
  }
}

TEST_F(NotifyTest, NoNoteTodayMakesNoCall) {
  WriteFile(m_dir.File("MORVISTO.INI"),
            "[Records]\nQuantity=1\nDateFormat=yyyy-MM-dd\n[Events0]\nDate=" + Day(1) +
                "\nMessage= Tomorrow's note\nType=0\n");
  StartServer({"--capabilities", "body,actions"});
  const Outcome r = Notify();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const QList<QJsonObject> calls = Calls();
  EXPECT_TRUE(calls.isEmpty()) << "the program called " << calls.size() << " time(s)";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
