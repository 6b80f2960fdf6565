// SPDX-License-Identifier: MIT
#include "ui/picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <initializer_list>

namespace morvisto::ui {

// Draws a calendar page from polygons and reports left clicks on it. The widget's paintEvent hands
// its whole area to PaintPicture, which keeps no state of its own and can paint on another painter
// just as well. Accepting the press keeps it from passing to the parent, so that the release
// arrives here and can emit clicked.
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
  // The two axes are scaled apart, so the picture fills the rectangle without keeping its
  // proportions: at 146 x 57 it is drawn twice as wide but no higher.
  painter.scale(rect.width() / 73.0, rect.height() / 57.0);
  painter.setPen(Qt::NoPen);
  auto polygon = [&](const QColor& color, std::initializer_list<QPointF> points) {
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF(points));
  };
  // Later polygons cover earlier ones, so the order runs from the shadow at the back to the rings
  // and day cells in front.
  polygon(QColor(64, 64, 64), {{14, 14}, {66, 10}, {70, 52}, {18, 56}});   // shadow
  polygon(QColor(0, 0, 128), {{10, 10}, {62, 6}, {66, 48}, {14, 52}});     // cover
  polygon(Qt::white, {{13, 20}, {61, 16}, {64, 46}, {16, 49}});            // page
  polygon(QColor(128, 0, 0), {{10, 10}, {62, 6}, {63, 15}, {11, 19}});     // header band
  polygon(QColor(192, 192, 192), {{20, 4}, {24, 4}, {24, 13}, {20, 13}});  // rings
  polygon(QColor(192, 192, 192), {{48, 2}, {52, 2}, {52, 11}, {48, 11}});
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 5; ++col) {
      // The small terms slant the cells along with the page: row 1, column 2, the green one,
      // starts at x = 35.3 and y = 29.6.
      const double x = 17 + col * 9 + row * 0.3;
      const double y = 23 + row * 8 - col * 0.7;
      const QColor color = (row == 1 && col == 2) ? QColor(0, 128, 0) : QColor(160, 160, 160);
      polygon(color, {{x, y}, {x + 6, y - 0.5}, {x + 6.4, y + 5}, {x + 0.4, y + 5.5}});
    }
  }
  painter.restore();
}

}  // namespace morvisto::ui
