// SPDX-License-Identifier: MIT
// The windows in each language of the catalogues: every text a user sees or hears is
// translated, and every caption fits its control at the window's fixed size.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

#include "ui/About_me1.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/Morvisto3.h"
#include "ui/app.h"
#include "ui/forms.h"
#include "ui/version.h"
#include "ui/widgets.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Click;
using morvisto::test::Forms;
using morvisto::test::MessageFrom;
using morvisto::test::WithModal;
using morvisto::ui::Form1;
using morvisto::ui::Form2;
using morvisto::ui::FormAbout;
using morvisto::ui::FormOptions;

namespace {

// A note on 10 March 1998 that repeats every week; today is 15 March.
const char* const kData =
    "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=11.week\n";

// The program's catalogue of `language` from the build folder and Qt's own, installed while
// the object lives.
class Language {
 public:
  explicit Language(const QString& language) {
    if (language.isEmpty()) return;
    if (!m_own.load("morvisto_" + language, MORVISTO_TRANSLATIONS_DIR)) {
      qFatal("no catalogue for %s in %s", qPrintable(language), MORVISTO_TRANSLATIONS_DIR);
    }
    QCoreApplication::installTranslator(&m_own);
    if (m_qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&m_qt);
    }
  }
  ~Language() {
    QCoreApplication::removeTranslator(&m_own);
    QCoreApplication::removeTranslator(&m_qt);
  }

 private:
  QTranslator m_own, m_qt;
};

// The source texts whose translation into `language` is the same word ("April" in German):
// shown in English, they are translated all the same.
QSet<QString> SameInTranslation(const QString& language) {
  QFile file(QString(MORVISTO_TS_DIR) + "/morvisto_" + language + ".ts");
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
  QXmlStreamReader xml(&file);
  QSet<QString> same;
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("source")) source = xml.readElementText();
    if (xml.name() == QLatin1String("translation") && xml.readElementText() == source) {
      same << QString(source).remove(QRegularExpression("&(?!&)"));
    }
  }
  return same;
}

QString WithoutAccelerator(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

// Where a widget is: the object names from its window down.
QString PathOf(const QWidget* w) {
  QStringList names;
  for (const QObject* o = w; o != nullptr && o != w->window()->parent(); o = o->parent()) {
    QString name = o->objectName();
    if (name.isEmpty() && o->parent() != nullptr) {
      name = QString("%1#%2")
                 .arg(o->metaObject()->className())
                 .arg(o->parent()->children().indexOf(o));
    }
    names.prepend(name);
  }
  return names.join('/');
}

using Texts = QMap<QString, QString>;

// Every text of a window and its controls: captions, the window title, tooltips and what
// assistive technology is told.
void Collect(QWidget* window, const QString& where, Texts& out) {
  const QString dir = QString::fromStdString(morvisto::ui::Env().dataDir);
  auto put = [&](const QString& key, const QString& text) {
    if (!text.isEmpty()) out[where + ":" + key] = QString(text).replace(dir, "<dir>/");
  };
  put("title", window->windowTitle());
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (w != window && w->window() != window) continue;  // another window
    const QString path = PathOf(w);
    if (auto* label = qobject_cast<QLabel*>(w)) put(path + ".text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) put(path + ".text", button->text());
    put(path + ".toolTip", w->toolTip());
    put(path + ".accessibleName", w->accessibleName());
    put(path + ".accessibleDescription", w->accessibleDescription());
  }
}

// The actions of the next popup menu, which it then closes.
void WhenMenu(Texts& out) {
  QTimer::singleShot(50, [&out] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    int i = 0;
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator()) out[QString("menu:%1").arg(i++)] = a->text();
    }
    menu->close();
  });
}

QAbstractButton* DayButton(int day) {
  for (int k = 0; k < 42; ++k) {
    auto* b = Form1->DayButton(k);
    if (b->isEnabled() && b->text() == QString::number(day)) return b;
  }
  qFatal("no day %d", day);
}

// Every window of the program in every form it takes, with its messages, and its texts.
Texts Walk() {
  Texts out;
  Forms forms(QDate(1998, 3, 15), kData);
  forms.opener.works = false;  // so that "ini" says how to get the file opened
  Collect(Form1, "main", out);
  WhenMenu(out);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), Form1->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Form1, &menu);

  const bool newShown = WithModal(
      [] { Click(Child<QWidget>(Form1, "ButtonEvents")); },
      [&](QWidget* dialog) {
        Collect(dialog, "new", out);
        out["new:ini"] = MessageFrom([dialog] {
                           Click(Child<QWidget>(dialog, "Button1"));
                         }).replace(QString::fromStdString(forms.Dir().Path()), "<dir>/");
        out["new:help"] = MessageFrom([dialog] { Click(Child<QWidget>(dialog, "ButtonHelp")); });
        out["new:empty"] = MessageFrom([dialog] { Click(Child<QWidget>(dialog, "Button2")); });
      });
  if (!newShown) qWarning("the event dialog did not show");
  WithModal([] { Click(DayButton(10)); },
            [&](QWidget* dialog) {
              Collect(dialog, "see", out);
              Click(Child<QWidget>(dialog, "ButtonCancel"));
            });
  Collect(Form2, "resting", out);
  WithModal([] { FormOptions->exec(); },
            [&](QWidget* dialog) {
              Collect(dialog, "options", out);
              dialog->close();
            });
  WithModal([] { FormAbout->exec(); },
            [&](QWidget* dialog) {
              Collect(dialog, "about", out);
              dialog->close();
            });
  return out;
}

const QStringList kLanguages = {"de", "fr", "es", "ja"};

// The width a control needs for its caption, or 0 when it shows none.
int NeededWidth(const QWidget* w) {
  const QStyle* style = w->style();
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->wordWrap() || label->text().isEmpty()) return 0;
    return label->fontMetrics().horizontalAdvance(WithoutAccelerator(label->text())) +
           (label->width() - label->contentsRect().width());
  }
  auto* button = qobject_cast<const QAbstractButton*>(w);
  if (button == nullptr || button->text().isEmpty()) return 0;
  const int text = button->fontMetrics().horizontalAdvance(WithoutAccelerator(button->text()));
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    return text + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
  }
  if (qobject_cast<const QPushButton*>(w)) {
    const auto* push = static_cast<const QPushButton*>(w);
    return text + (push->icon().isNull() ? 0 : push->iconSize().width() + 4) + 6;
  }
  return text + 2;  // a speed button's caption sits on its face
}

// The controls of a window whose caption does not fit, or that reach past their container.
QStringList Clipped(QWidget* window) {
  QStringList clipped;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->window() != window) continue;
    const int needed = NeededWidth(w);
    if (needed > w->width()) {
      clipped << QString("%1 \"%2\": needs %3 px, has %4")
                     .arg(PathOf(w), qobject_cast<QLabel*>(w)
                                         ? static_cast<QLabel*>(w)->text()
                                         : static_cast<QAbstractButton*>(w)->text())
                     .arg(needed)
                     .arg(w->width());
    }
    // A caption's control lies within its container; the fixed layout lets a few end one or
    // two pixels past it (the month buttons' last row and column).
    const QRect shown = w->geometry() & w->parentWidget()->rect();
    if (needed > 0 && (shown.width() < w->width() - 2 || shown.height() < w->height() - 2)) {
      clipped << QString("%1 reaches past its container").arg(PathOf(w));
    }
  }
  return clipped;
}

// Screenshots go to MORVISTO_SCREENSHOTS when it names a folder.
void Screenshot(QWidget* window, const QString& name) {
  const QString dir = qEnvironmentVariable("MORVISTO_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  window->grab().save(dir + "/" + name + ".png");
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    m_english = Walk();
    // The walk reaches every window in every form, and its messages.
    for (const QString& text :
         {" New Event ...", " See Events ...", "No Message ... try again :)", "&Options...",
          "&About...", "Sunday as first day of week", "FreeWare by", "&Today", "Repeat E&very"}) {
      QVERIFY2(m_english.values().contains(text), qPrintable("the walk did not see " + text));
    }
  }

  void everyTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& l : kLanguages) QTest::newRow(qPrintable(l)) << l;
  }

  void everyTextIsTranslated() {
    QFETCH(QString, language);
    Texts translated;
    {
      Language catalogue(language);
      translated = Walk();
    }
    QCOMPARE(translated.keys(), m_english.keys());
    // Proper names, the version, the maker's name and address and the data file's kind stay
    // as they are.
    const QSet<QString> kept = {
        morvisto::ui::ApplicationTitle() + morvisto::ui::VersionSuffix(morvisto::ui::kVersion),
        morvisto::ui::kMakerName, morvisto::ui::kMakerMail, "ini", " 3D Morvisto"};
    const QSet<QString> same = SameInTranslation(language);
    static const QRegularExpression letters("\\p{L}");
    QStringList english;
    for (auto it = translated.begin(); it != translated.end(); ++it) {
      const QString& text = it.value();
      if (text != m_english[it.key()] || !text.contains(letters) || kept.contains(text)) continue;
      if (same.contains(WithoutAccelerator(text))) continue;
      english << it.key() + " \"" + text + "\"";
    }
    QVERIFY2(english.isEmpty(), qPrintable("left in English:\n" + english.join('\n')));
  }

  void captionsFitTheirControls_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& l : kLanguages) QTest::newRow(qPrintable(l)) << l;
  }

  void captionsFitTheirControls() {
    QFETCH(QString, language);
    Language catalogue(language);
    const QString name = language.isEmpty() ? "en" : language;
    Forms forms(QDate(1998, 9, 16), kData);  // the longest month name; no note today
    QStringList clipped = Clipped(Form1);
    Screenshot(Form1, name + "-main-window");
    auto check = [&](QWidget* dialog, const QString& what) {
      QTest::qWait(50);
      clipped << Clipped(dialog);
      Screenshot(dialog, name + "-" + what);
      dialog->close();
    };
    QVERIFY(WithModal([] { Click(Child<QWidget>(Form1, "ButtonEvents")); },
                      [&](QWidget* d) { check(d, "event-dialog"); }));
    QVERIFY(WithModal([] { FormOptions->exec(); }, [&](QWidget* d) { check(d, "options"); }));
    QVERIFY(WithModal([] { FormAbout->exec(); }, [&](QWidget* d) { check(d, "about"); }));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
  }

 private:
  Texts m_english;
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
