// SPDX-License-Identifier: MIT
#include "ui/widgets.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/words.h"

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

double Luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = c.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
         0.0722 * channel(rgb.blueF());
}

// Colours made for contrast aim this much above kMinContrast, so that rounding to 8-bit
// channels never takes them below it.
constexpr double kMargin = 0.1;

// The first colour along the lightness scale of `wanted`, from its own lightness towards the far
// end, that reaches `target` against `background`.
QColor WalkLightness(const QColor& wanted, const QColor& background, double target) {
  const bool lighter = IsDark(background);
  float h, s, l, a;
  wanted.toHsl().getHslF(&h, &s, &l, &a);
  for (int i = 0; i <= 100; ++i) {
    const float next = lighter ? l + (1 - l) * i / 100.f : l * (1 - i / 100.f);
    const QColor c = QColor::fromHslF(h, s, next).toRgb();
    if (ContrastRatio(c, background) >= target) return c;
  }
  return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QColor& background) {
  return ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black);
}

QColor ReadableOn(const QColor& wanted, const QColor& background) {
  const double kept = IsDark(background) ? kMinContrast : kMinContrast - 0.05;
  if (ContrastRatio(wanted, background) >= kept) return wanted;
  return WalkLightness(wanted, background, kMinContrast + kMargin);
}

Panel::Panel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
}

bool IsEnterPress(const QKeyEvent* key) {
  if (key->isAutoRepeat()) return false;
  if (key->key() == Qt::Key_Return) return key->modifiers() == Qt::NoModifier;
  return key->key() == Qt::Key_Enter &&
         (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier);
}

void Panel::setText(const QString& text) {
  if (text == QLabel::text()) return;
  const QString old = QLabel::text();
  QLabel::setText(text);  // tells of the new name itself when the panel is known by its text
  if (m_spin == nullptr) return;
  // A field that Up and Down change is a spin button: its value and its text changed.
  QAccessibleValueChangeEvent value(this, text);
  QAccessible::updateAccessibility(&value);
  QAccessibleTextUpdateEvent update(this, 0, old, text);
  QAccessible::updateAccessibility(&update);
}

void Panel::setBevelOuter(int bevel) { m_outer = bevel, update(); }
void Panel::setBevelInner(int bevel) { m_inner = bevel, update(); }
void Panel::setSingleBorder(bool on) { m_single = on, update(); }

void Panel::setWhite(bool on) {
  m_white = on;
  setAutoFillBackground(on);
  setBackgroundRole(on ? QPalette::Base : QPalette::Window);
  setForegroundRole(on ? QPalette::Text : QPalette::WindowText);
  update();
}

void Panel::SetSpin(UpDown* spin) {
  m_spin = spin;
  spin->setDisplay(this);
  setFocusPolicy(spin->isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
}

void Panel::keyPressEvent(QKeyEvent* event) {
  if (m_spin != nullptr && m_spin->isEnabled() && event->modifiers() == Qt::NoModifier &&
      (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    m_spin->step(event->key() == Qt::Key_Up ? 1 : -1);
    return;
  }
  QLabel::keyPressEvent(event);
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
  if (hasFocus()) {
    QPainter p(this);
    QPen pen(palette().color(foregroundRole()), 1, Qt::DotLine);
    p.setPen(pen);
    p.drawRect(rect().adjusted(2, 2, -3, -3));
  }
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
  m_up->setAccessibleName(words::Next(what));
  m_down->setAccessibleName(words::Previous(what));
}

void UpDown::setPosition(int value) { m_position = std::clamp(value, m_min, m_max); }

void UpDown::step(int delta) {
  const int next = std::clamp(m_position + delta, m_min, m_max);
  if (next == m_position) return;
  m_position = next;
  emit Click();
}

// A panel tied to a spin button takes the focus only while the spin button can be used.
void UpDown::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    if (auto* panel = qobject_cast<Panel*>(m_display); panel && panel->spin() == this) {
      panel->setFocusPolicy(isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
      if (!isEnabled() && panel->hasFocus()) panel->clearFocus();
    }
  }
  QWidget::changeEvent(event);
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
  if (color == m_color) return;
  m_color = color;
  update();
}

void SpeedButton::setCaption(const QString& text, const QString& name) {
  const bool renamed = name != m_name;
  m_name = name;  // read by the accessible interface, which is told of it below
  if (text != this->text()) {
    setText(text);  // Qt tells of the name change itself, and the name is already the new one
  } else if (renamed) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

QColor SpeedButton::FrameColorOn(const QColor& face) const {
  const QColor highlight = palette().color(QPalette::Highlight);
  if (ContrastRatio(highlight, face) >= kMinFrameContrast) return highlight;
  return WalkLightness(highlight, face, kMinFrameContrast + kMargin);
}

QColor SpeedButton::drawnFrameColor() const { return FrameColorOn(faceColor()); }

// The colour the style paints the button's face in, read from a rendering of the face alone:
// styles shade faces (Fusion lightens a dark one), so the palette's button colour is not what
// the caption stands on.
QColor SpeedButton::faceColor() const {
  QStyleOptionToolButton option;
  initStyleOption(&option);
  option.state |= QStyle::State_Raised;
  option.text.clear();
  // The face is what the style draws, which no palette role tells for every style (a gradient,
  // a hover tint): drawn once into an image per look — size, state, palette and style — and
  // kept, so that a paint (42 days at each month change) does not draw every button twice.
  struct Look {
    QSize size;
    int state;
    qint64 palette;
    const QStyle* style;
    bool operator==(const Look&) const = default;
  };
  static std::vector<std::pair<Look, QColor>> faces;
  const Look look{size(), static_cast<int>(option.state), palette().cacheKey(), style()};
  for (const auto& [known, color] : faces) {
    if (known == look) return color;
  }
  if (faces.size() >= 256) faces.clear();  // palettes and styles changed many times
  QImage face(size(), QImage::Format_RGB32);
  face.fill(palette().color(QPalette::Window));
  QPainter p(&face);
  style()->drawComplexControl(QStyle::CC_ToolButton, &option, &p, this);
  p.end();
  const QColor color = face.pixelColor(width() / 2, height() / 2);
  faces.emplace_back(look, color);
  return color;
}

QColor SpeedButton::drawnTextColor() const { return TextColorOn(faceColor()); }

QColor SpeedButton::TextColorOn(const QColor& face) const {
  if (!IsDark(face))
    return isEnabled() ? ReadableOn(m_color, face) : palette().color(QPalette::Dark);
  if (!isEnabled()) return WalkLightness(face, face, kMinContrast + kMargin);  // dimmer, readable
  const QColor wanted =
      m_color == QColor(Qt::black) ? palette().color(QPalette::ButtonText) : m_color;
  return ReadableOn(wanted, face);
}

void SpeedButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // Always drawn raised, like a push button, and sunken while pressed or checked.
  option.state |= QStyle::State_Raised;
  option.text.clear();
  p.drawComplexControl(QStyle::CC_ToolButton, option);
  const QColor face = faceColor();
  const bool dark = IsDark(face);
  const QRect r = rect();
  if (isChecked() && (dark || m_framed)) {
    // Styles barely change a checked face (a dark one hardly at all): the selection gets a frame.
    p.setPen(FrameColorOn(face));
    p.drawRect(r.adjusted(1, 1, -2, -2));
  }
  const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  const bool down = isDown() || isChecked();
  const QRect textRect = down ? r.translated(1, 1) : r;
  if (isEnabled() || dark) {
    p.setPen(TextColorOn(face));
    p.drawText(textRect, flags, text());
  } else {
    p.setPen(palette().color(QPalette::Light));
    p.drawText(textRect.translated(1, 1), flags, text());
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(textRect, flags, text());
  }
  if (m_marked) {
    // A small corner triangle: the day holds a calendar event that is no note.
    const int side = std::max(4, r.height() / 3);
    const QPoint corner = r.topRight() + QPoint(-1, 1);
    const QPolygon triangle({corner, corner - QPoint(side, 0), corner + QPoint(0, side)});
    p.setPen(Qt::NoPen);
    p.setBrush(drawnMarkColor());
    p.drawPolygon(triangle);
  }
}

void SpeedButton::setMarked(bool on) {
  if (on == m_marked) return;
  m_marked = on;
  update();
}

QColor SpeedButton::drawnMarkColor() const {
  // A blue apart from the note's green and the Sunday's maroon, made readable on the face.
  return ReadableOn(QColor(0, 84, 200), faceColor());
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

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void ClickLabel::setLink(bool on) {
  m_link = on;
  QFont f = font();
  f.setUnderline(on);
  setFont(f);
  setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
  setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
  update();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  // Only a link reached by the keyboard is followed: the one focused when the box opens is not.
  if (m_link && m_focusShown && !event->isAutoRepeat() &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
       event->key() == Qt::Key_Space)) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

// The first link gets the focus when the box opens; its frame shows only once the keyboard is
// used, so that the box looks as always to the mouse user.
void ClickLabel::focusInEvent(QFocusEvent* event) {
  m_focusShown = event->reason() == Qt::TabFocusReason ||
                 event->reason() == Qt::BacktabFocusReason ||
                 event->reason() == Qt::ShortcutFocusReason;
  QLabel::focusInEvent(event);
  update();
}

void ClickLabel::focusOutEvent(QFocusEvent* event) {
  m_focusShown = false;
  QLabel::focusOutEvent(event);
  update();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  if (!m_link) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.setFont(font());
  p.setPen(ReadableOn(palette().color(QPalette::Link), palette().color(backgroundRole())));
  p.drawText(contentsRect(), int(alignment()), text());
  if (hasFocus() && m_focusShown) {
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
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
