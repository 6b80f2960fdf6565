// SPDX-License-Identifier: MIT
// The password of a calendar account in the desktop's keyring (the Secret Service, through
// QtKeychain), kept under the program's name by the server's host and the user, never in a file
// of ours. The jobs are asynchronous and need an event loop in the calling thread: the window
// runs them on its own thread, the command waits for them in a local loop.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QObject;

namespace morvisto::app {

struct KeyringAnswer {
  enum class Outcome {
    Done,       // read (`password`), written or deleted
    NotFound,   // nothing kept for that server and user
    NoKeyring,  // no Secret Service runs on this desktop
    Failed,     // the keyring refused (locked, denied): `why`
  } outcome = Outcome::Failed;
  std::string password;
  QString why;
};

using KeyringDone = std::function<void(const KeyringAnswer&)>;

// Each calls `done` once, from the event loop of the calling thread (never before it returns),
// unless `context` is destroyed first.
void ReadKeyring(QObject* context, const std::string& host, const std::string& user,
                 KeyringDone done);
void WriteKeyring(QObject* context, const std::string& host, const std::string& user,
                  const std::string& password, KeyringDone done);
void DeleteKeyring(QObject* context, const std::string& host, const std::string& user,
                   KeyringDone done);

// ReadKeyring, waited for (at most `waitMs`) in a local event loop: the password, or nothing.
std::optional<std::string> ReadKeyringNow(const std::string& host, const std::string& user,
                                          int waitMs = 10'000);

}  // namespace morvisto::app
