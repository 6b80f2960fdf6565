// SPDX-License-Identifier: MIT
// A WebDAV multistatus answer (RFC 4918, with the CalDAV and sync-collection properties of RFC
// 4791 and 6578), read with QXmlStreamReader by namespace and local name.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace morvisto::sync {

struct DavResource {
  QString href;    // as the server wrote it (percent-encoded)
  int status = 0;  // the response's own status (a member removed from a sync-collection: 404),
                   // 0 when it carries propstats
  // Properties that came with a 2xx propstat:
  bool hasEtag = false;
  QByteArray etag;
  bool hasData = false;
  QByteArray calendarData;
  bool collection = false;
  bool calendar = false;
  QString displayName;
  bool hasComponents = false;
  QStringList components;  // supported-calendar-component-set, e.g. "VEVENT"
  QString principal;       // current-user-principal's href
  QString home;            // calendar-home-set's (first) href
};

struct Multistatus {
  bool ok = false;  // a well-formed DAV:multistatus
  QString error;    // why not
  std::vector<DavResource> resources;
  QString syncToken;       // the answer's DAV:sync-token
  bool truncated = false;  // a response of status 507 (more changes than one answer holds)
};

Multistatus ParseMultistatus(const QByteArray& xml);

// The status code of an HTTP status line ("HTTP/1.1 404 Not Found" -> 404), 0 if none.
int StatusOfLine(const QString& line);

}  // namespace morvisto::sync
