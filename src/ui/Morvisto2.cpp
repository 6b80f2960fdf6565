// SPDX-License-Identifier: MIT
#include "ui/Morvisto2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolTip>
#include <QUrl>
#include <array>
#include <climits>

#include "store/data_file.h"
#include "store/event_store.h"
#include "store/startup.h"
#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/forms.h"
#include "ui/panel.h"
#include "ui/ui_Morvisto2.h"
#include "ui/up_down.h"
#include "ui/words.h"

namespace morvisto::ui {
namespace {

constexpr std::array<const char*, 4> PeriodUnits = {"day", "week", "month", "year"};

QString Tr(const char* text) { return QCoreApplication::translate("morvisto::ui::TForm2", text); }

// The captions of the dialog's forms, for the catalogues.
[[maybe_unused]] constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("morvisto::ui::TForm2", " New Event ..."),
    QT_TRANSLATE_NOOP("morvisto::ui::TForm2", " See Events ..."),
    QT_TRANSLATE_NOOP("morvisto::ui::TForm2", " Events ...")};

// The tooltip of the repetition's count and unit: the next three days, from today on, that a
// note of the shown date with this repetition falls on, written as the status line writes dates.
// The count and the stored unit are read as the month grid reads a stored Type.
void ShowNextDates(Ui::TForm2& ui, const QString& unit, int year, int month, int day) {
  QString tip;
  Message error;
  const int32_t period = PeriodDays(BuildType("1", ui.Panel3->text().toLocal8Bit().toStdString(),
                                              unit.toLocal8Bit().toStdString()),
                                    &error);
  if (!IsValidDate(year, month, day)) {
    tip = Tr(QT_TRANSLATE_NOOP("morvisto::ui::TForm2", "The date shown does not exist"));
  } else if (!error.empty()) {
    tip = app::Translated(error);
  } else if (period <= 0) {
    tip = Tr(QT_TRANSLATE_NOOP("morvisto::ui::TForm2", "This repetition falls on no further day"));
  } else {
    const QDate now = Env().today();
    const long long today = EncodeDate(now.year(), now.month(), now.day());
    const long long last = EncodeDate(9999, 12, 31);
    long long next = EncodeDate(year, month, day);
    if (next < today) next += (today - next + period - 1) / period * period;
    const EventStore store = Form1->Store();
    QStringList dates;
    for (; dates.size() < 3 && next <= last; next += period) {
      const Date d = DecodeDate(static_cast<int>(next));
      dates << QString::fromLocal8Bit(store.DateText(d.year, d.month, d.day));
    }
    tip = dates.isEmpty()
              ? Tr(QT_TRANSLATE_NOOP("morvisto::ui::TForm2",
                                     "This repetition falls on no further day"))
              : Tr(QT_TRANSLATE_NOOP("morvisto::ui::TForm2", "Next: %1"))
                    .arg(dates.join(Tr(QT_TRANSLATE_NOOP("morvisto::ui::TForm2", ", "))));
  }
  ui.Panel3->setToolTip(tip);
  ui.Panel5->setToolTip(tip);
}

// Wraps a spin position that left 1..top to the other end.
void Wrap(UpDown* spin, int top) {
  if (spin->position() > top) spin->setPosition(1);
  if (spin->position() < 1) spin->setPosition(top);
}

// A note is blank when trimming leaves nothing of it, trimming taking every character of code
// 32 or below (blanks, tabs, line breaks and other control characters) from both ends.
bool IsBlankNote(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() > 32) return false;
  }
  return true;
}

// The memo's hard lines: the lines the user ended with Enter, whatever their wrapping.
QStringList HardLines(const QString& text) { return text.split('\n'); }

// The memo's hard lines as the store takes them.
std::vector<std::string> StoredLines(const QStringList& lines) {
  std::vector<std::string> stored;
  stored.reserve(size_t(lines.size()));
  for (const QString& line : lines) stored.push_back(line.toLocal8Bit().toStdString());
  return stored;
}

// Bytes the memo text takes as a built Message (one blank before each hard line).
qsizetype StoredSize(const QString& text) {
  return qsizetype(BuildMessage(StoredLines(HardLines(text))).size());
}

QString FullNote() {
  return Tr(QT_TRANSLATE_NOOP(
                "morvisto::ui::TForm2",
                "The note is full: it can hold %1 characters, including one blank per line."))
      .arg(Snapshot::kMaxValue);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TForm2>()) {
  m_ui->setupUi(this);
  setFont(SansFont(8));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  move(269, 134);
  for (QWidget* w : std::initializer_list<QWidget*>{m_ui->Button1, m_ui->Button2,
                                                    m_ui->ButtonCancel, m_ui->ButtonHelp}) {
    w->setFocusPolicy(Qt::StrongFocus);
  }
  // The labels' accelerators: "Event Date" leads to the day field, "Message" to the memo.
  m_ui->Label1->setBuddy(m_ui->Panel_Day);
  m_ui->Label2->setBuddy(m_ui->Memo1);
  // The fields are named by the captions above them ("Day", "Month", "Year", "Message"), so
  // that what is said and what is shown are always the same words.
  const std::tuple<Panel*, UpDown*, QString> fields[] = {
      {m_ui->Panel_Day, m_ui->UpDownDay, words::Caption(m_ui->Label4)},
      {m_ui->Panel_Month, m_ui->UpDownMonth, words::Caption(m_ui->Label5)},
      {m_ui->Panel_Year, m_ui->UpDownYear, words::Caption(m_ui->Label6)},
      {m_ui->Panel3, m_ui->UpDown4, words::RepeatCount()},
      {m_ui->Panel5, m_ui->UpDown5, words::RepeatUnit()},
  };
  for (const auto& [panel, spin, name] : fields) {
    panel->setAccessibleName(name);
    spin->SetAccessibleTexts(name);
  }
  m_ui->Memo1->setAccessibleName(words::Caption(m_ui->Label2));
  m_ui->Button1->setAccessibleName(words::OpenDataFile());
  m_ui->Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  m_ui->Memo1->document()->setDocumentMargin(1);
  // Tab and Shift+Tab leave the memo; Ctrl+Tab types a tab into it.
  m_ui->Memo1->setTabChangesFocus(true);
  m_ui->Memo1->installEventFilter(this);
  connect(m_ui->Memo1->document(), &QTextDocument::contentsChange, this, &TForm2::KeepWithinLimit);
  // The date and repetition fields take the focus after the memo; Up and Down change them.
  for (const auto& [panel, spin, name] : fields) panel->SetSpin(spin);
  // The repetition's count and unit come after the radio buttons that say whether it repeats
  // (of the two, Tab stops at the checked one; the arrows move between them).
  QWidget* chain[] = {m_ui->Memo1,        m_ui->Panel_Day,    m_ui->Panel_Month,  m_ui->Panel_Year,
                      m_ui->RadioButton1, m_ui->RadioButton2, m_ui->Panel3,       m_ui->Panel5,
                      m_ui->Button1,      m_ui->Button2,      m_ui->ButtonCancel, m_ui->ButtonHelp};
  for (size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
  connect(m_ui->UpDownDay, &UpDown::Click, this, Guarded(this, &TForm2::UpDownDayClick));
  connect(m_ui->UpDownMonth, &UpDown::Click, this, Guarded(this, &TForm2::UpDownMonthClick));
  connect(m_ui->UpDownYear, &UpDown::Click, this, Guarded(this, &TForm2::UpDownYearClick));
  connect(m_ui->UpDown4, &UpDown::Click, this, Guarded(this, &TForm2::UpDown4Click));
  connect(m_ui->UpDown5, &UpDown::Click, this, Guarded(this, &TForm2::UpDown5Click));
  connect(m_ui->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RadioButton1Click();
  });
  connect(m_ui->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RadioButton2Click();
  });
  // Ok ends the showing unless its handler failed (a save refused, a date that does not
  // exist): then the error is shown and the dialog stays, holding what was typed. Cancel ends
  // the showing whatever its handler does.
  connect(m_ui->Button2, &QPushButton::clicked, this, [this] {
    if (Guard([this] { ButtonOkClick(); }) && isVisible()) accept();
  });
  connect(m_ui->ButtonCancel, &QPushButton::clicked, this, [this] {
    Guard([this] { ButtonCancelClick(); });
    if (isVisible()) reject();
  });
  connect(m_ui->ButtonHelp, &QPushButton::clicked, this, Guarded(this, &TForm2::ButtonHelpClick));
  connect(m_ui->Button1, &QPushButton::clicked, this, Guarded(this, &TForm2::Button1Click));
  Guard([this] { FormCreate(); });
}

TForm2::~TForm2() = default;

QString TForm2::Caption(const QString& source) { return Tr(source.toUtf8().constData()); }

void TForm2::FormCreate() {
  const QRect help = m_ui->ButtonHelp->geometry();
  ScaleWindow(this, help.left() + help.width() + 6, help.top() + help.height() + 6);
}

void TForm2::SetRepetitionEnabled(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{m_ui->UpDown4, m_ui->UpDown5,
                                                    m_ui->RadioButton1, m_ui->RadioButton2}) {
    w->setEnabled(enabled);
  }
}

void TForm2::ShowDate() {
  m_ui->Panel_Day->setText(QString::number(EditDay));
  m_ui->Panel_Month->setText(QString::number(EditMonth));
  m_ui->Panel_Year->setText(QString::number(EditYear));
  ShowNextDates(*m_ui, m_unit, EditYear, EditMonth, EditDay);
  ShowCalendarEvents();
}

void TForm2::ShowCalendarEvents() {
  // The calendar's events of the date that no note holds, read-only under the memo, which
  // gives up the lower part of its place to them.
  if (m_memoPlace.isNull()) m_memoPlace = m_ui->Memo1->geometry();
  if (m_events == nullptr) {
    m_events = new QPlainTextEdit(m_ui->Memo1->parentWidget());
    m_events->setObjectName("CalendarEvents");
    m_events->setReadOnly(true);
    m_events->setTabChangesFocus(true);
    m_events->setFont(m_ui->Memo1->font());
    m_events->setAccessibleName(words::CalendarEvents());
    m_events->document()->setDocumentMargin(1);
    setTabOrder(m_ui->Memo1, m_events);
    setTabOrder(m_events, m_ui->Panel_Day);
  }
  const QStringList events = Form1->CalendarEventsOn(EditYear, EditMonth, EditDay);
  if (events.isEmpty()) {
    m_events->hide();
    m_ui->Memo1->setGeometry(m_memoPlace);
    return;
  }
  const QRect r = m_memoPlace;
  const int memo = r.height() * 11 / 20;
  m_ui->Memo1->setGeometry(r.left(), r.top(), r.width(), memo);
  m_events->setGeometry(r.left(), r.top() + memo + 2, r.width(), r.height() - memo - 2);
  m_events->setPlainText(events.join('\n'));
  m_events->setToolTip(words::CalendarEvents());
  m_events->show();
}

void TForm2::ShowUnit(const QString& unit) {
  m_unit = unit;
  m_ui->Panel5->setText(words::Unit(unit));
}

void TForm2::FormActivate() {
  // The day the main window shows as selected (its status line).
  const Date date = Form1->Grid().StatusDate();
  EditYear = date.year, EditMonth = date.month, EditDay = date.day;
  ShowDate();
  m_ui->UpDownDay->setPosition(EditDay);
  m_ui->UpDownMonth->setPosition(EditMonth);
  m_ui->UpDownYear->setPosition(EditYear);
  ShowUnit(PeriodUnits[0]);
  m_ui->UpDown5->setRange(0, 5);
  m_ui->UpDown5->setPosition(1);
  RadioButton1Click();
  m_ui->Memo1->clear();
  m_ui->RadioButton1->setChecked(true);
  RepeatFlag = "0";
  FindEvents();
  ShowNextDates(*m_ui, m_unit, EditYear, EditMonth, EditDay);
}

void TForm2::FindEvents() {
  const auto record = Form1->Store().FindRecord(EditYear, EditMonth, EditDay);
  if (!record) return;
  // The note is shown as the one line it is stored as, so that Ok without an edit stores it
  // again byte for byte.
  const QString message = QString::fromLocal8Bit(NoteOf(record->message));
  m_loading = true;
  m_ui->Memo1->setPlainText(message);
  m_loading = false;
  KeepWithinLimit(0, 0, 0);
  const Repetition repetition = SplitType(record->type);
  if (!repetition.repeats) {
    m_ui->RadioButton1->setChecked(true);
    return;
  }
  m_ui->RadioButton2->setChecked(true);
  m_ui->Panel3->setText(QString::fromLocal8Bit(repetition.count));
  ShowUnit(QString::fromLocal8Bit(repetition.unit));
}

void TForm2::UpDownDayClick() {
  Wrap(m_ui->UpDownDay, 31);
  EditDay = m_ui->UpDownDay->position();
  ShowDate();
}

void TForm2::UpDownMonthClick() {
  Wrap(m_ui->UpDownMonth, 12);
  EditMonth = m_ui->UpDownMonth->position();
  ShowDate();
}

void TForm2::UpDownYearClick() {
  EditYear = m_ui->UpDownYear->position();
  ShowDate();
}

void TForm2::UpDown4Click() {
  Wrap(m_ui->UpDown4, 31);
  m_ui->Panel3->setText(QString::number(m_ui->UpDown4->position()));
  ShowNextDates(*m_ui, m_unit, EditYear, EditMonth, EditDay);
}

void TForm2::UpDown5Click() {
  Wrap(m_ui->UpDown5, 4);
  ShowUnit(PeriodUnits[m_ui->UpDown5->position() - 1]);
  ShowNextDates(*m_ui, m_unit, EditYear, EditMonth, EditDay);
}

QStringList TForm2::DisplayedLines() const {
  QStringList lines;
  const QTextDocument* doc = m_ui->Memo1->document();
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    const QString text = block.text();
    if (layout == nullptr || layout->lineCount() == 0) {
      lines << text;
      continue;
    }
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines << text.mid(line.textStart(), line.textLength());
    }
  }
  return lines;
}

QStringList TForm2::NoteLines() const { return HardLines(m_ui->Memo1->toPlainText()); }

bool TForm2::NoteIsFull() const { return m_full; }

void TForm2::KeepWithinLimit(int position, int /*removed*/, int added) {
  if (m_loading || m_limiting) return;
  QPlainTextEdit* memo = m_ui->Memo1;
  const QString text = memo->toPlainText();
  const qsizetype limit = Snapshot::kMaxValue;
  bool refused = false;
  added = std::min<int>(added, int(text.size()) - position);  // counts the document's end too
  if (StoredSize(text) > limit && added > 0) {
    // Keep the longest beginning of the inserted text that still fits.
    const QString before = text.left(position);
    const QString inserted = text.mid(position, added);
    const QString after = text.mid(position + added);
    qsizetype low = 0, high = inserted.size();
    while (low < high) {
      const qsizetype mid = (low + high + 1) / 2;
      if (StoredSize(before + inserted.left(mid) + after) <= limit) {
        low = mid;
      } else {
        high = mid - 1;
      }
    }
    if (low > 0 && inserted[low - 1].isHighSurrogate()) --low;
    m_limiting = true;
    QTextCursor cursor(memo->document());
    cursor.setPosition(position + int(low));
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    memo->setTextCursor(cursor);
    m_limiting = false;
    refused = true;
  }
  m_full = StoredSize(memo->toPlainText()) >= limit;
  memo->setToolTip(m_full ? FullNote() : QString());
  memo->setAccessibleDescription(m_full ? FullNote() : QString());
  if (refused) {
    QToolTip::showText(memo->mapToGlobal(QPoint(0, memo->height())), FullNote(), memo);
    QApplication::beep();
  }
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+Tab types a tab into the memo, where Tab moves on to the next control.
  if (watched == m_ui->Memo1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
      m_ui->Memo1->insertPlainText("\t");
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TForm2::SetForm(Form form) {
  m_form = form;
  setWindowTitle(Caption(form == Form::NewEvent    ? kNewEvent
                         : form == Form::SeeEvents ? kSeeEvents
                                                   : kResting));
}

void TForm2::ButtonOkClick() {
  const bool blank = IsBlankNote(m_ui->Memo1->toPlainText());
  if (m_form == Form::NewEvent && blank) {
    ShowMessage(this, ApplicationTitle(), tr("No Message ... try again :)"));
    return;
  }
  EventStore store = Form1->Store();
  // What the day held, for Undo (an impossible date stops here, before anything is written).
  TForm1::NoteChange change{EditYear, EditMonth, EditDay,
                            store.FindRecord(EditYear, EditMonth, EditDay), std::nullopt};
  if (m_form == Form::SeeEvents && blank) {
    store.DeleteRecord(EditYear, EditMonth, EditDay);
  } else {
    store.SaveRecord(EditYear, EditMonth, EditDay, StoredLines(NoteLines()), RepeatFlag,
                     m_ui->Panel3->text().toLocal8Bit().toStdString(),
                     m_unit.toLocal8Bit().toStdString());
  }
  change.after = store.FindRecord(EditYear, EditMonth, EditDay);
  if (change.after != change.before) Form1->RecordChange(change);
  Form1->UpDownDateChanging();
  accept();
}

void TForm2::Button1Click() {
  OpenOrExplain(QUrl::fromLocalFile(QString::fromStdString(Form1->Store().Path())));
}

void TForm2::ButtonHelpClick() {
  // Looked up at each press: a help text installed while the program runs is found.
  const QString help = HelpFile();
  if (help.isEmpty()) {
    throw std::runtime_error(
        tr("The help text %1 was not found").arg(kHelpTextName.data()).toLocal8Bit().toStdString());
  }
  OpenOrExplain(QUrl::fromLocalFile(help));
}

void TForm2::FormClose() {
  if (m_form == Form::NewEvent) return;
  m_ui->Memo1->setEnabled(true);
  SetRepetitionEnabled(true);
  SetForm(Form::Resting);
}

void TForm2::FormKeyUp(int key) { RepaintOnKeyUp(this, key); }

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Guard([this] { FormActivate(); });
  m_ui->Memo1->setFocus();
}

void TForm2::done(int result) {
  QDialog::done(result);
  Guard([this] { FormClose(); });
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // No button is the cancel button: Esc does nothing.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TForm2::keyReleaseEvent(QKeyEvent* event) {
  FormKeyUp(event->key());
  QDialog::keyReleaseEvent(event);
}

}  // namespace morvisto::ui
