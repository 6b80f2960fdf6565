// SPDX-License-Identifier: MIT
// The options dialog: whether the week starts on Sunday.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFormOptions;
}

class QComboBox;

namespace morvisto::ui {

class TFormOptions : public QDialog {
  Q_OBJECT

 public:
  explicit TFormOptions(QWidget* parent = nullptr);
  ~TFormOptions() override;

  // Handlers.
  void FormCreate();
  void FormActivate();
  void BitBtn1Click();
  void FormKeyUp(int key);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<Ui::TFormOptions> m_ui;
  QComboBox* m_syncEvery = nullptr;  // minutes between syncs with the calendar (CreateSyncChoice)
  void CreateSyncChoice();
  int m_layoutWidth = 0;  // the client width the layout needs (FormCreate)
};

}  // namespace morvisto::ui
