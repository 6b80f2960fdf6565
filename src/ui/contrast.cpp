// SPDX-License-Identifier: MIT
#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace morvisto::ui {
namespace {

// Measures how far two colours stand apart and finds shades that can be read on a background.
// Luminance undoes the sRGB curve and weighs the channels, ContrastRatio compares two such values,
// and IsDark uses it to pick the direction. ReadableOn returns early for a colour that will do and
// otherwise leaves the walk to ShadeReaching.
double Luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = c.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
         0.0722 * channel(rgb.blueF());
}

// Colours made for contrast aim this much above the ratio they must reach, so that rounding to
// 8-bit channels never takes them below it.
constexpr double kMargin = 0.1;

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QColor& background) {
  return ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black);
}

QColor ShadeReaching(const QColor& wanted, const QColor& background, double ratio) {
  const double target = ratio + kMargin;
  const bool lighter = IsDark(background);
  float h, s, l, a;
  wanted.toHsl().getHslF(&h, &s, &l, &a);
  for (int i = 0; i <= 100; ++i) {
    const float next = lighter ? l + (1 - l) * i / 100.f : l * (1 - i / 100.f);
    const QColor c = QColor::fromHslF(h, s, next).toRgb();
    if (ContrastRatio(c, background) >= target) return c;
  }
  // Black or white, whichever is better, gives at least the square root of 21, about 4.58, so a
  // target of 4.6 can be missed on a middling background; this end colour still passes 4.5.
  return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

QColor ReadableOn(const QColor& wanted, const QColor& background) {
  const double kept = IsDark(background) ? kMinContrast : kMinContrast - 0.05;
  if (ContrastRatio(wanted, background) >= kept) return wanted;
  return ShadeReaching(wanted, background, kMinContrast);
}

}  // namespace morvisto::ui
