// SPDX-License-Identifier: MIT
// A data file whose records cannot be read at start: the reports come, and the window still
// selects today, so that a note typed next lands on the day the user sees.
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/forms.h"
#include "ui/speed_button.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Click;
using morvisto::test::Forms;
using morvisto::test::WithModal;
using morvisto::ui::Form1;

namespace {

// Closes every message box that shows while it lives and keeps their texts.
class BoxCloser {
 public:
  BoxCloser() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        box->close();
      }
    });
    m_timer.start(5);
  }
  QStringList texts;

 private:
  QTimer m_timer;
};

}  // namespace

class BadDateStartTest : public QObject {
  Q_OBJECT

 private slots:
  void startSelectsTodayWhateverTheRecordsHold() {
    struct Case {
      const char* name;
      QDate today;
      std::string record;  // Date and Type of the one record
      QStringList boxes;   // the reports, in order
      QString status;
    };
    const QString letterO = "'3O/03/1998' is not a valid date.";
    const Case cases[] = {
        {"repeating, letter O for zero",
         QDate(1998, 3, 15),
         "Date=3O/03/1998\nType=11.day",
         {letterO, letterO},
         "15/03/1998"},
        {"repeating, today the month's last day",
         QDate(1998, 3, 31),
         "Date=3O/03/1998\nType=11.day",
         {letterO, letterO},
         "31/03/1998"},
        {"repeating, today the first",
         QDate(1998, 3, 1),
         "Date=3O/03/1998\nType=11.day",
         {letterO, letterO},
         "01/03/1998"},
        {"repeating, a count that is no number",
         QDate(1998, 3, 15),
         "Date=10/03/1998\nType=1x.day",
         {"'x' is not a valid integer value.", "'x' is not a valid integer value."},
         "15/03/1998"},
        {"not repeating: no report",
         QDate(1998, 3, 15),
         "Date=3O/03/1998\nType=0",
         {},
         "15/03/1998"},
    };
    for (const Case& c : cases) {
      BoxCloser closer;
      Forms forms(c.today, "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n[Events0]\n" + c.record +
                               "\nMessage= Dentist\n");
      QVERIFY2(QTest::qWaitFor([&] { return closer.texts.size() >= c.boxes.size(); }, 5000),
               c.name);
      QTest::qWait(50);  // no further report
      QCOMPARE(closer.texts, c.boxes);
      QVERIFY2(Child<QLabel>(Form1, "Panel3")->text() == c.status, c.name);
      const morvisto::Date shown = Form1->Grid().StatusDate();
      QVERIFY2(QDate(shown.year, shown.month, shown.day) == c.today, c.name);
      // The selected cell is today's, and Events works on today.
      const int cell = Form1->Grid().SelectedCell();
      QVERIFY2(Form1->DayButton(cell)->isChecked(), c.name);
      QString dialogDay;
      QVERIFY(WithModal([] { Click(Child<QWidget>(Form1, "ButtonEvents")); },
                        [&](QWidget* dialog) {
                          dialogDay = Child<QLabel>(dialog, "Panel_Day")->text();
                          dialog->close();
                        }));
      QVERIFY2(dialogDay == QString::number(c.today.day()), c.name);
    }
  }
};

QTEST_MAIN(BadDateStartTest)
#include "bad_date_start_test.moc"
