// SPDX-License-Identifier: MIT
// The shape: a filled rectangle, the windows' indicator of a colour.
#pragma once

#include <QColor>
#include <QWidget>

namespace morvisto::ui {

// A rectangle filled with a colour and outlined in the button-shadow colour. The fill is the
// palette's button colour until setBrushColor is called.
class Shape : public QWidget {
  Q_OBJECT

 public:
  explicit Shape(QWidget* parent = nullptr);
  void setBrushColor(const QColor& color);
  QColor brushColor() const { return m_color; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color;
};

}  // namespace morvisto::ui
