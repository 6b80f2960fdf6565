// SPDX-License-Identifier: MIT
// The calendar account of a data file as the window sets it up: a look at the server with the
// user's password (discovery, which is also the test of the login), and the account kept in the
// sync state (its URL and user, and the password file when the password lives in one; never a
// password). Each call runs in the calling thread; the window calls them from a worker thread.
#pragma once

#include <QString>
#include <QUrl>
#include <atomic>
#include <optional>
#include <string>

#include "sync/discovery.h"

namespace morvisto::sync {

struct Probe {
  enum class Outcome {
    Found,        // `found.calendar` (found, or made now)
    Several,      // `found.choices`, in `found.home`
    BadUrl,       // not an http or https address of a host (or one with a user or password in it)
    PlainHttp,    // http to a host that is not this computer: refused, the password would travel
    Refused,      // the server refused the user or password
    NoPassword,   // the server asks for a password and none was given
    Unreachable,  // no connection (`why`)
    Timeout,
    Tls,         // the certificate failed verification (`why`)
    NoCalendar,  // the server answered, but is no CalDAV service there (`why`)
    Elsewhere,   // it names a calendar on another server (`why`), not followed
    Cancelled,
  } outcome = Outcome::Unreachable;
  Discovered found;
  QString why;
};

// Discovery from `url` with this user and password (empty: none), ending within `timeoutMs`
// per request, or at the next request once `cancel` turns true. With `makeIn` set, makes a
// calendar there instead (MakeCalendar), the answer to Several when the user wants a new one.
Probe ProbeAccount(const QString& url, const QString& user, const QString& password,
                   const std::atomic<bool>& cancel, int timeoutMs,
                   const std::optional<QUrl>& makeIn = std::nullopt);

struct Account {
  std::string calendar;  // the calendar's URL
  std::string user;
  std::string passwordFile;  // empty: the password is in .netrc or the keyring
};

// The account of the data file's sync state, when it has one (a URL).
std::optional<Account> ReadAccount(const std::string& dataFile);

// Keeps the account in the sync state: a calendar other than the state's starts a fresh state
// (nothing of the last calendar is kept); the same one keeps what was synced. Waits for the
// sync lock at most `lockWaitMs`. False with `why` when a sync runs ("busy") or the state
// cannot be read or written.
bool SaveAccount(const std::string& dataFile, const Account& account, int lockWaitMs,
                 std::string* why);

// Forgets the account and what was synced with it (the sync state); the notes stay. False with
// `why` as SaveAccount.
bool ForgetAccount(const std::string& dataFile, int lockWaitMs, std::string* why);

}  // namespace morvisto::sync
