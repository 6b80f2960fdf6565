// SPDX-License-Identifier: MIT
// The options dialog and the about box.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "store/data_file.h"
#include "ui/About_me1.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto3.h"
#include "ui/app.h"
#include "ui/click_label.h"
#include "ui/forms.h"
#include "ui/speed_button.h"
#include "ui/version.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Click;
using morvisto::test::Forms;
using morvisto::test::MessageFrom;
using morvisto::test::ReadFile;
using morvisto::test::WithModal;
using morvisto::ui::ClickLabel;
using morvisto::ui::Form1;
using morvisto::ui::FormAbout;
using morvisto::ui::FormOptions;

namespace {

// Shows the options dialog and the about box modally and drives them as a user would, with clicks
// and keys. exec() returns only when the window closes, so the checks on an open window run in the
// callback given to WithOptions or WithAbout, and that callback must see to it that the window
// ends. A failed QVERIFY in a callback leaves only the callback, not the test around it. Each test
// makes its Forms before it uses the global windows, and results are read from the data file, the
// message boxes or the opener in those Forms.
bool WithOptions(const std::function<void(QWidget*)>& act) {
  return WithModal([] { FormOptions->exec(); }, act);
}

bool WithAbout(const std::function<void(QWidget*)>& act) {
  return WithModal([] { FormAbout->exec(); }, act);
}

}  // namespace

class OptionsAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void firstUseCreatesTheSetting() {
    // Both values are tried because an unchecked box must still write Sunday=0, not leave the
    // setting out.
    for (bool check : {false, true}) {
      Forms forms;
      QVERIFY(WithOptions([&](QWidget* dialog) {
        auto* box = Child<QCheckBox>(dialog, "CheckBox1");
        QVERIFY(!box->isChecked());
        QCOMPARE(dialog->frameGeometry().width(), Form1->frameGeometry().width());
        box->setChecked(check);
        Click(Child<QPushButton>(dialog, "BitBtn1"));
      }));
      QVERIFY(!FormOptions->isVisible());
      // The whole file is compared, so OK on a first use may write nothing besides this one
      // setting.
      QCOMPARE(ReadFile(forms.DataFile()),
               std::string("[General]\nSunday=") + (check ? "1" : "0") + "\n");
      // The running window keeps its week start.
      QCOMPARE(Form1->HeaderButton(0)->text(), QString("Mon"));
      // A second showing must take the box's state from what the first one stored.
      QVERIFY(WithOptions([&](QWidget* dialog) {
        QCOMPARE(Child<QCheckBox>(dialog, "CheckBox1")->isChecked(), check);
        dialog->close();
      }));
    }
  }

  // Widgets that several changes added to the dialog each have a place of their own, and the
  // keyboard reaches them from top to bottom.
  void noWidgetOfTheDialogCoversAnother() {
    Forms forms;
    QVERIFY(WithOptions([](QWidget* dialog) {
      QList<QWidget*> shown;
      // Direct children only: geometry() is relative to the parent, so rectangles can be compared
      // only between siblings.
      for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Hidden widgets are left out, as they cover nothing.
        if (w->isVisible()) shown.push_back(w);
      }
      // Without a lower bound the loops below would pass on an empty list.
      QVERIFY(shown.size() >= 5);
      for (int i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a widget with itself; five widgets give
        // 10 pairs.
        for (int j = i + 1; j < shown.size(); ++j) {
          QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                   qPrintable(shown[i]->objectName() + " covers " + shown[j]->objectName()));
        }
      }
      QStringList order;
      QWidget* w = Child<QCheckBox>(dialog, "CheckBox1");
      // The name is added before the step, so the list starts with CheckBox1 itself. The four must
      // follow each other directly in the chain, so a widget put between them fails the test even
      // if it takes no focus.
      for (int i = 0; i < 4; ++i, w = w->nextInFocusChain()) order << w->objectName();
      QCOMPARE(order, QStringList({"CheckBox1", "CheckBoxReminder", "ComboSync", "BitBtn1"}));
      dialog->close();
    }));
  }

  void enterWritesEscapeAndTheCloseBoxDoNot() {
    Forms forms;
    QVERIFY(WithOptions([](QWidget* dialog) {
      // Checked first, so that there is a change that could be written by mistake.
      Child<QCheckBox>(dialog, "CheckBox1")->setChecked(true);
      // A plain QDialog closes on Escape; this one must stay open.
      QTest::keyClick(dialog, Qt::Key_Escape);
      QVERIFY(dialog->isVisible());
      dialog->close();  // the close box
    }));
    // The file did not exist before, so its absence shows that neither Escape nor closing wrote
    // anything.
    QVERIFY(!morvisto::test::FileExists(forms.DataFile()));
    QVERIFY(WithOptions([](QWidget* dialog) {
      Child<QCheckBox>(dialog, "CheckBox1")->setChecked(true);
      // Sent to the dialog, not to the button, so it is the dialog that must turn Return into OK.
      QTest::keyClick(dialog, Qt::Key_Return);
    }));
    QVERIFY(!FormOptions->isVisible());
    QCOMPARE(ReadFile(forms.DataFile()), std::string("[General]\nSunday=1\n"));
  }

  void aNewStartUsesTheStoredWeekStart() {
    Forms forms(QDate(1998, 3, 15), "[General]\nSunday=1\n");
    QCOMPARE(Form1->HeaderButton(0)->text(), QString("Sun"));
    QCOMPARE(Form1->HeaderButton(0)->textColor(), QColor(128, 0, 0));
    // 1 March 1998 was a Sunday, so it takes the first cell when weeks start on Sunday; with
    // Monday first that cell would be 23 February.
    QCOMPARE(Form1->DayButton(0)->text(), QString("1"));
  }

  void aRefusedWriteIsReportedAndTheDialogCloses() {
    Forms forms;
    // A folder where the data file should be: the write is refused for root too.
    QDir().mkpath(QString::fromStdString(forms.DataFile()));
    QString message;
    QVERIFY(WithOptions([&](QWidget* dialog) {
      // The message box opens on top of the dialog, so it is caught inside the dialog's own
      // callback.
      message = MessageFrom([&] { Click(Child<QPushButton>(dialog, "BitBtn1")); });
    }));
    QCOMPARE(message, QString::fromStdString("Unable to write to " + forms.DataFile() + "."));
    // The dialog closes even though nothing was saved; the message is the only sign of the
    // failure.
    QVERIFY(!FormOptions->isVisible());
  }

  void aboutCaptionAndLinks() {
    Forms forms;
    QCOMPARE(FormAbout->windowTitle(), morvisto::ui::ApplicationTitle() + "   (v1.0.4.2)");
    QCOMPARE(morvisto::ui::VersionSuffix(""), QString());
    QVERIFY(WithAbout([](QWidget* box) {
      for (const char* link : {"Label7", "Label8", "Label10"}) Click(Child<ClickLabel>(box, link));
      QVERIFY(box->isVisible());
      box->close();
    }));
    // The opener in Forms keeps the addresses in click order, so 0, 1 and 2 belong to Label7,
    // Label8 and Label10.
    QCOMPARE(forms.opener.urls.size(), 3);
    QVERIFY(forms.opener.urls[0].toString().startsWith("mailto:"));
    QVERIFY(forms.opener.urls[0].toString().endsWith("?subject=from 'Morvisto' freeware..."));
    QVERIFY(forms.opener.urls[1].toString().endsWith("/software/donation.htm"));
    QVERIFY(forms.opener.urls[2].toString().endsWith("/software/freeware.shtml"));
  }

  void aFailedLinkSaysWhatAndHow() {
    Forms forms;
    // Makes opening a link fail, so each click must answer with a message that names what to open
    // by hand.
    forms.opener.works = false;
    QStringList messages;
    QVERIFY(WithAbout([&](QWidget* box) {
      for (const char* link : {"Label7", "Label8"}) {
        messages << MessageFrom([&] { Click(Child<ClickLabel>(box, link)); });
      }
      // A failed link must not take the about box away with it.
      QVERIFY(box->isVisible());
      box->close();
    }));
    QCOMPARE(messages,
             QStringList({QString("No program is set to open mail; install xdg-utils or open a "
                                  "mail to %1 yourself.")
                              .arg(morvisto::ui::kMakerMail),
                          QString("No program is set to open web links; install xdg-utils or "
                                  "open %1/software/donation.htm yourself.")
                              .arg(morvisto::ui::kMakerSite)}));
  }

  void aboutClosesOnTheRightClicks() {
    Forms forms;
    for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Image1"}) {
      QVERIFY2(WithAbout([&](QWidget* box) {
                 Click(Child<QWidget>(box, name));
                 // Waits up to a second, as the box need not be gone the moment the click returns.
                 if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 1000)) {
                   // Closed before QFAIL, which returns from the callback at once and would leave
                   // exec() waiting.
                   box->close();
                   QFAIL(name);
                 }
               }),
               name);
    }
    // The opposite group: clicks on these labels, and Escape and Return after them, must leave the
    // box open.
    for (const char* name : {"Label1", "Label9", "Label11"}) {
      QVERIFY(WithAbout([&](QWidget* box) {
        Click(Child<QWidget>(box, name));
        QVERIFY2(box->isVisible(), name);
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY2(box->isVisible(), name);
        box->close();
      }));
    }
    QVERIFY(WithAbout([](QWidget* box) {
      // A point 2 pixels in from the left and bottom edges, meant to hit the box itself and not a
      // label. The callback does not close the box, so WithAbout gets back from exec() only if
      // this click does.
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() - 2));
    }));
    QVERIFY(!FormAbout->isVisible());
  }
};

QTEST_MAIN(OptionsAboutTest)
#include "options_about_test.moc"
