// SPDX-License-Identifier: MIT
#include "ui/forms.h"

#include "ui/About_me1.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/Morvisto3.h"
#include "ui/accessibility.h"
#include "ui/app.h"

namespace morvisto::ui {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TFormAbout* FormAbout = nullptr;
TFormOptions* FormOptions = nullptr;

void CreateForms() {
  InstallAccessibility();
  InstallKeyboardHelp();
  Form1 = new TForm1;
  // The dialogs belong to the main window: the window manager keeps them above it.
  Form2 = new TForm2(Form1);
  FormAbout = new TFormAbout(Form1);
  FormOptions = new TFormOptions(Form1);
}

void DestroyForms() {
  delete FormOptions;
  delete FormAbout;
  delete Form2;
  delete Form1;
  FormOptions = nullptr, FormAbout = nullptr, Form2 = nullptr, Form1 = nullptr;
  RemoveKeyboardHelp();
}

}  // namespace morvisto::ui
