// SPDX-License-Identifier: MIT
// What the window tests share: the four windows made on a temporary data folder with a fixed
// today and date format, a way to act on modal windows while they are shown, and an opener that
// records what it is asked to open.
#pragma once

#include <QDate>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/temp_dir.h"
#include "ui/app.h"

namespace morvisto::test {

// Stands in for the desktop: records what it is asked to open and answers `works`, as the
// desktop answers whether a program could be started for it.
class RecordingOpener : public ui::Opener {
 public:
  bool Open(const QUrl& url) override {
    urls << url;
    return works;
  }
  QList<QUrl> urls;
  bool works = true;
};

class Forms {
 public:
  // Writes `data` (when not empty) as the data file, then creates the windows with today set to
  // `today` and the locale's date format `localeFormat` (dd/MM/yyyy when not given), and shows
  // the main window.
  explicit Forms(QDate today = QDate(1998, 3, 15), const std::string& data = "", bool show = true,
                 const std::optional<DateFormat>& localeFormat = std::nullopt);
  ~Forms();

  std::string DataFile() const { return m_dir.File("MORVISTO.INI"); }
  const TempDir& Dir() const { return m_dir; }
  RecordingOpener opener;

 private:
  TempDir m_dir;
};

// Calls `act` on the next modal window (a dialog or a message box) once it shows; `act` must
// close it. Answers false when none showed within the time.
void WhenModal(std::function<void(QWidget*)> act);
// Runs `trigger`, which must show a modal window, and passes that window to `act`. Answers
// whether the window showed.
bool WithModal(const std::function<void()>& trigger, std::function<void(QWidget*)> act);
// Runs `trigger` and answers the text of the message box it showed (empty when none did),
// closing the box. `caption` receives its window title.
QString MessageFrom(const std::function<void()>& trigger, QString* caption = nullptr);

// A child widget of `parent` by object name; fails the test when missing.
template <class T>
T* Child(QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(name);
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}

// Clicks a widget's centre with the left mouse button.
void Click(QWidget* widget);
// Clicks the up or the down arrow of a spin button, `times` times.
void Spin(QWidget* updown, bool up, int times = 1);

}  // namespace morvisto::test
