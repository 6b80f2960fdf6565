#include "ui/forms.h"

#include "ui/About_me1.h"
#include "ui/Morvisto1.h"
#include "ui/Morvisto2.h"
#include "ui/Morvisto3.h"

namespace morvisto::ui {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TFormAbout* FormAbout = nullptr;
TFormOptions* FormOptions = nullptr;

void CreateForms() {
  Form1 = new TForm1;
  Form2 = new TForm2;
  FormAbout = new TFormAbout;
  FormOptions = new TFormOptions;
}

void DestroyForms() {
  delete FormOptions;
  delete FormAbout;
  delete Form2;
  delete Form1;
  FormOptions = nullptr, FormAbout = nullptr, Form2 = nullptr, Form1 = nullptr;
}

}  // namespace morvisto::ui
