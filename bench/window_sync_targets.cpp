// SPDX-License-Identifier: MIT
// The window's target while it syncs (scripts/bench): a first sync of 1,000 notes with the local
// Radicale server runs in the window's background, sending them, then in a window on another
// data file, receiving them; meanwhile the window's thread never stalls longer than one frame
// (16.7 ms at 60 Hz): neither between two ticks of a 4 ms timer nor in a change of month made
// every 50 ms. Printed with "holds" or "MISSED".
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <string>

#include "store/event_store.h"
#include "sync/account.h"
#include "sync/dav_client.h"
#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/background_sync.h"
#include "ui/forms.h"
#include "ui/speed_button.h"

namespace {

using namespace morvisto;

std::string Read(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll().trimmed().toStdString();
}

int g_missed = 0;

void Line(const std::string& what, double value, double limit, const char* unit) {
  if (value > limit) ++g_missed;
  std::printf("%-62s %10.2f %-4s limit %10.2f  %s\n", what.c_str(), value, unit, limit,
              value <= limit ? "holds" : "MISSED");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString dir = QDir::currentPath() + "/window-sync-bench-servers";
  const QString work = QDir::currentPath() + "/window-sync-bench-data/";
  QDir(work).removeRecursively();
  QDir().mkpath(work);
  if (QProcess::execute("bash", {MORVISTO_CALDAV_SERVERS_SH, "start", dir}) != 0) {
    std::fprintf(stderr, "the CalDAV servers did not start\n");
    return 1;
  }
  const std::string user = Read(dir + "/user");
  const QUrl root(QString::fromStdString(Read(dir + "/radicale.url")));
  const std::string passwordFile = (dir + "/password").toStdString();
  sync::DavClient client(QString::fromStdString(user),
                         QString::fromStdString(Read(dir + "/password")), nullptr);
  const QUrl calendar = root.resolved(QUrl(QString::fromStdString(
      "/" + user + "/window-bench-" +
      QUuid::createUuid().toString(QUuid::Id128).left(8).toStdString() + "/")));
  if (client.Send("MKCALENDAR", calendar).status != 201) {
    std::fprintf(stderr, "no calendar could be made\n");
    QProcess::execute("bash", {MORVISTO_CALDAV_SERVERS_SH, "stop", dir});
    return 1;
  }

  ui::Environment env;
  env.dataDir = work.toStdString();
  env.format = *DateFormat::FromPattern("dd/MM/yyyy", 2026);
  // A today without a note: the event dialog does not open by itself.
  env.today = [] { return QDate(2026, 6, 15); };
  ui::Env() = env;
  {
    EventStore store(env.DataFile(), env.format);
    std::vector<EventStore::NewRecord> notes;
    for (int i = 0; i < 1000; ++i) {
      const Date d = DecodeDate(EncodeDate(2027, 1, 1) + i);
      notes.push_back({d, "Note " + std::to_string(i), "0"});
    }
    store.AddRecords(notes);
  }
  std::string why;
  sync::SaveAccount(env.DataFile(), {calendar.toString().toStdString(), user, passwordFile}, 2000,
                    &why);

  // One window on the data file while its first sync runs: the longest gap between ticks of the
  // window's thread (until the tick after the run's end, whose refresh of the grid counts too)
  // and the longest change of month.
  auto measure = [&](const char* what) {
    ui::CreateForms();
    ui::Form1->show();
    ui::BackgroundSync* sync = ui::Form1->Sync();
    sync->SetIntervalMs(0);
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed(), longestGap = 0, longestMonth = 0, lastMonth = 0;
    int months = 0;
    bool measuring = true;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      if (measuring) {
        longestGap = std::max(longestGap, now - last);
        if (sync->Runs() > 0) measuring = false;
      }
      last = now;
      if (measuring && now - lastMonth > 50'000'000) {
        lastMonth = now;
        QElapsedTimer one;
        one.start();
        ui::Form1->MonthButton(months++ % 12)->click();
        longestMonth = std::max(longestMonth, one.nsecsElapsed());
      }
    });
    tick.start(4);
    QElapsedTimer whole;
    whole.start();
    // The first sync starts by itself once the window is up.
    while (measuring && whole.elapsed() < 600'000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    tick.stop();
    const sync::SyncSummary& done = sync->LastResult().summary;
    std::printf("window: %s took %.1f s (%d sent, %d received; %s), %d month changes during it\n",
                what, whole.elapsed() / 1000.0, done.sent, done.received,
                sync->Status().toUtf8().constData(), months);
    // The gap includes the timer's own 4 ms.
    Line(std::string("window thread: longest gap between 4 ms ticks, ") + what, longestGap / 1e6,
         16.7, "ms");
    Line(std::string("window thread: longest month change, ") + what, longestMonth / 1e6, 16.7,
         "ms");
    ui::DestroyForms();
  };
  measure("1,000 notes sent");
  // Another data file on the same calendar: the 1,000 notes arrive in the window.
  const QString other = work + "other/";
  QDir().mkpath(other);
  ui::Env().dataDir = other.toStdString();
  sync::SaveAccount(ui::Env().DataFile(), {calendar.toString().toStdString(), user, passwordFile},
                    2000, &why);
  measure("1,000 notes received");
  QProcess::execute("bash", {MORVISTO_CALDAV_SERVERS_SH, "stop", dir});
  return g_missed == 0 ? 0 : 1;
}
