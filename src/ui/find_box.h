// SPDX-License-Identifier: MIT
// The main window's find box: the days whose note holds a text, listed as the text is typed;
// Enter or a click shows the chosen day in the main window, F3 the next one.
#pragma once

#include <QDialog>
#include <vector>

#include "app/search.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace morvisto::ui {

class FindBox : public QDialog {
  Q_OBJECT

 public:
  // A box of the main window (its transient window, not modal).
  explicit FindBox(QWidget* parent);

  // Shows the box with its text selected and the focus in it, the list made afresh.
  void Open();
  // The most days the list shows.
  static constexpr size_t kMaxListed = 1000;

  // Whether the list holds a day.
  bool HasMatches() const { return !m_found.empty(); }
  // Selects the match after the selected one (the first after the last) and shows its day.
  void Next();
  // Shows the day of the selected match in the main window, with that day selected.
  void ShowSelected();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Lists the notes that hold the text typed, as the data file holds them now.
  void Find();

  QLineEdit* m_text = nullptr;
  QListWidget* m_list = nullptr;
  QLabel* m_count = nullptr;
  std::vector<app::FoundNote> m_found;
  bool m_placed = false;
};

}  // namespace morvisto::ui
