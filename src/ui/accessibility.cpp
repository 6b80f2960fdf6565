// SPDX-License-Identifier: MIT
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <optional>

#include "ui/click_label.h"
#include "ui/panel.h"
#include "ui/speed_button.h"
#include "ui/up_down.h"

namespace morvisto::ui {
namespace {

// A number shown by a display, when it shows one.
std::optional<int> Number(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// The text interface of a widget that shows one line of plain text it does not let edit.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString shown() const = 0;

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return shown().mid(start, end - start); }
  int characterCount() const override { return int(shown().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }
};

// A display panel: static text, or a pane when it only holds other controls. Its name is its
// accessible name or, without one, the text it shows; its value and text are the shown text. A
// panel tied to a spin button is a spin button whose arrows are its increase and decrease
// actions; it has a numeric value while it shows a number.
class PanelAccessible : public QAccessibleWidget,
                        public QAccessibleValueInterface,
                        public ReadOnlyText {
 public:
  explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}
  Panel* panel() const { return static_cast<Panel*>(widget()); }
  UpDown* spin() const { return panel()->spin(); }
  QString shown() const override { return panel()->text(); }

  QAccessible::Role role() const override {
    if (spin() != nullptr) return QAccessible::SpinBox;
    const bool shows = panel()->white() || !panel()->text().isEmpty() ||
                       !panel()->accessibleName().isEmpty() ||
                       !panel()->accessibleDescription().isEmpty();
    return shows ? QAccessible::StaticText : QAccessible::Pane;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && role() != QAccessible::Pane) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    if (t == QAccessible::ValueInterface && spin() != nullptr && Number(shown())) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return shown();
    if (t == QAccessible::Name && panel()->accessibleName().isEmpty()) return shown();
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return Number(shown()).value_or(0); }
  void setCurrentValue(const QVariant& value) override {
    // As the spin button's own value: its arrows step from its position, not from a shown
    // value it was not set to.
    if (spin() != nullptr && spin()->isEnabled()) spin()->step(value.toInt() - spin()->position());
  }
  QVariant maximumValue() const override { return spin()->maximum(); }
  QVariant minimumValue() const override { return spin()->minimum(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    if (spin() == nullptr) return QAccessibleWidget::actionNames();
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (spin() != nullptr && (name == increaseAction() || name == decreaseAction())) {
      if (spin()->isEnabled()) spin()->step(name == increaseAction() ? 1 : -1);
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
};

// A spin button: the text its display shows as value and text, a numeric value while that is a
// number, and the increase and decrease actions of its arrows.
class UpDownAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public ReadOnlyText {
 public:
  explicit UpDownAccessible(UpDown* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}
  UpDown* spin() const { return static_cast<UpDown*>(widget()); }
  QString shown() const override {
    return spin()->display() ? spin()->display()->text() : QString::number(spin()->position());
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) {
      return Number(shown()) ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    }
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return shown();
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return Number(shown()).value_or(spin()->position()); }
  void setCurrentValue(const QVariant& value) override {
    spin()->step(value.toInt() - spin()->position());
  }
  QVariant maximumValue() const override { return spin()->maximum(); }
  QVariant minimumValue() const override { return spin()->minimum(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (!spin()->isEnabled()) return;
    if (name == increaseAction()) {
      spin()->step(1);
    } else if (name == decreaseAction()) {
      spin()->step(-1);
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
};

// A day or month button: a push button whose checked state is reported as pressed and checked;
// a weekday caption: a column header.
class SpeedButtonAccessible : public QAccessibleWidget {
 public:
  explicit SpeedButtonAccessible(SpeedButton* b)
      : QAccessibleWidget(b, b->isHeader() ? QAccessible::ColumnHeader : QAccessible::PushButton) {}
  SpeedButton* button() const { return static_cast<SpeedButton*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
      return button()->spokenName().isEmpty() ? button()->text() : button()->spokenName();
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    if (button()->isCheckable()) {
      st.checkable = true;
      st.checked = st.pressed = button()->isChecked();
    }
    return st;
  }
  QStringList actionNames() const override {
    if (button()->isHeader()) return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && !button()->isHeader()) {
      if (button()->isEnabled()) button()->click();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
};

// A label of the about box: a link with a press action, or static text.
class ClickLabelAccessible : public QAccessibleWidget {
 public:
  explicit ClickLabelAccessible(ClickLabel* label)
      : QAccessibleWidget(label, label->isLink() ? QAccessible::Link : QAccessible::StaticText) {}
  ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && label()->accessibleName().isEmpty()) return label()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    if (label()->isLink()) st.linked = true;
    return st;
  }
  QStringList actionNames() const override {
    if (!label()->isLink()) return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && label()->isLink()) {
      emit label()->clicked();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
};

QAccessibleInterface* Factory(const QString& /*key*/, QObject* object) {
  if (auto* panel = qobject_cast<Panel*>(object)) return new PanelAccessible(panel);
  if (auto* spin = qobject_cast<UpDown*>(object)) return new UpDownAccessible(spin);
  if (auto* b = qobject_cast<SpeedButton*>(object)) return new SpeedButtonAccessible(b);
  if (auto* label = qobject_cast<ClickLabel*>(object)) return new ClickLabelAccessible(label);
  if (object != nullptr && object->inherits("morvisto::ui::TForm1")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

void SetAccessibleDescription(QWidget* widget, const QString& description) {
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

}  // namespace morvisto::ui
