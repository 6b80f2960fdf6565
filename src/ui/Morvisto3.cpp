// SPDX-License-Identifier: MIT
#include "ui/Morvisto3.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "store/event_store.h"
#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/autostart.h"
#include "ui/forms.h"
#include "ui/ui_Morvisto3.h"

namespace morvisto::ui {

TFormOptions::TFormOptions(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFormOptions>()) {
  m_ui->setupUi(this);
  setFont(SansFont(8));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  move(291, 346);
  m_ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  // The OK button ends the showing, also when writing the setting failed.
  connect(m_ui->BitBtn1, &QPushButton::clicked, this, [this] {
    Guard([this] { BitBtn1Click(); });
    if (isVisible()) accept();
  });
  CreateSyncChoice();
  Guard([this] { FormCreate(); });
}

void TFormOptions::CreateSyncChoice() {
  // Under the week start and the reminder, left of OK: how often the window syncs with the
  // calendar.
  auto* label = new QLabel(tr("S&ync:"), this);
  label->setObjectName("LabelSync");
  label->setGeometry(16, 68, 40, 17);
  m_syncEvery = new QComboBox(this);
  m_syncEvery->setObjectName("ComboSync");
  m_syncEvery->setGeometry(58, 65, 118, 22);
  for (const int minutes : EventStore::kSyncChoices) {
    m_syncEvery->addItem(minutes == 0 ? tr("never by itself") : tr("every %1 minutes").arg(minutes),
                         minutes);
  }
  label->setBuddy(m_syncEvery);
  m_syncEvery->setAccessibleName(tr("Sync with the calendar"));
  setTabOrder(m_ui->CheckBox1, m_ui->CheckBoxReminder);
  setTabOrder(m_ui->CheckBoxReminder, m_syncEvery);
  setTabOrder(m_syncEvery, m_ui->BitBtn1);
}

TFormOptions::~TFormOptions() = default;

void TFormOptions::FormCreate() {
  const QRect ok = m_ui->BitBtn1->geometry();
  ScaleWindow(this, ok.left() + ok.width() + 5, ok.top() + ok.height() + 7);
  m_layoutWidth = width();
}

void TFormOptions::FormActivate() {
  // As wide as the main window, or wider where the user's language needs it for the caption.
  setFixedWidth(std::max(m_layoutWidth,
                         Form1->frameGeometry().width() - (frameGeometry().width() - width())));
  m_ui->CheckBox1->setChecked(Form1->Store().ReadSundayFirst());
  m_ui->CheckBoxReminder->setChecked(RemindsAtLogin());
  m_syncEvery->setCurrentIndex(m_syncEvery->findData(Form1->Store().ReadSyncMinutes()));
}

void TFormOptions::BitBtn1Click() {
  Form1->Store().WriteSundayFirst(m_ui->CheckBox1->isChecked());
  // The user's own autostart entry, touched only when the choice changed.
  if (m_ui->CheckBoxReminder->isChecked() != RemindsAtLogin()) {
    SetRemindAtLogin(m_ui->CheckBoxReminder->isChecked());
  }
  if (m_syncEvery->currentData().toInt() != Form1->Store().ReadSyncMinutes()) {
    Form1->Store().WriteSyncMinutes(m_syncEvery->currentData().toInt());
    Form1->SyncSettingChanged();
  }
  accept();
}

void TFormOptions::FormKeyUp(int key) { RepaintOnKeyUp(this, key); }

void TFormOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Guard([this] { FormActivate(); });
}

void TFormOptions::keyPressEvent(QKeyEvent* event) {
  // No cancel button: Esc does nothing. Enter presses the default button.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TFormOptions::keyReleaseEvent(QKeyEvent* event) {
  FormKeyUp(event->key());
  QDialog::keyReleaseEvent(event);
}

}  // namespace morvisto::ui
