// SPDX-License-Identifier: MIT
// The options dialog's reminder at login: the user's own autostart entry, written and removed.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "ui/Morvisto3.h"
#include "ui/forms.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Click;
using morvisto::test::FileExists;
using morvisto::test::Forms;
using morvisto::test::ReadFile;
using morvisto::test::TempDir;
using morvisto::test::WithModal;
using morvisto::test::WriteFile;
using morvisto::ui::FormOptions;

namespace {

// Shows the options dialog, answers whether the box was checked, sets it to `check` and
// presses OK.
bool Choose(bool check) {
  bool was = false;
  const bool shown = WithModal([] { FormOptions->exec(); },
                               [&](QWidget* dialog) {
                                 auto* box = Child<QCheckBox>(dialog, "CheckBoxReminder");
                                 was = box->isChecked();
                                 if (box->isChecked() != check) Click(box);
                                 Click(Child<QPushButton>(dialog, "BitBtn1"));
                               });
  if (!shown) qWarning("the options dialog did not show");
  return was;
}

}  // namespace

class ReminderOptionTest : public QObject {
  Q_OBJECT

 private slots:
  void writesAndRemovesTheUsersEntry() {
    TempDir config;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Path() + "home-config"));
    const std::string entry = config.File("home-config/autostart/morvisto-notify.desktop");
    Forms forms;
    QCOMPARE(Choose(true), false);  // none at first; the folders are made
    QVERIFY(FileExists(entry));
    const std::string text = ReadFile(entry);
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nTryExec=morvisto\n",
                             "\nExec=morvisto --notify\n"}) {
      QVERIFY2(text.find(line) != std::string::npos, line);
    }
    // A valid entry, as the desktop's autostart reads it.
    QProcess validate;
    validate.start("desktop-file-validate", {QString::fromStdString(entry)});
    QVERIFY(validate.waitForFinished(30000));
    QVERIFY2(validate.exitCode() == 0 && validate.readAll().isEmpty(),
             qPrintable(QString::fromStdString(text)));
    QCOMPARE(Choose(true), true);  // shown as it is
    QCOMPARE(Choose(false), true);
    QVERIFY(!FileExists(entry));
    QCOMPARE(ReadFile(forms.DataFile()).find("Sunday=0") != std::string::npos, true);
    // An entry the desktop's own settings turned off is shown unchecked, and left as it is
    // while it stays unchecked.
    const std::string off =
        "[Desktop Entry]\nType=Application\nExec=morvisto --notify\nHidden=true\n";
    WriteFile(entry, off);
    QCOMPARE(Choose(false), false);
    QCOMPARE(ReadFile(entry), off);
    QCOMPARE(Choose(true), false);
    QVERIFY(ReadFile(entry).find("Hidden=true") == std::string::npos);
    qunsetenv("XDG_CONFIG_HOME");
  }

  void aFolderThatCannotBeWrittenIsReported() {
    TempDir config;
    // A file where the autostart folder should be.
    WriteFile(config.File("autostart"), "");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Path()));
    Forms forms;
    QString text;
    WithModal(
        [] { FormOptions->exec(); },
        [&](QWidget* dialog) {
          Click(Child<QCheckBox>(dialog, "CheckBoxReminder"));
          text = morvisto::test::MessageFrom([&] { Click(Child<QPushButton>(dialog, "BitBtn1")); });
        });
    QVERIFY2(text.startsWith("Unable to write to " + QString::fromStdString(config.Path())),
             qPrintable(text));
    QVERIFY(!FormOptions->isVisible());  // OK ends the showing all the same
    qunsetenv("XDG_CONFIG_HOME");
  }
};

QTEST_MAIN(ReminderOptionTest)
#include "reminder_option_test.moc"
