// SPDX-License-Identifier: MIT
#include "app/keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>
#include <memory>

namespace morvisto::app {
namespace {

// Runs keyring reads, writes and deletes as QtKeychain jobs and turns each finished job into one
// KeyringAnswer for the caller's callback. The three asynchronous calls differ only in the job
// they create; a shared start step gives it the entry's key, connects the callback and starts it.
// The blocking read is built on the asynchronous one, with a local event loop that ends on the
// answer or on a timeout.
const QString kService = "morvisto";

// One entry per server and user.
QString KeyOf(const std::string& host, const std::string& user) {
  return QString("caldav:%1@%2").arg(QString::fromStdString(user), QString::fromStdString(host));
}

KeyringAnswer AnswerOf(QKeychain::Job* job) {
  KeyringAnswer a;
  switch (job->error()) {
    case QKeychain::NoError:
      a.outcome = KeyringAnswer::Outcome::Done;
      // The cast gives null for write and delete jobs, so their answers leave the password empty.
      if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job)) {
        a.password = read->textData().toStdString();
      }
      break;
    case QKeychain::EntryNotFound:
      a.outcome = KeyringAnswer::Outcome::NotFound;
      break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
      a.outcome = KeyringAnswer::Outcome::NoKeyring;
      break;
    default:
      a.outcome = KeyringAnswer::Outcome::Failed;
      a.why = job->errorString();
      break;
  }
  // QtKeychain says "no keyring" in several ways on a desktop without a Secret Service. Without
  // a session bus at all its answer names no service, and stays a failure with its reason.
  if (a.outcome == KeyringAnswer::Outcome::Failed &&
      (a.why.contains("org.freedesktop.secrets") || a.why.contains("ServiceUnknown") ||
       a.why.contains("No keychain service", Qt::CaseInsensitive) ||
       a.why.contains("not provided by any .service", Qt::CaseInsensitive) ||
       a.why.contains("D-Bus") || a.why.contains("DBus"))) {
    a.outcome = KeyringAnswer::Outcome::NoKeyring;
  }
  return a;
}

void Start(QKeychain::Job* job, QObject* context, const std::string& host, const std::string& user,
           KeyringDone done) {
  // The job frees itself after it finishes, so callers pass a raw new and must not keep the
  // pointer.
  job->setAutoDelete(true);
  job->setInsecureFallback(false);  // never a file of plain text
  job->setKey(KeyOf(host, user));
  // Destroying the context drops this connection, and the callback with it.
  QObject::connect(job, &QKeychain::Job::finished, context,
                   [done = std::move(done)](QKeychain::Job* j) { done(AnswerOf(j)); });
  job->start();
}

}  // namespace

void ReadKeyring(QObject* context, const std::string& host, const std::string& user,
                 KeyringDone done) {
  Start(new QKeychain::ReadPasswordJob(kService), context, host, user, std::move(done));
}

void WriteKeyring(QObject* context, const std::string& host, const std::string& user,
                  const std::string& password, KeyringDone done) {
  auto* job = new QKeychain::WritePasswordJob(kService);
  // Set before Start, which launches the job at once.
  job->setTextData(QString::fromStdString(password));
  Start(job, context, host, user, std::move(done));
}

void DeleteKeyring(QObject* context, const std::string& host, const std::string& user,
                   KeyringDone done) {
  Start(new QKeychain::DeletePasswordJob(kService), context, host, user, std::move(done));
}

std::optional<std::string> ReadKeyringNow(const std::string& host, const std::string& user,
                                          int waitMs) {
  QEventLoop loop;
  std::optional<std::string> found;
  bool finished = false;
  // The callback refers to locals of this function. With the loop as context, returning on a
  // timeout disconnects it, so a late answer cannot touch them.
  ReadKeyring(&loop, host, user, [&](const KeyringAnswer& a) {
    if (a.outcome == KeyringAnswer::Outcome::Done) found = a.password;
    finished = true;
    loop.quit();
  });
  QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
  // A quit() before exec() has no effect, so an answer already in must skip the loop or it would
  // run until the timer fires.
  if (!finished) loop.exec();
  return found;
}

}  // namespace morvisto::app
