// SPDX-License-Identifier: MIT
// The speed button: a flat-faced button whose caption has a colour of its own, kept readable on
// the face the style draws.
#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

namespace morvisto::ui {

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

}  // namespace morvisto::ui
