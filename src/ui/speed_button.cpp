// SPDX-License-Identifier: MIT
#include "ui/speed_button.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/contrast.h"

namespace morvisto::ui {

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
  return ShadeReaching(highlight, face, kMinFrameContrast);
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
  if (!isEnabled()) return ShadeReaching(face, face, kMinContrast);  // dimmer, readable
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

}  // namespace morvisto::ui
