// SPDX-License-Identifier: MIT
// The about box: the program's title and version, the maker's credit and three links.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class TFormAbout;
}

namespace morvisto::ui {

// "   (v" + version + ")" (three blanks first) for a version such as "1.0.4.2"; empty text for an
// empty version.
QString VersionSuffix(const QString& version);

class TFormAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TFormAbout(QWidget* parent = nullptr);
  ~TFormAbout() override;

  // Handlers.
  void FormCreate();
  void FormClick() { close(); }
  void Label7Click();
  void Label8Click();
  void Label10Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceLinks();
  std::unique_ptr<Ui::TFormAbout> m_ui;
};

}  // namespace morvisto::ui
