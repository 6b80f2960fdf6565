// SPDX-License-Identifier: MIT
#include "sync/dav_client.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace morvisto::sync {

// Sends one HTTP request and holds the caller until it has finished, failed or been aborted. Send
// starts it on the shared manager, gathers the body in a local event loop and sorts the result
// into an HttpAnswer; the handler connected here supplies the credentials while that loop runs. An
// HTTP error such as 404 is still an answer with ok() true, so callers check ok() first and then
// the status. SameOrigin and LoopbackHost compare and classify hosts for callers deciding where a
// password may go.
DavClient::DavClient(QString user, QString password, const std::atomic<bool>* cancel)
    : m_manager(std::make_unique<QNetworkAccessManager>()),
      m_user(std::move(user)),
      m_password(std::move(password)),
      m_cancel(cancel) {
  // The credentials are given once per request that asks: QNetworkAccessManager keeps the ones
  // accepted for the next requests, so a keep-alive run asks once.
  QObject::connect(m_manager.get(), &QNetworkAccessManager::authenticationRequired,
                   [this](QNetworkReply* reply, QAuthenticator* auth) {
                     // The mark sits on the reply, so it starts afresh with each request. Leaving
                     // the authenticator unfilled lets the request end with the server's 401.
                     if (reply->property("morvisto.asked").toBool() || m_user.isEmpty()) return;
                     reply->setProperty("morvisto.asked", true);
                     auth->setUser(m_user);
                     auth->setPassword(m_password);
                   });
}

DavClient::~DavClient() = default;

HttpAnswer DavClient::Send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                           const Headers& headers) {
  HttpAnswer answer;
  // A flag that is already set ends the call before anything is sent, and Sent() does not count
  // it.
  if (m_cancel != nullptr && m_cancel->load()) {
    answer.failure = HttpAnswer::Failure::Cancelled;
    return answer;
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setTransferTimeout(m_timeoutMs);
  for (const auto& [name, value] : headers) request.setRawHeader(name, value);
  ++m_sent;
  QBuffer* upload = nullptr;
  QNetworkReply* reply;
  if (method == "GET") {
    reply = m_manager->get(request);
  } else if (method == "PUT") {
    reply = m_manager->put(request, body);
  } else if (method == "DELETE" && body.isEmpty()) {
    reply = m_manager->deleteResource(request);
  } else {
    upload = new QBuffer;
    upload->setData(body);
    upload->open(QIODevice::ReadOnly);
    reply = m_manager->sendCustomRequest(request, method, upload);
    // The buffer must live as long as the upload reads from it; as a child of the reply it is
    // deleted with it.
    upload->setParent(reply);
  }
  QEventLoop loop;
  QByteArray received;
  bool tooLarge = false, cancelled = false, timedOut = false;
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    received += reply->readAll();
    if (received.size() > m_limit && !tooLarge) {
      // The flag is set before abort() so that the sorting below sees the cause and not just a
      // cancelled operation.
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The whole request is bounded too (a server that trickles bytes), and the cancel flag is
  // looked at ten times a second.
  QTimer poll;
  poll.setInterval(100);
  QElapsedTimer clock;
  clock.start();
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (m_cancel != nullptr && m_cancel->load()) {
      cancelled = true;
      reply->abort();
    } else if (clock.elapsed() > m_timeoutMs) {
      timedOut = true;
      reply->abort();
    }
  });
  poll.start();
  // A reply that has already finished would not quit the loop again, so it must not be entered.
  if (!reply->isFinished()) loop.exec();
  poll.stop();
  // An aborted reply is closed and cannot be read.
  if (reply->isOpen()) received += reply->readAll();
  // Without an HTTP answer the attribute is empty and toInt() gives 0, which marks Unreachable
  // below.
  answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  answer.etag = reply->rawHeader("ETag");
  answer.location = reply->rawHeader("Location");
  const QNetworkReply::NetworkError error = reply->error();
  // Our own aborts come first: each leaves OperationCanceledError, which further down means a
  // timeout.
  if (tooLarge) {
    answer.failure = HttpAnswer::Failure::TooLarge;
  } else if (cancelled) {
    answer.failure = HttpAnswer::Failure::Cancelled;
  } else if (timedOut || error == QNetworkReply::TimeoutError ||
             error == QNetworkReply::OperationCanceledError) {
    answer.failure = HttpAnswer::Failure::Timeout;
  } else if (error == QNetworkReply::SslHandshakeFailedError) {
    answer.failure = HttpAnswer::Failure::Tls;
  } else if (answer.status == 0) {
    answer.failure = HttpAnswer::Failure::Unreachable;
  }
  if (!answer.ok()) answer.error = reply->errorString();
  answer.body = std::move(received);
  delete reply;
  return answer;
}

bool SameOrigin(const QUrl& from, const QUrl& to) {
  const int defaultPort = from.scheme() == "https" ? 443 : 80;
  return from.scheme() == to.scheme() && from.host().compare(to.host(), Qt::CaseInsensitive) == 0 &&
         from.port(defaultPort) == to.port(defaultPort);
}

bool LoopbackHost(const QString& host) {
  if (host.compare("localhost", Qt::CaseInsensitive) == 0) return true;
  // No name is looked up: a host name other than "localhost" gives a null address and false.
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace morvisto::sync
