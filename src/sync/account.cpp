// SPDX-License-Identifier: MIT
#include "sync/account.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "sync/dav_client.h"
#include "sync/sync_lock.h"
#include "sync/sync_state.h"

namespace morvisto::sync {
namespace {

// Judges an address typed for a calendar account and keeps the chosen account in the sync state
// that belongs to a data file. ProbeAccount rejects unusable addresses before any request, runs
// the discovery or the making of a calendar, and turns the result into one Probe, with FromAnswer
// translating the failures. SaveAccount and ForgetAccount hold the sync lock while they touch the
// state file; ReadAccount takes no lock.
Probe FromAnswer(const HttpAnswer& a, const QString& why, bool hasPassword) {
  Probe p;
  p.why = a.error;
  using F = HttpAnswer::Failure;
  switch (a.failure) {
    case F::Cancelled:
      p.outcome = Probe::Outcome::Cancelled;
      return p;
    case F::Timeout:
      p.outcome = Probe::Outcome::Timeout;
      return p;
    case F::Tls:
      p.outcome = Probe::Outcome::Tls;
      return p;
    case F::Unreachable:
    case F::TooLarge:
      p.outcome = Probe::Outcome::Unreachable;
      return p;
    case F::None:
      break;
  }
  if (a.status == 401 || a.status == 403) {
    // A 403 is treated like a 401, so the same status means NoPassword when the password was empty
    // and Refused when one was given.
    p.outcome = hasPassword ? Probe::Outcome::Refused : Probe::Outcome::NoPassword;
    return p;
  }
  p.outcome = Probe::Outcome::NoCalendar;
  // Without a reason from the discovery the status stands in, so a 404 reads "HTTP 404".
  p.why = why.isEmpty() ? QString("HTTP %1").arg(a.status) : why;
  return p;
}

}  // namespace

Probe ProbeAccount(const QString& text, const QString& user, const QString& password,
                   const std::atomic<bool>& cancel, int timeoutMs,
                   const std::optional<QUrl>& makeIn) {
  Probe p;
  // StrictMode does not repair malformed text, so surrounding blanks are trimmed first.
  // "example.org/dav" parses as a bare path without a host and ends as BadUrl.
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme() != "https" && url.scheme() != "http") || !url.userInfo().isEmpty()) {
    p.outcome = Probe::Outcome::BadUrl;
    return p;
  }
  if (url.scheme() == "http" && !LoopbackHost(url.host())) {
    p.outcome = Probe::Outcome::PlainHttp;
    return p;
  }
  DavClient client(user, password, &cancel);
  client.SetTimeoutMs(timeoutMs);
  const Discovered d =
      makeIn ? MakeCalendar(client, *makeIn, "Morvisto", 20) : Discover(client, url);
  switch (d.outcome) {
    case Discovered::Outcome::Found:
    case Discovered::Outcome::Made:
      p.outcome = Probe::Outcome::Found;
      p.found = d;
      return p;
    case Discovered::Outcome::Several:
      p.outcome = Probe::Outcome::Several;
      p.found = d;
      return p;
    case Discovered::Outcome::Elsewhere:
      // Not followed with the user's password: the user decides whether to trust it.
      p.outcome = Probe::Outcome::Elsewhere;
      p.found = d;
      p.why = d.elsewhere.toString();
      return p;
    case Discovered::Outcome::Refused:
    case Discovered::Outcome::Failed:
      break;
  }
  // Refused needs no case of its own: discovery sets it only for a 401, which FromAnswer
  // recognises by the status.
  Probe failed = FromAnswer(d.answer, d.why, !password.isEmpty());
  failed.found = d;
  return failed;
}

std::optional<Account> ReadAccount(const std::string& dataFile) {
  SyncState state;
  std::string why;
  // A state that fails to load looks the same to the caller as one without an account; the reason
  // is dropped.
  if (!state.Load(SyncState::PathFor(dataFile), &why) || state.url.empty()) return std::nullopt;
  return Account{state.calendar.empty() ? state.url : state.calendar, state.user,
                 state.passwordFile};
}

bool SaveAccount(const std::string& dataFile, const Account& account, int lockWaitMs,
                 std::string* why) {
  const std::string path = SyncState::PathFor(dataFile);
  SyncLock lock(path, lockWaitMs);
  if (!lock.Held()) {
    *why = lock.Busy() ? "busy" : std::strerror(lock.Error());
    return false;
  }
  SyncState state;
  if (!state.Load(path, why)) return false;
  // The URLs are compared as plain strings, so a calendar that differs only by a final "/" also
  // starts a fresh state.
  if (state.calendar != account.calendar) state = SyncState{};
  state.url = account.calendar;
  state.calendar = account.calendar;
  state.user = account.user;
  state.passwordFile = account.passwordFile;
  return state.Save(path, why);
}

bool ForgetAccount(const std::string& dataFile, int lockWaitMs, std::string* why) {
  const std::string path = SyncState::PathFor(dataFile);
  SyncLock lock(path, lockWaitMs);
  if (!lock.Held()) {
    *why = lock.Busy() ? "busy" : std::strerror(lock.Error());
    return false;
  }
  // A state file that is already gone counts as forgotten.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    *why = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace morvisto::sync
