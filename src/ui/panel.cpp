// SPDX-License-Identifier: MIT
#include "ui/panel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "ui/up_down.h"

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

Panel::Panel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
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
  spin->installEventFilter(this);  // to follow its enabling, below
}

// A panel tied to a spin button takes the focus only while the spin button can be used.
bool Panel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_spin && event->type() == QEvent::EnabledChange) {
    setFocusPolicy(m_spin->isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
    if (!m_spin->isEnabled() && hasFocus()) clearFocus();
  }
  return QLabel::eventFilter(watched, event);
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

}  // namespace morvisto::ui
