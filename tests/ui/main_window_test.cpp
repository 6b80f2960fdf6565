// SPDX-License-Identifier: MIT
// The main window driven through its real controls on the offscreen platform.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "ui/About_me1.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/Morvisto3.h"
#include "ui/app.h"
#include "ui/forms.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/up_down.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Click;
using morvisto::test::Forms;
using morvisto::test::MessageFrom;
using morvisto::test::Spin;
using morvisto::test::WithModal;
using morvisto::ui::Form1;
using morvisto::ui::Form2;
using morvisto::ui::Panel;
using morvisto::ui::Shape;
using morvisto::ui::UpDown;

namespace {

// Reads the label through the global Form1 at each call, so the answer is what the window shows at
// that moment; a test must have its Forms standing before it calls this.
QString Text(const char* name) { return Child<QLabel>(Form1, name)->text(); }

// The 42 cells as "n" for enabled and "-n" for disabled ones, joined by blanks.
QString Cells() {
  // Six weeks of seven days. For March 1998 the text begins "-23 -24 -25 -26 -27 -28 1 2", so one
  // comparison covers both the day numbers and which cells can be clicked.
  QStringList out;
  for (int k = 0; k < 42; ++k) {
    auto* b = Form1->DayButton(k);
    out << (b->isEnabled() ? "" : "-") + b->text();
  }
  return out.join(' ');
}

// A repeating event that starts on Tuesday 10 March 1998. The tests below rely on 2 and 11 March
// being free of it and on 24 March, two weeks after the start, being a repetition.
const std::string kWeeklyFrom10March1998 =
    "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=12.week\n";

}  // namespace

// Each test builds its own Forms for a fixed day, so nothing depends on the real date or on what
// an earlier test left selected. Most then work real buttons and compare labels, cells and spin
// positions, which have to move together.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnTodayWithTheLayout() {
    Forms forms(QDate(1998, 3, 15));
    QCOMPARE(Form1->windowTitle(), QString(" 3D Morvisto"));
    QCOMPARE(Text("Panel_Month"), QString("March"));
    QCOMPARE(Text("Panel_Year"), QString("1998"));
    QCOMPARE(Text("Panel3"), QString("15/03/1998"));
    // 1 March 1998 falls in cell 6, the Sunday column of the first row, so in this month day d
    // sits in cell d + 5: the 15th is cell 20.
    QVERIFY(Form1->DayButton(20)->isChecked());
    // Month buttons count from 0 but the month spin counts from 1, so March is button 2 here and
    // position 3 below.
    QVERIFY(Form1->MonthButton(2)->isChecked());
    QCOMPARE(Form1->HeaderButton(0)->text(), QString("Mon"));
    QCOMPARE(Form1->HeaderButton(6)->textColor(), QColor(128, 0, 0));
    QCOMPARE(Form1->DayButton(6)->textColor(), QColor(128, 0, 0));  // 1 March 1998, a Sunday
    QVERIFY(Cells().startsWith("-23 -24 -25 -26 -27 -28 1 2 3"));
    QCOMPARE(Child<UpDown>(Form1, "UpDownMonth")->position(), 3);
    QCOMPARE(Child<UpDown>(Form1, "UpDownYear")->position(), 1998);
    // Fixed size, at least the layout's client area; Today has the focus.
    QVERIFY(Form1->width() >= 266 && Form1->height() >= 290);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(Form1, "ButtonToday"));
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  // Stepping past either end of the year comes round to the other end and leaves the year alone:
  // up from December 1998 gives January 1998, not January 1999.
  void monthSpinWrapsWithinTheYear() {
    Forms forms(QDate(1998, 12, 5));
    auto* spin = Child<UpDown>(Form1, "UpDownMonth");
    Spin(spin, true);
    QCOMPARE(Text("Panel_Month"), QString("January"));
    QCOMPARE(Text("Panel_Year"), QString("1998"));
    QCOMPARE(spin->position(), 1);
    QVERIFY(Cells().startsWith("-29 -30 -31 1 2"));  // January 1998 starts on a Thursday
    Spin(spin, false);
    QCOMPARE(Text("Panel_Month"), QString("December"));
    QCOMPARE(Text("Panel_Year"), QString("1998"));
    QCOMPARE(spin->position(), 12);
  }

  void yearSpinStopsAtItsEnds() {
    Forms forms(QDate(1998, 3, 15));
    auto* spin = Child<UpDown>(Form1, "UpDownYear");
    QSignalSpy clicks(spin, &UpDown::Click);
    // Setting the position from code emits no Click, and the window follows only clicks. That is
    // why the year label still reads 1998 further down while the spin already stands at 3000.
    spin->setPosition(3000);
    QCOMPARE(clicks.count(), 0);
    Spin(spin, true);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(spin->position(), 3000);
    QCOMPARE(Text("Panel_Year"), QString("1998"));
    // The first step that really moves the spin, 3000 to 2999, emits the one Click this test
    // counts, and the label catches up with it.
    Spin(spin, false);
    QCOMPARE(Text("Panel_Year"), QString("2999"));
    spin->setPosition(0);
    Spin(spin, false);
    QCOMPARE(clicks.count(), 1);  // only the step down from 3000
    QCOMPARE(spin->position(), 0);
  }

  void yearZeroReportsTheErrorAndChangesNoCell() {
    Forms forms(QDate(1998, 3, 15));
    auto* spin = Child<UpDown>(Form1, "UpDownYear");
    // Puts the spin one step above zero without a click, so the grid still shows March 1998 when
    // its cells are noted for the comparison.
    spin->setPosition(1);
    const QString before = Cells();
    QString caption;
    QCOMPARE(MessageFrom([&] { Spin(spin, false); }, &caption),
             QString("Invalid argument to date encode."));
    QCOMPARE(caption, morvisto::ui::ApplicationTitle());
    // The label follows the spin to 0 even though no date can be made of that year; only the grid
    // keeps its former content.
    QCOMPARE(Text("Panel_Year"), QString("0"));
    QCOMPARE(Cells(), before);
    // One step up leaves the error state again: year 1 is a valid date, and the selected 15 March
    // has survived the failed step.
    Spin(spin, true);
    QCOMPARE(Text("Panel_Year"), QString("1"));
    QCOMPARE(Text("Panel3"), QString("15/03/0001"));
    QVERIFY(Cells().startsWith("-26 -27 -28 1 2"));  // 1 March of year 1 was a Thursday
  }

  void monthButtonsAndToday() {
    Forms forms(QDate(1998, 3, 15));
    Click(Form1->MonthButton(0));
    QCOMPARE(Text("Panel_Month"), QString("January"));
    QCOMPARE(Child<UpDown>(Form1, "UpDownMonth")->position(), 1);
    QVERIFY(Form1->MonthButton(0)->isChecked());
    // Choosing a month or a year keeps the day number, so the 15th is carried from March to
    // January and then on to 2000.
    QCOMPARE(Text("Panel3"), QString("15/01/1998"));
    Spin(Child<UpDown>(Form1, "UpDownYear"), true, 2);
    QCOMPARE(Text("Panel3"), QString("15/01/2000"));
    Click(Child<QPushButton>(Form1, "ButtonToday"));
    QCOMPARE(Text("Panel_Month"), QString("March"));
    QCOMPARE(Text("Panel_Year"), QString("1998"));
    QCOMPARE(Text("Panel3"), QString("15/03/1998"));
    QCOMPARE(Child<UpDown>(Form1, "UpDownYear")->position(), 1998);
    QVERIFY(Form1->MonthButton(2)->isChecked());
  }

  // 31 April does not exist. The month label moves on to April, but the status text, the pressed
  // day and the pressed month button stay at the last date that was valid.
  void aMissingDayKeepsTheStatusText() {
    Forms forms(QDate(1998, 3, 15));
    Click(Form1->DayButton(36));  // 31 March
    QCOMPARE(Text("Panel3"), QString("31/03/1998"));
    Spin(Child<UpDown>(Form1, "UpDownMonth"), true);
    QCOMPARE(Text("Panel_Month"), QString("April"));
    QCOMPARE(Text("Panel3"), QString("31/03/1998"));
    QVERIFY(Form1->DayButton(36)->isChecked());
    QVERIFY(Form1->MonthButton(2)->isChecked());
  }

  void selectingADayWithAnEventOpensTheDialog() {
    Forms forms(QDate(1998, 3, 15), kWeeklyFrom10March1998);
    auto* shape = Child<Shape>(Form1, "Shape1");
    const QColor face = shape->brushColor();
    Click(Form1->DayButton(7));  // 2 March: no event
    QCOMPARE(Text("Panel3"), QString("02/03/1998"));
    // An event dialog would be the active modal widget here, so null shows that a day without an
    // event opens none.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QColor whileShown;
    QString caption;
    // Starts as true so that the check below can pass only if the handler really ran and found the
    // control disabled.
    bool repetitionEnabled = true;
    // The click does not return while the dialog is open, so whatever holds only during that time
    // is noted in the second function, which must also close the dialog to let the click finish.
    QVERIFY(WithModal(
        [] {
          Click(Form1->DayButton(29));
        },  // 24 March, a repetition (March 1998 starts in column 7)
        [&](QWidget* dialog) {
          whileShown = shape->brushColor();
          caption = dialog->windowTitle();
          repetitionEnabled = Child<QWidget>(dialog, "UpDown4")->isEnabled();
          dialog->close();
        }));
    QCOMPARE(whileShown, QColor(0, 128, 0));
    QCOMPARE(caption, QString(" See Events ..."));
    QVERIFY(!repetitionEnabled);
    QCOMPARE(shape->brushColor(), face);
    QCOMPARE(Text("Panel3"), QString("24/03/1998"));
    // Form2 is used again for later showings, so the title and the control changed for viewing an
    // event must be back to normal once it closes.
    QCOMPARE(Form2->windowTitle(), QString(" Events ..."));
    QVERIFY(Child<QWidget>(Form2, "UpDown4")->isEnabled());
    // Today, month and year changes colour such a day but open nothing.
    QCOMPARE(Form1->DayButton(29)->textColor(), QColor(0, 128, 0));
    Click(Form1->MonthButton(3));
    Click(Child<QPushButton>(Form1, "ButtonToday"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void anEventTodayOpensTheDialogOnceAtStart() {
    int showings = 0;
    QString note;
    // The handler has to be in place before Forms is built, because the dialog for today's event
    // opens while the window starts up and would otherwise wait for someone to close it.
    morvisto::test::WhenModal([&](QWidget* dialog) {
      ++showings;
      note = Child<QWidget>(dialog, "Memo1")->property("plainText").toString();
      dialog->close();
    });
    Forms forms(QDate(1998, 3, 10), kWeeklyFrom10March1998);
    QVERIFY(Form1->FirstActivationHandled());
    QCOMPARE(showings, 1);
    QCOMPARE(note, QString("Dentist"));
    // Coming back to the window opens nothing again.
    QWidget other;
    // A second window takes the activation away, so that going back to Form1 is a genuine new
    // activation and not a call without effect.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCoreApplication::processEvents();  // what the activation posted has run
    QCOMPARE(showings, 1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void systemCommandsReachTheHookDuringAModalDialog() {
    Forms forms(QDate(1998, 3, 15));
    QString nested;
    QVERIFY(WithModal([] { Click(Child<QPushButton>(Form1, "ButtonEvents")); },
                      [&](QWidget* dialog) {
                        // Runs inside the event dialog's own handler, so the options dialog opens
                        // on top of it. The inner one has to close first; only then can the outer
                        // one be closed.
                        WithModal(
                            [] {
                              // Posted rather than sent, so the command is delivered by the event
                              // loop; the queue takes ownership of the event, which is why it is
                              // made with new and not deleted here.
                              QCoreApplication::postEvent(
                                  Form1,
                                  new morvisto::ui::SysCommandEvent(morvisto::ui::kCommandOptions));
                            },
                            [&](QWidget* options) {
                              nested = options->windowTitle();
                              options->close();
                            });
                        dialog->close();
                      }));
    QCOMPARE(nested, QString("Options..."));
    QString about;
    QVERIFY(WithModal(
        [] {
          QCoreApplication::postEvent(
              Form1, new morvisto::ui::SysCommandEvent(morvisto::ui::kCommandAbout));
        },
        [&](QWidget* box) {
          about = box->objectName();
          box->close();
        }));
    QCOMPARE(about, QString("TFormAbout"));
  }

  void controlsHaveAccessibleNames() {
    Forms forms(QDate(1998, 3, 1), kWeeklyFrom10March1998);
    QCOMPARE(Form1->HeaderButton(0)->accessibleName(), QString("Monday"));
    QCOMPARE(Form1->HeaderButton(6)->accessibleName(), QString("Sunday"));
    QCOMPARE(Form1->MonthButton(8)->accessibleName(), QString("September"));
    auto* spin = Child<UpDown>(Form1, "UpDownYear");
    QCOMPARE(spin->accessibleName(), QString("Year"));
    QCOMPARE(spin->upButton()->accessibleName(), QString("Next Year"));
    QCOMPARE(spin->downButton()->accessibleName(), QString("Previous Year"));
  }

  // A day button says its date in words and, besides, its note: the selected day's own note, or
  // that it has one, or none, or that it belongs to another month.
  void dayButtonsSayTheirDateAndNote() {
    // The \x01 escape ends at the "<" because that is no hexadecimal digit; a following letter
    // from a to f would be taken into the number.
    const std::string hostile =
        "[Records]\nQuantity=1\n[Events0]\nDate=11/03/1998\nMessage= Call\x01<b>Bob</b>\nType=0\n";
    // The day given as today is also the selected one, and this decides the description: 10 March
    // reads "note" while the 1st is selected, but "Dentist" when it is selected itself. A selected
    // repetition says "repeated note" instead of the text.
    const struct {
      QDate today;
      std::string data;
      int cell;
      QString name, description;
    } cases[] = {
        // March 1998, Monday first: cell 0 is 23 February, cell 15 the 10th.
        {QDate(1998, 3, 1), kWeeklyFrom10March1998, 0, "Monday, 23 February 1998", "other month"},
        {QDate(1998, 3, 1), kWeeklyFrom10March1998, 15, "Tuesday, 10 March 1998", "note"},
        {QDate(1998, 3, 1), kWeeklyFrom10March1998, 16, "Wednesday, 11 March 1998", "no note"},
        {QDate(1998, 3, 10), kWeeklyFrom10March1998, 15, "Tuesday, 10 March 1998", "Dentist"},
        {QDate(1998, 3, 24), kWeeklyFrom10March1998, 29, "Tuesday, 24 March 1998", "repeated note"},
        {QDate(1998, 3, 1), kWeeklyFrom10March1998, 41, "Sunday, 5 April 1998", "other month"},
        // A note is told as the plain text it is, control characters as blanks.
        {QDate(1998, 3, 11), hostile, 16, "Wednesday, 11 March 1998", "Call <b>Bob</b>"},
        {QDate(1999, 1, 15), "", 0, "Monday, 28 December 1998", "other month"},
        {QDate(1999, 1, 15), "", 3, "Thursday, 31 December 1998", "other month"},
        {QDate(1999, 1, 15), "", 4, "Friday, 1 January 1999", "no note"},
        {QDate(1998, 12, 15), "", 41, "Sunday, 10 January 1999", "other month"},
        {QDate(2000, 2, 15), "", 29, "Tuesday, 29 February 2000", "no note"},
        {QDate(2000, 2, 15), "", 30, "Wednesday, 1 March 2000", "other month"},
    };
    for (const auto& c : cases) {
      Forms forms(c.today, c.data, false);  // not activated: no note opens by itself
      // Names the row in a failure message, as all rows share the same two checks.
      const QString what = c.today.toString(Qt::ISODate) + " cell " + QString::number(c.cell);
      QVERIFY2(Form1->DayButton(c.cell)->spokenName() == c.name, qPrintable(what));
      QVERIFY2(Form1->DayButton(c.cell)->accessibleDescription() == c.description,
               qPrintable(what + ": " + Form1->DayButton(c.cell)->accessibleDescription()));
    }
  }

  void dialogsBelongToTheMainWindowAtTheirPlaces() {
    Forms forms(QDate(1998, 3, 15));
    const struct {
      QDialog* dialog;
      QPoint at;
    } cases[] = {
        {Form2, QPoint(269, 134)},
        {morvisto::ui::FormAbout, QPoint(296, 196)},
        {morvisto::ui::FormOptions, QPoint(291, 346)},
    };
    for (const auto& c : cases) {
      QCOMPARE(c.dialog->parentWidget(), Form1);
      // A widget with a parent is normally drawn inside it; these must have Form1 as parent and
      // still be windows of their own.
      QVERIFY(c.dialog->isWindow());
      // Place and transient parent are read while exec runs, since they matter for the dialog as
      // it is shown; closing it lets exec return.
      QVERIFY(WithModal([&] { c.dialog->exec(); },
                        [&](QWidget* shown) {
                          QCOMPARE(shown, c.dialog);
                          QCOMPARE(shown->windowHandle()->transientParent(), Form1->windowHandle());
                          QCOMPARE(shown->pos(), c.at);
                          shown->close();
                        }));
    }
  }

  void exitClosesTheWindow() {
    Forms forms(QDate(1998, 3, 15));
    Click(Child<QPushButton>(Form1, "ButtonExit"));
    QVERIFY(!Form1->isVisible());
  }
};

// Supplies main, which creates the QApplication and runs the private slots as tests. The include
// after it is needed because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
