// SPDX-License-Identifier: MIT
// The inside of one sync run (engine.h): the object that holds a run's state while it prepares
// (engine.cpp), decides each item (plan.cpp) and writes the changes (writes.cpp). Not for use
// outside src/sync/.
#pragma once

#include <QUrl>
#include <atomic>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "store/event_store.h"
#include "sync/dav_client.h"
#include "sync/decision.h"
#include "sync/discovery.h"
#include "sync/engine.h"
#include "sync/listing.h"
#include "sync/mapping.h"
#include "sync/sync_state.h"

namespace morvisto::sync::detail {

struct LocalNote {
  std::string note;
  std::string type;
  uint64_t hash = 0;
};

// One decided item.
struct Planned {
  Action action = Action::Nothing;
  int day = 0;
  std::string key;  // the event's member key
  LocalNote local;
  bool hasLocal = false;   // a note is here: `local`
  ServerEvent server;      // when the server's event was fetched
  std::string serverEtag;  // its ETag as fetched
  bool inState = false;
};

class Run {
 public:
  Run(const SyncOptions& o, const std::function<void(const SyncProgress&)>& progress,
      const std::atomic<bool>& cancel)
      : m_o(o), m_progress(progress), m_cancel(cancel) {}

  SyncResult Go();

 private:
  // Ends the run with this status and problem.
  SyncResult& Fail(Exit exit, Problem::Kind kind, std::vector<std::string> parts = {}) {
    m_result.exit = exit;
    m_result.problem = {kind, std::move(parts)};
    return m_result;
  }
  // A failed answer as the run's end (network, refusal, or a status that is no success).
  SyncResult& FailAnswer(const HttpAnswer& a, const std::string& asked, const std::string& why);
  bool SaveState();
  bool Prepare();
  bool List();
  void Decide();
  // A conflict whose two texts do not fit in one note is left as it stands (BothTooLong).
  void KeepBothWhereTheyFit(Planned& p);
  bool ApplyLocal();
  bool ApplyServer();
  bool Send(Planned& p);
  bool Remove(Planned& p);
  // Records the item as in step after a write: both sides hold `note` and `type`.
  void RecordInStep(const std::string& key, int day, const std::string& note,
                    const std::string& type, const std::string& etag, uint64_t serverFields,
                    const std::string& uid);
  void Tick() {
    ++m_done;
    if (m_progress) m_progress({m_done, m_total});
  }
  // The key of a day's own event in the calendar.
  std::string OwnKey(int day) const {
    return AsCollection(m_calendar).path(QUrl::FullyDecoded).toStdString() + EventName(day);
  }
  std::string Server() const { return m_calendar.host().toStdString(); }
  int64_t Now() const { return m_o.clock ? m_o.clock() : static_cast<int64_t>(std::time(nullptr)); }
  void Line(int day, ChangeLine::Kind kind, int status = 0) {
    m_result.changes.push_back({day, kind, status, {}});
  }

  const SyncOptions& m_o;
  const std::function<void(const SyncProgress&)>& m_progress;
  const std::atomic<bool>& m_cancel;
  SyncResult m_result;
  std::string m_statePath;
  SyncState m_state;
  std::unique_ptr<DavClient> m_client;
  std::unique_ptr<EventStore> m_store;
  QUrl m_calendar;
  Listing m_listing;
  std::map<std::string, ServerEvent> m_fetched;  // key -> event
  std::map<std::string, std::string> m_fetchedEtag;
  std::map<int, LocalNote> m_local;  // day -> note
  std::set<int> m_untouchable;       // days whose records cannot travel
  std::vector<Planned> m_plan;
  bool m_complete = true;  // every change of the run applied: the new token may be kept
  // A conflict left as it stands (BothTooLong): the run is in step as far as it can be, but the
  // token stays, so that the next run sees the server's side as changed again.
  bool m_unresolved = false;
  bool m_wrote = false;        // a server write was made
  bool m_hasPassword = false;  // a password was found
  int m_done = 0, m_total = 0;
};

// Whether the note "local | server" holds both texts whole.
bool BothFit(const std::string& local, const std::string& server);

}  // namespace morvisto::sync::detail
