// SPDX-License-Identifier: MIT
// The window's sync with its calendar account: a run of the sync engine at start, every few
// minutes (the setting), a few seconds after each save in the window, and on "Sync now", always
// in a worker thread, one run at a time (a run asked for while one is going follows it). The
// engine's own lock keeps it apart from a running copy of the command.
//
// What it tells the window: the status line's text ("Synced 10:42", "Syncing...", the last
// error in a few words until a run succeeds; a conflict kept as both texts said once), that
// notes changed (the grid is refreshed then), and the calendar's events that no note holds, by
// day, read from the sync state in the worker after each run.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/date_text.h"
#include "sync/account.h"
#include "sync/engine.h"

namespace morvisto::ui {

class BackgroundSync : public QObject {
  Q_OBJECT

 public:
  BackgroundSync(std::string dataFile, DateFormat localeFormat, QObject* parent = nullptr);
  // Stops a run going on at its next request and waits for it.
  ~BackgroundSync() override;

  // Minutes between runs; 0: none but at start, after saves and on demand.
  void SetIntervalMinutes(int minutes);
  // For tests: the interval and the wait after a save in milliseconds.
  void SetIntervalMs(int ms);
  void SetAfterSaveMs(int ms) { m_afterSave.setInterval(ms); }
  static constexpr int kAfterSaveMs = 3000;

  // The first run, when an account is set; the window calls it once it is shown.
  void Start();
  // A run now, or right after the one going on.
  void SyncNow();
  // A save in the window: a run a few seconds later (later saves move it on).
  void Saved();
  // The account changed (set up or disconnected): the events and the status are read again,
  // and with an account a run follows.
  void AccountChanged();
  // Stops the run going on (at its next request).
  void Cancel() { m_cancel = true; }

  bool HasAccount() const { return m_hasAccount; }
  bool Running() const { return m_watcher.isRunning(); }
  int Runs() const { return m_runs; }  // runs finished
  // The status line's text, and what it says in full (the tooltip).
  const QString& Status() const { return m_status; }
  const QString& StatusDetail() const { return m_detail; }
  // The calendar's events of a day that no note holds: "09:00 Team meeting", in order of time.
  QStringList EventsOn(int year, int month, int day) const;
  const sync::SyncResult& LastResult() const { return m_last; }

 signals:
  void StatusChanged();
  // A run ended; `notesChanged` when it changed notes here (or the events shown changed).
  void Finished(bool notesChanged);

 private:
  struct Outcome {
    sync::SyncResult result;
    std::vector<sync::ReadOnlyEvent> events;
    std::optional<sync::Account> account;  // as the state holds it after the run
  };
  void Begin();
  void Launch(std::optional<std::string> password);
  void End();
  void Say(const QString& status, const QString& detail);
  // The few words of a run that did not end in step.
  QString ProblemWords(const sync::SyncResult& r, QString* detail) const;

  std::string m_dataFile;
  DateFormat m_format;
  QFutureWatcher<Outcome> m_watcher;
  std::atomic<bool> m_cancel{false};
  bool m_again = false;
  bool m_waiting = false;  // for the keyring before a run
  bool m_hasAccount = false;
  // The account as last read: at construction, when it changed, and after each run (in the
  // worker), so that the window's thread never parses the state for a run.
  std::optional<sync::Account> m_account;
  QTimer m_interval;
  QTimer m_afterSave;
  QString m_status, m_detail;
  QString m_error;  // the last error, kept until a run succeeds
  std::multimap<int, sync::ReadOnlyEvent> m_events;
  sync::SyncResult m_last;
  int m_runs = 0;
};

}  // namespace morvisto::ui
