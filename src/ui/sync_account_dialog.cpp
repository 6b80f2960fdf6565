// SPDX-License-Identifier: MIT
#include "ui/sync_account_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "app/keyring.h"
#include "sync/password.h"
#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/background_sync.h"
#include "ui/forms.h"

namespace morvisto::ui {
namespace {

// Sets up or forgets the calendar account from one form, saving it only after a probe has found a
// calendar. Connect reads the fields and starts the probe in a worker thread; Probed takes the
// answer in the GUI thread and shows the reason, offers a list for a second Connect, or passes on
// to Keep, which stores the password and then the account. m_probing and m_saving mark these
// stages: SetBusy locks the fields meanwhile, and reject reads both flags to decide what Cancel
// may do. Disconnect runs separately, on the account read when the dialog opened.
QString Tr(const char* text) {
  return QCoreApplication::translate("morvisto::ui::SyncAccountDialog", text);
}

constexpr int kProbeTimeoutMs = 30'000;
// Handed to SaveAccount and ForgetAccount, which run in the GUI thread, so time spent waiting
// there holds up the window. The probe can have ten times as long because it runs in a worker.
constexpr int kLockWaitMs = 3000;

// What went wrong, in plain words.
QString Words(const sync::Probe& p) {
  using O = sync::Probe::Outcome;
  // There is no default label, so a compiler that warns about switches can point out an outcome
  // added later without words. Found and Several are no failures and give an empty string; Probed
  // handles both before it asks for words.
  switch (p.outcome) {
    case O::BadUrl:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                  "This is not a server address. Write it as "
                                  "https://server.example/ (a user or password does not belong "
                                  "in it)."));
    case O::PlainHttp:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                  "The address starts with http://, so the password would travel "
                                  "readable. Use https:// (plain http only to this computer)."));
    case O::Refused:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                  "The server refused the user or the password. Check both and "
                                  "try again."));
    case O::NoPassword:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                  "The server asks for a user and a password."));
    case O::Unreachable:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                  "The server cannot be reached. Check the address and the "
                                  "network connection.")) +
             (p.why.isEmpty() ? QString() : "\n(" + p.why + ")");
    case O::Timeout:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                  "The server did not answer in time."));
    case O::Tls:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                  "The server's certificate could not be verified, so the "
                                  "connection is not safe. Nothing was sent.")) +
             (p.why.isEmpty() ? QString() : "\n(" + p.why + ")");
    case O::NoCalendar:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                  "No calendar service was found at this address.")) +
             (p.why.isEmpty() ? QString() : "\n(" + p.why + ")");
    case O::Elsewhere:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                  "The server sends to another server (%1); the password is not "
                                  "given there. Write that address if you trust it."))
          .arg(p.why);
    case O::Cancelled:
      return Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Stopped."));
    case O::Found:
    case O::Several:
      break;
  }
  return {};
}

}  // namespace

SyncAccountDialog::SyncAccountDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("SyncAccountDialog");
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Calendar account")));
  setModal(true);
  auto* form = new QFormLayout;
  m_server = new QLineEdit(this);
  m_server->setObjectName("ServerEdit");
  m_server->setPlaceholderText("https://");
  m_user = new QLineEdit(this);
  m_user->setObjectName("UserEdit");
  m_password = new QLineEdit(this);
  m_password->setObjectName("PasswordEdit");
  m_password->setEchoMode(QLineEdit::Password);
  auto row = [&](const char* caption, QWidget* field) {
    auto* label = new QLabel(Tr(caption), this);
    label->setBuddy(field);
    form->addRow(label, field);
    // The caption doubles as the accessible name without its mnemonic and colon: "Server
    // &address:" is read as "Server address".
    field->setAccessibleName(QString(Tr(caption)).remove('&').remove(':'));
  };
  row(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Server &address:"), m_server);
  row(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "&User:"), m_user);
  row(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "&Password:"), m_password);

  m_inKeyring = new QRadioButton(
      Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Keep the password in the &keyring")),
      this);
  m_inKeyring->setObjectName("InKeyring");
  m_inFile = new QRadioButton(
      Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Read the password from a &file:")),
      this);
  m_inFile->setObjectName("InFile");
  auto* ways = new QButtonGroup(this);
  ways->addButton(m_inKeyring);
  ways->addButton(m_inFile);
  m_inKeyring->setChecked(true);
  m_passwordFile = new QLineEdit(this);
  m_passwordFile->setObjectName("PasswordFileEdit");
  m_passwordFile->setAccessibleName(
      Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Password file")));
  // Set by hand because m_inFile starts unchecked, so no toggled signal comes to do it. From here
  // on the handler below keeps just one of the two password fields enabled.
  m_passwordFile->setEnabled(false);
  connect(m_inFile, &QRadioButton::toggled, this, [this](bool on) {
    m_passwordFile->setEnabled(on);
    m_password->setEnabled(!on);
  });
  m_keyringNote = new QLabel(this);
  m_keyringNote->setObjectName("KeyringNote");
  m_keyringNote->setTextFormat(Qt::PlainText);
  m_keyringNote->setWordWrap(true);
  m_keyringNote->hide();

  m_calendarLabel =
      new QLabel(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "C&alendar:")), this);
  m_calendars = new QListWidget(this);
  m_calendars->setObjectName("CalendarList");
  m_calendars->setAccessibleName(
      Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Calendar")));
  m_calendarLabel->setBuddy(m_calendars);
  m_calendarLabel->hide();
  m_calendars->hide();

  m_status = new QLabel(this);
  m_status->setObjectName("StatusLabel");
  // The status can hold addresses and reasons that came from the server; as plain text, any markup
  // in them is shown literally instead of being rendered.
  m_status->setTextFormat(Qt::PlainText);
  m_status->setWordWrap(true);
  m_status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Must follow setTextInteractionFlags, which sets a focus policy of its own. With Tab focus the
  // message can be reached and copied from the keyboard.
  m_status->setFocusPolicy(Qt::TabFocus);
  m_status->setAccessibleName(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Status")));
  m_busy = new QProgressBar(this);
  m_busy->setObjectName("BusyBar");
  m_busy->setRange(0, 0);  // busy, of no known length
  m_busy->setTextVisible(false);
  m_busy->setAccessibleName(
      Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Looking at the server")));
  m_busy->hide();

  auto* buttons = new QDialogButtonBox(this);
  m_connect =
      buttons->addButton(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "C&onnect")),
                         QDialogButtonBox::AcceptRole);
  m_connect->setObjectName("ConnectButton");
  m_connect->setDefault(true);
  m_disconnect =
      buttons->addButton(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "&Disconnect")),
                         QDialogButtonBox::DestructiveRole);
  m_disconnect->setObjectName("DisconnectButton");
  m_cancel = buttons->addButton(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Cancel")),
                                QDialogButtonBox::RejectRole);
  m_cancel->setObjectName("CancelButton");
  // The box's roles would close the dialog: each button does what it says instead.
  disconnect(buttons, nullptr, this, nullptr);
  connect(m_connect, &QPushButton::clicked, this, [this] { Guard([this] { Connect(); }); });
  connect(m_disconnect, &QPushButton::clicked, this, [this] { Guard([this] { Disconnect(); }); });
  connect(m_cancel, &QPushButton::clicked, this, &SyncAccountDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_inKeyring);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(m_inFile);
  fileRow->addWidget(m_passwordFile, 1);
  layout->addLayout(fileRow);
  layout->addWidget(m_keyringNote);
  layout->addWidget(m_calendarLabel);
  layout->addWidget(m_calendars);
  layout->addWidget(m_status);
  layout->addWidget(m_busy);
  layout->addWidget(buttons);
  // The dialog follows its layout's size hint, so it grows and shrinks by itself as the keyring
  // note, the calendar list and the busy bar are shown or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  m_server->setMinimumWidth(QFontMetrics(font()).horizontalAdvance('x') * 40);

  // Connected before any future is set, so that the end of even a very quick probe is not missed.
  connect(&m_watcher, &QFutureWatcher<sync::Probe>::finished, this,
          [this] { Guard([this] { Probed(); }); });

  m_account = sync::ReadAccount(Env().DataFile());
  if (m_account) {
    m_server->setText(QString::fromStdString(m_account->calendar));
    m_user->setText(QString::fromStdString(m_account->user));
    // A file name in the account means the password is not in the keyring. Checking m_inFile fires
    // the toggled handler above, which enables the file field and disables the password field.
    if (!m_account->passwordFile.empty()) {
      m_inFile->setChecked(true);
      m_passwordFile->setText(QString::fromStdString(m_account->passwordFile));
    }
    Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Connected to %1."))
            .arg(QString::fromStdString(m_account->calendar)));
  }
  m_disconnect->setVisible(m_account.has_value());
  // Whether the desktop has a keyring: a look for an entry that nobody keeps.
  app::ReadKeyring(this, "", "", [this](const app::KeyringAnswer& a) {
    ShowKeyring(a.outcome != app::KeyringAnswer::Outcome::NoKeyring);
  });
}

// The worker reads m_stop through a pointer into this object, so it has to end before the members
// go. The flag is raised first to ask a running probe to stop, then the wait follows.
SyncAccountDialog::~SyncAccountDialog() {
  m_stop = true;
  m_watcher.waitForFinished();
}

// Called with the answer to the constructor's question, and again by Keep when a write finds no
// keyring. Without one the file way is selected for the user; when one is there, the choice made
// so far is left alone.
void SyncAccountDialog::ShowKeyring(bool available) {
  m_keyring = available;
  m_inKeyring->setEnabled(available);
  if (available) {
    m_keyringNote->hide();
    return;
  }
  m_keyringNote->setText(Tr(QT_TRANSLATE_NOOP(
      "morvisto::ui::SyncAccountDialog",
      "This desktop has no keyring (Secret Service) to keep the password in. Put the password "
      "on the first line of a file that only you may read (chmod 600) and name that file here; "
      "a ~/.netrc entry of the server works too.")));
  m_keyringNote->show();
  m_inFile->setChecked(true);
}

void SyncAccountDialog::Say(const QString& text) {
  m_status->setText(text);
  // Repeated as the description so that assistive technology gets the message too, beside the
  // fixed name "Status".
  m_status->setAccessibleDescription(text);
}

void SyncAccountDialog::SetBusy(bool busy) {
  m_busy->setVisible(busy);
  for (QWidget* w : std::initializer_list<QWidget*>{m_server, m_user, m_connect, m_disconnect,
                                                    m_calendars, m_inFile}) {
    w->setEnabled(!busy);
  }
  // These three depend on more than the busy state. After a failed probe with the file way chosen,
  // m_passwordFile is enabled again while m_password stays disabled. Until the keyring has
  // answered, m_keyring is empty and counts as available.
  m_password->setEnabled(!busy && !m_inFile->isChecked());
  m_passwordFile->setEnabled(!busy && m_inFile->isChecked());
  m_inKeyring->setEnabled(!busy && m_keyring.value_or(true));
  // The button just pressed is now disabled, so the focus moves to the one that still works.
  if (busy) m_cancel->setFocus();
}

// Runs once for a plain login and twice when the server holds several calendars. All checks come
// before the busy state is set, so an early return leaves the form ready for another try.
void SyncAccountDialog::Connect() {
  if (Busy()) return;
  QString url = m_server->text().trimmed();
  m_home.reset();
  std::optional<QUrl> makeIn;
  // A visible list means an earlier probe answered Several. An existing calendar is then probed at
  // its own address; for the new one the typed address is probed again, with makeIn naming the
  // place to create it.
  if (m_calendars->isVisible()) {
    QListWidgetItem* chosen = m_calendars->currentItem();
    if (chosen == nullptr) {
      Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                               "The server holds several calendars: choose one.")));
      m_calendars->setFocus();
      return;
    }
    const QUrl target = chosen->data(Qt::UserRole).toUrl();
    // Only the "new calendar" entry carries this second role; for the others the data is an
    // invalid variant, which reads as false.
    if (chosen->data(Qt::UserRole + 1).toBool()) {
      makeIn = target;
    } else {
      url = target.toString();
    }
  }
  std::string password = m_password->text().toStdString();
  if (m_inFile->isChecked()) {
    const sync::Credentials c =
        sync::FindCredentials(m_passwordFile->text().toStdString(), "",
                              QUrl(url).host().toStdString(), m_user->text().toStdString());
    if (c.outcome == sync::Credentials::Outcome::TooOpen) {
      Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                               "Others may read the password file: make it readable by you only "
                               "(chmod 600).")));
      return;
    }
    if (c.outcome != sync::Credentials::Outcome::Found) {
      Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                               "The password file cannot be read: %1"))
              .arg(QString::fromStdString(c.why)));
      return;
    }
    password = c.password;
  }
  // A Cancel during an earlier probe left the flag raised; without this reset the new probe would
  // see it from the start.
  m_stop = false;
  m_probing = true;
  SetBusy(true);
  Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "Looking at the server…")));
  // The worker gets copies of the texts and touches no widget, as widgets belong to the GUI
  // thread. Only the atomic m_stop is shared, which is how Cancel reaches the running probe.
  const QString user = m_user->text();
  const QString pass = QString::fromStdString(password);
  const std::atomic<bool>* stop = &m_stop;
  m_watcher.setFuture(QtConcurrent::run([url, user, pass, stop, makeIn] {
    return sync::ProbeAccount(url, user, pass, *stop, kProbeTimeoutMs, makeIn);
  }));
}

void SyncAccountDialog::Probed() {
  const sync::Probe p = m_watcher.result();
  // Cleared first, so that from now on Cancel closes the dialog instead of stopping a probe.
  m_probing = false;
  if (p.outcome == sync::Probe::Outcome::Several) {
    SetBusy(false);
    // A repeated probe may answer Several again; its calendars replace the old entries rather than
    // adding to them.
    m_calendars->clear();
    for (const auto& c : p.found.choices) {
      // The address tells calendars of the same name apart. One without a name is listed by its
      // path, such as "/cal/home/", followed by the full address.
      auto* item = new QListWidgetItem(
          (c.name.isEmpty() ? c.url.path() : c.name.simplified()) + "  —  " + c.url.toString(),
          m_calendars);
      item->setData(Qt::UserRole, c.url);
    }
    auto* made = new QListWidgetItem(
        Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "A new calendar \"Morvisto\"")),
        m_calendars);
    made->setData(Qt::UserRole, p.found.home);
    made->setData(Qt::UserRole + 1, true);
    m_calendarLabel->show();
    m_calendars->show();
    m_calendars->setFocus();
    Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                             "The server holds several calendars: choose one, then Connect.")));
    return;
  }
  if (p.outcome != sync::Probe::Outcome::Found) {
    SetBusy(false);
    Say(Words(p));
    return;
  }
  // The form stays busy here: Keep either closes the dialog or calls SetBusy(false) on failure.
  // What is kept is the calendar the probe found, not the address typed.
  Keep(p.found.calendar.toString().toStdString());
}

// The password is stored before the account, so an account that relies on the keyring is not saved
// when the keyring refused the password. An empty passwordFile records the keyring way, and
// Disconnect goes by it.
void SyncAccountDialog::Keep(const std::string& calendar) {
  sync::Account account{calendar, m_user->text().toStdString(),
                        m_inFile->isChecked() ? m_passwordFile->text().toStdString() : ""};
  // Holds its own copy of the account, because the keyring's answer may call it after Keep has
  // returned.
  auto save = [this, account] {
    m_saving = false;
    std::string why;
    // A sync going on is stopped first: the account is the user's word now.
    if (Form1 != nullptr && Form1->Sync() != nullptr) Form1->Sync()->Cancel();
    if (!sync::SaveAccount(Env().DataFile(), account, kLockWaitMs, &why)) {
      SetBusy(false);
      Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog", "The account cannot be kept: %1"))
              .arg(QString::fromStdString(why)));
      return;
    }
    m_changed = true;
    accept();
  };
  if (m_inFile->isChecked()) {
    save();
    return;
  }
  // Probing is over, so this flag alone keeps Busy() true and makes reject do nothing until the
  // keyring has answered.
  m_saving = true;
  // The entry is filed under host and user. Disconnect derives the host from the stored calendar
  // address in the same way, so both must change together or the entry would not be found again.
  const std::string host = QUrl(QString::fromStdString(calendar)).host().toStdString();
  app::WriteKeyring(this, host, account.user, m_password->text().toStdString(),
                    [this, save](const app::KeyringAnswer& a) {
                      if (a.outcome == app::KeyringAnswer::Outcome::Done) {
                        save();
                        return;
                      }
                      m_saving = false;
                      SetBusy(false);
                      if (a.outcome == app::KeyringAnswer::Outcome::NoKeyring) {
                        ShowKeyring(false);
                        Say(m_keyringNote->text());
                      } else {
                        Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                                 "The keyring did not keep the password: %1"))
                                .arg(a.why));
                      }
                    });
}

// Works on the account read at opening, not on the fields, which may have been edited since. If
// forgetting fails, the keyring entry is left in place and the dialog stays open.
void SyncAccountDialog::Disconnect() {
  if (!m_account || Busy()) return;
  QMessageBox ask(QMessageBox::Question, windowTitle(),
                  Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                                       "Disconnect from the calendar? The notes stay here; the "
                                       "password and what was synced are forgotten.")),
                  QMessageBox::Yes | QMessageBox::No, this);
  ask.setTextFormat(Qt::PlainText);
  ask.setDefaultButton(QMessageBox::No);
  if (ask.exec() != QMessageBox::Yes) return;
  if (Form1 != nullptr && Form1->Sync() != nullptr) Form1->Sync()->Cancel();
  std::string why;
  if (!sync::ForgetAccount(Env().DataFile(), kLockWaitMs, &why)) {
    Say(Tr(QT_TRANSLATE_NOOP("morvisto::ui::SyncAccountDialog",
                             "The account cannot be forgotten: %1"))
            .arg(QString::fromStdString(why)));
    return;
  }
  const std::string host = QUrl(QString::fromStdString(m_account->calendar)).host().toStdString();
  if (m_account->passwordFile.empty()) {
    // The dialog closes right after this, so the request is given the main window, or the
    // application, as its object instead of the dialog. The answer is ignored. A password file is
    // the user's own and is not touched.
    app::DeleteKeyring(Form1 != nullptr ? static_cast<QObject*>(Form1) : qApp, host,
                       m_account->user, [](const app::KeyringAnswer&) {});
  }
  m_changed = true;
  accept();
}

// The Cancel button, Escape and closing the window all come here. During a probe this only raises
// the flag; the dialog becomes usable again when Probed receives the result.
void SyncAccountDialog::reject() {
  if (m_probing) {
    // Cancel stops the look at the server; the dialog stays with what was typed.
    m_stop = true;
    return;
  }
  if (m_saving) return;
  QDialog::reject();
}

}  // namespace morvisto::ui
