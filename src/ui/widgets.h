// SPDX-License-Identifier: MIT
// Small widgets the windows share: display and container panels, spin buttons, speed buttons,
// the indicator shape, clickable labels and the program's picture.
#pragma once

#include <QColor>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

class QKeyEvent;
class QToolButton;

namespace morvisto::ui {

class UpDown;

// WCAG contrast ratio of two colours (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);
// The least contrast text gets against its background.
inline constexpr double kMinContrast = 4.5;
// The least contrast a mark of state (the selected day's frame) gets against what it surrounds.
inline constexpr double kMinFrameContrast = 3.0;
// `wanted` when it stands out from `background` by kMinContrast, else the colour of the same
// hue made lighter (on a dark background) or darker (on a light one) until it does. On a light
// background a colour that misses by less than 0.05 is kept as it is, so that the program's
// green stays exact on a face of the standard light grey (#efefef, 4.47:1).
QColor ReadableOn(const QColor& wanted, const QColor& background);
// Whether a background is dark: white text stands out more on it than black text.
bool IsDark(const QColor& background);

// Whether the key presses the focused button as Space does: Return, or Enter, of the main
// keyboard or of the keypad (whose Enter carries Qt::KeypadModifier), with no other modifier
// and not repeated.
bool IsEnterPress(const QKeyEvent* key);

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

  // Ties the panel to the spin button that changes its value; it then takes the focus by Tab
  // and click, as long as the spin button is enabled.
  void SetSpin(UpDown* spin);
  UpDown* spin() const { return m_spin; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  UpDown* m_spin = nullptr;
  int m_outer = Raised;
  int m_inner = None;
  bool m_single = false;
  bool m_white = false;
};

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
  void changeEvent(QEvent* event) override;

 private:
  QLabel* m_display = nullptr;
  QToolButton* m_up;
  QToolButton* m_down;
  int m_min = 0;
  int m_max = 100;
  int m_position = 0;
};

// A speed button whose caption has its own colour. On a light face the colour is drawn as it
// is and a disabled caption is embossed: once in the button-highlight colour one pixel right
// and down, then in the button-shadow colour at its place. On a dark face each colour is made
// readable (ReadableOn), black becomes the palette's button text, a disabled caption is drawn
// flat in a dimmer colour that still reaches kMinContrast, and a checked button is framed in the
// highlight colour; with setSelectionFramed a checked button is framed on a light face too. The
// frame is the highlight colour where that stands out from the face by kMinFrameContrast, else
// the same hue made darker (light face) or lighter (dark face) until it does.
class SpeedButton : public QToolButton {
  Q_OBJECT

 public:
  explicit SpeedButton(QWidget* parent = nullptr);
  void setTextColor(const QColor& color);
  // The colour asked for (the model's colour).
  QColor textColor() const { return m_color; }
  // The colour the caption is drawn in with the current palette and style.
  QColor drawnTextColor() const;
  // A header caption: shown as a column header to assistive technology, not as a button.
  void setHeader(bool on) { m_header = on; }
  bool isHeader() const { return m_header; }
  // Shows `text` and makes the button known to assistive technology as `name`. A change of
  // name is told once, with the new name, whether the caption changed with it or not (Qt tells
  // of every new caption, under the name the button has at that moment).
  void setCaption(const QString& text, const QString& name);
  // The name set by setCaption; empty when none was.
  const QString& spokenName() const { return m_name; }
  // Whether a checked button is framed on a light face as well as on a dark one.
  void setSelectionFramed(bool on) { m_framed = on, update(); }
  // The colour the frame of a checked button is drawn in with the current palette and style.
  QColor drawnFrameColor() const;
  // A mark in the top right corner (a day with calendar events that are no notes), drawn in a
  // colour that stands out from the face by at least kMinContrast.
  void setMarked(bool on);
  bool isMarked() const { return m_marked; }
  QColor drawnMarkColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor faceColor() const;
  QColor TextColorOn(const QColor& face) const;
  QColor FrameColorOn(const QColor& face) const;
  QColor m_color = Qt::black;
  bool m_header = false;
  bool m_framed = false;
  bool m_marked = false;
  QString m_name;
};

// A rectangle filled with a colour and outlined in the button-shadow colour.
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

// The program's picture, drawn from filled polygons and stretched to the widget.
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

// Paints the program's picture into `rect` (also used for the window icon).
void PaintPicture(class QPainter& painter, const QRectF& rect);

}  // namespace morvisto::ui
