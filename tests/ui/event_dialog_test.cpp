// SPDX-License-Identifier: MIT
// The event dialog driven end to end on real data files.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/locale_format.h"
#include "store/data_file.h"
#include "store/save_lock.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/forms.h"
#include "ui/speed_button.h"
#include "ui_fixture.h"

using morvisto::DataStore;
using morvisto::test::Child;
using morvisto::test::Click;
using morvisto::test::Forms;
using morvisto::test::MessageFrom;
using morvisto::test::ReadFile;
using morvisto::test::Spin;
using morvisto::test::WithModal;
using morvisto::ui::Form1;
using morvisto::ui::Form2;

namespace {

QString Shown(const char* name) { return Child<QLabel>(Form2, name)->text(); }
QPlainTextEdit* Memo() { return Child<QPlainTextEdit>(Form2, "Memo1"); }
void Ok() { Click(Child<QPushButton>(Form2, "Button2")); }

// Types `text` into the memo key by key, Enter for each line break.
void Type(const QString& text) {
  const QStringList lines = text.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(Memo(), Qt::Key_Return);
    QTest::keyClicks(Memo(), lines[i]);
  }
}

// Opens the dialog with the Events button and runs `act` while it is shown.
void WithEvents(const std::function<void()>& act) {
  QVERIFY(WithModal([] { Click(Child<QPushButton>(Form1, "ButtonEvents")); },
                    [&](QWidget*) {
                      act();
                      if (Form2->isVisible()) Form2->close();
                    }));
}

// Selects the day in cell `k`; runs `act` while the dialog shows when it opens.
bool SelectDay(int k, const std::function<void()>& act) {
  return WithModal([k] { Click(Form1->DayButton(k)); },
                   [&](QWidget*) {
                     act();
                     if (Form2->isVisible()) Form2->close();
                   });
}

constexpr int kCellOf1March1998 = 6;  // Monday first: 1 March 1998 is a Sunday, in column 7

}  // namespace

class EventDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void addsARepeatingEvent() {
    Forms forms(QDate(1998, 3, 10));
    WithEvents([] {
      QCOMPARE(Form2->windowTitle(), QString(" New Event ..."));
      QCOMPARE(Shown("Panel_Day"), QString("10"));
      QCOMPARE(Shown("Panel_Month"), QString("3"));
      QCOMPARE(Shown("Panel_Year"), QString("1998"));
      QCOMPARE(Shown("Panel3"), QString("15"));
      QCOMPARE(Shown("Panel5"), QString("day"));
      QVERIFY(Child<QRadioButton>(Form2, "RadioButton1")->isChecked());
      QCOMPARE(QApplication::focusWidget(), Memo());
      QTest::keyClicks(Memo(), "Dentist");
      Click(Child<QRadioButton>(Form2, "RadioButton2"));
      Spin(Child<QWidget>(Form2, "UpDown4"), false, 13);  // 15 down to 2
      Spin(Child<QWidget>(Form2, "UpDown5"), true);       // day to week
      QCOMPARE(Shown("Panel3"), QString("2"));
      QCOMPARE(Shown("Panel5"), QString("week"));
      Ok();
    });
    QVERIFY(!Form2->isVisible());
    QCOMPARE(QString::fromStdString(ReadFile(forms.DataFile())),
             QString("[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=10/03/"
                     "1998\nMessage= Dentist\nType=12.week\n"));
    for (int day : {10, 24}) {
      QCOMPARE(Form1->DayButton(kCellOf1March1998 + day - 1)->textColor(), QColor(0, 128, 0));
    }
    QCOMPARE(Form1->DayButton(kCellOf1March1998 + 16)->textColor(), QColor(0, 0, 0));

    // The entry form on that date loads the note and the repetition; Ok rewrites the one record.
    WithEvents([] {
      QCOMPARE(Memo()->toPlainText(), QString("Dentist"));
      QVERIFY(Child<QRadioButton>(Form2, "RadioButton2")->isChecked());
      QCOMPARE(Shown("Panel3"), QString("2"));
      QCOMPARE(Shown("Panel5"), QString("week"));
      Memo()->setPlainText("Doctor");
      Ok();
    });
    const auto file = DataStore(forms.DataFile()).Take();
    QCOMPARE(file->ReadInteger("Records", "Quantity", 0), 1);
    QCOMPARE(file->ReadString("Events0", "Message", ""), std::string("Doctor"));
    QCOMPARE(file->ReadString("Events0", "Type", ""), std::string("12.week"));
  }

  void viewingFormDeletesWhenTheNoteIsCleared() {
    Forms forms(QDate(1998, 3, 1),
                "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=0\n");
    const int cell = kCellOf1March1998 + 9;
    QCOMPARE(Form1->DayButton(cell)->textColor(), QColor(0, 128, 0));
    QVERIFY(SelectDay(cell, [] {
      QCOMPARE(Form2->windowTitle(), QString(" See Events ..."));
      QVERIFY(!Child<QRadioButton>(Form2, "RadioButton1")->isEnabled());
      QVERIFY(Child<QWidget>(Form2, "UpDownDay")->isEnabled());
      QCOMPARE(Memo()->toPlainText(), QString("Dentist"));
      Memo()->setPlainText("\n\n");
      Ok();
    }));
    QCOMPARE(ReadFile(forms.DataFile()),
             std::string("[Records]\nQuantity=0\nDateFormat=dd/MM/yyyy\n"));
    QCOMPARE(Form1->DayButton(cell)->textColor(), QColor(0, 0, 0));
    QVERIFY(Child<QRadioButton>(Form2, "RadioButton1")->isEnabled());
    QCOMPARE(Form2->windowTitle(), QString(" Events ..."));
  }

  void viewingFormSavesUnderAChangedDate() {
    Forms forms(QDate(1998, 3, 1),
                "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=0\n");
    QVERIFY(SelectDay(kCellOf1March1998 + 9, [] {
      Spin(Child<QWidget>(Form2, "UpDownDay"), true);
      QCOMPARE(Shown("Panel_Day"), QString("11"));
      Ok();
    }));
    const auto file = DataStore(forms.DataFile()).Take();
    QCOMPARE(file->ReadInteger("Records", "Quantity", 0), 2);
    QCOMPARE(file->ReadString("Events0", "Date", ""), std::string("10/03/1998"));
    QCOMPARE(file->ReadString("Events1", "Date", ""), std::string("11/03/1998"));
    QCOMPARE(file->ReadString("Events1", "Message", ""), std::string("Dentist"));
  }

  void anEmptyNoteIsRefusedInTheEntryForm() {
    Forms forms(QDate(1998, 3, 10));
    for (const char* note : {"", " \n\t\n"}) {
      QString message, caption;
      WithEvents([&] {
        Memo()->setPlainText(note);
        message = MessageFrom(Ok, &caption);
      });
      QCOMPARE(message, QString("No Message ... try again :)"));
      QCOMPARE(caption, morvisto::ui::ApplicationTitle());
      QVERIFY(!Form2->isVisible());
      QVERIFY(!morvisto::test::FileExists(forms.DataFile()));
    }
  }

  void aNoteIsStoredFromItsHardLines() {
    // One blank before each line the user ended with Enter, joined without breaks; where the
    // memo merely wraps a line adds nothing.
    const QString wrapped = "one two three four five six seven eight nine ten eleven twelve";
    const struct {
      QString typed;
      std::string stored;
    } cases[] = {
        {"Dentist\nat ten", " Dentist at ten"},
        {wrapped, " " + wrapped.toStdString()},
        {wrapped + "\nlast", " " + wrapped.toStdString() + " last"},
        {"longer  note", " longer  note"},
        {"ends with a break\n", " ends with a break"},
    };
    for (const auto& c : cases) {
      Forms forms(QDate(1998, 3, 10));
      WithEvents([&] {
        Type(c.typed);
        if (c.typed.startsWith("one")) {
          QTRY_VERIFY2(Form2->DisplayedLines().size() > 1 + c.typed.count('\n'),
                       qPrintable(Form2->DisplayedLines().join('|')));
        }
        Ok();
      });
      const std::string file = ReadFile(forms.DataFile());
      QVERIFY2(file.find("\nMessage=" + c.stored + "\n") != std::string::npos, file.c_str());
    }
  }

  void notesComeBackExactly() {
    // Notes of 1, 2 and 40 wrapped pieces and one of the longest stored form, saved ten times
    // through the dialog without an edit, leave the file as it was.
    QStringList words;
    for (int i = 0; words.join(' ').size() < 4000; ++i) words << QString("word%1").arg(i);
    const QString all = words.join(' ');
    const int longest = int(morvisto::Snapshot::kMaxValue) - 1;  // one blank goes before it
    // The memo wraps greedily, so the first n pieces of the long text make a note of n pieces.
    QStringList pieces;
    {
      Forms probe(QDate(1998, 3, 10));
      WithEvents([&] {
        Memo()->setPlainText(all);
        QTRY_VERIFY(Form2->DisplayedLines().size() > 40);
        pieces = Form2->DisplayedLines();
      });
    }
    QVERIFY(pieces.size() > 40);
    for (int count : {1, 2, 40, 0}) {
      QString note = count == 0 ? all.left(longest) : pieces.mid(0, count).join("").trimmed();
      if (note.endsWith(' ')) note.back() = 'x';  // a blank at the end is not read back
      const std::string data =
          "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=11/03/1998\nMessage= " +
          note.toStdString() + "\nType=0\n";
      Forms forms(QDate(1998, 3, 10), data);
      QTest::keyClick(Form1, Qt::Key_Right);  // 11 March: the keys open nothing
      QCOMPARE(QApplication::activeModalWidget(), nullptr);
      for (int i = 0; i < 10; ++i) {
        bool saved = false;
        WithEvents([&] {
          QCOMPARE(Memo()->toPlainText(), note);
          if (count > 0) QTRY_COMPARE(int(Form2->DisplayedLines().size()), count);
          Ok();
          saved = true;
        });
        QVERIFY(saved);
        QCOMPARE(ReadFile(forms.DataFile()), data);
      }
    }
  }

  void theMemoTakesNoMoreThanReadsBack() {
    Forms forms(QDate(1998, 3, 10));
    const int most = int(morvisto::Snapshot::kMaxValue);
    QString kept;
    WithEvents([&] {
      // A paste past the limit keeps what fits and says so.
      Memo()->insertPlainText("first\n" + QString(3000, 'x'));
      kept = Memo()->toPlainText();
      QCOMPARE(kept.size(), most - 1);  // a blank before each of the two lines, no line break
      QVERIFY(Form2->NoteIsFull());
      QVERIFY(Memo()->toolTip().contains("full"));
      // Typing adds nothing more. A line break at the end stores nothing and is taken, but
      // nothing after it.
      QTest::keyClicks(Memo(), "yz");
      QCOMPARE(Memo()->toPlainText(), kept);
      QTest::keyClick(Memo(), Qt::Key_Return);
      QTest::keyClicks(Memo(), "yz");
      QCOMPARE(Memo()->toPlainText(), kept + "\n");
      // One character less makes room for one again.
      QTest::keyClick(Memo(), Qt::Key_Backspace);
      QTest::keyClick(Memo(), Qt::Key_Backspace);
      QVERIFY(!Form2->NoteIsFull());
      QVERIFY(Memo()->toolTip().isEmpty());
      QTest::keyClicks(Memo(), "yz");
      QCOMPARE(Memo()->toPlainText(), kept.chopped(1) + "y");
      kept = Memo()->toPlainText();
      Ok();
    });
    const std::string stored =
        DataStore(forms.DataFile()).Take()->ReadString("Events0", "Message", "");
    QCOMPARE(QString::fromStdString(stored), kept.replace('\n', ' '));
    QCOMPARE(int(stored.size()), most - 1);  // read back whole, without its leading blank
  }

  void spinButtonsWrap() {
    Forms forms(QDate(1998, 1, 31));
    WithEvents([] {
      Spin(Child<QWidget>(Form2, "UpDownDay"), true);
      QCOMPARE(Shown("Panel_Day"), QString("1"));
      Spin(Child<QWidget>(Form2, "UpDownMonth"), false);
      QCOMPARE(Shown("Panel_Month"), QString("12"));
      Spin(Child<QWidget>(Form2, "UpDown5"), true, 4);
      QCOMPARE(Shown("Panel5"), QString("day"));
      Spin(Child<QWidget>(Form2, "UpDown5"), false);
      QCOMPARE(Shown("Panel5"), QString("year"));
      Spin(Child<QWidget>(Form2, "UpDown4"), true, 17);  // 15 up past 31
      QCOMPARE(Shown("Panel3"), QString("1"));
    });
  }

  void aLoadedRepetitionLeavesTheSpinPositions() {
    Forms forms(
        QDate(1998, 3, 10),
        "[Records]\nQuantity=1\n[Events0]\nDate=02/03/1998\nMessage= Rent\nType=11.month\n");
    // Select 2 March, the record's date: the viewing form opens and is closed unchanged.
    QVERIFY(SelectDay(kCellOf1March1998 + 1, [] {}));
    WithEvents([] {
      QCOMPARE(Shown("Panel3"), QString("1"));
      QCOMPARE(Shown("Panel5"), QString("month"));
      Spin(Child<QWidget>(Form2, "UpDown4"), true);
      QCOMPARE(Shown("Panel3"), QString("16"));
      Spin(Child<QWidget>(Form2, "UpDown5"), true);
      QCOMPARE(Shown("Panel5"), QString("week"));
    });
  }

  // A failed Ok shows the error and keeps the dialog with what was typed, so that nothing is
  // lost: the user can correct the date, or wait for the other program, and press Ok again.
  void anImpossibleDateShowsTheErrorAndKeepsTheNote() {
    Forms forms(QDate(1998, 4, 30),
                "[Records]\nQuantity=1\n[Events0]\nDate=29/04/1998\nMessage= x\nType=0\n");
    const std::string before = ReadFile(forms.DataFile());
    WithEvents([&] {
      Spin(Child<QWidget>(Form2, "UpDownDay"), true);  // 31 April
      Memo()->setPlainText("note");
      QCOMPARE(MessageFrom(Ok), QString("Invalid argument to date encode."));
      QVERIFY(Form2->isVisible());
      QCOMPARE(Memo()->toPlainText(), QString("note"));
      QCOMPARE(ReadFile(forms.DataFile()), before);
      Spin(Child<QWidget>(Form2, "UpDownDay"), false);  // 30 April
      Ok();
      QVERIFY(!Form2->isVisible());
    });
    QCOMPARE(DataStore(forms.DataFile()).Take()->ReadString("Events1", "Message", ""),
             std::string("note"));
  }

  void aSaveRefusedKeepsTheDialogAndTheTypedNote() {
    Forms forms(QDate(1998, 3, 10));
    const std::string before = ReadFile(forms.DataFile());
    WithEvents([&] {
      Type("Dentist\nbring the card");
      {
        // Another copy of the program holds the data file's lock for the whole wait.
        const morvisto::SaveLock other(forms.Dir().Path(), "MORVISTO.INI", forms.DataFile(), 0, {});
        const QString message = MessageFrom(Ok);
        QVERIFY2(message.startsWith("The data file is in use by another program"),
                 qPrintable(message));
      }
      QVERIFY(Form2->isVisible());
      QCOMPARE(Memo()->toPlainText(), QString("Dentist\nbring the card"));
      QCOMPARE(ReadFile(forms.DataFile()), before);
      Ok();  // the lock is free again
      QVERIFY(!Form2->isVisible());
    });
    QCOMPARE(DataStore(forms.DataFile()).Take()->ReadString("Events0", "Message", ""),
             std::string("Dentist bring the card"));
  }

  void iniAndHelpOpenFullPaths() {
    Forms forms(QDate(1998, 3, 10));
    WithEvents([&] {
      // The help text is looked for at each press: once it is installed, Help opens it.
      QCOMPARE(MessageFrom([] { Click(Child<QPushButton>(Form2, "ButtonHelp")); }),
               QString("The help text morvisto.txt was not found."));
      morvisto::test::WriteFile(forms.Dir().File("morvisto.txt"), "help");
      Click(Child<QPushButton>(Form2, "Button1"));
      Click(Child<QPushButton>(Form2, "ButtonHelp"));
      QVERIFY(Form2->isVisible());  // neither ends the showing
    });
    QCOMPARE(forms.opener.urls.size(), 2);
    QCOMPARE(forms.opener.urls[0], QUrl::fromLocalFile(QString::fromStdString(forms.DataFile())));
    QCOMPARE(forms.opener.urls[1],
             QUrl::fromLocalFile(QString::fromStdString(forms.Dir().File("morvisto.txt"))));
  }

  void aFailedOpenSaysWhatAndHow() {
    Forms forms(QDate(1998, 3, 10));
    morvisto::test::WriteFile(forms.Dir().File("morvisto.txt"), "help");
    forms.opener.works = false;
    QStringList messages;
    WithEvents([&] {
      for (const char* button : {"Button1", "ButtonHelp"}) {
        messages << MessageFrom([&] { Click(Child<QPushButton>(Form2, button)); });
      }
      QVERIFY(Form2->isVisible());
    });
    QCOMPARE(
        messages,
        QStringList({"No program is set to open text files; install xdg-utils or open " +
                         QString::fromStdString(forms.DataFile()) + " yourself.",
                     "No program is set to open text files; install xdg-utils or open " +
                         QString::fromStdString(forms.Dir().File("morvisto.txt")) + " yourself."}));
  }

  // A file written under any locale works under any other: the dialog takes the day from the
  // window's selection (not from the status line's text) and writes in the file's own format.
  void worksOnAFileFromAnyLocale() {
    struct FileCase {
      const char* pattern;
      const char* dec15;
      const char* dec20;
      const char* dec22;
    };
    const FileCase files[] = {
        {"dd.MM.yyyy", "15.12.2026", "20.12.2026", "22.12.2026"},
        {"M/d/yyyy", "12/15/2026", "12/20/2026", "12/22/2026"},
        {"dd/MM/yyyy", "15/12/2026", "20/12/2026", "22/12/2026"},
        {"yyyy/MM/dd", "2026/12/15", "2026/12/20", "2026/12/22"},
    };
    const QStringList dec15 = {"15", "12", "2026"};
    auto shownDate = [] {
      return QStringList{Shown("Panel_Day"), Shown("Panel_Month"), Shown("Panel_Year")};
    };
    for (const FileCase& f : files) {
      for (const char* locale : {"de_DE", "en_US", "en_GB", "ja_JP", "C"}) {
        const QByteArray what = QByteArray(f.pattern) + " under " + locale;
        const std::string head =
            std::string("[Records]\nQuantity=2\nDateFormat=") + f.pattern + "\n";
        const std::string data = head + "[Events0]\nDate=" + f.dec15 +
                                 "\nMessage= Today's\nType=0\n" + "[Events1]\nDate=" + f.dec20 +
                                 "\nMessage= Dentist\nType=0\n";
        // Today's note opens by itself at start.
        QString atStart;
        QStringList startDate;
        morvisto::test::WhenModal([&](QWidget* dialog) {
          atStart = Memo()->toPlainText();
          startDate = shownDate();
          dialog->close();
        });
        Forms forms(QDate(2026, 12, 15), data, true,
                    morvisto::app::LocaleDateFormat(2026, QLocale(locale)));
        QVERIFY2(atStart == "Today's", what);
        QVERIFY2(startDate == dec15, what);
        // Events opens the entry form on the selected day with its note; a change is saved.
        WithEvents([&] {
          QVERIFY2(shownDate() == dec15, what);
          QVERIFY2(Memo()->toPlainText() == "Today's", what);
          Memo()->setPlainText("Changed");
          Ok();
        });
        // A click on the 20th (cell 20: December 2026 starts on a Tuesday) opens its note;
        // cleared, Ok deletes it.
        QVERIFY2(SelectDay(20,
                           [&] {
                             QVERIFY2(Form2->windowTitle() == " See Events ...", what);
                             QVERIFY2(shownDate() == QStringList({"20", "12", "2026"}), what);
                             QVERIFY2(Memo()->toPlainText() == "Dentist", what);
                             Memo()->clear();
                             Ok();
                           }),
                 what);
        // The 22nd has no note: a click opens nothing, Events adds one.
        Click(Form1->DayButton(22));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        WithEvents([&] {
          QVERIFY2(shownDate() == QStringList({"22", "12", "2026"}), what);
          QTest::keyClicks(Memo(), "Added");
          Ok();
        });
        QCOMPARE(ReadFile(forms.DataFile()),
                 head + "[Events0]\nDate=" + f.dec15 + "\nMessage= Changed\nType=0\n" +
                     "[Events1]\nDate=" + f.dec22 + "\nMessage= Added\nType=0\n");
      }
    }
  }

  // A note typed into the dialog is stored so that it reads back as typed, and shows again as
  // typed; a value cut at the read limit shows without half a character.
  void notesComeBackAsTyped() {
    const QString notes[] = {"\"Quoted party\"",
                             "'single'",
                             "  two blanks before",
                             "  padded  ",
                             "\"half",
                             "tab\there",
                             QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac")};
    Forms forms(QDate(2026, 12, 15));
    for (const QString& note : notes) {
      WithEvents([&] {
        Memo()->setPlainText(note);
        Ok();
      });
      const std::string stored =
          DataStore(forms.DataFile()).Take()->ReadString("Events0", "Message", "");
      QCOMPARE(QString::fromUtf8(stored), note);
      WithEvents([&] { QCOMPARE(Memo()->toPlainText(), note); });
    }
    const std::string cut =
        std::string(2046, 'a') + "\xe2\x82\xac";  // the euro sign's last two bytes fall off
    Forms hand(QDate(2026, 12, 1),
               "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n[Events0]\n"
               "Date=15/12/2026\nMessage= " +
                   cut + "\nType=0\n");
    QVERIFY(SelectDay(15, [] { QCOMPARE(Memo()->toPlainText(), QString(2046, 'a')); }));
  }

  // The tooltip reads a count as the grid does: "$2" is 2, a count past 32 bits is an error.
  void theRepetitionTooltipReadsTheCountAsTheGridDoes() {
    Forms forms(QDate(1998, 3, 11),
                "[Records]\nQuantity=1\n[Events0]\nDate=02/03/1998\nMessage= Rent\nType=1$2.day\n");
    QCOMPARE(Form1->DayButton(kCellOf1March1998 + 11)->textColor(), QColor(0, 128, 0));
    QVERIFY(SelectDay(kCellOf1March1998 + 1, [] {}));
    WithEvents([] {  // the entry form on 2 March, with the record's repetition
      QCOMPARE(Shown("Panel3"), QString("$2"));
      QCOMPARE(Child<QLabel>(Form2, "Panel3")->toolTip(),
               QString("Next: 12/03/1998, 14/03/1998, 16/03/1998"));
      Child<QLabel>(Form2, "Panel3")->setText("99999999999999999");
      Spin(Child<QWidget>(Form2, "UpDown5"), true);  // day to week: the tip is made again
      QCOMPARE(Child<QLabel>(Form2, "Panel3")->toolTip(),
               QString("'99999999999999999' is not a valid integer value"));
      Child<QLabel>(Form2, "Panel3")->setText("2147483647");
      Spin(Child<QWidget>(Form2, "UpDown5"), false);  // a period past 32 bits repeats nowhere
      QCOMPARE(Child<QLabel>(Form2, "Panel3")->toolTip(),
               QString("This repetition falls on no further day"));
    });
  }

  // The count and unit panels' tooltip: the next three days the note falls on, from today.
  void theRepetitionTooltipShowsTheNextThreeDates() {
    Forms forms(
        QDate(1998, 3, 10),
        "[Records]\nQuantity=1\n[Events0]\nDate=02/03/1998\nMessage= Rent\nType=11.month\n");
    // Both panels carry the same tip.
    auto tips = []() -> QString {
      const QString tip = Child<QLabel>(Form2, "Panel3")->toolTip();
      return Child<QLabel>(Form2, "Panel5")->toolTip() == tip ? tip : "panels differ: " + tip;
    };
    // A new note today: 15 days, then 15 weeks.
    WithEvents([&] {
      QCOMPARE(tips(), QString("Next: 10/03/1998, 25/03/1998, 09/04/1998"));
      Spin(Child<QWidget>(Form2, "UpDown5"), true);  // day to week
      QCOMPARE(tips(), QString("Next: 10/03/1998, 23/06/1998, 06/10/1998"));
    });
    // The record of 2 March repeats every 30 days: past today, its next days are in April and May.
    QVERIFY(SelectDay(kCellOf1March1998 + 1, [&] {
      QCOMPARE(tips(), QString("Next: 01/04/1998, 01/05/1998, 31/05/1998"));
    }));
  }
};

QTEST_MAIN(EventDialogTest)
#include "event_dialog_test.moc"
