#include "ui/Morvisto2.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>
#include <array>
#include <climits>

#include "store/event_store.h"
#include "store/startup.h"
#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/forms.h"
#include "ui/ui_Morvisto2.h"
#include "ui/widgets.h"

namespace morvisto::ui {
namespace {

constexpr std::array<const char*, 4> PeriodUnits = {"day", "week", "month", "year"};

// The tooltip of the repetition's count and unit: the next three days, from today on, that a
// note of the shown date with this repetition falls on, written as the status line writes dates.
void ShowNextDates(Ui::TForm2& ui, int year, int month, int day) {
  QString tip;
  bool countRead = false;
  const long long count = ui.Panel3->text().trimmed().toLongLong(&countRead);
  const long long period = count * UnitDays(ui.Panel5->text().toStdString());
  if (!IsValidDate(year, month, day)) {
    tip = "The date shown does not exist";
  } else if (!countRead || period <= 0 || period > INT32_MAX) {
    tip = "This repetition falls on no further day";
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
    tip = dates.isEmpty() ? "This repetition falls on no further day" : "Next: " + dates.join(", ");
  }
  ui.Panel3->setToolTip(tip);
  ui.Panel5->setToolTip(tip);
}

// Wraps a spin position that left 1..top to the other end.
void Wrap(UpDown* spin, int top) {
  if (spin->position() > top) spin->setPosition(1);
  if (spin->position() < 1) spin->setPosition(top);
}

// Delphi-style trim: every character of code 32 or below goes from both ends.
bool IsBlankNote(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() > 32) return false;
  }
  return true;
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
  // The labels' accelerators: "Message" leads to the memo; the date has no control that takes
  // the focus, so its accelerator is only shown.
  m_ui->Label1->setBuddy(m_ui->Panel_Day);
  m_ui->Label2->setBuddy(m_ui->Memo1);
  m_ui->UpDownDay->SetAccessibleTexts("day");
  m_ui->UpDownMonth->SetAccessibleTexts("month");
  m_ui->UpDownYear->SetAccessibleTexts("year");
  m_ui->UpDown4->SetAccessibleTexts("repeat count");
  m_ui->UpDown5->SetAccessibleTexts("repeat unit");
  m_ui->Panel_Day->setAccessibleName("Day");
  m_ui->Panel_Month->setAccessibleName("Month");
  m_ui->Panel_Year->setAccessibleName("Year");
  m_ui->Panel3->setAccessibleName("Repeat count");
  m_ui->Panel5->setAccessibleName("Repeat unit");
  m_ui->Memo1->setAccessibleName("Message");
  m_ui->Button1->setAccessibleName("Open the data file");
  m_ui->Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  m_ui->Memo1->document()->setDocumentMargin(1);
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
  // Ok and Cancel end the showing whatever their handlers do.
  connect(m_ui->Button2, &QPushButton::clicked, this, [this] {
    Guard([this] { ButtonOkClick(); });
    if (isVisible()) accept();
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
  ShowNextDates(*m_ui, EditYear, EditMonth, EditDay);
}

void TForm2::FormActivate() {
  const Date date = Env().format.Parse(Form1->StatusText().toLocal8Bit().toStdString());
  EditYear = date.year, EditMonth = date.month, EditDay = date.day;
  ShowDate();
  m_ui->UpDownDay->setPosition(EditDay);
  m_ui->UpDownMonth->setPosition(EditMonth);
  m_ui->UpDownYear->setPosition(EditYear);
  m_ui->Panel5->setText(PeriodUnits[0]);
  m_ui->UpDown5->setRange(0, 5);
  m_ui->UpDown5->setPosition(1);
  RadioButton1Click();
  m_ui->Memo1->clear();
  m_ui->RadioButton1->setChecked(true);
  RepeatFlag = "0";
  FindEvents();
  ShowNextDates(*m_ui, EditYear, EditMonth, EditDay);
}

void TForm2::FindEvents() {
  const auto record = Form1->Store().FindRecord(EditYear, EditMonth, EditDay);
  if (!record) return;
  m_ui->Memo1->setPlainText(QString::fromLocal8Bit(record->message));
  const std::string& type = record->type;
  if (!type.empty() && type[0] == '0') {
    m_ui->RadioButton1->setChecked(true);
    return;
  }
  m_ui->RadioButton2->setChecked(true);
  const size_t dot = type.find('.');
  const std::string count =
      type.size() > 1 ? type.substr(1, dot == std::string::npos ? std::string::npos : dot - 1) : "";
  const std::string unit = dot == std::string::npos ? "" : type.substr(dot + 1);
  m_ui->Panel3->setText(QString::fromLocal8Bit(count));
  m_ui->Panel5->setText(QString::fromLocal8Bit(unit));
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
  ShowNextDates(*m_ui, EditYear, EditMonth, EditDay);
}

void TForm2::UpDown5Click() {
  Wrap(m_ui->UpDown5, 4);
  m_ui->Panel5->setText(PeriodUnits[m_ui->UpDown5->position() - 1]);
  ShowNextDates(*m_ui, EditYear, EditMonth, EditDay);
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

void TForm2::ButtonOkClick() {
  const QString caption = windowTitle();
  const bool blank = IsBlankNote(m_ui->Memo1->toPlainText());
  if (caption == kNewEvent && blank) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), "No Message ... try again :)",
                    QMessageBox::Ok, this);
    box.exec();
    return;
  }
  EventStore store = Form1->Store();
  if (caption == kSeeEvents && blank) {
    store.DeleteRecord(EditYear, EditMonth, EditDay);
  } else {
    std::vector<std::string> lines;
    for (const QString& line : DisplayedLines()) lines.push_back(line.toLocal8Bit().toStdString());
    store.SaveRecord(EditYear, EditMonth, EditDay, lines, RepeatFlag,
                     m_ui->Panel3->text().toLocal8Bit().toStdString(),
                     m_ui->Panel5->text().toLocal8Bit().toStdString());
  }
  Form1->UpDownDateChanging();
  accept();
}

void TForm2::Button1Click() {
  CurrentOpener().Open(QUrl::fromLocalFile(QString::fromStdString(Form1->Store().Path())));
}

void TForm2::ButtonHelpClick() {
  if (Env().helpFile.isEmpty())
    throw std::runtime_error("The help text morvisto.txt was not found");
  CurrentOpener().Open(QUrl::fromLocalFile(Env().helpFile));
}

void TForm2::FormClose() {
  if (windowTitle() == kNewEvent) return;
  m_ui->Memo1->setEnabled(true);
  SetRepetitionEnabled(true);
  setWindowTitle(kResting);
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
