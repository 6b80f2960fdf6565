// SPDX-License-Identifier: MIT
// The panel: a bevelled label the windows show fixed texts and display fields in.
#pragma once

#include <QLabel>

class QKeyEvent;

namespace morvisto::ui {

class UpDown;

// A panel: an optional raised or lowered outer bevel, an optional inner bevel `BorderWidth`
// pixels inside it, an optional single-line border, a background colour and centred text.
// The text is always plain text, never markup. A white panel is a display field: it is drawn in
// the palette's base and text colours. A display field tied to a spin button (SetSpin) takes
// the focus, and Up and Down then act as the spin button's arrows.
class Panel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(int bevelOuter READ bevelOuter WRITE setBevelOuter)
  Q_PROPERTY(int bevelInner READ bevelInner WRITE setBevelInner)
  Q_PROPERTY(bool singleBorder READ singleBorder WRITE setSingleBorder)
  Q_PROPERTY(bool white READ white WRITE setWhite)

 public:
  enum Bevel { None = 0, Raised = 1, Lowered = 2 };
  explicit Panel(QWidget* parent = nullptr);

  int bevelOuter() const { return m_outer; }
  void setBevelOuter(int bevel);
  int bevelInner() const { return m_inner; }
  void setBevelInner(int bevel);
  bool singleBorder() const { return m_single; }
  void setSingleBorder(bool on);
  bool white() const { return m_white; }
  void setWhite(bool on);

  // Shows `text`; an unchanged text changes nothing and tells nobody. A new value of a field tied
  // to a spin button is told to assistive technology as a value and text change. (Hides
  // QLabel::setText: call it through a Panel.)
  void setText(const QString& text);

  // Ties the panel to the spin button that changes its value (and makes the panel the spin
  // button's display); it then takes the focus by Tab and click, as long as the spin button is
  // enabled, and gives the focus up when the spin button is disabled.
  void SetSpin(UpDown* spin);
  UpDown* spin() const { return m_spin; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  UpDown* m_spin = nullptr;
  int m_outer = Raised;
  int m_inner = None;
  bool m_single = false;
  bool m_white = false;
};

}  // namespace morvisto::ui
