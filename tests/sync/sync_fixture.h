// SPDX-License-Identifier: MIT
// What the sync tests against the real servers share: a data file in a temporary folder, a
// fresh calendar on one server, a run of the engine, and looks at the server's side made with
// plain requests of the test support (not with the engine's own client).
#pragma once

#include <gtest/gtest.h>

#include <QUrl>
#include <map>
#include <string>
#include <vector>

#include "caldav_servers.h"
#include "store/event_store.h"
#include "support/temp_dir.h"
#include "sync/engine.h"

namespace morvisto::sync::test {

struct Note {
  Date date;
  std::string note;
  std::string type = "0";
};

class SyncFixture : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override;

  std::string DataFile() const { return m_dir.File("MORVISTO.INI"); }
  std::string StateFile() const { return DataFile() + ".caldav"; }
  static DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

  // Writes the data file with these notes.
  void WriteNotes(const std::vector<Note>& notes);
  // The notes of the data file: day -> (note, Type).
  std::map<int, std::pair<std::string, std::string>> Notes() const;
  void SetNote(const Date& d, const std::string& note, const std::string& type = "0");
  void DeleteNote(const Date& d);

  // A run of the engine on the calendar (the URL given the first time), as the command runs it.
  SyncResult Sync(std::function<void(SyncOptions&)> adjust = {});
  SyncResult SyncAt(const QUrl& url, std::function<void(SyncOptions&)> adjust = {});

  // The calendar's members: href path -> ETag, by PROPFIND.
  std::map<std::string, std::string> Members(const QUrl& calendar = {}) const;
  // A member's body, its ETag in *etag; empty when it is not there.
  std::string Body(const std::string& href, std::string* etag = nullptr) const;
  // PUT of a body at a name in the calendar; answers the status.
  int Put(const std::string& name, const std::string& body) const;
  int Delete(const std::string& href) const;
  std::string OwnHref(const Date& d) const;

  CaldavServer m_server;
  QUrl m_calendar;
  morvisto::test::TempDir m_dir;
  bool m_first = true;
  std::function<void(const SyncProgress&)> m_progress;  // given to the runs
  std::atomic<bool> m_cancel{false};                    // given to the runs
};

// A whole calendar object of one VEVENT with these lines.
std::string EventBody(const std::string& uid, const std::string& lines);

std::string ServerName(const ::testing::TestParamInfo<const char*>& info);

}  // namespace morvisto::sync::test
