// SPDX-License-Identifier: MIT
// The windows used from the keyboard alone.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "store/data_file.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/forms.h"
#include "ui/widgets.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Forms;
using morvisto::test::ReadFile;
using morvisto::test::WithModal;
using morvisto::ui::Form1;
using morvisto::ui::Form2;
using morvisto::ui::Shape;
using morvisto::ui::UpDown;

namespace {

QString Text(QWidget* window, const char* name) { return Child<QLabel>(window, name)->text(); }

// Presses a key where the user's keyboard sends it: to the focused control.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // After a dialog closes, the offscreen platform leaves no window active, where a window
  // manager would activate the main window again.
  if (QApplication::activeWindow() == nullptr) {
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1)) qWarning("the main window did not become active");
  }
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Runs `trigger`, which should open a popup menu, and answers the menu's action texts and where
// it opened, closing it.
QStringList PopupFrom(const std::function<void()>& trigger, QPoint* at = nullptr) {
  QStringList texts;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* a : menu->actions()) {
        if (!a->isSeparator()) texts << a->text();
      }
      if (at) *at = menu->pos();
      menu->close();
    }
  });
  timer.start(5);
  trigger();
  if (!QTest::qWaitFor([&] { return !texts.isEmpty(); }, 1000)) qWarning("no menu opened");
  return texts;
}

const std::string kWeeklyFrom10March1998 =
    "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=12.week\n";

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void monthKeysMoveTheSelection() {
    const struct {
      QDate today;
      int key;
      Qt::KeyboardModifiers modifiers;
      QString status, month, year;
    } cases[] = {
        {QDate(1998, 3, 15), Qt::Key_Right, {}, "16/03/1998", "March", "1998"},
        {QDate(1998, 3, 15), Qt::Key_Left, {}, "14/03/1998", "March", "1998"},
        {QDate(1998, 3, 15), Qt::Key_Down, {}, "22/03/1998", "March", "1998"},
        {QDate(1998, 3, 15), Qt::Key_Up, {}, "08/03/1998", "March", "1998"},
        // Past the ends of the month: the neighbouring month with that day selected.
        {QDate(1998, 3, 31), Qt::Key_Right, {}, "01/04/1998", "April", "1998"},
        {QDate(1998, 3, 1), Qt::Key_Left, {}, "28/02/1998", "February", "1998"},
        {QDate(1998, 12, 28), Qt::Key_Down, {}, "04/01/1999", "January", "1999"},
        {QDate(1998, 1, 31), Qt::Key_PageDown, {}, "28/02/1998", "February", "1998"},
        {QDate(1998, 1, 15), Qt::Key_PageUp, {}, "15/12/1997", "December", "1997"},
        {QDate(1998, 3, 15), Qt::Key_PageDown, Qt::ControlModifier, "15/03/1999", "March", "1999"},
        {QDate(2000, 2, 29), Qt::Key_PageUp, Qt::ControlModifier, "28/02/1999", "February", "1999"},
    };
    for (const auto& c : cases) {
      Forms forms(c.today);
      Key(c.key, c.modifiers);
      const QString what = c.today.toString("dd/MM/yyyy") + " key " + QString::number(c.key);
      QVERIFY2(Text(Form1, "Panel3") == c.status, qPrintable(what + ": " + Text(Form1, "Panel3")));
      QCOMPARE(Text(Form1, "Panel_Month"), c.month);
      QCOMPARE(Text(Form1, "Panel_Year"), c.year);
      const QDate shown = QDate::fromString(c.status, "dd/MM/yyyy");
      QCOMPARE(Child<UpDown>(Form1, "UpDownMonth")->position(), shown.month());
      QCOMPARE(Child<UpDown>(Form1, "UpDownYear")->position(), shown.year());
      QVERIFY(Form1->MonthButton(shown.month() - 1)->isChecked());
      const int cell = Form1->Grid().SelectedCell();
      QVERIFY(Form1->DayButton(cell)->isChecked());
      QCOMPARE(Form1->DayButton(cell)->text(), QString::number(shown.day()));
      QVERIFY(Form1->DayButton(cell)->isEnabled());
    }
  }

  void homeGoesToTodayAndTheFocusStays() {
    Forms forms(QDate(1998, 3, 15));
    auto* today = Child<QPushButton>(Form1, "ButtonToday");
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    Key(Qt::Key_Right);
    QCOMPARE(Text(Form1, "Panel3"), QString("16/03/1999"));
    Key(Qt::Key_Home);
    QCOMPARE(Text(Form1, "Panel3"), QString("15/03/1998"));
    QCOMPARE(Text(Form1, "Panel_Year"), QString("1998"));
    QCOMPARE(QApplication::focusWidget(), today);
  }

  void aKeyNeverOpensANoteButAltEDoes() {
    Forms forms(QDate(1998, 3, 9), kWeeklyFrom10March1998);
    auto* shape = Child<Shape>(Form1, "Shape1");
    const QColor face = shape->brushColor();
    Key(Qt::Key_Right);  // onto 10 March, which has the note
    QCOMPARE(Text(Form1, "Panel3"), QString("10/03/1998"));
    Key(Qt::Key_Down);  // 17 March
    Key(Qt::Key_Down);  // 24 March, a repetition
    QCOMPARE(Text(Form1, "Panel3"), QString("24/03/1998"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(shape->brushColor(), face);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    QString note, day;
    QVERIFY(WithModal([] { Key(Qt::Key_E, Qt::AltModifier); },
                      [&](QWidget* dialog) {
                        note = Child<QPlainTextEdit>(dialog, "Memo1")->toPlainText();
                        day = Text(dialog, "Panel_Day");
                        dialog->close();
                      }));
    QCOMPARE(note, QString("Dentist"));
    QCOMPARE(day, QString("10"));
  }

  void tabKeepsItsOrderInTheMainWindow() {
    Forms forms(QDate(1998, 3, 15));
    QStringList order;
    for (int i = 0; i < 4; ++i) {
      order << QApplication::focusWidget()->objectName();
      Key(Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"ButtonToday", "ButtonEvents", "ButtonExit", "ButtonToday"}));
  }

  void enterAndSpacePressTheFocusedButton() {
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      Forms forms(QDate(1998, 3, 15));
      Key(Qt::Key_Tab);  // Events
      bool opened = false;
      QVERIFY2(WithModal([key] { Key(key); },
                         [&](QWidget* dialog) {
                           opened = dialog == Form2;
                           dialog->close();
                         }),
               qPrintable(QString::number(key)));
      QVERIFY(opened);
      // In the event dialog: to Ok by Tab from Cancel backwards, then the key saves.
      QVERIFY(WithModal([] { Key(Qt::Key_Return); },
                        [key](QWidget* dialog) {
                          QTest::keyClicks(Child<QPlainTextEdit>(dialog, "Memo1"), "Call");
                          Child<QPushButton>(dialog, "ButtonCancel")->setFocus();
                          Key(Qt::Key_Tab, Qt::ShiftModifier);
                          QCOMPARE(QApplication::focusWidget()->objectName(), QString("Button2"));
                          Key(key);
                        }));
      QCOMPARE(morvisto::DataStore(forms.DataFile()).Take()->ReadString("Events0", "Message", ""),
               std::string("Call"));
    }
  }

  void theEventDialogIsReachedAndChangedByKeys() {
    Forms forms(QDate(1998, 3, 15));
    QVERIFY(WithModal(
        [] { Key(Qt::Key_E, Qt::AltModifier); },
        [](QWidget* dialog) {
          auto* memo = Child<QPlainTextEdit>(dialog, "Memo1");
          QCOMPARE(QApplication::focusWidget(), memo);
          // Ctrl+Tab types a tab; Tab leaves the memo for the date and repetition fields.
          QTest::keyClicks(memo, "a");
          Key(Qt::Key_Tab, Qt::ControlModifier);
          QCOMPARE(memo->toPlainText(), QString("a\t"));
          QStringList order;
          for (int i = 0; i < 12; ++i) {
            Key(Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
          }
          QCOMPARE(order, QStringList({"Panel_Day", "Panel_Month", "Panel_Year", "Panel3", "Panel5",
                                       "Button1", "RadioButton1", "Button2", "ButtonCancel",
                                       "ButtonHelp", "Memo1", "Panel_Day"}));
          Key(Qt::Key_Tab, Qt::ShiftModifier);
          QCOMPARE(QApplication::focusWidget(), memo);
          QCOMPARE(memo->toPlainText(), QString("a\t"));
          // Up and Down act as the arrows of the focused field's spin button.
          const struct {
            const char* panel;
            int key, times;
            QString shown;
          } steps[] = {
              {"Panel_Day", Qt::Key_Up, 17, "1"},      // 15 past 31 wraps to 1
              {"Panel_Month", Qt::Key_Down, 3, "12"},  // 3 down past 1 wraps to 12
              {"Panel_Year", Qt::Key_Up, 2, "2000"},  {"Panel3", Qt::Key_Down, 1, "14"},
              {"Panel5", Qt::Key_Down, 1, "year"},
          };
          for (const auto& s : steps) {
            Child<QWidget>(dialog, s.panel)->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < s.times; ++i) Key(s.key);
            QCOMPARE(Text(dialog, s.panel), s.shown);
          }
          // Alt+E (the date label's accelerator) leads to the day field.
          Key(Qt::Key_E, Qt::AltModifier);
          QCOMPARE(QApplication::focusWidget()->objectName(), QString("Panel_Day"));
          dialog->close();
        }));
  }

  void theViewingFormSkipsTheLockedRepetitionFields() {
    Forms forms(QDate(1998, 3, 9), kWeeklyFrom10March1998);
    QStringList order;
    QString unit;
    QVERIFY(WithModal([] { morvisto::test::Click(Form1->DayButton(15)); },  // 10 March
                      [&](QWidget* dialog) {
                        for (int i = 0; i < 5; ++i) {
                          Key(Qt::Key_Tab);
                          order << QApplication::focusWidget()->objectName();
                        }
                        Child<QWidget>(dialog, "Panel5")->setFocus();
                        Key(Qt::Key_Up);
                        unit = Text(dialog, "Panel5");
                        dialog->close();
                      }));
    QCOMPARE(order, QStringList({"Panel_Day", "Panel_Month", "Panel_Year", "Button1", "Button2"}));
    QCOMPARE(unit, QString("week"));
  }

  void shiftF10AndTheMenuKeyOpenTheContextMenuAtTheFocus() {
    Forms forms(QDate(1998, 3, 15));
    auto* events = Child<QPushButton>(Form1, "ButtonEvents");
    events->setFocus();
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
      QPoint at;
      QCOMPARE(PopupFrom([&] { Key(key, modifiers); }, &at),
               QStringList({"&Options...", "&About..."}));
      QCOMPARE(at, events->mapToGlobal(events->rect().center()));
    }
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
