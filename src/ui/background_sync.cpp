// SPDX-License-Identifier: MIT
#include "ui/background_sync.h"

#include <QCoreApplication>
#include <QTime>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "app/keyring.h"
#include "app/translate.h"
#include "store/event_store.h"
#include "sync/account.h"
#include "sync/password.h"

namespace morvisto::ui {
namespace {

// Runs the calendar sync in a worker while the object's own state stays with the window's thread.
// A request passes through SyncNow and Begin, waits for the keyring if needed, and Launch hands
// copies of the settings to the worker; End then takes over the outcome and emits the signals.
// Only the cancel flag is shared between the two threads. Requests made meanwhile are remembered
// in m_again and answered by one further run.
QString Tr(const char* text) {
  return QCoreApplication::translate("morvisto::ui::BackgroundSync", text);
}

// A part that the problem does not carry reads as empty, so ProblemWords can ask for parts without
// checking their number.
QString Part(const sync::SyncResult& r, size_t i) {
  return i < r.problem.parts.size() ? QString::fromStdString(r.problem.parts[i]) : QString();
}

}  // namespace

BackgroundSync::BackgroundSync(std::string dataFile, DateFormat localeFormat, QObject* parent)
    : QObject(parent), m_dataFile(std::move(dataFile)), m_format(localeFormat) {
  m_afterSave.setSingleShot(true);
  m_afterSave.setInterval(kAfterSaveMs);
  connect(&m_afterSave, &QTimer::timeout, this, &BackgroundSync::SyncNow);
  connect(&m_interval, &QTimer::timeout, this, &BackgroundSync::SyncNow);
  connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &BackgroundSync::End);
  // Read here already, so that HasAccount is right before Start is called.
  m_account = sync::ReadAccount(m_dataFile);
  m_hasAccount = m_account.has_value();
}

BackgroundSync::~BackgroundSync() {
  m_cancel = true;
  // The worker holds a pointer to m_cancel, so the members must not go before it has ended; the
  // flag only asks it to stop early.
  m_watcher.waitForFinished();
}

void BackgroundSync::SetIntervalMinutes(int minutes) { SetIntervalMs(minutes * 60'000); }

void BackgroundSync::SetIntervalMs(int ms) {
  if (ms <= 0) {
    m_interval.stop();
    return;
  }
  // Starting a running timer begins its wait anew, so the next timed run is a full interval away
  // from this call.
  m_interval.start(ms);
}

void BackgroundSync::Start() { AccountChanged(); }

void BackgroundSync::AccountChanged() {
  m_account = sync::ReadAccount(m_dataFile);
  m_hasAccount = m_account.has_value();
  if (!m_hasAccount) {
    // Disconnected: the marks of its events go (nothing to tell when there were none).
    const bool shown = !m_events.empty();
    m_error.clear();
    m_events.clear();
    Say({}, {});
    // No run ended here, so Runs() does not grow; the signal only makes the window drop the events
    // it was showing.
    if (shown) emit Finished(true);
    return;
  }
  SyncNow();
}

void BackgroundSync::Saved() {
  // Each save restarts the single-shot timer: with the default 3000 ms, saves at 0 and 2 seconds
  // give one run at 5 seconds.
  if (m_hasAccount) m_afterSave.start();
}

void BackgroundSync::SyncNow() {
  // While the keyring is being asked no future is running yet, so m_waiting has to close that gap.
  // Several requests during one run still lead to a single run after it.
  if (Running() || m_waiting) {
    m_again = true;
    return;
  }
  Begin();
}

void BackgroundSync::Begin() {
  const std::optional<sync::Account> account = m_account;
  // Also ends a follow-up run quietly when the account has gone in the meantime.
  if (!account) return;
  // Cleared for each run, or a Cancel meant for the previous one would stop this one too.
  m_cancel = false;
  // The last error stays shown until a run succeeds.
  if (m_error.isEmpty()) Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Syncing…")), {});
  // An account with a password file needs no keyring, so its run starts at once.
  if (!account->passwordFile.empty()) {
    Launch(std::nullopt);
    return;
  }
  // The keyring is asked here, on the window's thread (its jobs answer through this thread's
  // event loop); the engine takes its answer only when .netrc has none.
  m_waiting = true;
  const std::string host = QUrl(QString::fromStdString(account->calendar)).host().toStdString();
  app::ReadKeyring(this, host, account->user, [this](const app::KeyringAnswer& a) {
    m_waiting = false;
    // Without an answer from the keyring the run still starts, only without a password from there;
    // if the sync then lacks one, that is reported like other problems.
    Launch(a.outcome == app::KeyringAnswer::Outcome::Done ? std::optional(a.password)
                                                          : std::nullopt);
  });
}

void BackgroundSync::Launch(std::optional<std::string> password) {
  sync::SyncOptions options;
  options.dataFile = m_dataFile;
  options.localeFormat = m_format;
  options.netrc = sync::NetrcPath();
  // The answer was fetched beforehand, so the lookup ignores its arguments and touches neither the
  // keyring nor this object from the worker.
  options.lookupPassword = [password](const std::string&, const std::string&) { return password; };
  const std::atomic<bool>* cancel = &m_cancel;
  const std::string dataFile = m_dataFile;
  // The lambda captures copies and the flag's pointer, not `this`. Events and account are read
  // after the run, so they show the state it left behind.
  m_watcher.setFuture(QtConcurrent::run([options, cancel, dataFile]() {
    Outcome out;
    out.result = sync::SyncEngine(options).Run({}, *cancel);
    out.events = sync::ReadOnlyEvents(dataFile);
    out.account = sync::ReadAccount(dataFile);
    return out;
  }));
}

void BackgroundSync::End() {
  Outcome out = m_watcher.result();
  ++m_runs;
  const sync::SyncResult& r = out.result;
  bool changed = false;
  std::vector<int> keptBoth;
  for (const sync::ChangeLine& c : r.changes) {
    // Only these kinds count as a change to the notes here; other lines of the result do not cause
    // a refresh by themselves.
    changed = changed || c.kind == sync::ChangeLine::Kind::Received ||
              c.kind == sync::ChangeLine::Kind::DeletedHere ||
              c.kind == sync::ChangeLine::Kind::KeptBoth;
    if (c.kind == sync::ChangeLine::Kind::KeptBoth) keptBoth.push_back(c.day);
  }
  std::multimap<int, sync::ReadOnlyEvent> events;
  for (sync::ReadOnlyEvent& e : out.events) events.emplace(e.day, std::move(e));
  // The sizes are compared first because std::equal reads as many elements from the second range
  // as the first one has. Events of one day keep their order of arrival in the map, so a mere
  // change of that order counts as a change as well.
  const bool eventsChanged =
      events.size() != m_events.size() ||
      !std::equal(events.begin(), events.end(), m_events.begin(), [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.summary == b.second.summary &&
               a.second.time == b.second.time;
      });
  m_events = std::move(events);
  m_account = out.account;
  m_hasAccount = m_account.has_value();

  QString detail;
  if (r.problem.kind == sync::Problem::Kind::None) {
    m_error.clear();
    const QString at = QTime::currentTime().toString("HH:mm");
    QString status = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Synced %1")).arg(at);
    // Later texts replace earlier ones: unsent items win over the plain time, and notes kept with
    // both texts win over both.
    if (r.summary.notSent > 0) {
      status = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Synced %1, %2 not sent"))
                   .arg(at)
                   .arg(r.summary.notSent);
    }
    if (!keptBoth.empty()) {
      // Said once: the next run's status takes its place.
      QStringList days;
      for (const int day : keptBoth) {
        const Date d = DecodeDate(day);
        days << QString::fromLocal8Bit(
            EventStore(m_dataFile, m_format).DateText(d.year, d.month, d.day));
      }
      status = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "%1: both texts kept"))
                   .arg(days.join(", "));
    }
    Say(status, status);
  } else {
    // The short words are kept in m_error, which makes Begin leave them standing instead of
    // showing "Syncing…".
    m_error = ProblemWords(r, &detail);
    Say(m_error, detail);
  }
  // Stored before Finished is emitted, so a handler that asks for LastResult gets this run.
  m_last = r;
  emit Finished(changed || eventsChanged);
  if (m_again) {
    // Reset before Begin, so that a request made during the new run is counted afresh.
    m_again = false;
    Begin();
  }
}

void BackgroundSync::Say(const QString& status, const QString& detail) {
  // The signal is sent only for a real change, and after both texts are stored, so a handler reads
  // the new pair.
  if (status == m_status && detail == m_detail) return;
  m_status = status;
  m_detail = detail;
  emit StatusChanged();
}

// Answers the short status and writes the full text to `detail`, which must not be null. What the
// parts mean depends on the kind.
QString BackgroundSync::ProblemWords(const sync::SyncResult& r, QString* detail) const {
  using K = sync::Problem::Kind;
  const QString server = Part(r, 0);
  switch (r.problem.kind) {
    case K::Busy:
      *detail = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync",
                                     "Another copy of the program is syncing this data file."));
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "A sync is already running"));
    case K::Refused:
      *detail = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync",
                                     "The server %1 refused the user or the password."))
                    .arg(server);
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Password refused"));
    case K::NoPassword:
      *detail = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync",
                                     "The server %1 asks for a password and none was found; "
                                     "give it in Calendar account."))
                    .arg(server);
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "No password"));
    case K::Unreachable:
    case K::Timeout:
      *detail = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync",
                                     "The server %1 cannot be reached: %2"))
                    .arg(server, Part(r, 1));
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Server not reachable"));
    case K::Tls:
      *detail = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync",
                                     "The secure connection to %1 failed its check: %2"))
                    .arg(server, Part(r, 1));
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Certificate not trusted"));
    case K::TooManyDeletions:
      *detail = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync",
                                     "Stopped before deleting %1 of %2 items; nothing was "
                                     "changed. If that is meant, run morvisto --caldav-sync "
                                     "--caldav-confirm-deletes."))
                    .arg(Part(r, 0), Part(r, 1));
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Stopped: many deletions"));
    case K::Cancelled:
      *detail = {};
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Sync stopped"));
    case K::StateUnreadable:
    case K::StateUnwritable:
    case K::DataUnreadable:
      *detail = QString("%1: %2").arg(Part(r, 0), Part(r, 1));
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Sync: a file cannot be used"));
    case K::DataUnwritable:
      *detail = app::Translated(r.storeError);
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Sync: a file cannot be used"));
    // Takes the kinds without a case of their own; End asks only when there is a problem.
    default:
      *detail = Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync",
                                     "The sync with %1 failed; the next one tries again."))
                    .arg(server);
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::BackgroundSync", "Sync failed"));
  }
}

QStringList BackgroundSync::EventsOn(int year, int month, int day) const {
  QStringList out;
  if (!IsValidDate(year, month, day)) return out;
  const int serial = EncodeDate(year, month, day);
  std::vector<const sync::ReadOnlyEvent*> found;
  // The pointers lead into m_events, which stays unchanged during this call, so no event is copied
  // for sorting.
  for (auto [it, end] = m_events.equal_range(serial); it != end; ++it) found.push_back(&it->second);
  // All-day events first, then by time.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto* a, const auto* b) { return a->time < b->time; });
  for (const sync::ReadOnlyEvent* e : found) {
    // Line breaks and runs of spaces become single spaces, so each event stays on one line.
    const QString summary = QString::fromStdString(e->summary).simplified();
    out << (e->time.empty() ? summary : QString::fromStdString(e->time) + " " + summary);
  }
  return out;
}

}  // namespace morvisto::ui
