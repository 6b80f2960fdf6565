// SPDX-License-Identifier: MIT
// An iCalendar file opened with the program: the window comes up with the import's preview,
// and nothing is imported before Import is pressed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ui/Morvisto1.h"
#include "ui/forms.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Click;
using morvisto::test::Forms;
using morvisto::test::ReadFile;
using morvisto::test::WithModal;
using morvisto::test::WriteFile;
using morvisto::ui::Form1;

namespace {

// Starts the main window with a file to open and checks what comes up first: the import preview
// for a calendar, or an error box for a file that cannot be imported. Each test makes its own
// Forms, hands the path to Form1 and only then shows it, as the show is what brings the modal up.
// WithModal runs the show and passes the modal to a callback, which reads it and presses a button.
// The data file is then read back and compared with kData, the notes it held at the start.
const std::string kData =
    "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=0\n";

// One event for each outcome against kData: 20 March is free, 10 March already has the Dentist
// note, 25 March is free but repeats, and the last has no DTSTART. The expected counts and report
// lines below depend on these dates.
const std::string kIcs =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19980320\r\nSUMMARY:Concert\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19980310\r\nSUMMARY:Clash\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19980325\r\nSUMMARY:Monthly\r\nRRULE:FREQ=MONTHLY\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:No date\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Texts copied out while the preview is open, so that they can be compared after it has gone.
struct Seen {
  QString summary, report;
  bool importEnabled = false;
};

// Starts the windows as `morvisto FILE` does and presses `button` of the preview.
Seen Start(Forms& forms, const std::string& file, const char* button) {
  Seen seen;
  // Must come before the show inside WithModal, or the window would come up with no file to
  // preview.
  Form1->SetFileToOpen(QString::fromStdString(file));
  const bool shown = WithModal([] { Form1->show(); },
                               [&](QWidget* preview) {
                                 // Everything is read before the click below, as the click may end
                                 // the preview.
                                 seen.summary = Child<QLabel>(preview, "ImportSummary")->text();
                                 seen.report =
                                     Child<QPlainTextEdit>(preview, "ImportReport")->toPlainText();
                                 auto* import = Child<QPushButton>(preview, "ButtonImport");
                                 seen.importEnabled = import->isEnabled();
                                 Click(Child<QPushButton>(preview, button));
                               });
  // Only a warning: the empty Seen then fails the caller's first comparison.
  if (!shown) qWarning("no preview for %s", file.c_str());
  (void)forms;
  return seen;
}

}  // namespace

class OpenFileTest : public QObject {
  Q_OBJECT

 private slots:
  void previewThenImportOrCancel() {
    for (const char* button : {"ButtonCancel", "ButtonImport"}) {
      // New Forms for each button, so the Import round starts from kData too and not from what the
      // Cancel round left.
      Forms forms(QDate(1998, 3, 15), kData, false);
      const std::string ics = forms.Dir().File("x.ics");
      WriteFile(ics, kIcs);
      const Seen seen = Start(forms, ics, button);
      // Concert and Monthly make the 2. Monthly is counted again in the third line, so the four
      // events give counts that sum to 5.
      QCOMPARE(seen.summary, QString("Notes to be added: 2\n"
                                     "Skipped, as their day has a note already: 1\n"
                                     "Added once, as their repetition cannot be kept: 1\n"
                                     "Left out, as they cannot be made notes: 1"));
      // Concert has no line here, as it is added without any loss.
      QCOMPARE(seen.report, QString("Skipped (the day has a note): 10/03/1998  Clash\n"
                                    "Added once (its repetition cannot be kept): 25/03/1998  "
                                    "Monthly\n"
                                    "Left out: No date: no start date that can be read"));
      QVERIFY(seen.importEnabled);
      const std::string after = ReadFile(forms.DataFile());
      if (std::string(button) == "ButtonCancel") {
        // The whole text is compared, so even a rewrite that kept the same note but changed the
        // layout would fail.
        QCOMPARE(after, kData);  // nothing without Import
      } else {
        QVERIFY(after.find("Message= Concert") != std::string::npos);
        QVERIFY(after.find("Message= Monthly") != std::string::npos);
        // Searched without the "Message= " prefix, so Clash must not have been joined to the
        // Dentist note either.
        QVERIFY(after.find("Clash") == std::string::npos);
        // The window shows the notes added: 20 March is green.
        QVERIFY(Form1->Store().OccursOn(1998, 3, 20));
        // The grid is asked as well as the store: a note that is stored but not shown would fail
        // here.
        const auto& cells = Form1->Grid().Cells();
        QVERIFY(std::any_of(cells.begin(), cells.end(), [](const morvisto::Cell& c) {
          return c.enabled && c.day == 20 && c.hasEvent;
        }));
      }
    }
  }

  void aDataFileChangedSinceThePreviewKeepsItsNotes() {
    Forms forms(QDate(1998, 3, 15), kData, false);
    const std::string ics = forms.Dir().File("x.ics");
    WriteFile(ics, kIcs);
    // Another copy of the program writes a note on 20 March while the preview is shown.
    const std::string other = kData.substr(0, kData.find("Quantity=1")) + "Quantity=2" +
                              kData.substr(kData.find("Quantity=1") + 10) +
                              "[Events1]\nDate=20/03/1998\nMessage= Written elsewhere\nType=0\n";
    QString said;
    Form1->SetFileToOpen(QString::fromStdString(ics));
    QVERIFY(WithModal([] { Form1->show(); },
                      [&](QWidget* preview) {
                        // Written after the preview was made and before Import is pressed, which
                        // is what makes the preview's counts out of date.
                        WriteFile(forms.DataFile(), other);
                        said = morvisto::test::MessageFrom(
                            [&] { Click(Child<QPushButton>(preview, "ButtonImport")); });
                      }));
    // The preview counted 2 to add and 1 to skip. With 20 March now taken, Concert joins Clash
    // among the skipped and only Monthly is added.
    QVERIFY2(
        said.startsWith("The data file changed since the preview was made:\nAdded 1, skipped 2"),
        qPrintable(said));
    const std::string after = ReadFile(forms.DataFile());
    // The other copy's note survives only if the import works from the file as it is now, not as
    // it was at the preview.
    QVERIFY(after.find("Message= Written elsewhere") != std::string::npos);
    QVERIFY(after.find("Concert") == std::string::npos);
    QVERIFY(after.find("Message= Monthly") != std::string::npos);
  }

  void aFileThatCannotBeImportedIsReported() {
    struct Case {
      const char* name;
      // Makes the file in the folder of the running case's Forms and returns its path, so it can
      // run only once those Forms exist.
      std::function<std::string(const morvisto::test::TempDir&)> make;
      QString says;  // how the message ends
    };
    // The expected texts are endings, as the messages may begin with the path of a temporary
    // folder that differs from run to run.
    const Case cases[] = {
        {"not iCalendar",
         [](const morvisto::test::TempDir& d) {
           WriteFile(d.File("notes.ics"), "just some text\n");
           return d.File("notes.ics");
         },
         "notes.ics is not an iCalendar file."},
        {"missing", [](const morvisto::test::TempDir& d) { return d.File("gone.ics"); },
         "gone.ics: No such file or directory."},
        {"a folder",
         [](const morvisto::test::TempDir& d) {
           mkdir(d.File("folder.ics").c_str(), 0700);
           return d.File("folder.ics");
         },
         "folder.ics: it is a folder, not an iCalendar file."},
        {"too large",
         [](const morvisto::test::TempDir& d) {
           const std::string path = d.File("large.ics");
           const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
           // ftruncate sets the length without writing the data: 64 << 20 is 67108864, and the 1
           // puts the file a single byte over the limit. Going on without the file would test the
           // missing case instead, so a failure here ends the run.
           if (fd < 0 || ftruncate(fd, (off_t{64} << 20) + 1) != 0)
             qFatal("cannot make %s", path.c_str());
           close(fd);
           return path;
         },
         "it holds more than 64 MiB, more than an import takes; split it into smaller files."},
        {"cut short",
         [](const morvisto::test::TempDir& d) {
           // Starts as a calendar does but closes neither the event nor the calendar, which sets
           // it apart from the plain text of the first case.
           WriteFile(d.File("cut.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\n");
           return d.File("cut.ics");
         },
         "cut.ics cannot be read as an iCalendar file."},
    };
    for (const Case& c : cases) {
      Forms forms(QDate(1998, 3, 15), kData, false);
      const std::string file = c.make(forms.Dir());
      Form1->SetFileToOpen(QString::fromStdString(file));
      QString text;
      // Stays NoIcon, with an empty text, if the modal is not a message box; the checks after the
      // showing then fail.
      QMessageBox::Icon icon = QMessageBox::NoIcon;
      QVERIFY2(WithModal([] { Form1->show(); },
                         [&](QWidget* modal) {
                           if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                             text = box->text();
                             icon = box->icon();
                           }
                           // Closes whatever came up, a preview included, so that no modal is left
                           // open for the next case.
                           modal->close();
                         }),
               c.name);
      QVERIFY2(text.endsWith(c.says), qPrintable(QString(c.name) + ": " + text));
      QCOMPARE(icon, QMessageBox::Critical);
      // A refused file must leave the notes exactly as they were.
      QCOMPARE(ReadFile(forms.DataFile()), kData);
    }
  }
};

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(OpenFileTest)
#include "open_file_test.moc"
