// SPDX-License-Identifier: MIT
// Text from the data file is shown as the text it is: markup in it is never interpreted, so a
// record cannot load pictures (or block on a named pipe), nor dress up a message.
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ui/About_me1.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/click_label.h"
#include "ui/forms.h"
#include "ui/panel.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Forms;
using morvisto::test::TempDir;
using morvisto::test::WhenModal;
using morvisto::test::WithModal;
using morvisto::ui::Form1;
using morvisto::ui::Form2;

namespace {

// Whether a label lays its text out as the literal characters: plain text, and wide enough for
// all of them (markup taken as markup would leave only the words between the tags).
bool ShowsLiterally(const QLabel* label) {
  return label->textFormat() == Qt::PlainText &&
         label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text());
}

struct Box {
  QString text;
  bool literal = false;
};

Box Read(QWidget* modal) {
  Box box;
  if (auto* message = qobject_cast<QMessageBox*>(modal)) {
    box.text = message->text();
    auto* label = modal->findChild<QLabel*>("qt_msgbox_label");
    box.literal = message->textFormat() == Qt::PlainText && label != nullptr &&
                  label->textFormat() == Qt::PlainText;
  }
  modal->close();
  return box;
}

}  // namespace

class HostileTextTest : public QObject {
  Q_OBJECT

 private slots:
  void aDateWithMarkupIsReportedLiterally() {
    // The picture's source is a named pipe: markup taken as markup would block on reading it.
    TempDir pipes;
    const std::string fifo = pipes.File("pipe");
    QCOMPARE(mkfifo(fifo.c_str(), 0600), 0);
    const QStringList dates = {
        QString::fromStdString("<img src=\"" + fifo + "\">"),
        "<h1><font color=red>Your files are lost</font></h1>",
    };
    for (const QString& date : dates) {
      Box box;
      WhenModal([&](QWidget* modal) { box = Read(modal); });
      Forms forms(QDate(1998, 3, 15),
                  "[Records]\nQuantity=1\n[Events0]\nDate=" + date.toStdString() +
                      "\nMessage= x\nType=11.day\n",
                  false);  // the report comes while the window is made
      QCOMPARE(box.text, "'" + date + "' is not a valid date.");
      QVERIFY(box.literal);
    }
  }

  void theRepetitionFieldsShowMarkupLiterally() {
    Forms forms(QDate(1998, 3, 16),
                "[Records]\nQuantity=1\n[Events0]\nDate=15/03/1998\nMessage= <b>bold</b>\n"
                "Type=1<b>2</b>.<i>week</i>\n");
    QTest::keyClick(Form1, Qt::Key_Left);  // 15 March
    QVERIFY(WithModal([] { morvisto::test::Click(Child<QWidget>(Form1, "ButtonEvents")); },
                      [](QWidget* dialog) {
                        auto* count = Child<QLabel>(dialog, "Panel3");
                        auto* unit = Child<QLabel>(dialog, "Panel5");
                        QCOMPARE(count->text(), QString("<b>2</b>"));
                        QCOMPARE(unit->text(), QString("<i>week</i>"));
                        QVERIFY(ShowsLiterally(count));
                        QVERIFY(ShowsLiterally(unit));
                        QCOMPARE(Child<QPlainTextEdit>(dialog, "Memo1")->toPlainText(),
                                 QString("<b>bold</b>"));
                        dialog->close();
                      }));
  }

  void everyLabelThatShowsDataIsPlainText() {
    Forms forms;
    // The display panels (dates, names of the locale, values from the file), the status line
    // and the about box's labels (the maker's name and mail come from the build settings).
    for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, morvisto::ui::FormAbout}) {
      for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!qobject_cast<morvisto::ui::Panel*>(label) &&
            !qobject_cast<morvisto::ui::ClickLabel*>(label)) {
          continue;
        }
        label->setText("<u>x</u>&lt;");
        QVERIFY2(ShowsLiterally(label), qPrintable(label->objectName()));
      }
    }
  }

  void theNoMessageBoxIsPlainText() {
    Forms forms(QDate(1998, 3, 15));
    Box box;
    QVERIFY(WithModal([] { morvisto::test::Click(Child<QWidget>(Form1, "ButtonEvents")); },
                      [&](QWidget*) {
                        WithModal(
                            [] { morvisto::test::Click(Child<QPushButton>(Form2, "Button2")); },
                            [&](QWidget* modal) { box = Read(modal); });
                        if (Form2->isVisible()) Form2->close();
                      }));
    QCOMPARE(box.text, QString("No Message ... try again :)"));
    QVERIFY(box.literal);
  }
};

QTEST_MAIN(HostileTextTest)
#include "hostile_text_test.moc"
