// SPDX-License-Identifier: MIT
// Every caption of every window stands out from its background, on the default light palette
// and on a dark one, measured from the pixels the windows draw.
#include "ui/contrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>

#include "ui/About_me1.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/Morvisto3.h"
#include "ui/forms.h"
#include "ui/speed_button.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Forms;
using morvisto::test::WithModal;
using morvisto::ui::ContrastRatio;
using morvisto::ui::Form1;
using morvisto::ui::Form2;
using morvisto::ui::FormAbout;
using morvisto::ui::FormOptions;
using morvisto::ui::SpeedButton;

namespace {

// A dark palette as dark themes set it: light text on dark grey, a blue link colour.
QPalette DarkPalette() {
  QPalette p(QColor(53, 53, 53), QColor(53, 53, 53));
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, QColor(42, 42, 42));
  p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::Link, QColor(42, 130, 218));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::black);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
  }
  return p;
}

QString TextOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
  return {};
}

void SetTextOf(QWidget* w, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) memo->setPlainText(text);
}

struct Ink {
  double contrast = 0;  // of the strongest caption pixel against the background under it
  QColor color, background;
};

// The caption's pixels are those that change when the caption is taken away; its contrast is
// that of its inkiest pixel against the same pixel without the caption.
Ink Measure(QWidget* window, QWidget* w) {
  const QString text = TextOf(w);
  const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
  const QImage with = window->grab().toImage().copy(area);
  SetTextOf(w, QString());
  const QImage without = window->grab().toImage().copy(area);
  SetTextOf(w, text);
  Ink ink;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
      if (a == b) continue;
      const double c = ContrastRatio(a, b);
      if (c > ink.contrast) ink = {c, a, b};
    }
  }
  return ink;
}

struct Finding {
  QString widget;
  Ink ink;
  bool enabled;
};

QList<Finding> MeasureAll(QWidget* window) {
  QList<Finding> out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisible() || TextOf(w).isEmpty()) continue;
    out << Finding{w->objectName(), Measure(window, w), w->isEnabled()};
  }
  return out;
}

// Answers the lowest contrast of the enabled captions and fails the test for any under 4.5:1.
// Disabled day cells are held to the same bar on a dark palette; on the light palette they keep
// the embossed look they always had (checked separately).
double CheckWindow(QWidget* window, bool dark) {
  const QList<Finding> findings = MeasureAll(window);
  double lowest = 21;
  QString where;
  for (const Finding& f : findings) {
    if (f.ink.contrast == 0) qWarning("%s draws no caption", qPrintable(f.widget));
    if (!f.enabled && !dark) continue;
    if (f.ink.contrast < lowest) lowest = f.ink.contrast, where = f.widget;
    const double bar = morvisto::ui::kMinContrast;
    if (f.ink.contrast < bar) {
      qWarning("%s: %s on %s is %.2f:1", qPrintable(f.widget), qPrintable(f.ink.color.name()),
               qPrintable(f.ink.background.name()), f.ink.contrast);
    }
    [&] { QVERIFY2(f.ink.contrast >= bar, qPrintable(f.widget)); }();
  }
  qInfo("%s palette, %s: lowest contrast %.2f:1 (%s) over %d captions", dark ? "dark" : "light",
        qPrintable(window->objectName()), lowest, qPrintable(where), int(findings.size()));
  return lowest;
}

const std::string kData =
    "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=12.week\n";

void CheckEveryWindow(bool dark) {
  const QPalette before = QApplication::palette();
  if (dark) QApplication::setPalette(DarkPalette());
  {
    Forms forms(QDate(1998, 3, 15), kData);
    CheckWindow(Form1, dark);
    QVERIFY(WithModal([] { morvisto::test::Click(Child<QWidget>(Form1, "ButtonEvents")); },
                      [dark](QWidget* dialog) {
                        Child<QPlainTextEdit>(dialog, "Memo1")->setPlainText("Dentist");
                        CheckWindow(dialog, dark);
                        dialog->close();
                      }));
    QVERIFY(WithModal([] { FormOptions->exec(); },
                      [dark](QWidget* dialog) {
                        CheckWindow(dialog, dark);
                        dialog->close();
                      }));
    QVERIFY(WithModal([] { FormAbout->exec(); },
                      [dark](QWidget* box) {
                        CheckWindow(box, dark);
                        box->close();
                      }));
  }
  QApplication::setPalette(before);
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qInfo("style: %s", qPrintable(QApplication::style()->name())); }

  void everyCaptionStandsOutOnTheLightPalette() { CheckEveryWindow(false); }
  void everyCaptionStandsOutOnADarkPalette() { CheckEveryWindow(true); }

  void theLightLookKeepsItsExactColours() {
    Forms forms(QDate(1998, 3, 15), kData);
    // March 1998, Monday first: cell 0 is 23 February, cell 6 Sunday 1 March, cell 15 the
    // 10th with its note, cell 16 an ordinary Wednesday.
    const struct {
      const char* widget;
      QColor ink;
    } cases[] = {
        {"SpeedButtonDay15", QColor(0, 128, 0)},
        {"SpeedButtonDay6", QColor(128, 0, 0)},
        {"SpeedButtonDay16", QColor(0, 0, 0)},
        // The embossed look of the days of other months.
        {"SpeedButtonDay0",
         Form1->DayButton(0)->palette().color(QPalette::Disabled, QPalette::Dark)},
        {"Panel_Month", QColor(0, 0, 0)},
        {"Panel_Year", QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
      const Ink ink = Measure(Form1, Child<QWidget>(Form1, c.widget));
      qInfo("%s: %s on %s, %.2f:1", c.widget, qPrintable(ink.color.name()),
            qPrintable(ink.background.name()), ink.contrast);
      // Anti-aliasing may leave even the inkiest pixel a shade off the colour itself.
      const bool same = std::abs(ink.color.red() - c.ink.red()) <= 2 &&
                        std::abs(ink.color.green() - c.ink.green()) <= 2 &&
                        std::abs(ink.color.blue() - c.ink.blue()) <= 2;
      QVERIFY2(same, qPrintable(QString(c.widget) + " " + ink.color.name()));
    }
    auto* month = Child<QWidget>(Form1, "Panel_Month");
    QCOMPARE(month->grab().toImage().pixelColor(3, 3), QColor(Qt::white));
    QVERIFY(WithModal([] { FormAbout->exec(); },
                      [](QWidget* box) {
                        QCOMPARE(Measure(box, Child<QWidget>(box, "Label7")).color,
                                 QColor(Qt::blue));
                        box->close();
                      }));
  }

  void otherMonthsAndTheSelectionShowOnADarkPalette() {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    {
      Forms forms(QDate(1998, 3, 15), kData);
      const Ink other = Measure(Form1, Form1->DayButton(0));  // 23 February
      const Ink own = Measure(Form1, Form1->DayButton(16));   // 11 March
      QVERIFY2(ContrastRatio(other.color, own.color) >= 1.5,
               qPrintable(other.color.name() + " " + own.color.name()));
      QVERIFY(other.contrast >= morvisto::ui::kMinContrast);
      // The display fields follow the palette's base and text colours.
      auto* month = Child<QWidget>(Form1, "Panel_Month");
      QCOMPARE(month->grab().toImage().pixelColor(3, 3), DarkPalette().color(QPalette::Base));
      QCOMPARE(Measure(Form1, month).color, QColor(Qt::white));
      // The selected day is framed in the highlight's hue, made light enough to stand out
      // from the face by 3:1; the others are not framed.
      const QColor highlight = DarkPalette().color(QPalette::Highlight);
      auto pixel = [](QWidget* b, int x) {
        return b->grab().toImage().pixelColor(x, b->height() / 2);
      };
      SpeedButton* selected = Form1->DayButton(Form1->Grid().SelectedCell());
      const QColor frame = pixel(selected, 1), face = pixel(selected, 2);
      QCOMPARE(frame.rgb(), selected->drawnFrameColor().rgb());
      QVERIFY2(std::abs(frame.hslHue() - highlight.hslHue()) <= 2, qPrintable(frame.name()));
      const double contrast = ContrastRatio(frame, face);
      qInfo("dark palette: frame %s on face %s, %.2f:1 (the highlight itself: %.2f:1)",
            qPrintable(frame.name()), qPrintable(face.name()), contrast,
            ContrastRatio(highlight, face));
      QVERIFY(contrast >= 3.0);
      QVERIFY(pixel(Form1->DayButton(16), 1) != frame);
    }
    QApplication::setPalette(before);
  }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
