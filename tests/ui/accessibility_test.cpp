// SPDX-License-Identifier: MIT
// What assistive technology learns about the windows, read from the widgets' accessible
// interfaces as a screen reader's bridge reads them (no accessibility bus is needed).
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include "ui/About_me1.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/forms.h"
#include "ui/speed_button.h"
#include "ui_fixture.h"

using morvisto::test::Child;
using morvisto::test::Forms;
using morvisto::test::WithModal;
using morvisto::ui::Form1;
using morvisto::ui::Form2;
using morvisto::ui::FormAbout;

namespace {

// Every interface of the tree under `root`, by the object name of its widget.
QHash<QString, QAccessibleInterface*> Tree(QWidget* root) {
  QHash<QString, QAccessibleInterface*> all;
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    if (node->object()) all.insert(node->object()->objectName(), node);
    for (int i = 0; i < node->childCount(); ++i) {
      if (QAccessibleInterface* child = node->child(i)) walk(child);
    }
  };
  walk(QAccessible::queryAccessibleInterface(root));
  return all;
}

QAccessibleInterface* Node(const QHash<QString, QAccessibleInterface*>& tree, const char* name) {
  QAccessibleInterface* node = tree.value(name);
  if (node == nullptr) qFatal("%s is not in the accessible tree", name);
  return node;
}

QString Value(QAccessibleInterface* node) { return node->text(QAccessible::Value); }
// The whole text of its text interface, as a screen reader reads a text object.
QString Shown(QAccessibleInterface* node) {
  QAccessibleTextInterface* text = node->textInterface();
  return text ? text->text(0, text->characterCount()) : QString("(no text interface)");
}
QString Name(QAccessibleInterface* node) { return node->text(QAccessible::Name); }

const std::string kDentistEveryTwoWeeks =
    "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=12.week\n";

// One event as assistive technology receives it, with what its object says at that moment.
struct Told {
  QAccessible::Event type = QAccessible::InvalidEvent;
  QObject* object = nullptr;
  QString objectName, name, description, value;
  QAccessible::Role role = QAccessible::NoRole;
};

QList<Told>* g_told = nullptr;

void Record(QAccessibleEvent* event) {
  Told t;
  t.type = event->type();
  t.object = event->object();
  if (t.object) t.objectName = t.object->objectName();
  if (QAccessibleInterface* node = event->accessibleInterface()) {
    t.name = node->text(QAccessible::Name);
    t.description = node->text(QAccessible::Description);
    t.value = node->text(QAccessible::Value);
    t.role = node->role();
  }
  if (event->type() == QAccessible::ValueChanged) {
    t.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  }
  g_told->append(t);
}

// Listens to every accessibility event of the program, as the platform's bridge to the screen
// reader would, while it exists.
class Listener {
 public:
  Listener() {
    g_told = &told;
    m_previous = QAccessible::installUpdateHandler(Record);
    if (!QAccessible::isActive()) qFatal("no accessibility bridge: run under with_atspi.sh");
  }
  ~Listener() {
    QAccessible::installUpdateHandler(m_previous);
    g_told = nullptr;
  }
  // The events since the last call.
  QList<Told> Take() { return std::exchange(told, {}); }
  QList<Told> told;

 private:
  QAccessible::UpdateHandler m_previous;
};

bool IsDay(const Told& t) { return t.objectName.startsWith("SpeedButtonDay"); }

// Presses a key at the focused control, as the keyboard does.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// What a screen reader says of the events: the control that gets the focus (its name, role,
// description and value), a new window, and what changes in the focused control.
QStringList Speech(const QList<Told>& events) {
  QStringList lines;
  QObject* focus = nullptr;
  for (const Told& t : events) {
    QString line;
    switch (t.type) {
      case QAccessible::Focus: {
        focus = t.object;
        static const QHash<QAccessible::Role, QString> roles = {
            {QAccessible::PushButton, "button"},
            {QAccessible::SpinBox, "spin button"},
            {QAccessible::EditableText, "text"},
            {QAccessible::StaticText, "label"},
            {QAccessible::RadioButton, "radio button"}};
        line = "focus: " + t.name + ", " + roles.value(t.role, "role " + QString::number(t.role));
        if (!t.description.isEmpty()) line += ", " + t.description;
        if (!t.value.isEmpty()) line += ", \"" + t.value + "\"";
        break;
      }
      case QAccessible::ObjectShow:
        if (t.role == QAccessible::Dialog || t.role == QAccessible::Window) {
          line = "window: " + t.name;
        }
        break;
      case QAccessible::NameChanged:
      case QAccessible::DescriptionChanged:
      case QAccessible::ValueChanged:
        if (t.object == focus) {
          line = (t.type == QAccessible::ValueChanged ? "value: " : "changed: ") + t.name + " " +
                 (t.type == QAccessible::ValueChanged ? t.value : t.description);
        }
        break;
      default:
        break;
    }
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void theMainWindowTellsWhatItShows() {
    Forms forms(QDate(1998, 3, 10),
                "[Records]\nQuantity=1\n[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=0\n",
                false);
    Form1->show();  // not activated: the note of today is not opened by itself
    const auto tree = Tree(Form1);
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1)->role(), QAccessible::Window);
    // The displays are known by what they show, as name, value and text; the description says
    // what it is.
    const struct {
      const char* name;
      QString shown, description;
    } panels[] = {
        {"Panel_Month", "March", "Month"},
        {"Panel_Year", "1998", "Year"},
        {"Panel3", "10/03/1998", "Selected date"},
    };
    for (const auto& p : panels) {
      QAccessibleInterface* node = Node(tree, p.name);
      QCOMPARE(node->role(), QAccessible::StaticText);
      QCOMPARE(Name(node), p.shown);
      QCOMPARE(Value(node), p.shown);
      QCOMPARE(Shown(node), p.shown);
      QCOMPARE(node->text(QAccessible::Description), p.description);
    }

    // Spin buttons: value, range and the arrows' actions, which act as a click does. The month
    // spin shows a word: it is known by that word, not by a number.
    QAccessibleInterface* month = Node(tree, "UpDownMonth");
    QCOMPARE(month->role(), QAccessible::SpinBox);
    QCOMPARE(Name(month), QString("Month"));
    QCOMPARE(month->valueInterface(), nullptr);
    QCOMPARE(Value(month), QString("March"));
    QCOMPARE(Shown(month), QString("March"));
    QAccessibleActionInterface* actions = month->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(Value(Node(tree, "Panel_Month")), QString("April"));
    QCOMPARE(Value(month), QString("April"));
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(Value(Node(tree, "Panel_Month")), QString("March"));
    QAccessibleInterface* year = Node(tree, "UpDownYear");
    QCOMPARE(year->role(), QAccessible::SpinBox);
    QCOMPARE(year->valueInterface()->maximumValue().toInt(), 3000);
    QCOMPARE(year->valueInterface()->currentValue().toInt(), 1998);
    year->valueInterface()->setCurrentValue(1999);
    QCOMPARE(Value(Node(tree, "Panel_Year")), QString("1999"));
    QCOMPARE(Value(Node(tree, "Panel3")), QString("10/03/1999"));
    year->valueInterface()->setCurrentValue(1998);

    // Days and months are push buttons whose selection is their pressed and checked state.
    QAccessibleInterface* tenth = Node(tree, "SpeedButtonDay15");
    QCOMPARE(tenth->role(), QAccessible::PushButton);
    QCOMPARE(Name(tenth), QString("Tuesday, 10 March 1998"));
    QCOMPARE(tenth->text(QAccessible::Description), QString("Dentist"));
    QVERIFY(tenth->state().checkable && tenth->state().checked && tenth->state().pressed);
    QAccessibleInterface* eleventh = Node(tree, "SpeedButtonDay16");
    QVERIFY(eleventh->state().checkable && !eleventh->state().checked);
    QVERIFY(!eleventh->state().pressed);
    QVERIFY(Node(tree, "SpeedButtonDay0")->state().disabled);  // 23 February
    QAccessibleInterface* march = Node(tree, "SpeedButtonM3");
    QCOMPARE(march->role(), QAccessible::PushButton);
    QCOMPARE(Name(march), QString("March"));
    QVERIFY(march->state().checked && march->state().pressed);
    QVERIFY(march->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    Node(tree, "SpeedButtonM5")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Value(Node(tree, "Panel_Month")), QString("May"));

    // The weekday captions are column headers that offer nothing to press.
    QAccessibleInterface* monday = Node(tree, "SpeedButtonD1");
    QCOMPARE(monday->role(), QAccessible::ColumnHeader);
    QCOMPARE(Name(monday), QString("Monday"));
    QVERIFY(!monday->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    // Nothing in the window is a check box or an unnamed filler any more.
    for (QAccessibleInterface* node : tree) {
      QVERIFY2(node->role() != QAccessible::CheckBox, qPrintable(node->object()->objectName()));
    }
  }

  void theEventDialogTellsItsValues() {
    Forms forms(QDate(1998, 3, 16),
                "[Records]\nQuantity=1\n[Events0]\nDate=15/03/1998\nMessage= Rent\nType=12.week\n");
    QTest::keyClick(Form1, Qt::Key_Left);  // 15 March
    QVERIFY(
        WithModal([] { morvisto::test::Click(Child<QWidget>(Form1, "ButtonEvents")); },
                  [](QWidget* dialog) {
                    const auto tree = Tree(dialog);
                    // The fields are spin buttons named by their captions; a number is
                    // also their numeric value, the unit is known by its word.
                    const struct {
                      const char* name;
                      QString accessibleName, value;
                      int number;  // -1: none
                    } panels[] = {
                        {"Panel_Day", "Day", "15", 15},        {"Panel_Month", "Month", "3", 3},
                        {"Panel_Year", "Year", "1998", 1998},  {"Panel3", "Repeat count", "2", 2},
                        {"Panel5", "Repeat unit", "week", -1},
                    };
                    const auto close = qScopeGuard([dialog] { dialog->close(); });
                    for (const auto& p : panels) {
                      QAccessibleInterface* node = Node(tree, p.name);
                      QCOMPARE(node->role(), QAccessible::SpinBox);
                      QCOMPARE(Name(node), p.accessibleName);
                      QCOMPARE(Value(node), p.value);
                      QCOMPARE(Shown(node), p.value);
                      QVERIFY2(node->state().focusable, p.name);
                      if (p.number < 0) {
                        QCOMPARE(node->valueInterface(), nullptr);
                      } else {
                        QCOMPARE(node->valueInterface()->currentValue().toInt(), p.number);
                      }
                    }
                    QAccessibleInterface* unit = Node(tree, "UpDown5");
                    QCOMPARE(unit->role(), QAccessible::SpinBox);
                    QCOMPARE(Value(unit), QString("week"));
                    QCOMPARE(unit->valueInterface(), nullptr);
                    unit->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
                    // A loaded repetition leaves the spin at "day": one step up shows "week".
                    QCOMPARE(Value(Node(tree, "Panel5")), QString("week"));
                    QCOMPARE(Value(Node(tree, "Panel3")), QString("2"));
                    QAccessibleInterface* day = Node(tree, "UpDownDay");
                    day->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
                    QCOMPARE(Value(Node(tree, "Panel_Day")), QString("14"));
                    QCOMPARE(Name(Node(tree, "Memo1")), QString("Message"));
                  }));
  }

  // Each arrow press moves the focus once, to the selected day, and tells nothing that did not
  // change: a day keeps its name within the month, and every name or description told is new.
  void eachKeyIsToldOnceAndOnlyWhatChanged() {
    Forms forms(QDate(1998, 3, 9), kDentistEveryTwoWeeks);
    QHash<QObject*, QString> names, descriptions;  // as last told
    for (int k = 0; k < 42; ++k) {
      names[Form1->DayButton(k)] = Name(QAccessible::queryAccessibleInterface(Form1->DayButton(k)));
      descriptions[Form1->DayButton(k)] = Form1->DayButton(k)->accessibleDescription();
    }
    Listener listener;
    const struct {
      int key;
      QString focused, description;
      bool newMonth;
    } presses[] = {
        {Qt::Key_Right, "Tuesday, 10 March 1998", "Dentist", false},  // from Today into the grid
        {Qt::Key_Right, "Wednesday, 11 March 1998", "no note", false},
        {Qt::Key_Down, "Wednesday, 18 March 1998", "no note", false},
        {Qt::Key_Down, "Wednesday, 25 March 1998", "no note", false},
        {Qt::Key_Left, "Tuesday, 24 March 1998", "repeated note", false},
        {Qt::Key_PageDown, "Friday, 24 April 1998", "no note", true},
        {Qt::Key_PageUp, "Tuesday, 24 March 1998", "repeated note", true},
    };
    for (const auto& p : presses) {
      Press(p.key);
      const QList<Told> told = listener.Take();
      const QString what = p.focused;
      QList<Told> focus;
      int dayNames = 0;
      for (const Told& t : told) {
        if (t.type == QAccessible::Focus) focus << t;
        if (!IsDay(t)) continue;
        if (t.type == QAccessible::NameChanged) {
          ++dayNames;
          QVERIFY2(t.name != names[t.object], qPrintable(what + ": told again " + t.name));
          names[t.object] = t.name;
        }
        if (t.type == QAccessible::DescriptionChanged) {
          QVERIFY2(t.description != descriptions[t.object],
                   qPrintable(what + ": told again " + t.description));
          descriptions[t.object] = t.description;
        }
      }
      QMap<int, int> byType;
      for (const Told& t : told) ++byType[t.type];
      QStringList counts;
      for (auto it = byType.begin(); it != byType.end(); ++it) {
        counts << QString("0x%1: %2").arg(it.key(), 0, 16).arg(it.value());
      }
      qInfo("%s: %d events (by type %s)", qPrintable(what), int(told.size()),
            qPrintable(counts.join(", ")));
      QCOMPARE(focus.size(), 1);
      QCOMPARE(focus[0].name, p.focused);
      QCOMPARE(focus[0].description, p.description);
      QCOMPARE(focus[0].role, QAccessible::PushButton);
      QCOMPARE(focus[0].object, QApplication::focusWidget());
      if (!p.newMonth) QCOMPARE(dayNames, 0);
      if (p.newMonth) QVERIFY2(dayNames > 0, qPrintable(what));
    }
    // A key that changes nothing tells nothing: Up from a day whose week before lies in the
    // month before changes the month, but pressing Home twice changes nothing the second time.
    Press(Qt::Key_Home);
    listener.Take();
    Press(Qt::Key_Home);
    QCOMPARE(listener.Take().size(), 0);
  }

  // Up and Down in a field of the event dialog tell its new value; the unit tells its word.
  void theDialogsFieldsTellTheirNewValues() {
    Forms forms(QDate(1998, 3, 15));
    QStringList values;
    QVERIFY(WithModal([] { morvisto::test::Click(Child<QWidget>(Form1, "ButtonEvents")); },
                      [&](QWidget* dialog) {
                        Listener listener;
                        for (const char* field : {"Panel_Day", "Panel5"}) {
                          Child<QWidget>(dialog, field)->setFocus(Qt::TabFocusReason);
                          listener.Take();
                          Press(Qt::Key_Up);
                          for (const Told& t : listener.Take()) {
                            if (t.type == QAccessible::ValueChanged)
                              values << t.name + "=" + t.value;
                          }
                        }
                        dialog->close();
                      }));
    QCOMPARE(values, QStringList({"Day=16", "Repeat unit=week"}));
  }

  // What a screen reader is told from the start, through three arrows and Page Down, to Enter
  // on a day with a note. The transcript is printed.
  void aScreenReadersTranscript() {
    Forms forms(
        QDate(2026, 12, 15),
        "[Records]\nQuantity=1\n[Events0]\nDate=18/01/2027\nMessage= Dentist at 9\nType=0\n",
        false);
    Listener listener;
    QStringList transcript;
    auto step = [&](const QString& what) {
      transcript << "[" + what + "]";
      for (const QString& line : Speech(listener.Take())) transcript << "  " + line;
    };
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1, 30000));
    QVERIFY(QTest::qWaitFor([] { return Form1->FirstActivationHandled(); }, 30000));
    step("start");
    for (int i = 0; i < 3; ++i) {
      Press(Qt::Key_Right);
      step("Right");
    }
    Press(Qt::Key_PageDown);
    step("Page Down");
    QVERIFY(WithModal([] { Press(Qt::Key_Return); },
                      [&](QWidget* dialog) {
                        step("Enter");
                        dialog->close();
                      }));
    qInfo("%s", qPrintable("\n" + transcript.join("\n")));
    QStringList focused;
    for (const QString& line : transcript) {
      if (line.startsWith("  focus: ")) focused << line.mid(9).section(',', 0, 1);
    }
    QCOMPARE(focused, QStringList({"Today, button", "Wednesday, 16 December 2026",
                                   "Thursday, 17 December 2026", "Friday, 18 December 2026",
                                   "Monday, 18 January 2027", "Message, text"}));
    QVERIFY(transcript.contains("  focus: Monday, 18 January 2027, button, Dentist at 9"));
    QVERIFY(transcript.contains("  window:  See Events ..."));
  }

  void aboutLinksAreLinksThatCanBeFollowed() {
    Forms forms;
    QVERIFY(WithModal([] { FormAbout->exec(); },
                      [&](QWidget* box) {
                        const auto tree = Tree(box);
                        for (const char* name : {"Label7", "Label8", "Label10"}) {
                          QAccessibleInterface* link = Node(tree, name);
                          QCOMPARE(link->role(), QAccessible::Link);
                          QVERIFY(link->state().linked && link->state().focusable);
                          QVERIFY(!Name(link).isEmpty());
                          link->actionInterface()->doAction(
                              QAccessibleActionInterface::pressAction());
                        }
                        QCOMPARE(Node(tree, "Label4")->role(), QAccessible::StaticText);
                        QVERIFY(Node(tree, "Label4")->actionInterface()->actionNames().isEmpty() ||
                                !Node(tree, "Label4")
                                     ->actionInterface()
                                     ->actionNames()
                                     .contains(QAccessibleActionInterface::pressAction()));
                        box->close();
                      }));
    QCOMPARE(forms.opener.urls.size(), 3);
    QCOMPARE(forms.opener.urls[0].scheme(), QString("mailto"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
