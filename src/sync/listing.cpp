// SPDX-License-Identifier: MIT
#include "sync/listing.h"

#include <optional>

#include "sync/discovery.h"
#include "sync/multistatus.h"

namespace morvisto::sync {
namespace {

// Finds out what changed in a calendar and fetches the bodies. ListChanges goes from the cheapest
// question to the most general: sync-collection with the stored token, the same without a token,
// then PROPFIND. These share one Listing, which AskMultistatus fills with the failed answer when a
// request goes wrong. FetchBodies then takes the changed keys and requests their data in batches.
// KeyOf and MemberUrl translate between hrefs and keys, and results count as usable once `ok` is
// set.
constexpr int kMaxContinuations = 10'000;
const Headers kXml = {{"Content-Type", "application/xml; charset=utf-8"}};

// Servers name the collection itself among its members; this keeps that entry from being counted
// as outside.
bool IsCalendar(const QUrl& calendar, const QString& href) {
  return AsCollection(calendar.resolved(QUrl(href))).path() == AsCollection(calendar).path();
}

Headers WithDepth(const char* depth) {
  Headers h = kXml;
  h.append(qMakePair(QByteArray("Depth"), QByteArray(depth)));
  return h;
}

QByteArray SyncCollectionBody(const std::string& token) {
  // The token is the server's own text and may hold '&' or '<', which would break the XML. An
  // empty token asks for every member.
  const QByteArray escaped = QString::fromStdString(token).toHtmlEscaped().toUtf8();
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
         escaped +
         "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
         "</d:sync-collection>";
}

// A request answered by a multistatus; nothing (with the answer, and why, in `out`) when the
// server refuses it or answers something else.
std::optional<Multistatus> AskMultistatus(DavClient& client, const QByteArray& method,
                                          const QUrl& url, const QByteArray& body,
                                          const Headers& headers, Listing& out) {
  const HttpAnswer a = client.Send(method, url, body, headers);
  // Leaves `why` empty: the answer's failure or status explains itself. A 207 whose body does not
  // parse sets `why` below.
  if (!a.ok() || a.status != 207) {
    out.failed = a;
    return std::nullopt;
  }
  Multistatus m = ParseMultistatus(a.body);
  if (!m.ok) {
    out.failed = a;
    out.why = m.error.toStdString();
    return std::nullopt;
  }
  return m;
}

// One sync-collection from `token` to the end (following 507s). False when the server
// refuses it or answers no multistatus.
bool SyncCollection(DavClient& client, const QUrl& calendar, std::string token, Listing& out) {
  // The bound ends the exchange with a server that keeps cutting its answers short and giving new
  // tokens.
  for (int round = 0; round < kMaxContinuations; ++round) {
    const std::optional<Multistatus> answer =
        AskMultistatus(client, "REPORT", calendar, SyncCollectionBody(token), WithDepth("0"), out);
    if (!answer) return false;
    const Multistatus& m = *answer;
    for (const DavResource& r : m.resources) {
      const std::optional<std::string> key = KeyOf(calendar, r.href);
      if (!key) {
        out.outside += IsCalendar(calendar, r.href) ? 0 : 1;
        continue;
      }
      // `changed` and `removed` stay disjoint and the latest word wins: a member changed in one
      // round and answered 404 in the next ends up in `removed` alone.
      if (r.status == 404) {
        out.removed.insert(*key);
        out.changed.erase(*key);
      } else if (!r.collection) {
        out.changed[*key] = r.etag.toStdString();
        out.removed.erase(*key);
      }
    }
    out.token = m.syncToken.toStdString();
    // Going on needs a token that differs from the one just sent; the same one would bring the
    // same answer again.
    if (!m.truncated || out.token.empty() || out.token == token) return true;
    token = out.token;
  }
  return true;
}

// For servers without sync-collection. It yields no token, so the next run makes a full listing
// too; the resourcetype is requested to tell nested collections from events.
bool PropfindListing(DavClient& client, const QUrl& calendar, Listing& out) {
  const std::optional<Multistatus> m = AskMultistatus(
      client, "PROPFIND", calendar,
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:propfind xmlns:d=\"DAV:\"><d:prop>"
      "<d:getetag/><d:resourcetype/></d:prop></d:propfind>",
      WithDepth("1"), out);
  if (!m) return false;
  for (const DavResource& r : m->resources) {
    const std::optional<std::string> key = KeyOf(calendar, r.href);
    if (!key) {
      out.outside += IsCalendar(calendar, r.href) ? 0 : 1;
      continue;
    }
    if (!r.collection) out.changed[*key] = r.etag.toStdString();
  }
  return true;
}

}  // namespace

QUrl MemberUrl(const QUrl& calendar, const std::string& key) {
  QUrl url = calendar;
  // Keys are already decoded, so a '%' in one is a plain character. A key "/cal/a b.ics" goes out
  // as "/cal/a%20b.ics".
  url.setPath(QString::fromStdString(key), QUrl::DecodedMode);
  return url;
}

std::optional<std::string> KeyOf(const QUrl& calendar, const QString& href) {
  const QUrl url = calendar.resolved(QUrl(href));
  if (!SameOrigin(calendar, url)) return std::nullopt;
  const QString path = url.path(QUrl::FullyDecoded);
  const QString base = calendar.path(QUrl::FullyDecoded);
  if (!path.startsWith(base) || path.size() <= base.size()) return std::nullopt;
  const QString rest = path.mid(base.size());
  if (rest == "/" || rest.contains('/')) return std::nullopt;  // no member of this calendar
  return path.toStdString();
}

Listing ListChanges(DavClient& client, const QUrl& calendar, const std::string& token,
                    const std::map<std::string, std::string>& known) {
  Listing out;
  if (!token.empty()) {
    // On this path `known` plays no part: the server has already reduced the answer to what
    // changed since the token.
    if (SyncCollection(client, calendar, token, out)) {
      out.ok = true;
      return out;
    }
    // A transport failure is no refused token: the run stops.
    if (!out.failed.ok()) return out;
    // Starts clean, so that rounds answered before the refusal do not mix with the full listing.
    out = Listing{};
  }
  out.full = true;
  bool listed = SyncCollection(client, calendar, "", out);
  // PROPFIND is tried when the server answered but would not do a sync-collection; after a
  // transport failure another request is pointless.
  if (!listed && out.failed.ok()) {
    out.changed.clear();
    out.removed.clear();
    out.token.clear();
    out.why.clear();
    listed = PropfindListing(client, calendar, out);
  }
  if (!listed) return out;
  // A full listing names every member: the others are gone, and those of an unchanged ETag
  // need no fetching.
  for (const auto& [key, etag] : known) {
    if (!out.changed.contains(key)) out.removed.insert(key);
  }
  for (auto it = out.changed.begin(); it != out.changed.end();) {
    const auto was = known.find(it->first);
    // An empty ETag proves nothing, so such a member is fetched again.
    if (was != known.end() && !it->second.empty() && was->second == it->second) {
      it = out.changed.erase(it);
    } else {
      ++it;
    }
  }
  out.ok = true;
  return out;
}

Fetch FetchBodies(DavClient& client, const QUrl& calendar, const std::vector<std::string>& keys,
                  const std::function<void(size_t)>& fetched) {
  Fetch out;
  // 250 keys make three requests, of 100, 100 and 50. Without keys nothing is sent and the result
  // is ok.
  for (size_t at = 0; at < keys.size(); at += kMultigetBatch) {
    QByteArray body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<c:calendar-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
        "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
    std::set<std::string> asked;
    for (size_t i = at; i < keys.size() && i < at + kMultigetBatch; ++i) {
      // Percent-encoding leaves '&' in a path as it is, so the href is escaped for XML as well.
      body += "<d:href>" +
              MemberUrl(calendar, keys[i]).path(QUrl::FullyEncoded).toHtmlEscaped().toUtf8() +
              "</d:href>";
      asked.insert(keys[i]);
    }
    body += "</c:calendar-multiget>";
    const HttpAnswer a = client.Send("REPORT", calendar, body, WithDepth("1"));
    if (!a.ok() || a.status != 207) {
      out.failed = a;
      return out;
    }
    const Multistatus m = ParseMultistatus(a.body);
    if (!m.ok) {
      out.failed = a;
      out.why = m.error.toStdString();
      return out;
    }
    for (const DavResource& r : m.resources) {
      const std::optional<std::string> key = KeyOf(calendar, r.href);
      // Skips members that were not requested and a second answer for one already filled.
      if (!key || !asked.contains(*key)) continue;
      if (r.hasData) {
        out.bodies[*key] = {r.etag.toStdString(), r.calendarData.toStdString()};
        asked.erase(*key);
      }
    }
    // What is still in `asked` came back without data or not at all.
    out.missing.insert(asked.begin(), asked.end());
    if (fetched) fetched(std::min(keys.size(), at + kMultigetBatch));
  }
  out.ok = true;
  return out;
}

}  // namespace morvisto::sync
