// SPDX-License-Identifier: MIT
// The program's picture (a calendar page), as a widget and as a painting for the window icon.
#pragma once

#include <QRectF>
#include <QWidget>

class QMouseEvent;
class QPainter;

namespace morvisto::ui {

// The program's picture, drawn from filled polygons and stretched to the widget; releasing the
// left button after a press on it emits clicked.
class Picture : public QWidget {
  Q_OBJECT

 public:
  explicit Picture(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// Paints the program's picture into `rect` (also used for the window icon). The painter's state
// is as it was afterwards.
void PaintPicture(QPainter& painter, const QRectF& rect);

}  // namespace morvisto::ui
