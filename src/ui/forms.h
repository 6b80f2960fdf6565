// SPDX-License-Identifier: MIT
// The program's four windows, created at start in this order and kept until it ends.
#pragma once

namespace morvisto::ui {

class TForm1;
class TForm2;
class TFormAbout;
class TFormOptions;

extern TForm1* Form1;
extern TForm2* Form2;
extern TFormAbout* FormAbout;
extern TFormOptions* FormOptions;

// Creates Form1, Form2, FormAbout and FormOptions (the dialogs as Form1's transient windows),
// each running its creation handler, with the environment already set in Env().
void CreateForms();
void DestroyForms();

}  // namespace morvisto::ui
