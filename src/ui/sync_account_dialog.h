// SPDX-License-Identifier: MIT
// "Calendar account...": the server's address, the user and the password; the look at the
// server (discovery, which tests the login) runs in a worker thread with a busy bar and Cancel;
// a calendar is chosen among several (or a new one made); only a login that worked is kept.
// The password goes into the desktop's keyring, or, where the desktop has none, stays in a file
// of the user's that the account names. "Disconnect" (asked first) forgets the account, its
// password and what was synced; the notes stay.
#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <optional>
#include <string>

#include "sync/account.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace morvisto::ui {

class SyncAccountDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SyncAccountDialog(QWidget* parent = nullptr);
  ~SyncAccountDialog() override;

  // Whether an account was kept or forgotten.
  bool Changed() const { return m_changed; }
  // Whether the desktop's keyring answered (known once the dialog has asked it).
  std::optional<bool> KeyringAvailable() const { return m_keyring; }
  // Whether a look at the server is going on.
  bool Busy() const { return m_probing || m_saving; }

  void reject() override;

 private:
  void Connect();
  void Disconnect();
  void Probed();
  void Keep(const std::string& calendar);
  void Say(const QString& text);
  void SetBusy(bool busy);
  void ShowKeyring(bool available);

  QLineEdit* m_server;
  QLineEdit* m_user;
  QLineEdit* m_password;
  QRadioButton* m_inKeyring;
  QRadioButton* m_inFile;
  QLineEdit* m_passwordFile;
  QLabel* m_keyringNote;
  QLabel* m_calendarLabel;
  QListWidget* m_calendars;
  QLabel* m_status;
  QProgressBar* m_busy;
  QPushButton* m_connect;
  QPushButton* m_disconnect;
  QPushButton* m_cancel;
  QFutureWatcher<sync::Probe> m_watcher;
  std::atomic<bool> m_stop{false};
  std::optional<QUrl> m_home;  // where a new calendar is made (several were found)
  std::optional<bool> m_keyring;
  std::optional<sync::Account> m_account;  // the one kept when the dialog opened
  bool m_changed = false;
  bool m_saving = false;
  bool m_probing = false;  // from Connect until its answer is taken
};

}  // namespace morvisto::ui
