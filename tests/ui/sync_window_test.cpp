// SPDX-License-Identifier: MIT
// The window's sync against the real servers of the caldav_servers fixture: the account dialog's
// states (one calendar, several, a refused password, a server that cannot be reached), a note
// made on the server shown green by the background sync, a note saved in the window sent to the
// server, and the mark, tooltip and description of a day with a timed event. The password is
// given the password-file way (the dialog's way for a desktop without a keyring), and, where
// with_keyring.sh runs the test with gnome-keyring-daemon on a bus of its own, in the keyring.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/keyring.h"
#include "caldav_servers.h"
#include "store/event_store.h"
#include "support/program.h"
#include "sync/account.h"
#include "sync/sync_state.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/background_sync.h"
#include "ui/contrast.h"
#include "ui/forms.h"
#include "ui/panel.h"
#include "ui/speed_button.h"
#include "ui/sync_account_dialog.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Forms;
using morvisto::ui::Form1;
using morvisto::ui::SyncAccountDialog;

namespace {

constexpr int kWaitMs = 30000;

QByteArray Event(const QByteArray& uid, const QByteArray& lines) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//test//EN\r\nBEGIN:VEVENT\r\nUID:" +
         uid + "\r\nDTSTAMP:20270101T000000Z\r\n" + lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

int Put(const CaldavServer& server, const QUrl& calendar, const QString& name,
        const QByteArray& body) {
  return DavRequest(server, "PUT", calendar.resolved(QUrl(name)), body,
                    {{"Content-Type", "text/calendar; charset=utf-8"}})
      .status;
}

// The day button of a day of the shown month.
morvisto::ui::SpeedButton* DayOf(int day) {
  const auto& cells = Form1->Grid().Cells();
  for (int k = 0; k < 42; ++k) {
    if (cells[k].enabled && cells[k].day == day) return Form1->DayButton(k);
  }
  qFatal("no day %d", day);
}

// Fills the dialog and presses Connect; waits until the look at the server has ended.
void ConnectWith(SyncAccountDialog& dialog, const QString& url, const QString& user,
                 const QString& passwordFile) {
  Child<QLineEdit>(&dialog, "ServerEdit")->setText(url);
  Child<QLineEdit>(&dialog, "UserEdit")->setText(user);
  Child<QRadioButton>(&dialog, "InFile")->setChecked(true);
  Child<QLineEdit>(&dialog, "PasswordFileEdit")->setText(passwordFile);
  Child<QPushButton>(&dialog, "ConnectButton")->click();
  QVERIFY(QTest::qWaitFor([&] { return !dialog.Busy(); }, kWaitMs));
}

QString StatusOf(const SyncAccountDialog& dialog) {
  return Child<QLabel>(const_cast<SyncAccountDialog*>(&dialog), "StatusLabel")->text();
}

}  // namespace

class SyncWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!CaldavServersSkipReason().isEmpty()) QSKIP(qPrintable(CaldavServersSkipReason()));
  }

  // On servers of the test's own, whose calendar homes no other test adds to.
  void dialogFindsOneOrSeveralCalendars() {
    PrivateCaldavServers servers;
    if (servers.skipped()) QSKIP("radicale or xandikos is not installed");
    for (const CaldavServer& server : servers.servers()) {
      Forms forms;
      const std::string state = morvisto::sync::SyncState::PathFor(forms.DataFile());
      const QUrl only = MakeFreshCalendar(server, "only");
      {
        SyncAccountDialog dialog(Form1);
        dialog.show();
        ConnectWith(dialog, server.root.toString(), server.user, server.passwordFile);
        QVERIFY2(dialog.result() == QDialog::Accepted, qPrintable(StatusOf(dialog)));
        QVERIFY(dialog.Changed());
      }
      auto account = morvisto::sync::ReadAccount(forms.DataFile());
      QVERIFY(account.has_value());
      QCOMPARE(QString::fromStdString(account->calendar), only.toString());
      QCOMPARE(QString::fromStdString(account->passwordFile), server.passwordFile);
      // The kept text never holds the password.
      QVERIFY(!QString::fromStdString(morvisto::test::ReadFile(state))
                   .contains(CaldavPassword(server)));

      const QUrl second = MakeFreshCalendar(server, "second");
      SyncAccountDialog dialog(Form1);
      dialog.show();
      ConnectWith(dialog, server.root.toString(), server.user, server.passwordFile);
      auto* list = Child<QListWidget>(&dialog, "CalendarList");
      QVERIFY(dialog.isVisible());
      QVERIFY(list->isVisible());
      QCOMPARE(list->count(), 3);  // both, and a new one
      for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toUrl() == second) list->setCurrentRow(i);
      }
      Child<QPushButton>(&dialog, "ConnectButton")->click();
      QVERIFY(QTest::qWaitFor([&] { return !dialog.Busy(); }, kWaitMs));
      QVERIFY2(dialog.result() == QDialog::Accepted, qPrintable(StatusOf(dialog)));
      QCOMPARE(QString::fromStdString(morvisto::sync::ReadAccount(forms.DataFile())->calendar),
               second.toString());
    }
  }

  void dialogRefusedOrUnreachableKeepsNothing() {
    for (const CaldavServer& server : CaldavServers()) {
      struct Case {
        const char* name;
        QString url;
        QString password;
        QString says;
      };
      morvisto::test::TempDir dir;
      const std::string wrong = dir.File("wrong");
      morvisto::test::WriteFile(wrong, "not the password\n");
      QFile::setPermissions(QString::fromStdString(wrong), QFile::ReadOwner | QFile::WriteOwner);
      const Case cases[] = {
          {"refused", server.root.toString(), QString::fromStdString(wrong), "refused"},
          // A port nothing listens on: the servers' own port, plus one far away.
          {"unreachable", "http://127.0.0.1:9/", server.passwordFile, "cannot be reached"},
      };
      for (const Case& c : cases) {
        Forms forms;
        SyncAccountDialog dialog(Form1);
        dialog.show();
        ConnectWith(dialog, c.url, server.user, c.password);
        QVERIFY2(dialog.isVisible(), c.name);
        QVERIFY2(StatusOf(dialog).contains(c.says), qPrintable(c.name + (": " + StatusOf(dialog))));
        QVERIFY(!dialog.Changed());
        QVERIFY2(!morvisto::test::FileExists(morvisto::sync::SyncState::PathFor(forms.DataFile())),
                 c.name);
        // Nothing was kept, and everything can be typed again.
        QVERIFY(Child<QPushButton>(&dialog, "ConnectButton")->isEnabled());
      }
    }
  }

  // The password in a real Secret Service (with_keyring.sh): kept by the dialog, used by the
  // window's sync and by --caldav-sync, and forgotten by Disconnect.
  void dialogKeepsThePasswordInTheKeyring() {
    if (qgetenv("MORVISTO_TEST_KEYRING") != "1") QSKIP("no keyring of the test's own");
    const CaldavServer server = CaldavServers().front();
    const std::string host = server.root.host().toStdString();
    Forms forms(QDate(2027, 1, 10),
                "[Records]\nQuantity=1\n[Events0]\nDate=14/01/2027\nMessage= Kept\nType=0\n");
    const QUrl calendar = MakeFreshCalendar(server, "keyring");
    {
      SyncAccountDialog dialog(Form1);
      dialog.show();
      QVERIFY(QTest::qWaitFor([&] { return dialog.KeyringAvailable().has_value(); }, kWaitMs));
      QVERIFY(*dialog.KeyringAvailable());
      QVERIFY(Child<QRadioButton>(&dialog, "InKeyring")->isChecked());
      Child<QLineEdit>(&dialog, "ServerEdit")->setText(calendar.toString());
      Child<QLineEdit>(&dialog, "UserEdit")->setText(server.user);
      Child<QLineEdit>(&dialog, "PasswordEdit")->setText(CaldavPassword(server));
      Child<QPushButton>(&dialog, "ConnectButton")->click();
      QVERIFY(QTest::qWaitFor([&] { return !dialog.Busy(); }, kWaitMs));
      QVERIFY2(dialog.result() == QDialog::Accepted, qPrintable(StatusOf(dialog)));
    }
    QCOMPARE(QString::fromStdString(
                 morvisto::app::ReadKeyringNow(host, server.user.toStdString()).value_or("")),
             CaldavPassword(server));
    QVERIFY(morvisto::sync::ReadAccount(forms.DataFile())->passwordFile.empty());
    QVERIFY(!QString::fromStdString(
                 morvisto::test::ReadFile(morvisto::sync::SyncState::PathFor(forms.DataFile())))
                 .contains(CaldavPassword(server)));
    auto* sync = Form1->Sync();
    sync->AccountChanged();
    QVERIFY(QTest::qWaitFor([&] { return sync->Runs() >= 1 && !sync->Running(); }, kWaitMs));
    QVERIFY2(sync->Status().startsWith("Synced"), qPrintable(sync->StatusDetail()));
    QCOMPARE(sync->LastResult().summary.sent, 1);
    // The command finds it there too.
    const morvisto::test::TempDir commandDir;
    const morvisto::test::ProcessRun command = morvisto::test::RunProgram(
        commandDir, {"--data-file", QString::fromStdString(forms.DataFile()), "--caldav-sync"}, {},
        kWaitMs / 1000);
    QCOMPARE(command.exitCode, 0);

    // Disconnect, once asked: the account, its state and its password go; the note stays.
    {
      SyncAccountDialog dialog(Form1);
      dialog.show();
      morvisto::test::WhenModal(
          [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
      Child<QPushButton>(&dialog, "DisconnectButton")->click();
      QVERIFY(dialog.Changed());
    }
    QVERIFY(!morvisto::test::FileExists(morvisto::sync::SyncState::PathFor(forms.DataFile())));
    QTRY_VERIFY_WITH_TIMEOUT(
        !morvisto::app::ReadKeyringNow(host, server.user.toStdString()).has_value(), kWaitMs);
    QVERIFY(Form1->Store().FindRecord(2027, 1, 14).has_value());
  }

  // A server that never answers: Cancel ends the look at it, the dialog stays, nothing is kept.
  void cancelStopsTheLookAtTheServer() {
    const CaldavServer server = CaldavServers().front();
    FaultyProxy proxy(server, FaultyProxy::Fault::Stall, 0);
    Forms forms;
    SyncAccountDialog dialog(Form1);
    dialog.show();
    Child<QLineEdit>(&dialog, "ServerEdit")->setText(proxy.root().toString());
    Child<QLineEdit>(&dialog, "UserEdit")->setText(server.user);
    Child<QRadioButton>(&dialog, "InFile")->setChecked(true);
    Child<QLineEdit>(&dialog, "PasswordFileEdit")->setText(server.passwordFile);
    Child<QPushButton>(&dialog, "ConnectButton")->click();
    QVERIFY(dialog.Busy());
    QVERIFY(Child<QWidget>(&dialog, "BusyBar")->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return !proxy.requests().isEmpty(); }, kWaitMs));
    Child<QPushButton>(&dialog, "CancelButton")->click();
    // Well before the 30 s a request may take.
    QVERIFY(QTest::qWaitFor([&] { return !dialog.Busy(); }, 10000));
    QVERIFY(dialog.isVisible());
    QCOMPARE(StatusOf(dialog), QString("Stopped."));
    QVERIFY(!Child<QWidget>(&dialog, "BusyBar")->isVisible());
    QVERIFY(!morvisto::test::FileExists(morvisto::sync::SyncState::PathFor(forms.DataFile())));
  }

  void serverNoteArrivesAndWindowNoteLeaves() {
    for (const CaldavServer& server : CaldavServers()) {
      Forms forms(QDate(2027, 1, 10));
      const QUrl calendar = MakeFreshCalendar(server, "window");
      std::string why;
      QVERIFY(
          morvisto::sync::SaveAccount(forms.DataFile(),
                                      {calendar.toString().toStdString(), server.user.toStdString(),
                                       server.passwordFile.toStdString()},
                                      2000, &why));
      auto* sync = Form1->Sync();
      sync->SetIntervalMs(1500);
      sync->SetAfterSaveMs(300);
      sync->AccountChanged();
      QVERIFY(QTest::qWaitFor([&] { return sync->Runs() >= 1 && !sync->Running(); }, kWaitMs));
      QVERIFY2(sync->Status().startsWith("Synced"), qPrintable(sync->StatusDetail()));
      QVERIFY(Form1->SyncLine()->isVisible());
      QCOMPARE(Form1->SyncLine()->text(), sync->Status());

      // Made on the server: green within an interval or two.
      QCOMPARE(DayOf(20)->textColor(), QColor(0, 0, 0));
      QCOMPARE(Put(server, calendar, "phone.ics",
                   Event("phone-1",
                         "DTSTART;VALUE=DATE:20270120\r\nDTEND;VALUE=DATE:20270121\r\n"
                         "SUMMARY:Dentist\r\n")),
               201);
      QTRY_COMPARE_WITH_TIMEOUT(DayOf(20)->textColor(), QColor(0, 128, 0), kWaitMs);

      // Saved here: on the server a few seconds later, by the sync that follows a save (the
      // interval's are off now).
      sync->SetIntervalMs(0);
      Form1->Store().SaveRecord(2027, 1, 22, {"Lunch with Ana"}, "0", "1", "day");
      const QUrl own = calendar.resolved(QUrl("morvisto-20270122.ics"));
      QTRY_VERIFY_WITH_TIMEOUT(DavRequest(server, "GET", own).status == 200, kWaitMs);
      QVERIFY(DavRequest(server, "GET", own).body.contains("SUMMARY:Lunch with Ana"));
    }
  }

  // A day changed on both sides: the note holds both texts, said once in the status line.
  void bothTextsKeptAreSaidOnce() {
    for (const CaldavServer& server : CaldavServers()) {
      Forms forms(QDate(2027, 1, 10),
                  "[Records]\nQuantity=1\n[Events0]\nDate=18/01/2027\nMessage= Here\nType=0\n");
      const QUrl calendar = MakeFreshCalendar(server, "both");
      QCOMPARE(Put(server, calendar, "morvisto-20270118.ics",
                   Event("elsewhere-18",
                         "DTSTART;VALUE=DATE:20270118\r\n"
                         "DTEND;VALUE=DATE:20270119\r\nSUMMARY:There\r\n")),
               201);
      std::string why;
      QVERIFY(
          morvisto::sync::SaveAccount(forms.DataFile(),
                                      {calendar.toString().toStdString(), server.user.toStdString(),
                                       server.passwordFile.toStdString()},
                                      2000, &why));
      auto* sync = Form1->Sync();
      sync->AccountChanged();
      QVERIFY(QTest::qWaitFor([&] { return sync->Runs() >= 1 && !sync->Running(); }, kWaitMs));
      QCOMPARE(sync->Status(), QString("18/01/2027: both texts kept"));
      QCOMPARE(Form1->SyncLine()->text(), sync->Status());
      sync->SyncNow();
      QVERIFY(QTest::qWaitFor([&] { return sync->Runs() >= 2 && !sync->Running(); }, kWaitMs));
      QVERIFY2(sync->Status().startsWith("Synced "), qPrintable(sync->Status()));
    }
  }

  void timedEventIsMarkedAndListed() {
    for (const CaldavServer& server : CaldavServers()) {
      Forms forms(QDate(2027, 1, 10));
      const QUrl calendar = MakeFreshCalendar(server, "timed");
      QCOMPARE(Put(server, calendar, "meeting.ics",
                   Event("meeting-1",
                         "DTSTART:20270115T090000\r\nDTEND:20270115T100000\r\n"
                         "SUMMARY:Team meeting\r\n")),
               201);
      std::string why;
      QVERIFY(
          morvisto::sync::SaveAccount(forms.DataFile(),
                                      {calendar.toString().toStdString(), server.user.toStdString(),
                                       server.passwordFile.toStdString()},
                                      2000, &why));
      auto* sync = Form1->Sync();
      sync->AccountChanged();
      QVERIFY(QTest::qWaitFor([&] { return sync->Runs() >= 1 && !sync->Running(); }, kWaitMs));
      auto* day = DayOf(15);
      QVERIFY(day->isMarked());
      QVERIFY(!DayOf(16)->isMarked());
      QCOMPARE(day->toolTip(), QString("09:00 Team meeting"));
      QVERIFY2(day->accessibleDescription().contains("09:00 Team meeting"),
               qPrintable(day->accessibleDescription()));
      // Not the note's green: the day holds no note.
      QCOMPARE(day->textColor(), QColor(0, 0, 0));
      const QColor face = day->palette().color(QPalette::Button);
      QVERIFY(morvisto::ui::ContrastRatio(day->drawnMarkColor(), face) >= 3.0);
      // The event dialog of that day lists it read-only under the memo.
      morvisto::test::Click(day);
      QVERIFY(
          morvisto::test::WithModal([] { Form1->ButtonEventsClick(); },
                                    [](QWidget* dialog) {
                                      auto* list = Child<QPlainTextEdit>(dialog, "CalendarEvents");
                                      QVERIFY(list->isVisible());
                                      QVERIFY(list->isReadOnly());
                                      QCOMPARE(list->toPlainText(), QString("09:00 Team meeting"));
                                      dialog->close();
                                    }));
      // No note was made of it.
      QVERIFY(!morvisto::EventStore(forms.DataFile(),
                                    *morvisto::DateFormat::FromPattern("dd/MM/yyyy", 2026))
                   .FindRecord(2027, 1, 15));
    }
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  SyncWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "sync_window_test.moc"
