// SPDX-License-Identifier: MIT
#include "app/month_page.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/reminder.h"
#include "month/month_grid.h"
#include "store/date_text.h"

namespace morvisto::app {
namespace {

const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);

// The type sizes of a day's notes, in points: the largest that lets every note of the busiest
// day fit, down to the smallest, below which the notes are cut instead.
constexpr qreal kNoteLargest = 10;
constexpr qreal kNoteSmallest = 5;

// The month's and the weekdays' names are the window's words (words.cpp marks them for the
// catalogue, in the context below); the page says them as the window does.
QString WindowWord(const char* text, const char* comment = nullptr) {
  return QCoreApplication::translate("morvisto::ui::words", text, comment);
}

QString WeekdayAbbreviation(int weekday) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return WindowWord(kDays[weekday - 1], "weekday header");
}

// The lines of one note laid out in `width` with `font`; answers their height.
qreal Layout(QTextLayout& layout, const QFont& font, qreal width, const QPaintDevice& device) {
  layout.setFont(font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  const qreal leading = QFontMetricsF(font, &device).leading();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height() + leading;
  }
  layout.endLayout();
  return y;
}

// The notes of a day in the rectangle `box` at `pointSize`. When they do not all fit, as many
// lines as fit are drawn and the last of them ends in an ellipsis.
void PaintNotes(QPainter& painter, const QPagedPaintDevice& device, const QRectF& box,
                const QStringList& notes, qreal pointSize) {
  if (notes.isEmpty()) return;
  QFont font = painter.font();
  font.setBold(false);
  font.setPointSizeF(pointSize);
  const QFontMetricsF metrics(font, &device);
  const qreal gap = metrics.height() * 0.25;
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  struct Placed {
    QTextLayout* layout;
    int line;
    qreal top;
  };
  std::vector<Placed> lines;
  qreal y = box.top();
  for (const QString& note : notes) {
    layouts.push_back(std::make_unique<QTextLayout>(note));
    const qreal height = Layout(*layouts.back(), font, box.width(), device);
    for (int i = 0; i < layouts.back()->lineCount(); ++i) {
      lines.push_back({layouts.back().get(), i, y + layouts.back()->lineAt(i).y()});
    }
    y += height + gap;
    if (y > box.bottom()) break;  // the rest would not be shown
  }
  size_t fitting = 0;
  while (fitting < lines.size() &&
         lines[fitting].top + lines[fitting].layout->lineAt(lines[fitting].line).height() <=
             box.bottom() + 0.5) {
    ++fitting;
  }
  painter.setFont(font);
  for (size_t i = 0; i < fitting; ++i) {
    const Placed& p = lines[i];
    const QTextLine line = p.layout->lineAt(p.line);
    if (i + 1 == fitting && fitting < lines.size()) {
      const QString rest = p.layout->text().mid(line.textStart());
      painter.drawText(QPointF(box.left(), p.top + line.ascent()),
                       metrics.elidedText(rest + QChar(0x2026), Qt::ElideRight, box.width()));
    } else {
      line.draw(&painter, QPointF(box.left(), p.top - line.y()));
    }
  }
}

// The largest note size from kNoteLargest down to kNoteSmallest at which every day's notes fit
// their cells.
qreal NoteSize(const QPagedPaintDevice& device, const QFont& base, const QSizeF& box,
               const QList<QStringList>& notes) {
  for (qreal size = kNoteLargest; size > kNoteSmallest; size -= 0.5) {
    QFont font = base;
    font.setBold(false);
    font.setPointSizeF(size);
    const qreal gap = QFontMetricsF(font, &device).height() * 0.25;
    bool fits = true;
    for (const QStringList& day : notes) {
      // Laid out until the cell is full: a day with a great many notes costs no more than one
      // cell's worth.
      qreal height = -gap;
      for (const QString& note : day) {
        QTextLayout layout(note);
        height += Layout(layout, font, box.width(), device) + gap;
        if (height > box.height()) break;
      }
      if (height > box.height()) {
        fits = false;
        break;
      }
    }
    if (fits) return size;
  }
  return kNoteSmallest;
}

}  // namespace

QString MonthTitle(int year, int month) {
  return QCoreApplication::translate("morvisto::cli", "%1 %2", "print title: month, year")
      .arg(WindowWord(MonthNames[month - 1].data()), QString::number(year));
}

QList<QStringList> NotesOfMonth(const EventStore& store, int year, int month) {
  QList<QStringList> days;
  const int first = EncodeDate(year, month, 1);
  for (int d = 0; d < DaysInMonth(year, month); ++d) days << RemindersOf(store, first + d).lines;
  return days;
}

QPageLayout MonthPageLayout() {
  const QLocale::Country country = QLocale::system().territory();
  const bool letter =
      country == QLocale::UnitedStates || country == QLocale::Canada || country == QLocale::Mexico;
  return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Landscape,
                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

void PaintMonthPage(QPainter& painter, const QPagedPaintDevice& device, int year, int month,
                    bool sundayFirst, const QList<QStringList>& notes) {
  const QRectF page(0, 0, device.width(), device.height());
  const qreal mm = device.logicalDpiX() / 25.4;
  QFont base = painter.font();
  // Qt's shaper joins "fi" and the like into one ligature glyph, which a PDF reader then finds
  // and copies as that one character ("ﬁrst"): it ligates nothing when the letters are spaced,
  // here by 1/50 of a device pixel, which nobody sees.
  base.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);

  QFont title = base;
  title.setPointSizeF(20);
  title.setBold(true);
  painter.setFont(title);
  const qreal titleHeight = QFontMetricsF(title, &device).height() * 1.5;
  painter.setPen(Qt::black);
  painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, MonthTitle(year, month));

  QFont header = base;
  header.setPointSizeF(10);
  header.setBold(true);
  const qreal headerHeight = QFontMetricsF(header, &device).height() * 1.6;
  const qreal cellWidth = page.width() / 7;
  const int firstColumn = (DayOfWeek(year, month, 1) - (sundayFirst ? 1 : 2) + 7) % 7;
  const int days = DaysInMonth(year, month);
  const int rows = (firstColumn + days + 6) / 7;
  const qreal gridTop = page.top() + titleHeight + headerHeight;
  const qreal cellHeight = (page.bottom() - gridTop) / rows;

  painter.setFont(header);
  for (int c = 0; c < 7; ++c) {
    const int weekday = (c + (sundayFirst ? 0 : 1)) % 7 + 1;
    painter.setPen(weekday == 1 ? kMaroon : Qt::black);
    painter.drawText(
        QRectF(page.left() + c * cellWidth, gridTop - headerHeight, cellWidth, headerHeight),
        Qt::AlignCenter | Qt::TextSingleLine, WeekdayAbbreviation(weekday));
  }

  const qreal pad = 1.5 * mm;
  const qreal numberHeight = QFontMetricsF(header, &device).height() * 1.2;
  const QSizeF noteBox(cellWidth - 2 * pad, cellHeight - numberHeight - 2 * pad);
  const qreal noteSize = NoteSize(device, base, noteBox, notes);
  QPen grid(QColor(96, 96, 96));
  grid.setWidthF(0.25 * mm);
  for (int k = 0; k < rows * 7; ++k) {
    const QRectF cell(page.left() + (k % 7) * cellWidth, gridTop + (k / 7) * cellHeight, cellWidth,
                      cellHeight);
    painter.setPen(grid);
    painter.drawRect(cell);
    const int day = k - firstColumn + 1;
    if (day < 1 || day > days) continue;
    const QStringList& dayNotes = notes.value(day - 1);
    painter.setFont(header);
    const bool sunday = DayOfWeek(year, month, day) == 1;
    painter.setPen(!dayNotes.isEmpty() ? kGreen : sunday ? kMaroon : QColor(Qt::black));
    painter.drawText(cell.adjusted(pad, pad, -pad, -pad), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(day));
    painter.setPen(Qt::black);
    PaintNotes(painter, device,
               QRectF(cell.left() + pad, cell.top() + pad + numberHeight, noteBox.width(),
                      noteBox.height()),
               dayNotes, noteSize);
  }
  painter.setFont(base);
}

}  // namespace morvisto::app
