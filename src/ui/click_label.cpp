// SPDX-License-Identifier: MIT
#include "ui/click_label.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/contrast.h"

namespace morvisto::ui {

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

}  // namespace morvisto::ui
