// SPDX-License-Identifier: MIT
// The HTTP/WebDAV requests of a sync, one at a time, each waited for in a local event loop (so
// that the engine runs the same in the command and in a worker thread of the window).
//
// Limits: each request ends after kTimeoutMs without an answer finished (Timeout); an answer
// larger than the answer limit is cut off (TooLarge). Redirects are never followed here: the
// answer (3xx with its Location) goes to the caller, which follows only those to the same
// scheme, host and port (SameOrigin). https is verified against the system's certificates; a
// failed check is a failure, never ignored. The password is given to the server when it asks
// (Basic or Digest) and only once per request: a second question means it was refused (401).
// Requests made with a cancel flag that turns true end as Cancelled.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <atomic>
#include <memory>

class QNetworkAccessManager;

namespace morvisto::sync {

struct HttpAnswer {
  enum class Failure { None, Unreachable, Timeout, TooLarge, Tls, Cancelled };
  Failure failure = Failure::None;
  int status = 0;  // the HTTP status when an answer came
  QByteArray body;
  QByteArray etag;  // the ETag header, as sent
  QByteArray location;
  QString error;  // what Qt says of a failure (no secret in it)
  bool ok() const { return failure == Failure::None; }
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

class DavClient {
 public:
  // `cancel` may be null.
  DavClient(QString user, QString password, const std::atomic<bool>* cancel);
  ~DavClient();
  DavClient(const DavClient&) = delete;
  DavClient& operator=(const DavClient&) = delete;

  HttpAnswer Send(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                  const Headers& headers = {});

  // For tests: a shorter time and a smaller answer limit.
  void SetTimeoutMs(int ms) { m_timeoutMs = ms; }
  void SetAnswerLimit(qint64 bytes) { m_limit = bytes; }
  static constexpr int kTimeoutMs = 60'000;
  static constexpr qint64 kAnswerLimit = qint64{64} << 20;

  // Requests sent so far.
  int Sent() const { return m_sent; }

 private:
  std::unique_ptr<QNetworkAccessManager> m_manager;
  QString m_user;
  QString m_password;
  const std::atomic<bool>* m_cancel;
  int m_timeoutMs = kTimeoutMs;
  qint64 m_limit = kAnswerLimit;
  int m_sent = 0;
};

// Whether `to` has the scheme, host and port of `from`.
bool SameOrigin(const QUrl& from, const QUrl& to);
// Whether the host is a loopback address (127.0.0.0/8, ::1, "localhost").
bool LoopbackHost(const QString& host);

}  // namespace morvisto::sync
