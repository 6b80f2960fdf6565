// SPDX-License-Identifier: MIT
#include "sync/engine.h"

#include <QUrl>
#include <algorithm>
#include <cstring>

#include "store/errors.h"
#include "store/record_values.h"
#include "sync/password.h"
#include "sync/run.h"
#include "sync/sync_lock.h"

namespace morvisto::sync::detail {

// Carries one sync run from start to result. Go takes the lock, Prepare loads the state and
// settles URL, credentials, store and calendar, and List gathers both sides into m_listing,
// m_fetched and m_local; Decide and the two Apply steps work from those. The steps share m_state
// and m_result: one that fails records its problem there through Fail and returns false, so its
// caller just stops. FailAnswer does this for HTTP answers, testing transport failures before the
// status. The sync token moves forward last, once nothing is left over that a later run would have
// to be told again.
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
  // A 401 without any password found asks the user to supply one; with a password it means that
  // the server rejected it.
  if (a.status == 401) {
    return !m_hasPassword ? Fail(Exit::Refused, Problem::Kind::NoPassword, {Server()})
                          : Fail(Exit::Refused, Problem::Kind::Refused, {Server()});
  }
  if (a.status >= 300 && a.status < 400) {
    return Fail(Exit::Unreachable, Problem::Kind::Redirected, {Server(), a.location.toStdString()});
  }
  // `why` is set when an answer arrived but its body could not be used. Without it the status is
  // the news, for instance 503 to a "REPORT".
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
  // A URL given now wins over the kept one, even when it is the empty string, which then ends in
  // NoUrl.
  const std::string url = m_o.url.value_or(m_state.url);
  if (url.empty()) {
    Fail(Exit::BadArgument, Problem::Kind::NoUrl);
    return false;
  }
  const QUrl given(QString::fromStdString(url), QUrl::StrictMode);
  // A URL with a login in it is rejected: the URL is written to the state as given, and the login
  // has its own path through FindCredentials and the keyring.
  if (!given.isValid() || given.host().isEmpty() ||
      (given.scheme() != "https" && given.scheme() != "http") || !given.userInfo().isEmpty()) {
    Fail(Exit::BadArgument, Problem::Kind::BadUrl, {url});
    return false;
  }
  // Over plain http the password and the notes would cross the network unencrypted, so that scheme
  // is accepted for loopback hosts alone.
  if (given.scheme() == "http" && !LoopbackHost(given.host())) {
    Fail(Exit::BadArgument, Problem::Kind::PlainHttp, {given.host().toStdString()});
    return false;
  }
  if (url != m_state.url || (!m_state.calendar.empty() &&
                             !SameOrigin(given, QUrl(QString::fromStdString(m_state.calendar))))) {
    // Another calendar (or a state naming one on another server than its URL): what was kept
    // says nothing of it.
    SyncState fresh;
    fresh.user = m_state.user;
    fresh.passwordFile = m_state.passwordFile;
    fresh.url = url;
    m_state = fresh;
  }
  // Applied after the reset above, so that values given now also replace those carried over; being
  // in m_state, they are kept for later runs.
  if (m_o.user) m_state.user = *m_o.user;
  if (m_o.passwordFile) m_state.passwordFile = *m_o.passwordFile;
  std::optional<std::string> passwordFile;
  if (!m_state.passwordFile.empty()) passwordFile = m_state.passwordFile;
  const Credentials c =
      FindCredentials(passwordFile, m_o.netrc, given.host().toStdString(), m_state.user);
  // A password file that is too open or unreadable ends the run here instead of falling through to
  // the keyring.
  if (c.outcome == Credentials::Outcome::TooOpen) {
    Fail(Exit::BadArgument, Problem::Kind::PasswordFileOpen, {c.file});
    return false;
  }
  if (c.outcome == Credentials::Outcome::Unreadable) {
    Fail(Exit::BadArgument, Problem::Kind::PasswordFileUnreadable, {c.file, c.why});
    return false;
  }
  // A login found with the credentials fills an empty user but does not replace a set one. It has
  // to come before the keyring lookup, which is skipped without a user.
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
  // The client is made even when no password was found: a server that wants one answers 401, which
  // FailAnswer reports as NoPassword. A set m_client also tells Go that URL and user passed their
  // checks and may be saved.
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

  // A calendar settled by an earlier run spares the discovery. m_state.url keeps what the user
  // gave, m_state.calendar what it led to.
  if (!m_state.calendar.empty()) {
    m_calendar = QUrl(QString::fromStdString(m_state.calendar));
  } else {
    const Discovered d = Discover(*m_client, given);
    switch (d.outcome) {
      case Discovered::Outcome::Found:
      case Discovered::Outcome::Made:
        m_calendar = d.calendar;
        break;
      // m_state.calendar stays empty here, so the next run with the same URL runs the discovery
      // again.
      case Discovered::Outcome::Several:
        for (const auto& c : d.choices) {
          m_result.choices.push_back({c.url.toString().toStdString(), c.name.toStdString()});
        }
        Fail(Exit::BadArgument, Problem::Kind::Several);
        return false;
      case Discovered::Outcome::Refused:
        FailAnswer(d.answer, "PROPFIND", "");
        return false;
      case Discovered::Outcome::Elsewhere:
        Fail(Exit::Unreachable, Problem::Kind::Redirected,
             {Server(), d.elsewhere.toString().toStdString()});
        return false;
      case Discovered::Outcome::Failed:
        // A discovery can fail although the server answered properly. FailAnswer is for a broken
        // transport, a 401 or a redirect; any other status becomes NoCalendar with the discovery's
        // own reason.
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
  // The ETags as last synced let a full listing drop the members that have not changed.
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
    // The ETag that came with the body is preferred, because the member may have changed after the
    // listing: listed as "a1" but fetched as "a2", the body belongs to "a2".
    m_fetchedEtag[key] = fetched.etag.empty() ? m_listing.changed[key] : fetched.etag;
  }
  // Listed but gone before it could be fetched: removed.
  for (const std::string& key : f.missing) m_listing.removed.insert(key);

  // The notes here: each day's last record, when it can travel.
  for (const RecordView& r : m_store->Records()) {
    if (!r.day) continue;
    const std::string type = r.hasType ? std::string(r.type) : "0";
    // One record that is in error or has a Type without an equivalent rule blocks its whole day,
    // so that a sync does not overwrite or delete what it cannot express.
    if (!r.error.empty() || !TypeTravels(type)) {
      m_untouchable.insert(*r.day);
      continue;
    }
    const std::string note(NoteOf(r.message));
    // An empty Type is stored as "0"; FieldsHash treats the two alike, so the hash does not depend
    // on which one the file holds.
    m_local[*r.day] = {note, type.empty() ? "0" : type, FieldsHash(*r.day, note, type)};
  }
  // Done after the loop because the records of a day come in any order: a good record before or
  // after a bad one would otherwise leave the day in m_local.
  for (const int day : m_untouchable) m_local.erase(day);
  m_result.summary.leftOut = static_cast<int>(m_untouchable.size());
  return true;
}

SyncResult Run::Go() {
  m_statePath = SyncState::PathFor(m_o.dataFile);
  // A local of Go, so that it lives past the last SaveState. The state is loaded after it is
  // taken, in Prepare.
  SyncLock lock(m_statePath, m_o.lockWaitMs);
  if (!lock.Held()) {
    if (lock.Busy()) return Fail(Exit::FileError, Problem::Kind::Busy, {m_statePath});
    return Fail(Exit::FileError, Problem::Kind::StateUnwritable,
                {m_statePath, std::strerror(lock.Error())});
  }
  if (!Prepare() || !List()) {
    // Saves the URL, user and calendar settled before the failure, so that they need not be given
    // again. After a FileError nothing is written, which leaves an unreadable state file as it is.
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
  // Events that are no notes are not counted: they would raise the total and make the guard below
  // harder to trip.
  for (const auto& [key, item] : m_state.items) serverNotes += item.fit;
  const int localNotes = static_cast<int>(m_local.size());
  if (!m_o.confirmDeletes) {
    // Both conditions must hold. With 21 deletions among 41 notes 42 > 41 stops the run; among 42
    // notes it goes on, and so do 20 deletions among 20. This returns before either Apply step has
    // changed anything.
    if (deleteHere > SyncEngine::kGuardMinimum && 2 * deleteHere > localNotes) {
      return Fail(Exit::TooManyDeletions, Problem::Kind::TooManyDeletions,
                  {std::to_string(deleteHere), std::to_string(localNotes), "here"});
    }
    if (deleteThere > SyncEngine::kGuardMinimum && 2 * deleteThere > serverNotes) {
      return Fail(Exit::TooManyDeletions, Problem::Kind::TooManyDeletions,
                  {std::to_string(deleteThere), std::to_string(serverNotes), "server"});
    }
  }
  // List used these counters for fetched bodies; from here they count planned actions.
  m_done = 0;
  m_total = 0;
  for (const Planned& p : m_plan) {
    m_total +=
        p.action != Action::Nothing && p.action != Action::Record && p.action != Action::Forget;
  }
  m_result.summary.unchanged = 0;
  for (const Planned& p : m_plan) m_result.summary.unchanged += p.action == Action::Nothing;
  if (m_progress) m_progress({0, m_total});
  if (!ApplyLocal() || !ApplyServer()) return m_result;
  // With a newer token the server would no longer report the changes this run did not settle, so
  // the old one stays until a run gets through them.
  const bool keepToken = m_complete && !m_unresolved;
  if (keepToken) m_state.token = m_listing.token;
  // The token of the listing is from before this run's own writes: a server may leave out of
  // later answers a member made and removed since then. The token after them is taken when
  // what changed since the listing is only what this run wrote.
  if (keepToken && m_wrote && !m_listing.token.empty()) {
    // Rebuilt after the writes, so that a fall back to a full listing leaves out members whose
    // ETags this run has just recorded.
    std::map<std::string, std::string> known;
    for (const auto& [key, item] : m_state.items) known[key] = item.etag;
    const Listing after = ListChanges(*m_client, m_calendar, m_listing.token, known);
    bool ours = after.ok && !after.token.empty();
    // A changed member is this run's own when the state holds it with the same ETag. A missing or
    // different ETag may be someone else's edit; then the earlier token stays and the next run
    // lists it.
    for (const auto& [key, etag] : after.changed) {
      const auto it = m_state.items.find(key);
      ours = ours && it != m_state.items.end() && !etag.empty() && it->second.etag == etag;
    }
    // A removed key that is still in the state was deleted by another client, not by this run.
    for (const std::string& key : after.removed) ours = ours && !m_state.items.contains(key);
    if (ours) m_state.token = after.token;
  }
  for (const auto& [key, item] : m_state.items) m_result.summary.readOnly += !item.fit;
  if (!SaveState()) return m_result;
  // What was done is already saved at this point; the exit status alone tells that something
  // remains for the next run.
  if (!m_complete) {
    m_result.exit = Exit::Unreachable;
    m_result.problem.kind = Problem::Kind::None;
  }
  return m_result;
}

}  // namespace morvisto::sync::detail

namespace morvisto::sync {

SyncEngine::SyncEngine(SyncOptions options) : m_options(std::move(options)) {}

SyncResult SyncEngine::Run(const std::function<void(const SyncProgress&)>& progress,
                           const std::atomic<bool>& cancel) {
  // A new Run for each call: between calls the engine keeps nothing but its options.
  detail::Run run(m_options, progress, cancel);
  return run.Go();
}

std::vector<ReadOnlyEvent> ReadOnlyEvents(const std::string& dataFile) {
  SyncState state;
  std::string why;
  std::vector<ReadOnlyEvent> out;
  if (!state.Load(SyncState::PathFor(dataFile), &why)) return out;
  for (const auto& [key, item] : state.items) {
    // Without a day an event has no place in an agenda, so it is left out.
    if (!item.fit && item.day) out.push_back({*item.day, item.summary, item.time});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const ReadOnlyEvent& a, const ReadOnlyEvent& b) { return a.day < b.day; });
  return out;
}

}  // namespace morvisto::sync
