// SPDX-License-Identifier: MIT
#include "ui/sync_window.h"

#include <QMenu>
#include <QTimer>

#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/background_sync.h"
#include "ui/panel.h"
#include "ui/sync_account_dialog.h"
#include "ui/ui_Morvisto1.h"

namespace morvisto::ui {

// Ties the background sync to the main window: menu commands, a status line and the refresh after
// a sync. CreateSyncPart must run first, since it builds the hidden line and m_sync and connects
// the signals; from then on ShowSyncStatus and SyncFinished react to them.
void AddSyncCommands(QMenu& menu, TForm1* form) {
  menu.addSeparator();
  QAction* now = menu.addAction(QCoreApplication::translate("morvisto::ui::TForm1", "&Sync now"));
  // A disabled action cannot be triggered, so the lambda below uses Sync() without a check.
  now->setEnabled(form->Sync() != nullptr && form->Sync()->HasAccount());
  QObject::connect(now, &QAction::triggered, form, [form] { form->Sync()->SyncNow(); });
  QAction* account =
      menu.addAction(QCoreApplication::translate("morvisto::ui::TForm1", "&Calendar account..."));
  QObject::connect(account, &QAction::triggered, form, [form] {
    // Opened after the menu has closed, as the other commands are.
    QTimer::singleShot(0, form, [form] {
      SyncAccountDialog dialog(form);
      dialog.exec();
      if (dialog.Changed()) form->Sync()->AccountChanged();
    });
  });
}

void TForm1::CreateSyncPart(double scale) {
  // Taken before the line exists; ShowSyncStatus computes both window heights from it.
  m_unsyncedSize = size();
  m_syncLine = new Panel(this);
  m_syncLine->setObjectName("PanelSync");
  m_syncLine->setBevelInner(Panel::Lowered);
  m_syncLine->setBevelOuter(Panel::Raised);
  const QRect exit = m_ui->ButtonExit->geometry();
  // With scale 1 and a button whose bottom is 224 and right is 159, the line starts at 228 and is
  // 154 wide, ending at 159 too.
  const int top = exit.bottom() + 1 + qRound(3 * scale);
  m_syncLine->setGeometry(qRound(6 * scale), top, exit.right() - qRound(6 * scale) + 1,
                          qRound(19 * scale));
  m_syncLine->hide();
  m_sync = new BackgroundSync(Env().DataFile(), Env().format, this);
  m_sync->SetIntervalMinutes(Store().ReadSyncMinutes());
  connect(m_sync, &BackgroundSync::StatusChanged, this, &TForm1::ShowSyncStatus);
  connect(m_sync, &BackgroundSync::Finished, this, &TForm1::SyncFinished);
  // A save in this window is followed by a sync a few seconds later.
  m_data->SetSavedHook([this] { m_sync->Saved(); });
  // The first sync once the window is up.
  QTimer::singleShot(0, m_sync, &BackgroundSync::Start);
}

void TForm1::ShowSyncStatus() {
  const bool shown = m_sync->HasAccount() || !m_sync->Status().isEmpty();
  // isVisible is also false while the window itself is hidden, so this may run repeatedly;
  // starting from m_unsyncedSize keeps the extra height from adding up.
  if (shown != m_syncLine->isVisible()) {
    const int extra = m_syncLine->geometry().bottom() + 5 - m_unsyncedSize.height();
    setFixedSize(m_unsyncedSize.width(), m_unsyncedSize.height() + (shown ? extra : 0));
    m_syncLine->setVisible(shown);
  }
  m_syncLine->setText(m_sync->Status());
  m_syncLine->setToolTip(m_sync->StatusDetail());
  m_syncLine->setAccessibleDescription(m_sync->StatusDetail());
}

void TForm1::SyncFinished(bool notesChanged) {
  ShowSyncStatus();
  // Notes that came are shown as any change of the file is: by the grid's refresh.
  if (notesChanged) Guard([this] { UpDownDateChanging(); });
}

void TForm1::SyncSettingChanged() {
  // Before CreateSyncPart there is nothing to set; it reads the setting itself.
  if (m_sync != nullptr) m_sync->SetIntervalMinutes(Store().ReadSyncMinutes());
}

QStringList TForm1::CalendarEventsOn(int year, int month, int day) const {
  return m_sync != nullptr ? m_sync->EventsOn(year, month, day) : QStringList();
}

}  // namespace morvisto::ui
