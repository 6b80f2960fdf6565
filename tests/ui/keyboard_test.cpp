// SPDX-License-Identifier: MIT
// The windows used from the keyboard alone.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "store/data_file.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/forms.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/up_down.h"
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

  // The month keys move the focus with the selection: from a button into the grid, within the
  // grid from day to day; Tab leaves the grid and Shift+Tab comes back to the selected day.
  void theFocusFollowsTheSelectedDay() {
    Forms forms(QDate(1998, 3, 15));
    auto* today = Child<QPushButton>(Form1, "ButtonToday");
    auto focusedCell = [] {
      for (int k = 0; k < 42; ++k) {
        if (QApplication::focusWidget() == Form1->DayButton(k)) return k;
      }
      return -1;
    };
    QCOMPARE(QApplication::focusWidget(), today);
    Key(Qt::Key_PageDown,
        Qt::ControlModifier);  // March 1999 starts on a Monday: the 15th is cell 14
    QCOMPARE(focusedCell(), 14);
    Key(Qt::Key_Right);
    QCOMPARE(Text(Form1, "Panel3"), QString("16/03/1999"));
    QCOMPARE(focusedCell(), 15);
    Key(Qt::Key_Home);
    QCOMPARE(Text(Form1, "Panel3"), QString("15/03/1998"));
    QCOMPARE(Text(Form1, "Panel_Year"), QString("1998"));
    QCOMPARE(focusedCell(), 20);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), today);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedCell(), 20);
    // A click selects another day without taking the focus from where it is; the grid's focus
    // stop goes with the selection.
    Key(Qt::Key_Tab);
    morvisto::test::Click(Form1->DayButton(23));
    QCOMPARE(QApplication::focusWidget(), today);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedCell(), 23);
  }

  // A selected 31st stays selected when the month changes to one without it (by a month button,
  // as by the mouse): the keys then start from that month's last day.
  void theKeysStartFromTheLastDayOfAShorterMonth() {
    const struct {
      QDate today;
      int key;
      QString status;
    } cases[] = {
        {QDate(1998, 1, 31), Qt::Key_Right, "01/03/1998"},
        {QDate(1998, 1, 31), Qt::Key_Left, "27/02/1998"},
        {QDate(1998, 1, 31), Qt::Key_Down, "07/03/1998"},
        {QDate(2000, 1, 31), Qt::Key_Right, "01/03/2000"},  // from 29 February
        {QDate(1998, 1, 30), Qt::Key_Right, "01/03/1998"},
    };
    for (const auto& c : cases) {
      Forms forms(c.today);
      morvisto::test::Click(Form1->MonthButton(1));  // February
      QCOMPARE(Text(Form1, "Panel_Month"), QString("February"));
      Key(c.key);
      const QString what = c.today.toString("dd/MM/yyyy") + " key " + QString::number(c.key);
      QVERIFY2(Text(Form1, "Panel3") == c.status, qPrintable(what + ": " + Text(Form1, "Panel3")));
      const int cell = Form1->Grid().SelectedCell();
      QCOMPARE(Form1->DayButton(cell)->text(), c.status.left(2).remove(QRegularExpression("^0")));
      QCOMPARE(QApplication::focusWidget(), Form1->DayButton(cell));
    }
  }

  // When the grid is made again for another month while the focus is in it (a month button, the
  // month's and the year's spin buttons: none takes the focus), the focus moves to the day now
  // selected, the grid's one focus stop.
  void theFocusFollowsTheSelectedDayWhenTheGridIsMadeAgain() {
    const struct {
      const char* what;
      std::function<void()> act;
      QString status;
    } cases[] = {
        {"April's button", [] { morvisto::test::Click(Form1->MonthButton(3)); }, "15/04/1998"},
        {"the month's up arrow",
         [] { morvisto::test::Spin(Child<QWidget>(Form1, "UpDownMonth"), true); }, "15/04/1998"},
        {"the year's down arrow",
         [] { morvisto::test::Spin(Child<QWidget>(Form1, "UpDownYear"), false); }, "15/03/1997"},
    };
    for (const auto& c : cases) {
      Forms forms(QDate(1998, 3, 15));
      for (int i = 0; i < 3; ++i) Key(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Form1->DayButton(20));  // 15 March
      c.act();
      QVERIFY2(Text(Form1, "Panel3") == c.status, c.what);
      const int cell = Form1->Grid().SelectedCell();
      QVERIFY2(cell != 20, c.what);
      QVERIFY2(QApplication::focusWidget() == Form1->DayButton(cell), c.what);
      QCOMPARE(Form1->DayButton(cell)->focusPolicy(), Qt::TabFocus);
    }
  }

  // The keypad's Enter (which carries the keypad modifier) opens the focused day as Return does.
  void keypadEnterOpensTheFocusedDayAsReturnDoes() {
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                          {Qt::Key_Enter, Qt::KeypadModifier},
                                                          {Qt::Key_Enter, Qt::NoModifier}};
    for (const auto& [k, m] : keys) {
      const int key = k;
      const Qt::KeyboardModifiers modifiers = m;
      Forms forms(QDate(1998, 3, 9), kWeeklyFrom10March1998);
      for (int i = 0; i < 3; ++i) Key(Qt::Key_Tab);
      Key(Qt::Key_Right);  // 10 March, which has the note
      QCOMPARE(Text(Form1, "Panel3"), QString("10/03/1998"));
      QString note;
      QVERIFY2(WithModal([&] { Key(key, modifiers); },
                         [&](QWidget* dialog) {
                           note = Child<QPlainTextEdit>(dialog, "Memo1")->toPlainText();
                           dialog->close();
                         }),
               qPrintable(QString::number(key) + " " + QString::number(int(modifiers))));
      QCOMPARE(note, QString("Dentist"));
    }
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
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("ButtonToday"));
    // The grid is one stop: its selected day, 15 March (cell 20).
    QCOMPARE(order, QStringList({"ButtonToday", "ButtonEvents", "ButtonExit", "SpeedButtonDay20"}));
  }

  void enterAndSpacePressTheFocusedButton() {
    // The keypad's Enter carries the keypad modifier.
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                          {Qt::Key_Enter, Qt::NoModifier},
                                                          {Qt::Key_Enter, Qt::KeypadModifier},
                                                          {Qt::Key_Space, Qt::NoModifier}};
    for (const auto& [k, m] : keys) {
      const int key = k;
      const Qt::KeyboardModifiers modifiers = m;
      Forms forms(QDate(1998, 3, 15));
      Key(Qt::Key_Tab);  // Events
      bool opened = false;
      QVERIFY2(WithModal([key, modifiers] { Key(key, modifiers); },
                         [&](QWidget* dialog) {
                           opened = dialog == Form2;
                           dialog->close();
                         }),
               qPrintable(QString::number(key)));
      QVERIFY(opened);
      // In the event dialog: to Ok by Tab from Cancel backwards, then the key saves.
      QVERIFY(WithModal([] { Key(Qt::Key_Return); },
                        [key, modifiers](QWidget* dialog) {
                          QTest::keyClicks(Child<QPlainTextEdit>(dialog, "Memo1"), "Call");
                          Child<QPushButton>(dialog, "ButtonCancel")->setFocus();
                          Key(Qt::Key_Tab, Qt::ShiftModifier);
                          QCOMPARE(QApplication::focusWidget()->objectName(), QString("Button2"));
                          Key(key, modifiers);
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
          QCOMPARE(order, QStringList({"Panel_Day", "Panel_Month", "Panel_Year", "RadioButton1",
                                       "Panel3", "Panel5", "Button1", "Button2", "ButtonCancel",
                                       "ButtonHelp", "Memo1", "Panel_Day"}));
          Key(Qt::Key_Tab, Qt::ShiftModifier);
          QCOMPARE(QApplication::focusWidget(), memo);
          QCOMPARE(memo->toPlainText(), QString("a\t"));
          // Of the two radio buttons Tab stops at the checked one; Down checks "Repeat Every",
          // which is then the stop before the count and the unit.
          Child<QWidget>(dialog, "RadioButton1")->setFocus(Qt::TabFocusReason);
          Key(Qt::Key_Down);
          QVERIFY(Child<QRadioButton>(dialog, "RadioButton2")->isChecked());
          Child<QWidget>(dialog, "Panel_Year")->setFocus(Qt::TabFocusReason);
          QStringList repeating;
          for (int i = 0; i < 3; ++i) {
            Key(Qt::Key_Tab);
            repeating << QApplication::focusWidget()->objectName();
          }
          QCOMPARE(repeating, QStringList({"RadioButton2", "Panel3", "Panel5"}));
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

  // A user who never touches the mouse: into the grid by Tab, across the end of the month by
  // arrows, Enter on a day with a note, the note cleared and Ok: the record is gone from the
  // file. Then Alt+E writes a new note, and Shift+F10 leads to Options.
  void aWholeSessionByKeyboardAlone() {
    Forms forms(QDate(1998, 3, 30),
                "[Records]\nQuantity=2\n[Events0]\nDate=02/04/1998\nMessage= Dentist\nType=0\n"
                "[Events1]\nDate=20/04/1998\nMessage= Rent\nType=0\n");
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->DayButton(35));  // 30 March
    QCOMPARE(Form1->DayButton(35)->spokenName(), QString("Monday, 30 March 1998"));
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
    QCOMPARE(Text(Form1, "Panel_Month"), QString("April"));
    QCOMPARE(QApplication::focusWidget(), Form1->DayButton(3));  // 2 April
    QCOMPARE(QApplication::focusWidget()->accessibleDescription(), QString("Dentist"));

    QString caption, note;
    QVERIFY(WithModal([] { Key(Qt::Key_Return); },
                      [&](QWidget* dialog) {
                        caption = dialog->windowTitle();
                        note = Child<QPlainTextEdit>(dialog, "Memo1")->toPlainText();
                        Key(Qt::Key_A, Qt::ControlModifier);
                        Key(Qt::Key_Delete);
                        // Memo, day, month, year, ini, Ok: the repetition is locked here.
                        for (int i = 0; i < 5; ++i) Key(Qt::Key_Tab);
                        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Button2"));
                        Key(Qt::Key_Return);
                      }));
    QCOMPARE(caption, morvisto::ui::TForm2::kSeeEvents);
    QCOMPARE(note, QString("Dentist"));
    std::string file = ReadFile(forms.DataFile());
    QVERIFY2(file.find("Dentist") == std::string::npos, file.c_str());
    QVERIFY2(file.find("Date=20/04/1998") != std::string::npos, file.c_str());
    QCOMPARE(morvisto::DataStore(forms.DataFile()).Take()->ReadString("Records", "Quantity", ""),
             std::string("1"));
    QCOMPARE(Form1->focusWidget(), Form1->DayButton(3));  // where the focus returns
    QCOMPARE(Form1->DayButton(3)->accessibleDescription(), QString("no note"));

    QVERIFY(WithModal([] { Key(Qt::Key_E, Qt::AltModifier); },
                      [&](QWidget* dialog) {
                        caption = dialog->windowTitle();
                        QTest::keyClicks(QApplication::focusWidget(), "Call Bob");
                        for (int i = 0; i < 3; ++i) Key(Qt::Key_Tab, Qt::ShiftModifier);
                        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Button2"));
                        Key(Qt::Key_Space);
                      }));
    QCOMPARE(caption, morvisto::ui::TForm2::kNewEvent);
    file = ReadFile(forms.DataFile());
    QVERIFY2(file.find("Date=02/04/1998\nMessage= Call Bob\nType=0") != std::string::npos,
             file.c_str());

    // The menu's accelerator O chooses Options, which opens the options dialog.
    QTimer menuKeys;
    QObject::connect(&menuKeys, &QTimer::timeout, [&] {
      if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_O);
    });
    menuKeys.start(5);
    QString opened;
    QVERIFY(WithModal([] { Key(Qt::Key_F10, Qt::ShiftModifier); },
                      [&](QWidget* dialog) {
                        opened = dialog->objectName();
                        dialog->close();
                      }));
    QCOMPARE(opened, QString("TFormOptions"));
  }

  void shiftF10AndTheMenuKeyOpenTheContextMenuAtTheFocus() {
    Forms forms(QDate(1998, 3, 15));
    auto* events = Child<QPushButton>(Form1, "ButtonEvents");
    events->setFocus();
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
      QPoint at;
      QCOMPARE(PopupFrom([&] { Key(key, modifiers); }, &at),
               QStringList({"&Undo", "&Redo", "&Find...", "&Options...", "&About...", "&Print...",
                            "&Sync now", "&Calendar account..."}));
      QCOMPARE(at, events->mapToGlobal(events->rect().center()));
    }
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
