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
#include "ui/widgets.h"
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
QString Name(QAccessibleInterface* node) { return node->text(QAccessible::Name); }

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
    const struct {
      const char* name;
      QString accessibleName, value;
    } panels[] = {
        {"Panel_Month", "Month", "March"},
        {"Panel_Year", "Year", "1998"},
        {"Panel3", "Selected date", "10/03/1998"},
    };
    for (const auto& p : panels) {
      QAccessibleInterface* node = Node(tree, p.name);
      QCOMPARE(node->role(), QAccessible::StaticText);
      QCOMPARE(Name(node), p.accessibleName);
      QCOMPARE(Value(node), p.value);
    }

    // Spin buttons: value, range and the arrows' actions, which act as a click does.
    QAccessibleInterface* month = Node(tree, "UpDownMonth");
    QCOMPARE(month->role(), QAccessible::SpinBox);
    QCOMPARE(Name(month), QString("month"));
    QCOMPARE(month->valueInterface()->currentValue().toInt(), 3);
    QCOMPARE(Value(month), QString("March"));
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
    year->valueInterface()->setCurrentValue(1999);
    QCOMPARE(Value(Node(tree, "Panel_Year")), QString("1999"));
    QCOMPARE(Value(Node(tree, "Panel3")), QString("10/03/1999"));
    year->valueInterface()->setCurrentValue(1998);

    // Days and months are push buttons whose selection is their pressed and checked state.
    QAccessibleInterface* tenth = Node(tree, "SpeedButtonDay15");
    QCOMPARE(tenth->role(), QAccessible::PushButton);
    QCOMPARE(Name(tenth), QString("Tuesday, 10 March 1998"));
    QCOMPARE(tenth->text(QAccessible::Description), QString("Has an event"));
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
                    const struct {
                      const char* name;
                      QString accessibleName, value;
                    } panels[] = {
                        {"Panel_Day", "Day", "15"},        {"Panel_Month", "Month", "3"},
                        {"Panel_Year", "Year", "1998"},    {"Panel3", "Repeat count", "2"},
                        {"Panel5", "Repeat unit", "week"},
                    };
                    const auto close = qScopeGuard([dialog] { dialog->close(); });
                    for (const auto& p : panels) {
                      QAccessibleInterface* node = Node(tree, p.name);
                      QCOMPARE(Name(node), p.accessibleName);
                      QCOMPARE(Value(node), p.value);
                      QVERIFY2(node->state().focusable, p.name);
                    }
                    QAccessibleInterface* unit = Node(tree, "UpDown5");
                    QCOMPARE(unit->role(), QAccessible::SpinBox);
                    QCOMPARE(Value(unit), QString("week"));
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
