// SPDX-License-Identifier: MIT
// The windows on the default light palette look exactly as the reference images in
// tests/ui/reference show them, but for the frame around the selected day, which stands out from
// the day's face by at least 3:1. The references were drawn by the build before that frame; run
// this test with MORVISTO_WRITE_REFERENCE=1 to draw them again (on purpose only).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>

#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/app.h"
#include "ui/contrast.h"
#include "ui/forms.h"
#include "ui/speed_button.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Forms;
using morvisto::test::WithModal;
using morvisto::ui::ContrastRatio;
using morvisto::ui::Form1;

namespace {

const std::string kData =
    "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=12.week\n";

// What a drawing depends on besides the program: a reference drawn with other fonts, another
// style or another Qt cannot be compared pixel for pixel.
QString Setting() {
  return QString("%1|%2|%3|%4")
      .arg(QApplication::style()->name(), morvisto::ui::SansFont(8).family(),
           morvisto::ui::SerifFont(18).family(), QString(qVersion()));
}

QImage Shot(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString ReferencePath(const QString& name) {
  return QString(MORVISTO_UI_REFERENCE_DIR) + "/" + name + ".png";
}

bool Writing() { return qEnvironmentVariableIsSet("MORVISTO_WRITE_REFERENCE"); }

// Writes the reference (when asked to) or reads it; answers a null image, with `why` set, when
// it cannot be compared here.
QImage Reference(const QString& name, const QImage& now, QString* why) {
  if (Writing()) {
    QImage out = now;
    out.setText("setting", Setting());
    if (!QDir().mkpath(MORVISTO_UI_REFERENCE_DIR) || !out.save(ReferencePath(name))) {
      *why = "cannot write " + ReferencePath(name);
    }
    return out;
  }
  QImage ref(ReferencePath(name));
  if (ref.isNull()) {
    *why = "missing " + ReferencePath(name);
  } else if (ref.text("setting") != Setting()) {
    *why = "reference drawn with " + ref.text("setting") + ", here " + Setting();
    return QImage();
  }
  return ref.convertToFormat(QImage::Format_RGB32);
}

// The pixels of `a` and `b` that differ, outside `allowed`.
QList<QPoint> Differences(const QImage& a, const QImage& b, const QRegion& allowed = {}) {
  QList<QPoint> out;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y) && !allowed.contains(QPoint(x, y))) out << QPoint(x, y);
    }
  }
  return out;
}

// The one-pixel outline of the frame a button draws around itself, one pixel in from its edge.
QRegion FrameOutline(QWidget* button, QWidget* window) {
  const QRect r(button->mapTo(window, QPoint(1, 1)), button->size() - QSize(2, 2));
  return QRegion(r).subtracted(QRegion(r.adjusted(1, 1, -1, -1)));
}

}  // namespace

class LightLookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A blinking text cursor would make two drawings of the same window differ.
    QApplication::setCursorFlashTime(0);
  }

  void theMainWindowChangesOnlyByTheSelectionFrame() {
    Forms forms(QDate(1998, 3, 15), kData);
    // One drawing as the program starts, one after a click on 13 March (the selection moves,
    // the focus stays on Today).
    for (const auto& [name, cell] :
         {std::pair{"main-window-15-march", 20}, std::pair{"main-window-13-march", 18}}) {
      if (Form1->Grid().SelectedCell() != cell) morvisto::test::Click(Form1->DayButton(cell));
      QCOMPARE(Form1->Grid().SelectedCell(), cell);
      const QImage now = Shot(Form1);
      QString why;
      const QImage ref = Reference(name, now, &why);
      if (ref.isNull()) QSKIP(qPrintable(why));
      QCOMPARE(ref.size(), now.size());
      QWidget* selected = Form1->DayButton(cell);
      const QRegion frame = FrameOutline(selected, Form1);
      const QList<QPoint> changed = Differences(ref, now, frame);
      QVERIFY2(changed.isEmpty(), qPrintable(QString("%1 pixels changed outside the frame, first "
                                                     "at %2,%3")
                                                 .arg(changed.size())
                                                 .arg(changed.value(0).x())
                                                 .arg(changed.value(0).y())));
      if (Writing()) continue;
      // The frame: every pixel of its outline is drawn anew, in one colour, and that colour
      // stands out from the face just inside it by 3:1.
      const QPoint left = selected->mapTo(Form1, QPoint(1, selected->height() / 2));
      const QColor frameColor = now.pixelColor(left);
      for (const QRect& r : frame) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
          for (int x = r.left(); x <= r.right(); ++x) {
            QCOMPARE(now.pixelColor(x, y), frameColor);
          }
        }
      }
      const QColor face = now.pixelColor(left + QPoint(1, 0));
      const double contrast = ContrastRatio(frameColor, face);
      qInfo("%s: frame %s on face %s (reference %s there): %.2f:1", name,
            qPrintable(frameColor.name()), qPrintable(face.name()),
            qPrintable(ref.pixelColor(left).name()), contrast);
      QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
    }
  }

  void theEventDialogIsUnchanged() {
    Forms forms(QDate(1998, 3, 15), kData);
    QImage now;
    QVERIFY(WithModal([] { morvisto::test::Click(Child<QWidget>(Form1, "ButtonEvents")); },
                      [&](QWidget* dialog) {
                        now = Shot(dialog);
                        dialog->close();
                      }));
    QString why;
    const QImage ref = Reference("event-dialog-new", now, &why);
    if (ref.isNull()) QSKIP(qPrintable(why));
    QCOMPARE(ref.size(), now.size());
    QCOMPARE(Differences(ref, now).size(), 0);
  }
};

QTEST_MAIN(LightLookTest)
#include "light_look_test.moc"
