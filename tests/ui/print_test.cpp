// SPDX-License-Identifier: MIT
// "Print..." in the main window's context menu: Qt's print dialog, set to print to a PDF file,
// prints the shown month with every note that falls in it, repeating ones included; read back
// with pdftotext (poppler-utils).
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "ui/Morvisto1.h"
#include "ui/forms.h"
#include "ui_fixture.h"

using morvisto::test::FileExists;
using morvisto::test::Forms;
using morvisto::test::WhenModal;
using morvisto::ui::Form1;

namespace {

const std::string kNotes =
    "[Records]\nQuantity=4\n"
    "[Events0]\nDate=10/03/1998\nMessage= Dentist at ten\nType=0\n"
    "[Events1]\nDate=24/02/1998\nMessage= Choir\nType=11.week\n"
    "[Events2]\nDate=01/04/1998\nMessage= Only in April\nType=0\n"
    "[Events3]\nDate=20/03/1997\nMessage= Spring\nType=11.year\n";

// Chooses "Print..." in the context menu once it shows.
void ChoosePrintFromTheMenu() {
  QTimer::singleShot(50, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return qWarning("no context menu");
    for (QAction* a : menu->actions()) {
      if (a->text() == "&Print...") {
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
    }
    qWarning("no Print... in the menu");
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), Form1->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Form1, &event);
}

QString PdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {pdf, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

}  // namespace

class PrintTest : public QObject {
  Q_OBJECT

 private slots:
  void printPrintsTheShownMonthAndCancelPrintsNothing() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
      QSKIP("pdftotext is not installed (package poppler-utils)");
    }
    for (const bool accept : {false, true}) {
      Forms forms(QDate(1998, 3, 15), kNotes);
      const QString pdf = QString::fromStdString(forms.Dir().File("march.pdf"));
      bool shown = false;
      WhenModal([&](QWidget* window) {
        auto* dialog = qobject_cast<QPrintDialog*>(window);
        if (dialog == nullptr) return window->close(), void();
        shown = true;
        // The dialog's own field for the file that "Print to File (PDF)" writes.
        auto* file = dialog->findChild<QLineEdit*>("filename");
        if (file == nullptr || !accept) return dialog->reject();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        file->setText(pdf);
        dialog->accept();
      });
      ChoosePrintFromTheMenu();
      QVERIFY(QTest::qWaitFor([&] { return shown && QApplication::activeModalWidget() == nullptr; },
                              10000));
      QCOMPARE(FileExists(pdf.toStdString()), accept);
      if (!accept) continue;
      const QString text = PdfText(pdf);
      for (const char* note :
           {"March 1998", "Dentist at ten", "Choir (repeats, first on 24/02/1998)",
            "Spring (repeats, first on 20/03/1997)"}) {
        QVERIFY2(text.contains(note), qPrintable(QString(note) + " not in: " + text));
      }
      // Weekly from 24 February: 3, 10, 17, 24 and 31 March.
      QCOMPARE(text.count("Choir"), 5);
      QVERIFY(!text.contains("Only in April"));
    }
  }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
