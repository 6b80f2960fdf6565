// SPDX-License-Identifier: MIT
// Undo and redo of the notes changed in the main window, through the real dialog and keys, on
// a real data file; and the undo refused when the note was changed outside since.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "store/event_store.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/forms.h"
#include "ui/speed_button.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Click;
using morvisto::test::Forms;
using morvisto::test::MessageFrom;
using morvisto::test::ReadFile;
using morvisto::test::WithModal;
using morvisto::test::WriteFile;
using morvisto::ui::Form1;
using morvisto::ui::Form2;

namespace {

// The note of a day in the data file as FindRecord reads it; "-" when the day has none.
QString NoteOf(int day) {
  const auto record = Form1->Store().FindRecord(1998, 3, day);
  return record ? QString::fromStdString(record->message) : QString("-");
}

// Opens the event dialog on `day` with the Events button, puts `note` in the memo and presses
// Ok (an empty note on a day that has one: opened by a click on the day, which deletes it).
void Write(int day, const QString& note) {
  Form1->ShowDate(QDate(1998, 3, day));
  const bool viaDay = note.isEmpty();
  const auto open = [day, viaDay] {
    if (viaDay) {
      Click(Form1->DayButton(Form1->Grid().SelectedCell()));
    } else {
      Click(Child<QPushButton>(Form1, "ButtonEvents"));
    }
  };
  QVERIFY(WithModal(open, [&](QWidget*) {
    auto* memo = Child<QPlainTextEdit>(Form2, "Memo1");
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, note);
    Click(Child<QPushButton>(Form2, "Button2"));
  }));
}

// The keys go to the main window as the desktop gives it back the focus when a dialog closes.
void Key(int key, Qt::KeyboardModifiers modifiers) {
  Form1->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Form1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}
void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

QString Selected() { return Child<QLabel>(Form1, "Panel3")->text(); }

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void undoAndRedoStepByStep() {
    Forms forms(QDate(1998, 3, 15));
    Write(10, "Dentist");        // added
    Write(10, "Dentist at 10");  // changed
    Write(20, "Gym");            // another day
    Write(10, "");               // deleted
    QCOMPARE(NoteOf(10), QString("-"));
    // Each key and what the two days hold after it, and the day shown.
    struct Step {
      const char* key;
      QString day10, day20, selected;
    };
    const Step steps[] = {
        {"undo", "Dentist at 10", "Gym", "10/03/1998"},
        {"undo", "Dentist at 10", "-", "20/03/1998"},
        {"undo", "Dentist", "-", "10/03/1998"},
        {"undo", "-", "-", "10/03/1998"},
        {"undo", "-", "-", "10/03/1998"},  // nothing left to undo
        {"redo", "Dentist", "-", "10/03/1998"},
        {"redo", "Dentist at 10", "-", "10/03/1998"},
        {"redo", "Dentist at 10", "Gym", "20/03/1998"},
        {"undo", "Dentist at 10", "-", "20/03/1998"},
    };
    int i = 0;
    for (const Step& s : steps) {
      const QByteArray row = QByteArray::number(i++) + " " + s.key;
      std::string(s.key) == "undo" ? Undo() : Redo();
      QVERIFY2(NoteOf(10) == s.day10, row + " day 10: " + NoteOf(10).toUtf8());
      QVERIFY2(NoteOf(20) == s.day20, row + " day 20: " + NoteOf(20).toUtf8());
      QVERIFY2(Selected() == s.selected, row + " shown: " + Selected().toUtf8());
    }
    // A new change forgets what redo held.
    Write(25, "Concert");
    QVERIFY(!Form1->CanRedo());
    Redo();
    QCOMPARE(NoteOf(20), QString("-"));
    // The green of a day follows its note back.
    Undo();
    QCOMPARE(NoteOf(25), QString("-"));
    QVERIFY(!Form1->Grid().Cells()[Form1->Grid().SelectedCell()].hasEvent);
  }

  void undoRefusedAfterAHandEdit() {
    Forms forms(QDate(1998, 3, 15));
    Write(10, "Dentist");
    Write(10, "Dentist at 10");
    // Another copy of the program or an editor changes the note meanwhile.
    std::string bytes = ReadFile(forms.DataFile());
    const size_t at = bytes.find("Dentist at 10");
    QVERIFY(at != std::string::npos);
    bytes.replace(at, 13, "Dentist at 11");
    WriteFile(forms.DataFile(), bytes);
    const QString message = MessageFrom(Undo);
    QVERIFY2(message.contains("The note of 10/03/1998 was changed outside this window since"),
             qPrintable(message));
    QCOMPARE(ReadFile(forms.DataFile()), bytes);  // nothing overwritten
    // The step before it is the note added: undone only when the day holds what it made.
    QCOMPARE(MessageFrom(Undo).isEmpty(), false);
    QCOMPARE(ReadFile(forms.DataFile()), bytes);
    QVERIFY(!Form1->CanUndo());
    // A deletion elsewhere that renumbers the records does not stand in the way.
    Write(20, "Gym");
    Write(5, "Early");
    WriteFile(forms.DataFile(), [&] {
      std::string edited = ReadFile(forms.DataFile());
      return edited + "; a comment added by hand\n";
    }());
    QCOMPARE(MessageFrom(Undo), QString());
    QCOMPARE(NoteOf(5), QString("-"));
    QCOMPARE(NoteOf(20), QString("Gym"));
  }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
