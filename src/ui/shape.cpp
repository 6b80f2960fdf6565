// SPDX-License-Identifier: MIT
#include "ui/shape.h"

#include <QPainter>

namespace morvisto::ui {

// Holds one colour and paints the whole widget with it; setting it repaints.
Shape::Shape(QWidget* parent) : QWidget(parent), m_color(palette().color(QPalette::Button)) {}

void Shape::setBrushColor(const QColor& color) {
  m_color = color;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::Dark));
  p.setBrush(m_color);
  // The pen's outline reaches one pixel past the given width and height.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace morvisto::ui
