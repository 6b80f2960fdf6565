// SPDX-License-Identifier: MIT
#include "sync/engine.h"

#include <QUrl>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <unordered_map>

#include "store/errors.h"
#include "store/event_store.h"
#include "store/record_values.h"
#include "sync/dav_client.h"
#include "sync/decision.h"
#include "sync/discovery.h"
#include "sync/listing.h"
#include "sync/mapping.h"
#include "sync/password.h"
#include "sync/sync_lock.h"
#include "sync/sync_state.h"

namespace morvisto::sync {
namespace {

const char* UnfitName(Unfit u) {
  switch (u) {
    case Unfit::Fit:
      return "fit";
    case Unfit::Unreadable:
      return "unreadable";
    case Unfit::NotAnEvent:
      return "not an event";
    case Unfit::SeveralEvents:
      return "several events";
    case Unfit::Timed:
      return "timed";
    case Unfit::NoStart:
      return "no start";
    case Unfit::MultiDay:
      return "several days";
    case Unfit::Rule:
      return "repetition";
    case Unfit::Exceptions:
      return "exceptions";
    case Unfit::Text:
      return "text";
  }
  return "";
}

// A local note as it stands now.
struct LocalNote {
  std::string note;
  std::string type;
  uint64_t hash = 0;
};

// One decided item.
struct Planned {
  Action action = Action::Nothing;
  int day = 0;
  std::string key;         // the event's member key
  LocalNote local;         // when the note exists here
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
    m_result.changes.push_back({day, kind, status});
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
  bool m_complete = true;
  bool m_wrote = false;
  bool m_hasPassword = false;  // a server write succeeded  // every change of the run applied: the
                               // new token may be kept
  int m_done = 0, m_total = 0;
};

SyncResult& Run::FailAnswer(const HttpAnswer& a, const std::string& asked, const std::string& why) {
  using F = HttpAnswer::Failure;
  switch (a.failure) {
    case F::Cancelled:
      return Fail(Exit::Unreachable, Problem::Kind::Cancelled);
    case F::Timeout:
      return Fail(Exit::Unreachable, Problem::Kind::Timeout, {Server()});
    case F::TooLarge:
      return Fail(Exit::Unreachable, Problem::Kind::TooLarge, {Server()});
    case F::Tls:
      return Fail(Exit::Unreachable, Problem::Kind::Tls, {Server(), a.error.toStdString()});
    case F::Unreachable:
      return Fail(Exit::Unreachable, Problem::Kind::Unreachable, {Server(), a.error.toStdString()});
    case F::None:
      break;
  }
  if (a.status == 401) {
    return !m_hasPassword ? Fail(Exit::Refused, Problem::Kind::NoPassword, {Server()})
                          : Fail(Exit::Refused, Problem::Kind::Refused, {Server()});
  }
  if (a.status >= 300 && a.status < 400) {
    return Fail(Exit::Unreachable, Problem::Kind::Redirected, {Server(), a.location.toStdString()});
  }
  if (!why.empty()) return Fail(Exit::Unreachable, Problem::Kind::BadAnswer, {Server(), why});
  return Fail(Exit::Unreachable, Problem::Kind::ServerError,
              {Server(), std::to_string(a.status), asked});
}

bool Run::SaveState() {
  std::string why;
  if (m_state.Save(m_statePath, &why)) return true;
  Fail(Exit::FileError, Problem::Kind::StateUnwritable, {m_statePath, why});
  return false;
}

// The state, the URL, the password, the notes and the calendar.
bool Run::Prepare() {
  std::string why;
  if (!m_state.Load(m_statePath, &why)) {
    Fail(Exit::FileError, Problem::Kind::StateUnreadable, {m_statePath, why});
    return false;
  }
  const std::string url = m_o.url.value_or(m_state.url);
  if (url.empty()) {
    Fail(Exit::BadArgument, Problem::Kind::NoUrl);
    return false;
  }
  const QUrl given(QString::fromStdString(url), QUrl::StrictMode);
  if (!given.isValid() || given.host().isEmpty() ||
      (given.scheme() != "https" && given.scheme() != "http") || !given.userInfo().isEmpty()) {
    Fail(Exit::BadArgument, Problem::Kind::BadUrl, {url});
    return false;
  }
  if (given.scheme() == "http" && !LoopbackHost(given.host())) {
    Fail(Exit::BadArgument, Problem::Kind::PlainHttp, {given.host().toStdString()});
    return false;
  }
  if (url != m_state.url) {
    // Another calendar: what was kept of the last one says nothing of it.
    SyncState fresh;
    fresh.user = m_state.user;
    fresh.passwordFile = m_state.passwordFile;
    fresh.url = url;
    m_state.Reset(fresh);
  }
  if (m_o.user) m_state.user = *m_o.user;
  if (m_o.passwordFile) m_state.passwordFile = *m_o.passwordFile;
  std::optional<std::string> passwordFile;
  if (!m_state.passwordFile.empty()) passwordFile = m_state.passwordFile;
  const Credentials c =
      FindCredentials(passwordFile, m_o.netrc, given.host().toStdString(), m_state.user);
  if (c.outcome == Credentials::Outcome::TooOpen) {
    Fail(Exit::BadArgument, Problem::Kind::PasswordFileOpen, {c.file});
    return false;
  }
  if (c.outcome == Credentials::Outcome::Unreadable) {
    Fail(Exit::BadArgument, Problem::Kind::PasswordFileUnreadable, {c.file, c.why});
    return false;
  }
  if (m_state.user.empty() && !c.user.empty()) m_state.user = c.user;
  m_hasPassword = c.outcome == Credentials::Outcome::Found;
  std::string password = c.password;
  if (!m_hasPassword && m_o.lookupPassword && !m_state.user.empty()) {
    // Neither a password file nor .netrc: the desktop's keyring.
    if (std::optional<std::string> kept =
            m_o.lookupPassword(given.host().toStdString(), m_state.user)) {
      password = std::move(*kept);
      m_hasPassword = true;
    }
  }
  m_client = std::make_unique<DavClient>(QString::fromStdString(m_state.user),
                                         QString::fromStdString(password), &m_cancel);
  m_client->SetTimeoutMs(m_o.timeoutMs);
  m_client->SetAnswerLimit(m_o.answerLimit);
  m_calendar = given;

  m_store = std::make_unique<EventStore>(m_o.dataFile, m_o.localeFormat);
  if (m_store->Current().Unreadable()) {
    Fail(Exit::FileError, Problem::Kind::DataUnreadable,
         {m_o.dataFile, m_store->Current().UnreadableReason()});
    return false;
  }

  if (!m_state.calendar.empty()) {
    m_calendar = QUrl(QString::fromStdString(m_state.calendar));
  } else {
    const Discovered d = Discover(*m_client, given);
    switch (d.outcome) {
      case Discovered::Outcome::Found:
      case Discovered::Outcome::Made:
        m_calendar = d.calendar;
        break;
      case Discovered::Outcome::Several:
        for (const auto& c : d.choices) {
          m_result.choices.push_back({c.url.toString().toStdString(), c.name.toStdString()});
        }
        Fail(Exit::BadArgument, Problem::Kind::Several);
        return false;
      case Discovered::Outcome::Refused:
        FailAnswer(d.answer, "PROPFIND", "");
        return false;
      case Discovered::Outcome::Failed:
        if (!d.answer.ok() || d.answer.status == 401 ||
            (d.answer.status >= 300 && d.answer.status < 400)) {
          FailAnswer(d.answer, "PROPFIND", "");
        } else {
          Fail(Exit::Unreachable, Problem::Kind::NoCalendar, {Server(), d.why.toStdString()});
        }
        return false;
    }
    m_state.calendar = m_calendar.toString().toStdString();
  }
  m_result.calendar = m_state.calendar;
  return true;
}

bool Run::List() {
  std::map<std::string, std::string> known;
  for (const auto& [key, item] : m_state.items) known[key] = item.etag;
  m_listing = ListChanges(*m_client, m_calendar, m_state.token, known);
  if (!m_listing.ok) {
    FailAnswer(m_listing.failed, "REPORT", m_listing.why);
    return false;
  }
  m_result.summary.outside = m_listing.outside;
  std::vector<std::string> keys;
  for (const auto& [key, etag] : m_listing.changed) keys.push_back(key);
  m_total = static_cast<int>(keys.size());
  const Fetch f = FetchBodies(*m_client, m_calendar, keys, [this](size_t n) {
    m_done = static_cast<int>(n);
    if (m_progress) m_progress({m_done, m_total});
  });
  if (!f.ok) {
    FailAnswer(f.failed, "REPORT", f.why);
    return false;
  }
  for (const auto& [key, fetched] : f.bodies) {
    m_fetched[key] = ReadServerEvent(fetched.body);
    m_fetchedEtag[key] = fetched.etag.empty() ? m_listing.changed[key] : fetched.etag;
  }
  // Listed but gone before it could be fetched: removed.
  for (const std::string& key : f.missing) m_listing.removed.insert(key);

  // The notes here: each day's last record, when it can travel.
  for (const RecordView& r : m_store->Records()) {
    if (!r.day) continue;
    const std::string type = r.hasType ? std::string(r.type) : "0";
    if (!r.error.empty() || !TypeTravels(type)) {
      m_untouchable.insert(*r.day);
      continue;
    }
    const std::string note(NoteOf(r.message));
    m_local[*r.day] = {note, type.empty() ? "0" : type, FieldsHash(*r.day, note, type)};
  }
  for (const int day : m_untouchable) m_local.erase(day);
  m_result.summary.leftOut = static_cast<int>(m_untouchable.size());
  return true;
}

void Run::Decide() {
  std::set<int> bound;                // days whose note is bound to an event
  std::vector<std::string> arrivals;  // fitting server events not bound to a note
  // Items in the state.
  for (auto it = m_state.items.begin(); it != m_state.items.end();) {
    const std::string& key = it->first;
    StateItem& item = it->second;
    const bool removed = m_listing.removed.contains(key);
    const auto fetched = m_fetched.find(key);
    if (!item.fit) {
      if (removed) {
        it = m_state.items.erase(it);
        continue;
      }
      if (fetched != m_fetched.end()) {
        if (fetched->second.fits()) {
          arrivals.push_back(key);
          it = m_state.items.erase(it);
          continue;
        }
        item.etag = m_fetchedEtag[key];
        item.summary = fetched->second.summary;
        item.time = fetched->second.time;
        item.day = fetched->second.day;
        item.why = UnfitName(fetched->second.unfit);
        item.uid = fetched->second.uid;
      }
      ++it;
      continue;
    }
    const int day = item.day.value_or(0);
    if (m_untouchable.contains(day)) {
      bound.insert(day);
      ++it;
      continue;
    }
    Planned p;
    p.day = day;
    p.key = key;
    p.inState = true;
    const auto local = m_local.find(day);
    Side here = Side::Deleted;
    if (local != m_local.end()) {
      p.local = local->second;
      here = local->second.hash == item.localHash ? Side::Unchanged : Side::Changed;
    }
    Side there = Side::Unchanged;
    if (removed) {
      there = Side::Deleted;
    } else if (fetched != m_fetched.end()) {
      const ServerEvent& e = fetched->second;
      if (!e.fits() || e.day != day) {
        // No longer this day's note: it arrives anew (a note elsewhere, or read-only); the note
        // here stays, bound to nothing.
        arrivals.push_back(key);
        it = m_state.items.erase(it);
        continue;
      } else {
        p.server = e;
        p.serverEtag = m_fetchedEtag[key];
        there = e.fields == item.serverHash ? Side::Unchanged : Side::Changed;
        if (there == Side::Unchanged) item.etag = p.serverEtag;  // re-stored, same content
      }
    }
    const bool same = here == Side::Changed && there == Side::Changed &&
                      p.local.note == p.server.note && p.local.type == p.server.type;
    p.action = sync::Decide(here, there, same);
    if (p.action != Action::Forget && p.action != Action::DeleteLocal) bound.insert(day);
    if (p.action == Action::Nothing) {
      ++m_result.summary.unchanged;
    }
    m_plan.push_back(std::move(p));
    ++it;
  }
  // Events not in the state arrive.
  for (const auto& [key, event] : m_fetched) {
    if (!m_state.items.contains(key) &&
        std::find(arrivals.begin(), arrivals.end(), key) == arrivals.end()) {
      arrivals.push_back(key);
    }
  }
  // Arrivals: the day's own event name first, then in key order.
  std::sort(arrivals.begin(), arrivals.end(), [&](const std::string& a, const std::string& b) {
    const ServerEvent& ea = m_fetched[a];
    const ServerEvent& eb = m_fetched[b];
    const bool ownA = ea.day && a.ends_with("/" + EventName(*ea.day));
    const bool ownB = eb.day && b.ends_with("/" + EventName(*eb.day));
    if (ownA != ownB) return ownA;
    return a < b;
  });
  for (const std::string& key : arrivals) {
    const ServerEvent& e = m_fetched[key];
    const bool own = e.day && key.ends_with("/" + EventName(*e.day));
    const auto local = m_local.find(e.day.value_or(0));
    // A day's note takes its own event, or another client's event of the same note (found
    // again after a lost state); another event on a noted day stays read-only.
    const bool sameNote = local != m_local.end() && e.fits() && local->second.note == e.note &&
                          local->second.type == e.type;
    const bool takes = e.fits() && !bound.contains(*e.day) && !m_untouchable.contains(*e.day) &&
                       (local == m_local.end() || own || sameNote);
    if (!takes) {
      StateItem item;
      item.uid = e.uid;
      item.etag = m_fetchedEtag[key];
      item.day = e.day;
      item.fit = false;
      item.summary = e.summary;
      item.time = e.time;
      item.why = UnfitName(e.unfit);
      m_state.items[key] = item;
      Line(e.day.value_or(0), ChangeLine::Kind::ReadOnly);
      continue;
    }
    Planned p;
    p.day = *e.day;
    p.key = key;
    p.server = e;
    p.serverEtag = m_fetchedEtag[key];
    const bool here = local != m_local.end();
    if (here) p.local = local->second;
    const bool same = here && p.local.note == e.note && p.local.type == e.type;
    p.action = sync::Decide(here ? Side::New : Side::Absent, Side::New, same);
    bound.insert(*e.day);
    m_plan.push_back(std::move(p));
  }
  // Notes not bound to any event go to their own.
  for (const auto& [day, note] : m_local) {
    if (bound.contains(day)) continue;
    const std::string key = OwnKey(day);
    if (m_state.items.contains(key)) continue;  // a read-only event holds the name
    Planned p;
    p.day = day;
    p.key = key;
    p.local = note;
    p.action = Action::CreateServer;
    m_plan.push_back(std::move(p));
  }
}

void Run::RecordInStep(const std::string& key, int day, const std::string& note,
                       const std::string& type, const std::string& etag, uint64_t serverFields,
                       const std::string& uid) {
  StateItem& item = m_state.items[key];
  item = StateItem{};
  item.uid = uid;
  item.etag = etag;
  item.day = day;
  item.fit = true;
  item.localHash = FieldsHash(day, note, type);
  item.serverHash = serverFields;
}

// The notes this run writes here, in batches of one save each; the state follows each batch.
bool Run::ApplyLocal() {
  std::vector<Planned*> batch;
  auto flush = [&]() -> bool {
    if (batch.empty()) return true;
    std::vector<EventStore::NoteChange> changes;
    for (Planned* p : batch) {
      EventStore::NoteChange c;
      c.date = DecodeDate(p->day);
      if (p->action == Action::TakeServer) {
        c.note = p->server.note;
        c.type = p->server.type;
      } else if (p->action == Action::BothTexts) {
        bool cut = false;
        c.note = std::string(FitNote(BothTexts(p->local.note, p->server.note), &cut));
        c.type = p->local.type;
      }
      changes.push_back(std::move(c));
    }
    try {
      m_store->ApplyNotes(changes);
    } catch (const StoreError& e) {
      m_result.storeError = e.message();
      Fail(Exit::FileError, Problem::Kind::DataUnwritable);
      return false;
    } catch (const std::exception& e) {
      m_result.storeError = Message(std::string(e.what()));
      Fail(Exit::FileError, Problem::Kind::DataUnwritable);
      return false;
    }
    for (size_t i = 0; i < batch.size(); ++i) {
      Planned& p = *batch[i];
      if (p.action == Action::TakeServer) {
        RecordInStep(p.key, p.day, p.server.note, p.server.type, p.serverEtag, p.server.fields,
                     p.server.uid);
        Line(p.day, ChangeLine::Kind::Received);
        ++m_result.summary.received;
      } else if (p.action == Action::DeleteLocal) {
        m_state.items.erase(p.key);
        Line(p.day, ChangeLine::Kind::DeletedHere);
        ++m_result.summary.deletedHere;
      } else {
        // Both texts: the note here holds them now; the state keeps the server's side as it was
        // and the note as not yet sent, so that a run cut off before the PUT sends it next time.
        p.local.note = *changes[i].note;
        p.local.type = changes[i].type;
        StateItem& item = m_state.items[p.key];
        const uint64_t sentLocal = item.fit ? item.localHash : 0;
        RecordInStep(p.key, p.day, p.local.note, p.local.type, p.serverEtag, p.server.fields,
                     p.server.uid);
        m_state.items[p.key].localHash = sentLocal;
      }
      Tick();
    }
    batch.clear();
    return SaveState();
  };
  for (Planned& p : m_plan) {
    if (p.action != Action::TakeServer && p.action != Action::DeleteLocal &&
        p.action != Action::BothTexts)
      continue;
    batch.push_back(&p);
    if (batch.size() >= SyncEngine::kBatch && !flush()) return false;
  }
  return flush();
}

// PUT of the note: into the server's own body when the event is there (fetched again just
// before), else as a new event. Answers false when the run must stop.
bool Run::Send(Planned& p) {
  const bool create = p.action == Action::CreateServer;
  const QUrl url = MemberUrl(m_calendar, p.key);
  std::string body, ifMatch, uid = EventUid(p.day);
  if (!create) {
    const HttpAnswer got = m_client->Send("GET", url);
    if (!got.ok() || got.status == 401) {
      FailAnswer(got, "GET", "");
      return false;
    }
    if (got.status == 200) {
      const ServerEvent now = ReadServerEvent(got.body.toStdString());
      const StateItem* item = m_state.items.contains(p.key) ? &m_state.items[p.key] : nullptr;
      const uint64_t expected = p.action == Action::BothTexts ? p.server.fields
                                : item != nullptr             ? item->serverHash
                                                              : p.server.fields;
      if (!now.fits() || now.fields != expected || got.etag.isEmpty()) {
        // Changed again since the listing: the next run decides it anew.
        m_complete = false;
        Line(p.day, ChangeLine::Kind::NotSent, 412);
        ++m_result.summary.notSent;
        return true;
      }
      if (std::optional<std::string> edited =
              EditedEvent(got.body.toStdString(), p.day, p.local.note, p.local.type)) {
        body = std::move(*edited);
      }
      ifMatch = got.etag.toStdString();
      uid = now.uid;
    }
  }
  Headers headers{{"Content-Type", "text/calendar; charset=utf-8"}};
  if (body.empty()) {
    body = NoteEvent(p.day, p.local.note, p.local.type, Now());
    ifMatch.clear();
  }
  if (ifMatch.empty()) {
    headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
  } else {
    headers.append(qMakePair(QByteArray("If-Match"), QByteArray::fromStdString(ifMatch)));
  }
  const HttpAnswer put = m_client->Send("PUT", url, QByteArray::fromStdString(body), headers);
  if (!put.ok() || put.status == 401) {
    FailAnswer(put, "PUT", "");
    return false;
  }
  // Only 201 and 204 are success: a 207 (one server's answer to a refused PUT) is none.
  if (put.status != 201 && put.status != 204) {
    m_complete = false;
    Line(p.day, ChangeLine::Kind::NotSent, put.status);
    ++m_result.summary.notSent;
    return true;
  }
  std::string etag = put.etag.toStdString();
  if (etag.empty()) {
    // No ETag in the answer: fetched before it is recorded.
    const Fetch f = FetchBodies(*m_client, m_calendar, {p.key});
    if (!f.ok) {
      FailAnswer(f.failed, "REPORT", f.why);
      return false;
    }
    if (const auto it = f.bodies.find(p.key); it != f.bodies.end()) etag = it->second.etag;
  }
  RecordInStep(p.key, p.day, p.local.note, p.local.type, etag, ReadServerEvent(body).fields, uid);
  if (p.action == Action::BothTexts) {
    Line(p.day, ChangeLine::Kind::KeptBoth);
    ++m_result.summary.keptBoth;
  } else {
    Line(p.day, ChangeLine::Kind::Sent);
    ++m_result.summary.sent;
  }
  return true;
}

bool Run::Remove(Planned& p) {
  const std::string etag = m_state.items[p.key].etag;
  Headers headers;
  if (!etag.empty())
    headers.append(qMakePair(QByteArray("If-Match"), QByteArray::fromStdString(etag)));
  const HttpAnswer a = m_client->Send("DELETE", MemberUrl(m_calendar, p.key), {}, headers);
  if (!a.ok() || a.status == 401) {
    FailAnswer(a, "DELETE", "");
    return false;
  }
  if (a.status == 200 || a.status == 204 || a.status == 404) {
    m_state.items.erase(p.key);
    if (a.status != 404) {
      Line(p.day, ChangeLine::Kind::DeletedOnServer);
      ++m_result.summary.deletedOnServer;
    }
    return true;
  }
  // 412: changed there meanwhile; the next run takes the change.
  m_complete = false;
  Line(p.day, ChangeLine::Kind::NotSent, a.status);
  ++m_result.summary.notSent;
  return true;
}

bool Run::ApplyServer() {
  size_t sinceSave = 0;
  for (Planned& p : m_plan) {
    bool go = true;
    switch (p.action) {
      case Action::SendLocal:
      case Action::CreateServer:
      case Action::BothTexts:
        go = Send(p);
        break;
      case Action::DeleteServer:
        go = Remove(p);
        break;
      case Action::Record:
        RecordInStep(p.key, p.day, p.local.note, p.local.type, p.serverEtag, p.server.fields,
                     p.server.uid);
        ++m_result.summary.unchanged;
        continue;
      case Action::Forget:
        m_state.items.erase(p.key);
        continue;
      default:
        continue;
    }
    if (!go) {
      SaveState();  // what was done stays recorded; the failure is the run's answer
      return false;
    }
    m_wrote = true;
    Tick();
    if (++sinceSave >= SyncEngine::kBatch) {
      sinceSave = 0;
      if (!SaveState()) return false;
    }
  }
  return true;
}

SyncResult Run::Go() {
  m_statePath = SyncState::PathFor(m_o.dataFile);
  SyncLock lock(m_statePath, m_o.lockWaitMs);
  if (!lock.Held()) {
    if (lock.Busy()) return Fail(Exit::FileError, Problem::Kind::Busy, {m_statePath});
    return Fail(Exit::FileError, Problem::Kind::StateUnwritable,
                {m_statePath, std::strerror(lock.Error())});
  }
  if (!Prepare() || !List()) {
    if (m_result.exit != Exit::FileError && m_client) SaveState();
    return m_result;
  }
  Decide();
  // The guard: a run that would delete more than half of one side's items stops first.
  int deleteHere = 0, deleteThere = 0, serverNotes = 0;
  for (const Planned& p : m_plan) {
    deleteHere += p.action == Action::DeleteLocal;
    deleteThere += p.action == Action::DeleteServer;
  }
  for (const auto& [key, item] : m_state.items) serverNotes += item.fit;
  const int localNotes = static_cast<int>(m_local.size());
  if (!m_o.confirmDeletes) {
    if (deleteHere > SyncEngine::kGuardMinimum && 2 * deleteHere > localNotes) {
      return Fail(Exit::TooManyDeletions, Problem::Kind::TooManyDeletions,
                  {std::to_string(deleteHere), std::to_string(localNotes), "here"});
    }
    if (deleteThere > SyncEngine::kGuardMinimum && 2 * deleteThere > serverNotes) {
      return Fail(Exit::TooManyDeletions, Problem::Kind::TooManyDeletions,
                  {std::to_string(deleteThere), std::to_string(serverNotes), "server"});
    }
  }
  m_done = 0;
  m_total = 0;
  for (const Planned& p : m_plan) {
    m_total +=
        p.action != Action::Nothing && p.action != Action::Record && p.action != Action::Forget;
  }
  m_result.summary.unchanged = 0;
  for (const Planned& p : m_plan) m_result.summary.unchanged += p.action == Action::Nothing;
  if (!ApplyLocal() || !ApplyServer()) return m_result;
  if (m_complete) m_state.token = m_listing.token;
  // The token of the listing is from before this run's own writes: a server may leave out of
  // later answers a member made and removed since then. The token after them is taken when
  // what changed since the listing is only what this run wrote.
  if (m_complete && m_wrote && !m_listing.token.empty()) {
    std::map<std::string, std::string> known;
    for (const auto& [key, item] : m_state.items) known[key] = item.etag;
    const Listing after = ListChanges(*m_client, m_calendar, m_listing.token, known);
    bool ours = after.ok && !after.token.empty();
    for (const auto& [key, etag] : after.changed) {
      const auto it = m_state.items.find(key);
      ours = ours && it != m_state.items.end() && !etag.empty() && it->second.etag == etag;
    }
    for (const std::string& key : after.removed) ours = ours && !m_state.items.contains(key);
    if (ours) m_state.token = after.token;
  }
  for (const auto& [key, item] : m_state.items) m_result.summary.readOnly += !item.fit;
  if (!SaveState()) return m_result;
  if (!m_complete) {
    m_result.exit = Exit::Unreachable;
    m_result.problem.kind = Problem::Kind::None;
  }
  return m_result;
}

}  // namespace

SyncEngine::SyncEngine(SyncOptions options) : m_options(std::move(options)) {}

SyncResult SyncEngine::Run(const std::function<void(const SyncProgress&)>& progress,
                           const std::atomic<bool>& cancel) {
  class Run run(m_options, progress, cancel);
  return run.Go();
}

std::vector<ReadOnlyEvent> ReadOnlyEvents(const std::string& dataFile) {
  SyncState state;
  std::string why;
  std::vector<ReadOnlyEvent> out;
  if (!state.Load(SyncState::PathFor(dataFile), &why)) return out;
  for (const auto& [key, item] : state.items) {
    if (!item.fit && item.day) out.push_back({*item.day, item.summary, item.time});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const ReadOnlyEvent& a, const ReadOnlyEvent& b) { return a.day < b.day; });
  return out;
}

}  // namespace morvisto::sync
