// SPDX-License-Identifier: MIT
// The main window: one month of day buttons under the weekday header, with month and year
// spin buttons, month buttons, Today, Events and Exit, and the status line.
#pragma once

#include <QDate>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "month/month_grid.h"
#include "store/event_store.h"

class QAction;
class QButtonGroup;

namespace Ui {
class TForm1;
}

namespace morvisto::ui {

class FindBox;
class SpeedButton;
class BackgroundSync;
class Panel;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The selection and the cells of the shown month.
  EventStore Store() const;
  const MonthGrid& Grid() const { return m_grid; }

  // Whether the handler of the window's first activation has run.
  bool FirstActivationHandled() const { return m_activationHandled; }

  // Recomputes the grid for the selected month and shows it; an error is passed on after the
  // cells it already changed are shown.
  void UpDownDateChanging();

  SpeedButton* DayButton(int index) const { return m_days[index]; }
  SpeedButton* MonthButton(int index) const { return m_months[index]; }
  SpeedButton* HeaderButton(int index) const { return m_header[index]; }

  // A change of one day's note made in this window: the day's record as FindRecord answered it
  // before and after (nothing: no record).
  struct NoteChange {
    int year = 0, month = 0, day = 0;
    std::optional<EventRecord> before, after;
  };
  // Keeps a change for Undo; what Redo held is forgotten.
  void RecordChange(const NoteChange& change);
  // Ctrl+Z: puts the day of the last change kept back as it was before it, through the store's
  // save, and shows that day; Ctrl+Shift+Z does the change again. Either is refused with a
  // message, writing nothing, when the day's record is no longer as the change left it (another
  // copy or an editor changed it); that change is then forgotten. Nothing kept: a beep.
  void Undo();
  void Redo();
  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }

  // Shows the month of `date` with that day selected, as the spin buttons and a click would;
  // opens nothing. Dates outside the years the window shows are ignored.
  void ShowDate(QDate date);

  // A file given on the command line (an iCalendar file): offered for import once the window's
  // first activation has been handled.
  void SetFileToOpen(const QString& path) { m_fileToOpen = path; }
  // Shows the import preview of an iCalendar file (ImportPreview); a file that cannot be read
  // as one is reported by the default error report.
  void OpenFile(const QString& path);
  // Ctrl+F: the find box, shown and given the focus; F3: its next match.
  void ShowFindBox();
  void FindNext();
  // The sync with the calendar account, and its status line (shown while an account is set).
  BackgroundSync* Sync() const { return m_sync; }
  Panel* SyncLine() const { return m_syncLine; }
  // The sync's interval setting changed (the options dialog).
  void SyncSettingChanged();
  // The calendar's events of the day that no note holds, as the day's tooltip lists them.
  QStringList CalendarEventsOn(int year, int month, int day) const;

  // Handlers.
  void FormCreate();
  void FormActivate();
  void ButtonTodayClick();
  void ButtonEventsClick();
  void ButtonExitClick();
  void UpDownMonthClick();
  void UpDownYearClick();
  void SpeedButtonMonthClick();
  void SpeedButtonDayClick();
  void SpeedButtonDWeekClick() {}
  void FormKeyUp(int key);
  // The application-wide hook: every event of the program passes here before it is delivered.
  // Opens the about box for command 1025 and the options dialog for command 1026; never marks
  // an event as handled.
  void AppMessage(QEvent* event, bool& handled);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void CreateHeaderButtons();
  void CreateDayButtons();
  void CreateMonthButtons();
  // Shows the model's cells, the marked month and the status text. The selected day is the
  // grid's one focus stop; when the focus is in the grid it moves to that day, which is shown
  // first, so that the focus never passes through another control on its way.
  void ShowGrid(const EventStore& store);
  // What a day button says besides its date: its note (the selected day's own note, looked up
  // only for it), "no note" or "other month".
  QString DayDescription(int cell, const EventStore& store) const;
  // The day that takes the focus in the grid: the selected one, or the shown month's first day
  // while the selection lies in another month.
  int FocusCell() const;
  bool GridHasFocus() const;
  void ShowMonthAndYear();
  // Undo and Redo: moves a change from one list to the other when the store takes it back.
  void Revert(std::vector<NoteChange>& from, std::vector<NoteChange>& to, bool undo);
  void CreateShortcuts();
  // The keyboard's way through the month: arrows move the selected day, Page Up and Page Down
  // the month, with Ctrl the year, and Home goes to today; the focus goes to the selected day.
  // Answers whether the key was one.
  bool MonthKey(const QKeyEvent* key);
  // Prints the shown month as one page (app::PaintMonthPage) on the printer the print dialog
  // chooses; nothing when the dialog is cancelled.
  void PrintMonth();
  // Selects `day` of the shown month and, when it carries an event, opens the event dialog in
  // its viewing form (the work of SpeedButtonDayClick).
  void SelectAndOpen(int day);
  // The sync's part of the window (sync_window.cpp): its status line, the context menu's
  // commands, the grid refreshed after a run.
  void CreateSyncPart(double scale);
  void ShowSyncStatus();
  void SyncFinished(bool notesChanged);

  std::unique_ptr<Ui::TForm1> m_ui;
  std::array<SpeedButton*, 7> m_header{};
  std::array<SpeedButton*, 42> m_days{};
  std::array<SpeedButton*, 12> m_months{};
  QButtonGroup* m_dayGroup = nullptr;
  QButtonGroup* m_monthGroup = nullptr;
  MonthGrid m_grid;
  std::shared_ptr<DataStore> m_data;
  bool m_activated = false;
  bool m_activationHandled = false;
  std::vector<NoteChange> m_undo, m_redo;
  QString m_fileToOpen;
  FindBox* m_findBox = nullptr;
  QAction* m_undoAction = nullptr;
  QAction* m_redoAction = nullptr;
  QAction* m_findAction = nullptr;
  BackgroundSync* m_sync = nullptr;
  Panel* m_syncLine = nullptr;
  QSize m_unsyncedSize;  // the window's size without the sync's status line
};

}  // namespace morvisto::ui
