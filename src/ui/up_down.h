// SPDX-License-Identifier: MIT
// The up-down spin button: two arrows that step a position within a range.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace morvisto::ui {

// An up-down spin button: an up and a down arrow, a range and a position. Clicking an arrow
// moves the position by one within the range and then, only when it changed, emits Click.
// Setting the position from the program emits nothing.
class UpDown : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
  Q_PROPERTY(int position READ position WRITE setPosition)

 public:
  explicit UpDown(QWidget* parent = nullptr);

  int minimum() const { return m_min; }
  void setMinimum(int value) { m_min = value; }
  int maximum() const { return m_max; }
  void setMaximum(int value) { m_max = value; }
  void setRange(int minimum, int maximum) { m_min = minimum, m_max = maximum; }
  int position() const { return m_position; }
  void setPosition(int value);
  // Moves the position by `delta` as the arrows do: within the range, emitting Click when it
  // changed.
  void step(int delta);
  // The panel that shows the value to the user, if any.
  void setDisplay(QLabel* display) { m_display = display; }
  QLabel* display() const { return m_display; }

  // Names the spin button and its arrows for assistive technology: `what`, and the words for
  // the next and the previous one ("Next <what>", "Previous <what>").
  void SetAccessibleTexts(const QString& what);

  QToolButton* upButton() const { return m_up; }
  QToolButton* downButton() const { return m_down; }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* m_display = nullptr;
  QToolButton* m_up;
  QToolButton* m_down;
  int m_min = 0;
  int m_max = 100;
  int m_position = 0;
};

}  // namespace morvisto::ui
