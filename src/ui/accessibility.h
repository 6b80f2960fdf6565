// SPDX-License-Identifier: MIT
// What assistive technology learns about the program's own widgets: their roles, names, values,
// texts and actions.
#pragma once

#include <QString>

class QWidget;

namespace morvisto::ui {

// Makes the program's widgets known to assistive technology: display panels as text whose value
// and text are what they show (a panel tied to a spin button as a spin button), spin buttons as
// spin buttons, speed buttons as push buttons (or column headers), links as links and the main
// window as a frame. A spin button or field offers a numeric value only while it shows a number;
// otherwise it is known by its text ("week"). Safe to call more than once.
void InstallAccessibility();

// Sets the accessible description only when it differs from the present one: Qt tells
// assistive technology of every call, changed or not, and a screen reader then speaks again.
void SetAccessibleDescription(QWidget* widget, const QString& description);

}  // namespace morvisto::ui
