// SPDX-License-Identifier: MIT
// The event dialog: enters, shows, changes and deletes the event of a date.
#pragma once

#include <QDialog>
#include <QRect>

class QPlainTextEdit;
#include <QStringList>
#include <memory>
#include <string>

namespace Ui {
class TForm2;
}

namespace morvisto::ui {

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  // The dialog's forms and their captions: the entry form, the viewing form (where a cleared
  // note is deleted) and the caption between showings.
  enum class Form { Resting, NewEvent, SeeEvents };
  static inline const QString kNewEvent = " New Event ...";
  static inline const QString kSeeEvents = " See Events ...";
  static inline const QString kResting = " Events ...";
  // Shows the form next time with its caption.
  void SetForm(Form form);
  Form CurrentForm() const { return m_form; }
  // One of the captions above as the user's language writes it; the dialog shows and compares
  // these.
  static QString Caption(const QString& source);

  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  // Enables or disables the repetition controls (count, unit and the two radio buttons).
  void SetRepetitionEnabled(bool enabled);

  // The memo's lines as it shows them: each piece of a wrapped line is a line of its own.
  QStringList DisplayedLines() const;
  // The memo's hard lines, as they are stored: wrapping plays no part.
  QStringList NoteLines() const;
  // Whether the note has reached the most a stored Message holds; the memo then takes no more.
  bool NoteIsFull() const;

  int EditYear = 0;
  int EditMonth = 0;
  int EditDay = 0;
  std::string RepeatFlag = "0";

  // Handlers.
  void FormCreate();
  void FormActivate();
  void FormClose();
  void FindEvents();
  void UpDownDayClick();
  void UpDownMonthClick();
  void UpDownYearClick();
  void UpDown4Click();
  void UpDown5Click();
  void RadioButton1Click() { RepeatFlag = "0"; }
  void RadioButton2Click() { RepeatFlag = "1"; }
  void ButtonOkClick();
  void ButtonCancelClick() {}
  void ButtonHelpClick();
  void Button1Click();
  void FormKeyUp(int key);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 public:
  void done(int result) override;

 private:
  void ShowDate();
  // The calendar's read-only events of the date (sync), listed under the memo.
  void ShowCalendarEvents();
  // Shows a repetition unit ("day" .. "year", or a stored unit of the file) in the user's
  // language and keeps it for the save as it is stored.
  void ShowUnit(const QString& unit);
  // Refuses the part of an edit that would make the stored Message longer than the data file
  // reads back, and tells the user so.
  void KeepWithinLimit(int position, int removed, int added);
  std::unique_ptr<Ui::TForm2> m_ui;
  bool m_loading = false;
  bool m_limiting = false;
  bool m_full = false;
  Form m_form = Form::Resting;
  QString m_unit;  // the repetition unit shown, as stored
  ::QPlainTextEdit* m_events = nullptr;
  QRect m_memoPlace;  // the memo's place without calendar events
};

}  // namespace morvisto::ui
