// SPDX-License-Identifier: MIT
// The windows in each language of the catalogues: every text a user sees or hears is
// translated, and every caption fits its control at the window's fixed size.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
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

#include "support/program.h"
#include "ui/About_me1.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/Morvisto3.h"
#include "ui/app.h"
#include "ui/forms.h"
#include "ui/speed_button.h"
#include "ui/version.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Click;
using morvisto::test::Forms;
using morvisto::test::MessageFrom;
using morvisto::test::WhenModal;
using morvisto::test::WithModal;
using morvisto::test::WriteFile;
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
// A calendar file whose preview says all it can: on 10 March 1998 the day has a note (kData),
// a monthly repetition, an event without a date.
const char* const kOpened =
    "BEGIN:VCALENDAR\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19980310\r\nSUMMARY:x\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19980311\r\nSUMMARY:y\r\nRRULE:FREQ=MONTHLY\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:z\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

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
  // The find box with days found and with none, and the preview of a calendar file opened with
  // the program (a day taken, a repetition that cannot be kept, an event without a date).
  Form1->ShowFindBox();
  if (auto* box = Form1->findChild<QDialog*>("FindBox")) {
    Child<QLineEdit>(box, "FindText")->setText("Dentist");
    Collect(box, "find", out);
    Child<QLineEdit>(box, "FindText")->setText("nothing of the kind");
    Collect(box, "find-none", out);
    box->close();
  }
  WriteFile(forms.Dir().File("open.ics"), kOpened);
  WithModal([&] { Form1->OpenFile(QString::fromStdString(forms.Dir().File("open.ics"))); },
            [&](QWidget* dialog) {
              Collect(dialog, "import", out);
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
    // A caption's control lies whole within its container, borders included (the month
    // buttons' last row and column once reached a pixel past theirs).
    const QRect shown = w->geometry() & w->parentWidget()->rect();
    if (needed > 0 && (shown.width() < w->width() || shown.height() < w->height())) {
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

// The columns a terminal gives a text: two for the wide characters of East Asian scripts.
int Columns(const QString& line) {
  int columns = 0;
  for (const QChar c : line) {
    const char16_t u = c.unicode();
    const bool wide = (u >= 0x1100 && u <= 0x115f) || (u >= 0x2e80 && u <= 0xa4cf) ||
                      (u >= 0xac00 && u <= 0xd7a3) || (u >= 0xf900 && u <= 0xfaff) ||
                      (u >= 0xfe30 && u <= 0xfe4f) || (u >= 0xff00 && u <= 0xff60) ||
                      (u >= 0xffe0 && u <= 0xffe6);
    columns += wide ? 2 : 1;
  }
  return columns;
}

using Run = morvisto::test::ProcessRun;

// The program run as a process in `language` (LANGUAGE, and LC_ALL a locale of it where the
// system has one, else C.UTF-8), without a display, on the data file `dataFile`. English runs
// under C.UTF-8 without LANGUAGE.
Run Start(const QString& language, const QStringList& args, const QString& dataFile) {
  const QMap<QString, QString> locales = {{"de", "de_DE.UTF-8"}, {"ja", "ja_JP.UTF-8"}};
  QStringList env = {"LC_ALL=" + locales.value(language, "C.UTF-8"),
                     "MORVISTO_DATA_FILE=" + dataFile};
  if (!language.isEmpty()) env << "LANGUAGE=" + language;
  const morvisto::test::TempDir dir;
  return morvisto::test::RunProgram(dir, args, env);
}

// Three events: one taken as it is, one whose summary is longer than a note holds, one that
// repeats monthly (taken once).
const char* const kIcs =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261215\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261216\r\nSUMMARY:%1\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261217\r\nRRULE:FREQ=MONTHLY\r\nSUMMARY:Rent\r\n"
    "END:VEVENT\r\nEND:VCALENDAR\r\n";

// What each language says. `saveRefused` follows the data file's path.
struct Said {
  QString usage, helpLine, summary, badDays, unknownOption, saveRefused, badCount;
};
const QMap<QString, Said> kSaid = {
    {"",
     {"Usage: morvisto [options]", "  -h, --help                  show this text",
      "Added 3, skipped 0 (the day has a note), 1 not repeating (their repetition cannot be "
      "kept), 1 cut short",
      "morvisto: --days wants a number of days from 1 to 3660, not '0' (see morvisto --help)",
      "morvisto: Unknown option 'bogus'.",
      ": it has other hard links, which a save would separate from it",
      "'x' is not a valid integer value."}},
    {"de",
     {"Aufruf: morvisto [Optionen]", "  -h, --help                  zeigt diesen Text",
      "3 hinzugefügt, 0 übersprungen (der Tag hat schon eine Notiz), 1 ohne Wiederholung (die "
      "Wiederholung lässt sich nicht übernehmen), 1 gekürzt",
      "morvisto: --days erwartet eine Anzahl Tage von 1 bis 3660, nicht '0' (siehe morvisto "
      "--help)",
      "morvisto: Unbekannte Option 'bogus'.",
      " lässt sich nicht schreiben: Die Datei hat weitere harte Links, von denen ein Speichern "
      "sie trennen würde",
      "'x' ist keine gültige ganze Zahl."}},
    {"fr",
     {"Utilisation : morvisto [options]", "  -h, --help                  affiche ce texte",
      "Ajoutés : 3, ignorés : 0 (le jour a déjà une note), sans répétition : 1 (leur "
      "répétition ne peut pas être conservée), tronqués : 1",
      "morvisto: --days attend un nombre de jours de 1 à 3660, et non « 0 » (voir morvisto "
      "--help)",
      "morvisto: Option inconnue « bogus ».",
      " : il a d’autres liens physiques, dont un enregistrement le séparerait",
      "« x » n’est pas un nombre entier valide."}},
    {"es",
     {"Uso: morvisto [opciones]", "  -h, --help                  muestra este texto",
      "Añadidos: 3, omitidos: 0 (el día ya tiene una nota), sin repetición: 1 (su repetición "
      "no se puede conservar), recortados: 1",
      "morvisto: --days espera un número de días de 1 a 3660, no «0» (consulte morvisto "
      "--help)",
      "morvisto: Opción desconocida «bogus».",
      ": tiene otros enlaces físicos, de los que un guardado lo separaría",
      "«x» no es un número entero válido."}},
    {"ja",
     {"使い方: morvisto [オプション]", "  -h, --help                  このテキストを表示します",
      "追加 3 件、スキップ 0 件（その日にはメモがあります）、繰り返しなし 1 件（繰り返しを引き継げ"
      "ません）、切り詰め 1 件",
      "morvisto: --days には 1 から 3660 までの日数を指定してください（「0」は使えません）。"
      "morvisto --help を参照してください",
      "morvisto: 「bogus」は不明なオプションです。",
      " に書き込めません。ほかのハードリンクがあり、保存するとそれらから切り離されてしまいます",
      "「x」は有効な整数ではありません。"}},
};

// The refused save's message as the language puts the path and the reason together.
QString SaveRefused(const QString& language, const QString& path) {
  const QString said = kSaid[language].saveRefused;
  if (language == "") return "Unable to write to " + path + said;
  if (language == "fr") return "Impossible d’écrire dans " + path + said;
  if (language == "es") return "No se puede escribir en " + path + said;
  return path + said;
}

// The data file MORVISTO.INI in `folder` with another hard link: a save refuses to separate
// them.
QString LinkedDataFile(const QString& where) {
  const QString folder = QDir::cleanPath(where);
  QDir().mkpath(folder);
  const QString file = folder + "/MORVISTO.INI";
  QFile data(file);
  if (!data.open(QIODevice::WriteOnly) || data.write("[Records]\nQuantity=0\n") < 0) {
    qFatal("cannot write %s", qPrintable(file));
  }
  data.close();
  if (link(file.toLocal8Bit().constData(), (folder + "/other link").toLocal8Bit().constData()) !=
      0) {
    qFatal("cannot link %s", qPrintable(file));
  }
  return file;
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    m_english = Walk();
    // The walk reaches every window in every form, and its messages.
    for (const char* text :
         {" New Event ...", " See Events ...", "No Message ... try again :)", "&Options...",
          "&About...", "Sunday as first day of week", "FreeWare by", "&Today", "Repeat E&very",
          "&Undo", "&Find...", "No note holds this text.", "&Import"}) {
      QVERIFY2(m_english.values().contains(text),
               qPrintable(QString("the walk did not see ") + text));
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
    Form1->ShowFindBox();
    auto* find = Child<QDialog>(Form1, "FindBox");
    Child<QLineEdit>(find, "FindText")->setText("Dentist");
    QVERIFY(QTest::qWaitForWindowExposed(find));
    check(find, "find");
    WriteFile(forms.Dir().File("open.ics"), kOpened);
    QVERIFY(
        WithModal([&] { Form1->OpenFile(QString::fromStdString(forms.Dir().File("open.ics"))); },
                  [&](QWidget* d) { check(d, "import"); }));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
  }

  void commandsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& l : kLanguages) QTest::newRow(qPrintable(l)) << l;
  }

  // The usage text, an import's summary, a bad option value, an unknown option and an error of
  // the store come out in the language of the catalogue, and in English without one.
  void commandsSpeakTheLanguage() {
    QFETCH(QString, language);
    const Said& said = kSaid[language];
    morvisto::test::TempDir dir;
    const QString dataFile = QString::fromStdString(dir.File("MORVISTO.INI"));

    const Run help = Start(language, {"--help"}, dataFile);
    QCOMPARE(help.exitCode, 0);
    const QStringList lines = help.out.split('\n');
    QCOMPARE(lines.first(), said.usage);
    QVERIFY2(lines.contains(said.helpLine), qPrintable(help.out));
    if (!language.isEmpty()) {
      // Within 80 columns (the English keeps its own lines, some of them longer).
      for (const QString& line : lines) {
        QVERIFY2(Columns(line) <= 80,
                 qPrintable(QString("%1 columns: %2").arg(Columns(line)).arg(line)));
      }
    }

    const QString ics = QString::fromStdString(dir.File("in.ics"));
    QFile file(ics);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QString(kIcs).arg(QString(3000, 'x')).toUtf8());
    file.close();
    const Run import = Start(language, {"--import-ics", ics}, dataFile);
    QCOMPARE(import.exitCode, 0);
    QCOMPARE(import.out.split('\n', Qt::SkipEmptyParts).last(), said.summary);

    const Run badDays = Start(language, {"--agenda", "--days", "0"}, dataFile);
    QCOMPARE(badDays.exitCode, 2);
    QCOMPARE(badDays.err, said.badDays + "\n");

    const Run unknown = Start(language, {"--bogus"}, dataFile);
    QCOMPARE(unknown.exitCode, 2);
    QCOMPARE(unknown.err.split('\n').first(), said.unknownOption);

    // In a folder whose name holds a "%1", as the patterns do: it is shown as it is.
    const QString linked = LinkedDataFile(QString::fromStdString(dir.File("50%1 off")));
    const Run refused = Start(language, {"--import-ics", ics}, linked);
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.err, "morvisto: " + SaveRefused(language, linked) + "\n");
  }

  void theErrorBoxSpeaksTheLanguage_data() { commandsSpeakTheLanguage_data(); }

  // A save the store refuses is reported in the window in the catalogue's language, its reason
  // too, with the language's full stop; so is a count the store cannot read.
  void theErrorBoxSpeaksTheLanguage() {
    QFETCH(QString, language);
    Language catalogue(language);
    {
      QString badCount;
      WhenModal([&](QWidget* box) {
        badCount = static_cast<QMessageBox*>(box)->text();
        box->close();
      });
      // The report comes while the window is made.
      Forms unreadable(QDate(1998, 3, 15),
                       "[Records]\nQuantity=1\n[Events0]\nDate=02/03/1998\nMessage= Rent\n"
                       "Type=1x.day\n",
                       false);
      QCOMPARE(badCount, kSaid[language].badCount);
    }
    Forms forms;
    const QString linked = LinkedDataFile(QString::fromStdString(forms.Dir().Path()));
    QCOMPARE(linked.toStdString(), forms.DataFile());
    QString message;
    QVERIFY(WithModal([] { FormOptions->exec(); },
                      [&](QWidget* dialog) {
                        Child<QCheckBox>(dialog, "CheckBox1")->setChecked(true);
                        message =
                            MessageFrom([&] { Click(Child<QPushButton>(dialog, "BitBtn1")); });
                      }));
    QCOMPARE(message, SaveRefused(language, linked) + (language == "ja" ? "。" : "."));
  }

 private:
  Texts m_english;
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
