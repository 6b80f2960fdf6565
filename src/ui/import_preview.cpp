// SPDX-License-Identifier: MIT
#include "ui/import_preview.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>

#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/forms.h"

namespace morvisto::ui {

// Works out an import without saving it, shows the result and carries it out on request. The
// constructor plans against the store of Form1 and turns the plan into counts for the summary and
// lines for the report. The plan stays in m_plan, so ImportClick adds the records that were
// previewed and does not read the file again. The dialog is accepted only when Guard returns true
// for that step.
ImportPreview::ImportPreview(const QString& path, QWidget* parent) : QDialog(parent), m_path(path) {
  setObjectName("ImportPreview");
  setFont(SansFont(8));
  setWindowTitle(tr("Import %1").arg(QFileInfo(path).fileName()));
  const EventStore store = Form1->Store();
  std::ostringstream progress;  // a long read's progress: the window is busy meanwhile
  m_plan = app::PlanImport(path.toLocal8Bit().toStdString(), store, progress);
  std::ostringstream lines;
  m_counts = app::WriteImportLines(m_plan, store, lines);

  m_summary = new QLabel(this);
  m_summary->setObjectName("ImportSummary");
  m_summary->setTextFormat(Qt::PlainText);
  m_summary->setWordWrap(true);
  QStringList said;
  // The number to be added is shown even when it is zero, the others only when they are not: 3
  // added and 2 skipped make two lines.
  said << tr("Notes to be added: %1").arg(m_counts.added);
  if (m_counts.skipped > 0) {
    said << tr("Skipped, as their day has a note already: %1").arg(m_counts.skipped);
  }
  if (m_counts.oneTime > 0) {
    said << tr("Added once, as their repetition cannot be kept: %1").arg(m_counts.oneTime);
  }
  if (m_counts.cut > 0) said << tr("Cut to what a note holds: %1").arg(m_counts.cut);
  if (m_counts.leftOut > 0) {
    said << tr("Left out, as they cannot be made notes: %1").arg(m_counts.leftOut);
  }
  m_summary->setText(said.join('\n'));
  m_report = new QPlainTextEdit(this);
  m_report->setObjectName("ImportReport");
  m_report->setReadOnly(true);
  m_report->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  m_report->setAccessibleName(tr("What the import would do"));
  m_report->setPlainText(QString::fromLocal8Bit(lines.str()).trimmed());
  // With nothing to report the empty field is hidden, and the summary stands alone above the
  // buttons.
  m_report->setVisible(!m_report->toPlainText().isEmpty());
  m_report->setTabChangesFocus(true);

  auto* buttons = new QDialogButtonBox(this);
  m_import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
  m_import->setObjectName("ButtonImport");
  // With nothing to add, Import is disabled and Cancel becomes the default button, so Enter still
  // has a button to press.
  m_import->setEnabled(m_counts.added > 0);
  m_cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  m_cancel->setObjectName("ButtonCancel");
  (m_import->isEnabled() ? m_import : m_cancel)->setDefault(true);
  connect(m_import, &QPushButton::clicked, this, [this] {
    if (Guard([this] { ImportClick(); })) accept();
  });
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_summary);
  layout->addWidget(m_report, 1);
  layout->addWidget(buttons);
  const QFontMetrics metrics(font());
  resize(std::max(sizeHint().width(), metrics.horizontalAdvance(QString(64, 'x'))),
         std::max(sizeHint().height(), metrics.height() * (m_report->isVisible() ? 20 : 8)));
}

void ImportPreview::ImportClick() {
  EventStore store = Form1->Store();
  // The copy takes the number really added, while m_plan keeps the number previewed for the
  // comparison below. If 5 were promised and 4 went in, the two differ and the message is shown.
  app::ImportPlan done = m_plan;
  done.added = store.AddRecords(done.records);
  // The main window is refreshed before the message, so it already shows the new notes while the
  // message is open.
  Form1->UpDownDateChanging();
  if (done.added != m_plan.added) {
    // Another copy or an editor changed the data file since the preview was made.
    std::ostringstream lines;
    // The call is made for its counts, which the message sums up; the lines it writes are not
    // shown.
    const app::ImportCounts counts = app::WriteImportLines(done, store, lines);
    ShowMessage(this, ApplicationTitle(),
                tr("The data file changed since the preview was made:") + "\n" +
                    QString::fromLocal8Bit(app::ImportSummary(counts)));
  }
}

}  // namespace morvisto::ui
