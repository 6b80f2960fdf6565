// SPDX-License-Identifier: MIT
// The click label: a plain-text label that reports clicks, and can be a link.
#pragma once

#include <QLabel>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace morvisto::ui {

// A plain-text label that reports clicks; as a link it is drawn in the palette's link colour
// (made readable on the background), underlined, shows a hand cursor, takes the focus by Tab
// and is followed with Enter or Space as with a click.
class ClickLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(bool link READ isLink WRITE setLink)

 public:
  explicit ClickLabel(QWidget* parent = nullptr);
  bool isLink() const { return m_link; }
  void setLink(bool on);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool m_link = false;
  bool m_focusShown = false;  // focus came by keyboard: the focus frame is drawn
};

}  // namespace morvisto::ui
