// SPDX-License-Identifier: MIT
// The find box of the main window with its real keys: Ctrl+F, typing, Enter, a click, F3.
#include "ui/find_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "ui/Morvisto1.h"
#include "ui/forms.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Forms;
using morvisto::ui::Form1;

namespace {

const char* const kNotes =
    "[Records]\nQuantity=5\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=10/03/1998\nMessage= Zahnarzt Müller\nType=12.week\n"
    "[Events1]\nDate=02/01/1997\nMessage= Call MULLER\nType=0\n"
    "[Events2]\nDate=20/05/1998\nMessage= Concert\nType=0\n"
    "[Events3]\nDate=31/12/1999\nMessage= müller party\nType=0\n"
    "[Events4]\nDate=3O/01/1998\nMessage= muller unreadable\nType=0\n";

void Key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* window = to->window();
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : to, Qt::Key(key),
                  modifiers);
}

QString Selected() { return Child<QLabel>(Form1, "Panel3")->text(); }
QString Month() { return Child<QLabel>(Form1, "Panel_Month")->text(); }

QStringList Listed(QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

}  // namespace

class FindBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void typingListsTheDaysAndEnterShowsOne() {
    Forms forms(QDate(1998, 3, 15), kNotes);
    Key(Form1, Qt::Key_F, Qt::ControlModifier);
    auto* box = Form1->findChild<morvisto::ui::FindBox*>("FindBox");
    QVERIFY(box != nullptr);
    QTRY_VERIFY(box->isVisible());
    auto* text = Child<QLineEdit>(box, "FindText");
    auto* list = Child<QListWidget>(box, "FindList");
    QTRY_VERIFY(text->hasFocus());
    struct Case {
      const char* typed;
      QStringList listed;
    };
    const Case cases[] = {
        {"MULL",
         {"02/01/1997  Call MULLER", "10/03/1998  Zahnarzt Müller [every 2 weeks]",
          "31/12/1999  müller party"}},
        {"müller",
         {"02/01/1997  Call MULLER", "10/03/1998  Zahnarzt Müller [every 2 weeks]",
          "31/12/1999  müller party"}},
        {"concert", {"20/05/1998  Concert"}},
        {"dentist", {}},
    };
    for (const Case& c : cases) {
      text->clear();
      // QTest types ASCII only; other letters come as an input method gives them.
      const QString typed = QString::fromUtf8(c.typed);
      if (typed.toLatin1() == typed.toUtf8()) {
        QTest::keyClicks(text, typed);
      } else {
        text->insert(typed);
      }
      QCOMPARE(Listed(list), c.listed);
      QCOMPARE(Child<QLabel>(box, "FindCount")->text(),
               c.listed.isEmpty() ? QString("No note holds this text.")
                                  : QString("Days found: %1").arg(c.listed.size()));
    }
    // Enter shows the first match's month with its day selected; F3 the next ones, round.
    text->clear();
    QTest::keyClicks(text, "mull");
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(Selected(), QString("02/01/1997"));
    QCOMPARE(Month(), QString("January"));
    QVERIFY(box->isVisible());
    const QString next[] = {"10/03/1998", "31/12/1999", "02/01/1997"};
    for (const QString& day : next) {
      QTest::keyClick(text, Qt::Key_F3);
      QCOMPARE(Selected(), day);
    }
    // F3 in the main window goes on from there; no dialog opens on the day shown.
    Key(Form1, Qt::Key_F3);
    QCOMPARE(Selected(), QString("10/03/1998"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A click on a line shows its day.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    QCOMPARE(Selected(), QString("31/12/1999"));
    QCOMPARE(Month(), QString("December"));
  }

  void aLargeFileListsTheFirstDays() {
    // 1,500 notes that hold the text, one a day from 1 January 1998.
    std::string data = "[Records]\nQuantity=1500\nDateFormat=yyyy-MM-dd\n";
    const QDate first(1998, 1, 1);
    for (int i = 0; i < 1500; ++i) {
      data += "[Events" + std::to_string(i) +
              "]\nDate=" + first.addDays(i).toString("yyyy-MM-dd").toStdString() +
              "\nMessage= walk " + std::to_string(i) + "\nType=0\n";
    }
    Forms forms(QDate(2010, 3, 15), data);  // today has no note: no dialog at start
    Form1->ShowFindBox();
    auto* box = Child<QDialog>(Form1, "FindBox");
    QTest::keyClicks(Child<QLineEdit>(box, "FindText"), "WALK");
    auto* list = Child<QListWidget>(box, "FindList");
    QCOMPARE(list->count(), 1000);
    QCOMPARE(list->item(999)->text(), first.addDays(999).toString("yyyy-MM-dd") + "  walk 999");
    QCOMPARE(Child<QLabel>(box, "FindCount")->text(),
             QString("Days found: 1500; the first 1000 are listed."));
  }
};

QTEST_MAIN(FindBoxTest)
#include "find_box_test.moc"
