// SPDX-License-Identifier: MIT
#include "sync/multistatus.h"

#include <QXmlStreamReader>

namespace morvisto::sync {
namespace {

// Turns a multistatus body into a list of resources in one forward pass over a single shared
// reader. ParseMultistatus takes the root, ReadResponse gathers one resource per response, and
// ReadProp and HrefIn fill in its properties. Each helper is entered on a start element and must
// leave with that element wholly read, by reading its text, looping over its children or skipping
// it, or the caller's loop would lose its level. Parse errors are not passed up: they end the
// loops, and ParseMultistatus looks for them last.
const QString kDav = QStringLiteral("DAV:");
const QString kCaldav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// Compares the resolved namespace, so the prefix a server picks does not matter: "D:href" and
// "d:href" both match when bound to "DAV:".
bool Is(const QXmlStreamReader& r, const QString& ns, const char* name) {
  return r.namespaceUri() == ns && r.name() == QLatin1String(name);
}

// The href inside the element the reader stands on (its first DAV:href), the element read.
QString HrefIn(QXmlStreamReader& r) {
  QString href;
  while (r.readNextStartElement()) {
    // Later hrefs are skipped rather than breaking out, since the loop has to reach the parent's
    // end tag.
    if (Is(r, kDav, "href") && href.isEmpty()) {
      href = r.readElementText().trimmed();
    } else {
      r.skipCurrentElement();
    }
  }
  return href;
}

// Reads a DAV:prop into `into`.
void ReadProp(QXmlStreamReader& r, DavResource& into) {
  while (r.readNextStartElement()) {
    if (Is(r, kDav, "getetag")) {
      // The flag tells an empty etag from one that never came.
      into.hasEtag = true;
      into.etag = r.readElementText().trimmed().toUtf8();
    } else if (Is(r, kCaldav, "calendar-data")) {
      into.hasData = true;
      into.calendarData = r.readElementText().toUtf8();
    } else if (Is(r, kDav, "resourcetype")) {
      while (r.readNextStartElement()) {
        if (Is(r, kDav, "collection")) into.collection = true;
        if (Is(r, kCaldav, "calendar")) into.calendar = true;
        // Runs after both tests because neither consumes the element; a calendar normally names
        // both types, one child each.
        r.skipCurrentElement();
      }
    } else if (Is(r, kDav, "displayname")) {
      into.displayName = r.readElementText();
    } else if (Is(r, kCaldav, "supported-calendar-component-set")) {
      into.hasComponents = true;
      while (r.readNextStartElement()) {
        if (Is(r, kCaldav, "comp")) into.components << r.attributes().value("name").toString();
        r.skipCurrentElement();
      }
    } else if (Is(r, kDav, "current-user-principal")) {
      into.principal = HrefIn(r);
    } else if (Is(r, kCaldav, "calendar-home-set")) {
      into.home = HrefIn(r);
    } else {
      r.skipCurrentElement();
    }
  }
}

void ReadResponse(QXmlStreamReader& r, Multistatus& out) {
  DavResource res;
  while (r.readNextStartElement()) {
    if (Is(r, kDav, "href") && res.href.isEmpty()) {
      res.href = r.readElementText().trimmed();
    } else if (Is(r, kDav, "status")) {
      res.status = StatusOfLine(r.readElementText());
    } else if (Is(r, kDav, "propstat")) {
      // The properties count only under a 2xx status; the status may come after them.
      DavResource props;
      // Stays 0 when the status is missing or malformed, which drops the properties.
      int status = 0;
      while (r.readNextStartElement()) {
        if (Is(r, kDav, "prop")) {
          ReadProp(r, props);
        } else if (Is(r, kDav, "status")) {
          status = StatusOfLine(r.readElementText());
        } else {
          r.skipCurrentElement();
        }
      }
      if (status >= 200 && status < 300) {
        // `props` starts blank, so the href and status read so far are carried over before it
        // replaces `res`.
        props.href = res.href;
        props.status = res.status;
        res = props;
      }
    } else {
      r.skipCurrentElement();
    }
  }
  // Such a response only marks the answer as incomplete; its href is not listed as a resource.
  if (res.status == 507) {
    out.truncated = true;
    return;
  }
  if (!res.href.isEmpty()) out.resources.push_back(std::move(res));
}

}  // namespace

int StatusOfLine(const QString& line) {
  const QStringList parts = line.trimmed().split(' ', Qt::SkipEmptyParts);
  // "HTTP/1.1 404 Not Found" splits into four parts and parts[1] gives 404; a line without a code
  // has too few parts and gives 0.
  if (parts.size() < 2 || !parts[0].startsWith("HTTP/")) return 0;
  bool ok = false;
  const int code = parts[1].toInt(&ok);
  return ok && code >= 100 && code <= 599 ? code : 0;
}

Multistatus ParseMultistatus(const QByteArray& xml) {
  Multistatus out;
  QXmlStreamReader r(xml);
  if (!r.readNextStartElement() || !Is(r, kDav, "multistatus")) {
    out.error = r.hasError() ? r.errorString() : QStringLiteral("not a DAV:multistatus");
    return out;
  }
  while (r.readNextStartElement()) {
    if (Is(r, kDav, "response")) {
      ReadResponse(r, out);
    } else if (Is(r, kDav, "sync-token")) {
      out.syncToken = r.readElementText().trimmed();
    } else {
      r.skipCurrentElement();
    }
  }
  // A body cut off midway also ends up here, because readNextStartElement returns false for an
  // error just as for an end tag. The resources gathered until then are dropped, but syncToken and
  // truncated may stay set, so `ok` has to be checked first.
  if (r.hasError()) {
    out.error = r.errorString();
    out.resources.clear();
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace morvisto::sync
