#include "ui/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace morvisto::ui {
namespace {

// Draws a one-pixel bevel: light on top and left, dark on bottom and right when raised.
void DrawBevel(QPainter& p, const QRect& r, bool raised, const QPalette& palette) {
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  p.setPen(raised ? light : dark);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(raised ? dark : light);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

Panel::Panel(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignCenter); }

void Panel::setBevelOuter(int bevel) { m_outer = bevel, update(); }
void Panel::setBevelInner(int bevel) { m_inner = bevel, update(); }
void Panel::setSingleBorder(bool on) { m_single = on, update(); }

void Panel::setWhite(bool on) {
  m_white = on;
  setAutoFillBackground(on);
  QPalette p = palette();
  if (on) p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  update();
}

void Panel::paintEvent(QPaintEvent* event) {
  {
    QPainter p(this);
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_single) {
      p.setPen(palette().color(QPalette::Dark));
      p.drawRect(r);
      r.adjust(1, 1, -1, -1);
    }
    if (m_outer != None) {
      DrawBevel(p, r, m_outer == Raised, palette());
      r.adjust(1, 1, -1, -1);
    }
    if (m_inner != None) {
      r.adjust(1, 1, -1, -1);  // two pixels inside the outer bevel
      DrawBevel(p, r, m_inner == Raised, palette());
    }
  }
  QLabel::paintEvent(event);
}

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
  m_up->setObjectName("up");
  m_down->setObjectName("down");
  for (QToolButton* b : {m_up, m_down}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
  }
  m_up->setArrowType(Qt::UpArrow);
  m_down->setArrowType(Qt::DownArrow);
  connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
  connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
  setFocusPolicy(Qt::NoFocus);
}

void UpDown::SetAccessibleTexts(const QString& what) {
  setAccessibleName(what);
  m_up->setAccessibleName("Next " + what);
  m_down->setAccessibleName("Previous " + what);
}

void UpDown::setPosition(int value) { m_position = std::clamp(value, m_min, m_max); }

void UpDown::step(int delta) {
  const int next = std::clamp(m_position + delta, m_min, m_max);
  if (next == m_position) return;
  m_position = next;
  emit Click();
}

void UpDown::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  m_up->setGeometry(0, 0, width(), half);
  m_down->setGeometry(0, half, width(), height() - half);
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void SpeedButton::setTextColor(const QColor& color) {
  m_color = color;
  update();
}

void SpeedButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // Always drawn raised, like a push button, and sunken while pressed or checked.
  option.state |= QStyle::State_Raised;
  option.text.clear();
  p.drawComplexControl(QStyle::CC_ToolButton, option);
  const QRect r = rect();
  const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  const bool down = isDown() || isChecked();
  const QRect textRect = down ? r.translated(1, 1) : r;
  if (isEnabled()) {
    p.setPen(m_color);
    p.drawText(textRect, flags, text());
  } else {
    p.setPen(palette().color(QPalette::Light));
    p.drawText(textRect.translated(1, 1), flags, text());
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(textRect, flags, text());
  }
}

Shape::Shape(QWidget* parent) : QWidget(parent), m_color(palette().color(QPalette::Button)) {}

void Shape::setBrushColor(const QColor& color) {
  m_color = color;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::Dark));
  p.setBrush(m_color);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::setLink(bool on) {
  m_link = on;
  QFont f = font();
  f.setUnderline(on);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, on ? QColor(Qt::blue) : QColor(Qt::black));
  setPalette(p);
  setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The label takes the click for itself, so that it never reaches the window behind it.
void ClickLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintPicture(p, rect());
}

void Picture::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
}

void PaintPicture(QPainter& painter, const QRectF& rect) {
  // A calendar page seen slightly from above, drawn on a 73 x 57 grid.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(rect.topLeft());
  painter.scale(rect.width() / 73.0, rect.height() / 57.0);
  painter.setPen(Qt::NoPen);
  auto polygon = [&](const QColor& color, std::initializer_list<QPointF> points) {
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF(points));
  };
  polygon(QColor(64, 64, 64), {{14, 14}, {66, 10}, {70, 52}, {18, 56}});   // shadow
  polygon(QColor(0, 0, 128), {{10, 10}, {62, 6}, {66, 48}, {14, 52}});     // cover
  polygon(Qt::white, {{13, 20}, {61, 16}, {64, 46}, {16, 49}});            // page
  polygon(QColor(128, 0, 0), {{10, 10}, {62, 6}, {63, 15}, {11, 19}});     // header band
  polygon(QColor(192, 192, 192), {{20, 4}, {24, 4}, {24, 13}, {20, 13}});  // rings
  polygon(QColor(192, 192, 192), {{48, 2}, {52, 2}, {52, 11}, {48, 11}});
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 5; ++col) {
      const double x = 17 + col * 9 + row * 0.3;
      const double y = 23 + row * 8 - col * 0.7;
      const QColor color = (row == 1 && col == 2) ? QColor(0, 128, 0) : QColor(160, 160, 160);
      polygon(color, {{x, y}, {x + 6, y - 0.5}, {x + 6.4, y + 5}, {x + 0.4, y + 5.5}});
    }
  }
  painter.restore();
}

}  // namespace morvisto::ui
