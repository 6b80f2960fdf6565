// SPDX-License-Identifier: MIT
#include "ui/find_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/forms.h"

namespace morvisto::ui {

// Searches the notes while the user types and moves the main window to a chosen day. Each change
// of the text runs Find, which fills the visible list and m_found side by side, so that a row
// number serves as the index into both. Enter, a click and F3 all end in ShowSelected, which turns
// that row back into a date for Form1. Form1 must therefore exist before the box is used.
FindBox::FindBox(QWidget* parent) : QDialog(parent) {
  setObjectName("FindBox");
  setWindowTitle(tr("Find"));
  setFont(SansFont(8));
  setModal(false);
  auto* label = new QLabel(tr("&Notes that hold:"), this);
  label->setObjectName("FindLabel");
  m_text = new QLineEdit(this);
  m_text->setObjectName("FindText");
  label->setBuddy(m_text);
  m_text->setAccessibleName(tr("Notes that hold"));
  m_list = new QListWidget(this);
  m_list->setObjectName("FindList");
  m_list->setUniformItemSizes(true);
  m_list->setAccessibleName(tr("Days found"));
  m_count = new QLabel(this);
  m_count->setObjectName("FindCount");
  m_count->setTextFormat(Qt::PlainText);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(label);
  layout->addWidget(m_text);
  layout->addWidget(m_list, 1);
  layout->addWidget(m_count);
  resize(QFontMetrics(font()).horizontalAdvance(QString(52, 'x')),
         QFontMetrics(font()).height() * 16);
  connect(m_text, &QLineEdit::textChanged, this, [this] { Guard([this] { Find(); }); });
  connect(m_text, &QLineEdit::returnPressed, this, [this] {
    // Enter in the text field takes the first match when no row is current; a row already chosen
    // is kept, so pressing Enter again shows the same day.
    if (m_list->currentRow() < 0 && m_list->count() > 0) m_list->setCurrentRow(0);
    Guard([this] { ShowSelected(); });
  });
  connect(m_list, &QListWidget::itemActivated, this, [this] { Guard([this] { ShowSelected(); }); });
  connect(m_list, &QListWidget::itemClicked, this, [this] { Guard([this] { ShowSelected(); }); });
}

void FindBox::Open() {
  if (!m_placed) {
    // Beside the main window, whose month it moves: the day it selects stays in sight.
    m_placed = true;
    move(parentWidget()->frameGeometry().topRight() + QPoint(8, 0));
  }
  show();
  raise();
  activateWindow();
  m_text->setFocus(Qt::ShortcutFocusReason);
  m_text->selectAll();
  // Selecting the old text does not emit textChanged, so the search is run here by hand; otherwise
  // the list would still show the notes as they were at the last search.
  Find();
}

void FindBox::Find() {
  // Both are emptied before any return, so that an empty text leaves no old matches for F3 or
  // Enter to act on.
  m_list->clear();
  m_found.clear();
  const QByteArray text = m_text->text().toLocal8Bit();
  if (text.isEmpty()) {
    m_count->clear();
    return;
  }
  const EventStore store = Form1->Store();
  int unreadable = 0;
  // The count is taken before the list is cut: with 1500 matches the label says 1500, while
  // m_found and the list both keep 1000.
  m_found =
      app::FindNotes(store, std::string_view(text.constData(), size_t(text.size())), &unreadable);
  const size_t found = m_found.size();
  // A list of every note of a large file would take longer to fill than a key press may: the
  // first ones are listed, and the count says so.
  if (m_found.size() > kMaxListed) m_found.resize(kMaxListed);
  QStringList lines;
  lines.reserve(qsizetype(m_found.size()));
  for (const app::FoundNote& f : m_found) {
    lines << QString::fromLocal8Bit(app::FoundLine(store, f));
  }
  m_list->addItems(lines);
  m_count->setText(found == 0 ? tr("No note holds this text.")
                   : found <= kMaxListed
                       ? tr("Days found: %1").arg(found)
                       : tr("Days found: %1; the first %2 are listed.").arg(found).arg(kMaxListed));
}

void FindBox::Next() {
  if (m_found.empty()) return;
  // With no current row, currentRow() is -1 and the sum gives row 0; on the last of five rows, (4
  // + 1) % 5 gives 0 again. The check above keeps the divisor from being zero.
  m_list->setCurrentRow((m_list->currentRow() + 1) % m_list->count());
  ShowSelected();
}

void FindBox::ShowSelected() {
  const int row = m_list->currentRow();
  if (row < 0 || size_t(row) >= m_found.size()) return;
  const Date d = DecodeDate(m_found[size_t(row)].day);
  Form1->ShowDate(QDate(d.year, d.month, d.day));
}

void FindBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
    Guard([this] { Next(); });
    return;
  }
  // Enter in the list shows its day (itemActivated); it does not close the box.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

}  // namespace morvisto::ui
