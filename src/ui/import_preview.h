// SPDX-License-Identifier: MIT
// The preview of an iCalendar file opened with the program: how many of its events would be
// added as notes and which would not, and why (the import's own report, worked out without
// writing), with Import and Cancel. Nothing is written before Import.
#pragma once

#include <QDialog>

#include "app/import_plan.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace morvisto::ui {

class ImportPreview : public QDialog {
  Q_OBJECT

 public:
  // Reads `path` and works the import out on the data file as it is now. Throws the import's
  // error (in the user's language) for a file that cannot be read, is too large or is not
  // iCalendar.
  ImportPreview(const QString& path, QWidget* parent);

  // Adds the notes in one save, as --import-ics does, refreshes the main window and closes the
  // preview. When the data file changed since the preview was worked out, what was done is said.
  void ImportClick();

 private:
  QString m_path;
  app::ImportPlan m_plan;
  app::ImportCounts m_counts;
  QLabel* m_summary = nullptr;
  QPlainTextEdit* m_report = nullptr;
  QPushButton* m_import = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace morvisto::ui
