// SPDX-License-Identifier: MIT
#include "sync/discovery.h"

#include "sync/multistatus.h"

namespace morvisto::sync {
namespace {

// Walks by PROPFIND from a given address to a calendar that holds events. Discover asks the
// address itself, then /.well-known/caldav if no principal was named, then the principal, its
// calendar home and the home's members. Each answer travels in a Found, whose url is the base for
// the relative references in it. The search ends early when the address is itself a calendar;
// otherwise the members decide between one calendar, a list of choices, or a new one from
// MakeCalendar.
constexpr int kMaxRedirects = 5;

const QByteArray kProps =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>"
    "<d:resourcetype/><d:displayname/><d:current-user-principal/><c:calendar-home-set/>"
    "<c:supported-calendar-component-set/></d:prop></d:propfind>";

struct Found {
  HttpAnswer answer;
  // Filled only from a 207 answer.
  Multistatus multi;
  QUrl url;  // where it was answered (after redirects)
};

// PROPFIND of the discovery properties, following redirects to the same origin.
Found Propfind(DavClient& client, QUrl url, const char* depth) {
  Found f;
  for (int hop = 0;; ++hop) {
    f.answer = client.Send("PROPFIND", url, kProps,
                           {{"Depth", depth}, {"Content-Type", "application/xml; charset=utf-8"}});
    f.url = url;
    const int s = f.answer.status;
    // Hops 0 to 4 may follow, so at most six requests go out; a sixth redirect is returned as the
    // answer.
    if (f.answer.ok() && (s == 301 || s == 302 || s == 303 || s == 307 || s == 308) &&
        hop < kMaxRedirects) {
      // Location may be relative and is resolved against the URL just asked, not the first one.
      const QUrl next = url.resolved(QUrl::fromEncoded(f.answer.location));
      if (!SameOrigin(url, next)) return f;  // not followed: the caller reports the redirect
      url = next;
      continue;
    }
    if (f.answer.ok() && s == 207) f.multi = ParseMultistatus(f.answer.body);
    return f;
  }
}

bool Refused(const HttpAnswer& a) { return a.ok() && a.status == 401; }

// The resource of the answer that stands for `url` itself.
const DavResource* Self(const Found& f) {
  for (const DavResource& r : f.multi.resources) {
    // Both paths get a final "/" before comparing, so an href of /cal matches a request for /cal/.
    // The pointer returned lies inside `f`, which must outlive it.
    if (AsCollection(f.url.resolved(QUrl(r.href))).path() == AsCollection(f.url).path()) return &r;
  }
  // When no href matches, the first resource stands in; null means the answer listed none.
  return f.multi.resources.empty() ? nullptr : &f.multi.resources.front();
}

bool HoldsEvents(const DavResource& r) {
  // A calendar that does not say which components it takes is accepted.
  return r.calendar && (!r.hasComponents || r.components.contains("VEVENT"));
}

}  // namespace

QUrl AsCollection(QUrl url) {
  QString path = url.path();
  // Relative names resolve beside the last path segment unless it ends with "/": "morvisto/"
  // against /home gives /morvisto/, against /home/ it gives /home/morvisto/.
  if (!path.endsWith('/')) url.setPath(path + '/');
  return url;
}

Discovered Discover(DavClient& client, const QUrl& given) {
  Discovered d;
  // Only the answer decides between Refused and Failed; `why` is text for the caller.
  auto fail = [&](const Found& f, QString why) {
    d.outcome = Refused(f.answer) ? Discovered::Outcome::Refused : Discovered::Outcome::Failed;
    d.answer = f.answer;
    d.why = std::move(why);
    return d;
  };
  Found first = Propfind(client, given, "0");
  // No answer at all (unreachable, a timeout) ends the search at once.
  if (Refused(first.answer) || !first.answer.ok()) return fail(first, {});
  const DavResource* self = first.multi.ok ? Self(first) : nullptr;
  if (self != nullptr && self->calendar) {
    if (!HoldsEvents(*self)) return fail(first, "the calendar holds no events");
    d.outcome = Discovered::Outcome::Found;
    d.calendar = AsCollection(first.url);
    return d;
  }
  QString principal = self != nullptr ? self->principal : QString();
  QUrl base = first.url;
  if (principal.isEmpty()) {
    QUrl known = given;
    known.setPath("/.well-known/caldav");
    // setPath keeps the rest of the given URL, so its query has to be dropped separately.
    known.setQuery(QString());
    const Found wellKnown = Propfind(client, known, "0");
    if (Refused(wellKnown.answer)) return fail(wellKnown, {});
    const int s = wellKnown.answer.status;
    // Propfind follows redirects itself; a 3xx that arrives here is one it declined.
    if (s >= 300 && s < 400) return fail(wellKnown, "redirect to another server not followed");
    const DavResource* r = wellKnown.multi.ok ? Self(wellKnown) : nullptr;
    if (r == nullptr || r->principal.isEmpty()) {
      return fail(first.answer.ok() ? wellKnown : first, "no CalDAV service found there");
    }
    principal = r->principal;
    // A relative principal must be resolved against the URL that named it.
    base = wellKnown.url;
  }
  auto elsewhere = [&](const QUrl& url) {
    d.outcome = Discovered::Outcome::Elsewhere;
    d.elsewhere = url;
    return d;
  };
  const QUrl principalUrl = base.resolved(QUrl(principal));
  // The comparison is with the address the user gave, and it comes before the request, so the
  // credentials stay with that server.
  if (!SameOrigin(given, principalUrl)) return elsewhere(principalUrl);
  const Found p = Propfind(client, principalUrl, "0");
  if (Refused(p.answer)) return fail(p, {});
  const DavResource* pr = p.multi.ok ? Self(p) : nullptr;
  if (pr == nullptr || pr->home.isEmpty()) return fail(p, "no calendar home found");
  const QUrl home = AsCollection(p.url.resolved(QUrl(pr->home)));
  if (!SameOrigin(given, home)) return elsewhere(home);
  // Depth 1 lists the members of the home along with the home itself, which the loop skips by its
  // path.
  const Found list = Propfind(client, home, "1");
  if (!list.multi.ok) return fail(list, "the calendar home cannot be listed");
  for (const DavResource& r : list.multi.resources) {
    const QUrl url = AsCollection(home.resolved(QUrl(r.href)));
    if (!SameOrigin(given, url) || url.path() == home.path() || !HoldsEvents(r)) continue;
    d.choices.push_back({url, r.displayName});
  }
  if (d.choices.size() == 1) {
    d.outcome = Discovered::Outcome::Found;
    d.calendar = d.choices.front().url;
    d.choices.clear();
    return d;
  }
  if (d.choices.size() > 1) {
    d.outcome = Discovered::Outcome::Several;
    d.home = home;
    return d;
  }
  // None: one is made.
  return MakeCalendar(client, home, "Morvisto", 1);
}

Discovered MakeCalendar(DavClient& client, const QUrl& home, const QString& name, int tries) {
  Discovered d;
  const QByteArray body =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
      "<d:displayname>" +
      name.toHtmlEscaped().toUtf8() +
      "</d:displayname><c:supported-calendar-component-set>"
      "<c:comp name=\"VEVENT\"/></c:supported-calendar-component-set></d:prop></d:set>"
      "</c:mkcalendar>";
  for (int n = 1; n <= tries; ++n) {
    const QUrl made = AsCollection(home).resolved(
        QUrl(n == 1 ? QString("morvisto/") : QString("morvisto-%1/").arg(n)));
    const HttpAnswer a =
        client.Send("MKCALENDAR", made, body, {{"Content-Type", "application/xml; charset=utf-8"}});
    if (a.ok() && a.status == 201) {
      d.outcome = Discovered::Outcome::Made;
      d.calendar = made;
      return d;
    }
    // 405 (or 409 on some servers): the name is taken; another is tried.
    if (a.ok() && (a.status == 405 || a.status == 409) && n < tries) continue;
    d.outcome = Refused(a) ? Discovered::Outcome::Refused : Discovered::Outcome::Failed;
    d.answer = a;
    d.why = "the calendar \"" + name + "\" cannot be made";
    return d;
  }
  // Reached only when `tries` is below 1; the outcome is then the default, Failed.
  return d;
}

}  // namespace morvisto::sync
