// SPDX-License-Identifier: MIT
#include "ui/keys.h"

#include <QKeyEvent>

namespace morvisto::ui {

// Tells a fresh, unmodified Enter press from a repeated one, allowing the keypad modifier for
// Key_Enter but not for Key_Return.
bool IsEnterPress(const QKeyEvent* key) {
  if (key->isAutoRepeat()) return false;
  if (key->key() == Qt::Key_Return) return key->modifiers() == Qt::NoModifier;
  return key->key() == Qt::Key_Enter &&
         (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier);
}

}  // namespace morvisto::ui
