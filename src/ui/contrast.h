// SPDX-License-Identifier: MIT
// Colours that stand out: the WCAG contrast ratio of two colours, the least ratios the windows
// keep, and the shade of a colour that reaches one against a background.
#pragma once

#include <QColor>

namespace morvisto::ui {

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
// The first colour along the lightness scale of `wanted` (its hue and saturation kept), from its
// own lightness towards white on a dark background or black on a light one, that stands out from
// `background` by `ratio` plus a small margin (so that rounding to 8-bit channels never takes it
// below `ratio`). Always a shade walked to, even when `wanted` itself would do; white or black
// when no shade reaches the ratio.
QColor ShadeReaching(const QColor& wanted, const QColor& background, double ratio);

}  // namespace morvisto::ui
