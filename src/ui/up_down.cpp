// SPDX-License-Identifier: MIT
#include "ui/up_down.h"

#include <QToolButton>
#include <algorithm>

#include "ui/words.h"

namespace morvisto::ui {

// Two stacked arrows step an integer through a range. Each click, including the repeats from a
// held arrow, goes through step, which clamps, stores and then emits Click, while setPosition only
// clamps and stores. std::clamp needs a minimum no greater than the maximum, so the range must be
// valid before either call.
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
  // Stored before Click is emitted, so a slot reading position() gets the new value.
  m_position = next;
  emit Click();
}

void UpDown::resizeEvent(QResizeEvent*) {
  // An odd height leaves its spare pixel to the down arrow: 21 splits into 10 and 11.
  const int half = height() / 2;
  m_up->setGeometry(0, 0, width(), half);
  m_down->setGeometry(0, half, width(), height() - half);
}

}  // namespace morvisto::ui
