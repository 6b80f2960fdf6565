// SPDX-License-Identifier: MIT
#include "ui_fixture.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ui/Morvisto1.h"
#include "ui/forms.h"

namespace morvisto::test {
namespace {

// How long a window may take to become active: the waits end as soon as it is, but a
// sanitizer build on a loaded machine with a real X server can take seconds.
constexpr int kSlowWaitMs = 30000;

// Owns the timers of WhenModal, so that a test never leaves one behind for the next.
QObject& Watchers() {
  static QObject owner;
  return owner;
}

}  // namespace

Forms::Forms(QDate today, const std::string& data, bool show,
             const std::optional<DateFormat>& localeFormat) {
  // Names and dates spelled by the locale are checked as the C locale spells them, whatever the
  // locale the tests run under.
  QLocale::setDefault(QLocale::c());
  if (!data.empty()) WriteFile(DataFile(), data);
  ui::Environment env;
  env.dataDir = m_dir.Path();
  env.format = localeFormat.value_or(*DateFormat::FromPattern("dd/MM/yyyy", 2026));
  env.today = [today] { return today; };
  env.helpFile = QString::fromStdString(m_dir.File("morvisto.txt"));
  ui::Env() = env;
  ui::SetOpener(&opener);
  ui::CreateForms();
  if (show) {
    ui::Form1->show();
    if (!QTest::qWaitForWindowActive(ui::Form1, kSlowWaitMs))
      qWarning("the main window did not become active");
    // The first activation's handler runs from the event loop.
    if (!QTest::qWaitFor([] { return ui::Form1->FirstActivationHandled(); }, kSlowWaitMs)) {
      qWarning("the main window's first activation was not handled");
    }
  }
}

Forms::~Forms() {
  qDeleteAll(Watchers().children());
  ui::DestroyForms();
  ui::SetOpener(nullptr);
}

void WhenModal(std::function<void(QWidget*)> act) {
  QWidget* before = QApplication::activeModalWidget();
  auto* timer = new QTimer(&Watchers());
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, before, act, waited] {
    QWidget* modal = QApplication::activeModalWidget();
    // Acted on once it is active, so that keys and the focus go where a user's would.
    if (modal != nullptr && modal != before && modal->isVisible() && modal->isActiveWindow()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    } else if (++*waited > 1000) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(5);
}

bool WithModal(const std::function<void()>& trigger, std::function<void(QWidget*)> act) {
  bool shown = false;
  WhenModal([&shown, act](QWidget* modal) {
    shown = true;
    act(modal);
  });
  trigger();
  return QTest::qWaitFor([&shown] { return shown; }, 1000);
}

QString MessageFrom(const std::function<void()>& trigger, QString* caption) {
  QString text;
  WithModal(trigger, [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      text = box->text();
      if (caption) *caption = box->windowTitle();
    }
    modal->close();
  });
  return text;
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void Spin(QWidget* updown, bool up, int times) {
  auto* arrow = updown->findChild<QToolButton*>(up ? "up" : "down");
  for (int i = 0; i < times; ++i) Click(arrow);
}

}  // namespace morvisto::test
