// Small widgets the windows share: display and container panels, spin buttons, speed buttons,
// the indicator shape, clickable labels and the program's picture.
#pragma once

#include <QColor>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

class QToolButton;

namespace morvisto::ui {

// A panel: an optional raised or lowered outer bevel, an optional inner bevel `BorderWidth`
// pixels inside it, an optional single-line border, a background colour and centred text.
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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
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

  // Names the spin button and its arrows for assistive technology: "<what>", "Next <what>",
  // "Previous <what>".
  void SetAccessibleTexts(const QString& what);

  QToolButton* upButton() const { return m_up; }
  QToolButton* downButton() const { return m_down; }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void step(int delta);

  QToolButton* m_up;
  QToolButton* m_down;
  int m_min = 0;
  int m_max = 100;
  int m_position = 0;
};

// A speed button whose caption has its own colour and that draws a disabled caption embossed:
// once in the button-highlight colour one pixel right and down, then in the button-shadow
// colour at its place.
class SpeedButton : public QToolButton {
  Q_OBJECT

 public:
  explicit SpeedButton(QWidget* parent = nullptr);
  void setTextColor(const QColor& color);
  QColor textColor() const { return m_color; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color = Qt::black;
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

// A label that reports clicks; as a link it is blue, underlined and shows a hand cursor.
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

 private:
  bool m_link = false;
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
