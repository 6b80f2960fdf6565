// SPDX-License-Identifier: MIT
#include "ui/Morvisto1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/agenda.h"
#include "app/month_page.h"
#include "store/startup.h"
#include "ui/About_me1.h"
#include "ui/Morvisto2.h"
#include "ui/Morvisto3.h"
#include "ui/accessibility.h"
#include "ui/app.h"
#include "ui/find_box.h"
#include "ui/forms.h"
#include "ui/import_preview.h"
#include "ui/keys.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/sync_window.h"
#include "ui/ui_Morvisto1.h"
#include "ui/up_down.h"
#include "ui/words.h"

namespace morvisto::ui {
namespace {

// Drives the calendar window: it builds the weekday, day and month buttons and turns clicks, spin
// steps and keys into a new selected date. The selection lives in m_grid; most handlers write its
// SelYear, SelMonth and SelDay, then call UpDownDateChanging, which recomputes the cells from a
// store and lets ShowGrid copy them to the buttons. The spin buttons hold a second copy of month
// and year, so a handler that changes the date another way must move them too. FormCreate opens
// the data store before anything asks for it. A filter on the whole application brings in the
// month's keys and the menu commands.
const QColor kIndicatorGreen(0, 128, 0);

QColor ToColor(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm1>()) {
  m_ui->setupUi(this);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(SansFont(8));
  m_ui->Panel_Month->setFont(SerifFont(18, true));
  m_ui->Panel_Year->setFont(SerifFont(18, true));
  CreateHeaderButtons();
  CreateDayButtons();
  CreateMonthButtons();
  for (QPushButton* b : {m_ui->ButtonToday, m_ui->ButtonEvents, m_ui->ButtonExit}) {
    b->setFocusPolicy(Qt::StrongFocus);
  }
  // Today, Events, Exit, then the day grid, whose one focus stop is the selected day (ShowGrid):
  // the day buttons follow Exit in the chain, and Tab skips all but that one.
  setTabOrder(m_ui->ButtonToday, m_ui->ButtonEvents);
  setTabOrder(m_ui->ButtonEvents, m_ui->ButtonExit);
  setTabOrder(m_ui->ButtonExit, m_days[0]);
  for (int k = 1; k < 42; ++k) setTabOrder(m_days[k - 1], m_days[k]);
  connect(m_ui->ButtonToday, &QPushButton::clicked, this, Guarded(this, &TForm1::ButtonTodayClick));
  connect(m_ui->ButtonEvents, &QPushButton::clicked, this,
          Guarded(this, &TForm1::ButtonEventsClick));
  connect(m_ui->ButtonExit, &QPushButton::clicked, this, Guarded(this, &TForm1::ButtonExitClick));
  connect(m_ui->UpDownMonth, &UpDown::Click, this, Guarded(this, &TForm1::UpDownMonthClick));
  connect(m_ui->UpDownYear, &UpDown::Click, this, Guarded(this, &TForm1::UpDownYearClick));
  m_ui->UpDownMonth->SetAccessibleTexts(words::Month());
  m_ui->UpDownYear->SetAccessibleTexts(words::Year());
  m_ui->UpDownMonth->setDisplay(m_ui->Panel_Month);
  m_ui->UpDownYear->setDisplay(m_ui->Panel_Year);
  // The displays are known by what they show ("March", "1998", the date); the description says
  // what that is.
  m_ui->Panel_Month->setAccessibleDescription(words::Month());
  m_ui->Panel_Year->setAccessibleDescription(words::Year());
  m_ui->Panel3->setAccessibleDescription(words::SelectedDate());
  m_ui->Shape1->setAccessibleName(words::EventIndicator());
  move(194, 108);
  CreateShortcuts();
  Guard([this] { FormCreate(); });
}

void TForm1::CreateShortcuts() {
  // The window's own keys, also offered in its context menu.
  m_undoAction = new QAction(tr("&Undo"), this);
  m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(m_undoAction, &QAction::triggered, this, Guarded(this, &TForm1::Undo));
  m_redoAction = new QAction(tr("&Redo"), this);
  m_redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  connect(m_redoAction, &QAction::triggered, this, Guarded(this, &TForm1::Redo));
  m_findAction = new QAction(tr("&Find..."), this);
  m_findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  connect(m_findAction, &QAction::triggered, this, Guarded(this, &TForm1::ShowFindBox));
  auto* next = new QAction(this);
  next->setShortcut(QKeySequence(Qt::Key_F3));
  connect(next, &QAction::triggered, this, Guarded(this, &TForm1::FindNext));
  for (QAction* a : {m_undoAction, m_redoAction, m_findAction, next}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
}

void TForm1::RecordChange(const NoteChange& change) {
  m_undo.push_back(change);
  m_redo.clear();
}

void TForm1::Undo() { Revert(m_undo, m_redo, true); }

void TForm1::Redo() { Revert(m_redo, m_undo, false); }

void TForm1::Revert(std::vector<NoteChange>& from, std::vector<NoteChange>& to, bool undo) {
  if (from.empty()) {
    QApplication::beep();
    return;
  }
  const NoteChange change = from.back();
  EventStore store = Store();
  const bool done = undo ? store.ReplaceRecordIf(change.year, change.month, change.day,
                                                 change.after, change.before)
                         : store.ReplaceRecordIf(change.year, change.month, change.day,
                                                 change.before, change.after);
  from.pop_back();  // a failed write has thrown and keeps the change
  if (done) {
    to.push_back(change);
  } else {
    const QString date =
        QString::fromLocal8Bit(store.DateText(change.year, change.month, change.day));
    ShowMessage(this, ApplicationTitle(),
                (undo ? tr("The note of %1 was changed outside this window since (by another "
                           "copy of the program or in the data file itself). It is left as it "
                           "is: this change cannot be undone.")
                      : tr("The note of %1 was changed outside this window since (by another "
                           "copy of the program or in the data file itself). It is left as it "
                           "is: this change cannot be redone."))
                    .arg(date));
  }
  ShowDate(QDate(change.year, change.month, change.day));
}

void TForm1::OpenFile(const QString& path) {
  ImportPreview preview(path, this);
  preview.exec();
}

void TForm1::ShowFindBox() {
  if (m_findBox == nullptr) m_findBox = new FindBox(this);
  m_findBox->Open();
}

void TForm1::FindNext() {
  if (m_findBox == nullptr || !m_findBox->HasMatches()) {
    ShowFindBox();
    return;
  }
  m_findBox->Next();
}

// Takes the filter off before the members go, so that no event reaches eventFilter during the
// teardown. The application object must therefore still exist when the window is destroyed.
TForm1::~TForm1() { qApp->removeEventFilter(this); }

// The panel owns the buttons and m_header merely points to them. They stay without captions here,
// because the weekday order is not known until FormCreate reads it from the store.
void TForm1::CreateHeaderButtons() {
  for (int i = 0; i < 7; ++i) {
    auto* b = new SpeedButton(m_ui->Panel1);
    b->setObjectName(QString("SpeedButtonD%1").arg(i + 1));
    b->setGeometry(8 + 35 * i, 8, 31, 19);
    b->setFont(SansFont(8, true));
    b->setHeader(true);
    connect(b, &SpeedButton::clicked, this, [this] { SpeedButtonDWeekClick(); });
    m_header[i] = b;
  }
}

// Makes six rows of seven days. The exclusive group keeps one day checked and gives each button
// its cell index as id, which SpeedButtonDayClick uses to get back to the model's cell.
void TForm1::CreateDayButtons() {
  m_dayGroup = new QButtonGroup(this);
  m_dayGroup->setExclusive(true);
  for (int k = 0; k < 42; ++k) {
    auto* b = new SpeedButton(m_ui->Panel2);
    b->setObjectName(QString("SpeedButtonDay%1").arg(k));
    // Cell 16 is column 2 of row 2, so it lies at x = 8 + 70 = 78 and y = 8 + 44 = 52.
    b->setGeometry(8 + 35 * (k % 7), 8 + 22 * (k / 7), 31, 19);
    b->setFont(SansFont(8, true));
    b->setCheckable(true);
    b->setSelectionFramed(true);
    m_dayGroup->addButton(b, k);
    connect(b, &SpeedButton::clicked, this, Guarded(this, &TForm1::SpeedButtonDayClick));
    m_days[k] = b;
  }
}

void TForm1::CreateMonthButtons() {
  m_monthGroup = new QButtonGroup(this);
  m_monthGroup->setExclusive(true);
  for (int m = 1; m <= 12; ++m) {
    auto* b = new SpeedButton(m_ui->Panel4);
    b->setObjectName(QString("SpeedButtonM%1").arg(m));
    // Two rows of six: August (m = 8) is column 1 of row 1, at x = 28, y = 16. Widths and heights
    // exceed the steps of 28 and 16, so neighbours overlap slightly.
    b->setGeometry(28 * ((m - 1) % 6), 16 * ((m - 1) / 6), m == 1 ? 33 : 29, 18);
    b->setText(words::MonthAbbreviation(m));
    b->setAccessibleName(words::MonthName(m));
    b->setCheckable(true);
    // The ids count from 0, as MarkedMonth does; SpeedButtonMonthClick adds the 1 back.
    m_monthGroup->addButton(b, m - 1);
    connect(b, &SpeedButton::clicked, this, Guarded(this, &TForm1::SpeedButtonMonthClick));
    m_months[m - 1] = b;
  }
}

// Gives a new EventStore over the shared data at each call, with the format in force at that
// moment. It needs m_data, so it must not be used before FormCreate has set it.
EventStore TForm1::Store() const { return EventStore(m_data, Env().format); }

void TForm1::FormCreate() {
  qApp->installEventFilter(this);  // AppMessage sees every event of the program
  // The added commands are offered by the context menu (contextMenuEvent).
  const QRect exit = m_ui->ButtonExit->geometry();
  const double scale =
      ScaleWindow(this, exit.left() + exit.width() + 9, exit.top() + exit.height() + 6);
  // The month buttons overlap by a pixel, so that each covers its neighbour's border: the last of
  // each row reaches one pixel past the panel's 168 x 33, and so does the second row. The panel
  // grows to hold them whole (after scaling, which rounds their edges), or their right and lower
  // borders would be cut.
  QWidget* months = m_ui->Panel4;
  months->resize(std::max(months->width(), months->childrenRect().right() + 1),
                 std::max(months->height(), months->childrenRect().bottom() + 1));
  m_ui->ButtonToday->setFocus();

  m_data = std::make_shared<DataStore>(Env().DataFile());
  // A save waiting for another copy's lock keeps the windows painted.
  m_data->SetWaitHook([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
  // A save that could not keep the data file's group is told once, after the action that saved
  // (the save itself still holds the folder's lock when the store tells it).
  m_data->SetNoticeHook([this](const Message& notice) {
    const QString text = app::Translated(notice);
    QMetaObject::invokeMethod(
        this, [this, text] { ShowMessage(this, ApplicationTitle(), text); }, Qt::QueuedConnection);
  });
  m_grid.SundayFirst = Store().ReadSundayFirst();
  CreateSyncPart(scale);

  const auto captions = MonthGrid::HeaderCaptions(m_grid.SundayFirst);
  for (int i = 0; i < 7; ++i) {
    // The model's captions (DayNames) in the user's language.
    const int weekday = m_grid.SundayFirst ? i + 1 : (i + 1) % 7 + 1;
    m_header[i]->setText(words::WeekdayAbbreviation(weekday));
    m_header[i]->setTextColor(ToColor(captions[i].color));
    m_header[i]->setAccessibleName(words::WeekdayName(weekday));
  }
  ButtonTodayClick();
}

void TForm1::ShowMonthAndYear() {
  m_ui->Panel_Month->setText(words::MonthName(m_grid.SelMonth));
  m_ui->Panel_Year->setText(QString::number(m_grid.SelYear));
}

QString TForm1::DayDescription(int k, const EventStore& store) const {
  const Cell& cell = m_grid.Cells()[k];
  if (!cell.enabled) return words::OtherMonth();
  if (!cell.hasEvent) return words::NoNote();
  if (k != m_grid.SelectedCell()) return words::Note();
  const auto record = store.FindRecord(cell.year, cell.month, cell.day);
  if (!record) return words::RepeatedNote();
  const QString note = QString::fromLocal8Bit(app::NoteText(record->message)).trimmed();
  return note.isEmpty() ? words::Note() : note;
}

// Relies on the month having at least one enabled cell; with none the search would end at 42,
// which is no valid index.
int TForm1::FocusCell() const {
  const int selected = m_grid.SelectedCell();
  if (m_grid.Cells()[selected].enabled) return selected;
  const auto& cells = m_grid.Cells();
  return int(std::find_if(cells.begin(), cells.end(), [](const Cell& c) { return c.enabled; }) -
             cells.begin());
}

bool TForm1::GridHasFocus() const {
  const QWidget* focus = focusWidget();  // the window's, also while a dialog is in front
  return focus != nullptr && focus->parentWidget() == m_ui->Panel2;
}

void TForm1::ShowGrid(const EventStore& store) {
  const auto& cells = m_grid.Cells();
  auto show = [&](int k) {
    const Cell& cell = cells[k];
    SpeedButton* b = m_days[k];
    const QString text = QString::fromStdString(cell.text);
    b->setCaption(text, IsValidDate(cell.year, cell.month, cell.day)
                            ? words::DateInWords(cell.year, cell.month, cell.day)
                            : text);
    b->setEnabled(cell.enabled);
    b->setTextColor(ToColor(cell.color));
    const QStringList events = cell.enabled && IsValidDate(cell.year, cell.month, cell.day)
                                   ? CalendarEventsOn(cell.year, cell.month, cell.day)
                                   : QStringList();
    b->setMarked(!events.isEmpty());
    b->setToolTip(events.join('\n'));
    SetAccessibleDescription(b, events.isEmpty()
                                    ? DayDescription(k, store)
                                    : words::WithCalendarEvents(DayDescription(k, store), events));
  };
  const bool focused = GridHasFocus();
  const int stop = FocusCell();
  show(stop);
  m_days[m_grid.SelectedCell()]->setChecked(true);
  m_days[stop]->setFocusPolicy(Qt::TabFocus);
  if (focused && !m_days[stop]->hasFocus()) m_days[stop]->setFocus(Qt::OtherFocusReason);
  for (int k = 0; k < 42; ++k) {
    if (k == stop) continue;
    show(k);
    m_days[k]->setFocusPolicy(Qt::NoFocus);
  }
  m_months[m_grid.MarkedMonth()]->setChecked(true);
  m_ui->Panel3->setText(QString::fromLocal8Bit(m_grid.StatusText()));
}

void TForm1::UpDownDateChanging() {
  const EventStore store = Store();
  try {
    m_grid.RefreshGrid(store);
  } catch (...) {
    ShowGrid(store);  // the cells changed before the error stay as they are now
    throw;
  }
  ShowGrid(store);
}

void TForm1::ButtonTodayClick() {
  const QDate today = Env().today();
  m_grid.SelYear = static_cast<uint16_t>(today.year());
  m_grid.SelMonth = static_cast<uint16_t>(today.month());
  m_grid.SelDay = static_cast<uint16_t>(today.day());
  ShowMonthAndYear();
  UpDownDateChanging();
  // Without this the next spin click would step from the month and year shown before.
  m_ui->UpDownMonth->setPosition(m_grid.SelMonth);
  m_ui->UpDownYear->setPosition(m_grid.SelYear);
}

// The month wraps without touching the year: one step up from December gives 13, which becomes 1
// in the same year, and 0 becomes 12.
void TForm1::UpDownMonthClick() {
  UpDown* spin = m_ui->UpDownMonth;
  if (spin->position() > 12) spin->setPosition(1);
  if (spin->position() < 1) spin->setPosition(12);
  m_grid.SelMonth = static_cast<uint16_t>(spin->position());
  ShowMonthAndYear();
  UpDownDateChanging();
}

void TForm1::UpDownYearClick() {
  m_grid.SelYear = static_cast<uint16_t>(m_ui->UpDownYear->position());
  ShowMonthAndYear();
  UpDownDateChanging();
}

void TForm1::SpeedButtonMonthClick() {
  const int index = m_monthGroup->checkedId();
  // The group answers -1 when no month is checked.
  if (index < 0) return;
  m_grid.SelMonth = static_cast<uint16_t>(index + 1);
  m_ui->UpDownMonth->setPosition(m_grid.SelMonth);
  ShowMonthAndYear();
  UpDownDateChanging();
}

void TForm1::SpeedButtonDayClick() {
  QAbstractButton* pressed = m_dayGroup->checkedButton();
  if (pressed == nullptr) return;
  SelectAndOpen(m_grid.Cells()[m_dayGroup->id(pressed)].day);
}

void TForm1::SelectAndOpen(int day) {
  // The indicator returns to the button face however the handler ends.
  struct ResetIndicator {
    Shape* shape;
    ~ResetIndicator() { shape->setBrushColor(shape->palette().color(QPalette::Button)); }
  } reset{m_ui->Shape1};
  const EventStore store = Store();
  m_grid.SelectDay(day, store);
  m_ui->Panel3->setText(QString::fromLocal8Bit(m_grid.StatusText()));
  ShowGrid(store);  // the focus stop and the note told follow the selection; no cell is recomputed
  if (store.OccursOn(m_grid.SelYear, m_grid.SelMonth, m_grid.SelDay)) {
    m_ui->Shape1->setBrushColor(kIndicatorGreen);
    Form2->SetForm(TForm2::Form::SeeEvents);
    Form2->SetRepetitionEnabled(false);
    Form2->exec();
  }
}

void TForm1::FormActivate() {
  // The day the start selected (today), as a click on its cell would: when the start's refresh
  // stopped at an error, the pressed cell is still the grid's first one, whose day nobody chose.
  SelectAndOpen(m_grid.SelDay);
}

void TForm1::ShowDate(QDate date) {
  // Date arithmetic can leave the range: Left on 1 January of year 1 gives a year below 1, which
  // is refused before the cast to an unsigned number.
  if (!date.isValid() || date.year() < 1 || date.year() > m_ui->UpDownYear->maximum()) return;
  m_grid.SelYear = static_cast<uint16_t>(date.year());
  m_grid.SelMonth = static_cast<uint16_t>(date.month());
  m_grid.SelDay = static_cast<uint16_t>(date.day());
  m_ui->UpDownMonth->setPosition(m_grid.SelMonth);
  m_ui->UpDownYear->setPosition(m_grid.SelYear);
  ShowMonthAndYear();
  UpDownDateChanging();
}

bool TForm1::MonthKey(const QKeyEvent* key) {
  // The day the keys start from: the selected day, or the shown month's last day when the
  // selected day does not exist in it.
  const int days = DaysInMonth(m_grid.SelYear, m_grid.SelMonth);
  // With day 31 selected and April shown, the start is 30 April, so Right leads to 1 May and Page
  // Down to 30 May.
  const QDate from(m_grid.SelYear, m_grid.SelMonth, std::min<int>(m_grid.SelDay, days));
  const bool ctrl = key->modifiers() == Qt::ControlModifier;
  // Ctrl counts only on its own; with any other modifier the key is left to the focused control.
  if (key->modifiers() != Qt::NoModifier && !ctrl) return false;
  switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      if (ctrl) return false;
      static const std::map<int, int> steps = {
          {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -7}, {Qt::Key_Down, 7}};
      ShowDate(from.addDays(steps.at(key->key())));
      break;
    }
    case Qt::Key_PageUp:
      // Qt shortens the day where the target month lacks it: 31 March goes back to the last day of
      // February, and 29 February to 28 February of the year before.
      ShowDate(ctrl ? from.addYears(-1) : from.addMonths(-1));
      break;
    case Qt::Key_PageDown:
      ShowDate(ctrl ? from.addYears(1) : from.addMonths(1));
      break;
    case Qt::Key_Home:
      if (ctrl) return false;
      ButtonTodayClick();
      break;
    default:
      return false;
  }
  // From a button the key takes the focus into the grid, so that the day it chose is told.
  QWidget* day = m_days[FocusCell()];
  if (!day->hasFocus()) day->setFocus(Qt::OtherFocusReason);
  // Also true when ShowDate refused the date, so a key at the edge of the range is still consumed.
  return true;
}

// Form2 fills in the date and any stored note itself when shown. Unlike the path from a day click,
// the repetition fields stay enabled.
void TForm1::ButtonEventsClick() {
  Form2->SetForm(TForm2::Form::NewEvent);
  Form2->exec();
}

void TForm1::ButtonExitClick() { close(); }

void TForm1::FormKeyUp(int key) { RepaintOnKeyUp(this, key); }

void TForm1::AppMessage(QEvent* event, bool& /*handled*/) {
  if (event->type() != SysCommandEvent::EventType()) return;
  // The cast is valid only after the type test above. The dialogs run inside the filter, so the
  // event goes on to its receiver once they are closed.
  const int command = static_cast<SysCommandEvent*>(event)->command();
  if (command == kCommandAbout) {
    FormAbout->exec();
  } else if (command == kCommandOptions) {
    FormOptions->exec();
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  bool handled = false;
  AppMessage(event, handled);
  // The month's keys act in this window whichever of its controls has the focus.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this && isActiveWindow() &&
      QApplication::activeModalWidget() == nullptr) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the focused day clicks it, as Space does by itself.
    auto* day = qobject_cast<SpeedButton*>(watched);
    if (day != nullptr && day->parentWidget() == m_ui->Panel2 && day->hasFocus() &&
        IsEnterPress(key)) {
      day->click();
      return true;
    }
    bool done = false;
    Guard([&] { done = MonthKey(key); });
    if (done) return true;
  }
  return handled || QWidget::eventFilter(watched, event);
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !m_activated) {
    m_activated = true;
    // Once per run, after the activation has been delivered: the event dialog opens by itself
    // when today carries an event.
    QTimer::singleShot(0, this, [this] {
      Guard([this] { FormActivate(); });
      m_activationHandled = true;
      // A file the program was started with, once the day's own dialog is done.
      if (!m_fileToOpen.isEmpty()) {
        const QString path = std::exchange(m_fileToOpen, QString());
        Guard([this, &path] { OpenFile(path); });
      }
    });
  }
  return QWidget::event(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  m_undoAction->setEnabled(CanUndo());
  m_redoAction->setEnabled(CanRedo());
  menu.addActions({m_undoAction, m_redoAction, m_findAction});
  menu.addSeparator();
  QAction* options = menu.addAction(tr("&Options..."));
  QAction* about = menu.addAction(tr("&About..."));
  menu.addSeparator();
  QAction* print = menu.addAction(tr("&Print..."));
  AddSyncCommands(menu, this);
  QAction* chosen = menu.exec(event->globalPos());
  if (chosen == print) Guard([this] { PrintMonth(); });
  if (chosen == options || chosen == about) {
    QCoreApplication::postEvent(
        this, new SysCommandEvent(chosen == options ? kCommandOptions : kCommandAbout));
  }
}

void TForm1::PrintMonth() {
  const int year = m_grid.SelYear, month = m_grid.SelMonth;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(app::MonthPageLayout());
  printer.setDocName(app::MonthTitle(year, month));
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName("PrintDialog");
  if (dialog.exec() != QDialog::Accepted) return;
  // The notes as they are now, not as they were when the dialog opened.
  const QList<QStringList> notes = app::NotesOfMonth(Store(), year, month);
  QPainter painter;
  if (!painter.begin(&printer)) {
    // Qt says no more; a file that cannot be written is the usual cause.
    throw std::runtime_error((printer.outputFileName().isEmpty()
                                  ? tr("The printer cannot be used.")
                                  : tr("Unable to write to %1").arg(printer.outputFileName()))
                                 .toLocal8Bit()
                                 .toStdString());
  }
  app::PaintMonthPage(painter, printer, year, month, m_grid.SundayFirst, notes);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
  FormKeyUp(event->key());
  QWidget::keyReleaseEvent(event);
}

}  // namespace morvisto::ui
