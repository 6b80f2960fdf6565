// SPDX-License-Identifier: MIT
// The keys that press a focused button as Space does.
#pragma once

class QKeyEvent;

namespace morvisto::ui {

// Whether the key presses the focused button as Space does: Return, or Enter, of the main
// keyboard or of the keypad (whose Enter carries Qt::KeypadModifier), with no other modifier
// and not repeated.
bool IsEnterPress(const QKeyEvent* key);

}  // namespace morvisto::ui
