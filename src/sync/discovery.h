// SPDX-License-Identifier: MIT
// Finding the calendar to sync from what the user gave: a calendar collection itself, or a
// server's address, from which RFC 6764's /.well-known/caldav (redirects followed on the same
// scheme, host and port only), DAV:current-user-principal and CALDAV:calendar-home-set lead to
// the calendars that hold events. One is used; none: one named "Morvisto" is made (MKCALENDAR);
// several: the caller lists them. Every URL it follows keeps the scheme, host and port it was
// given.
#pragma once

#include <QString>
#include <QUrl>
#include <vector>

#include "sync/dav_client.h"

namespace morvisto::sync {

struct Discovered {
  enum class Outcome {
    Found,      // `calendar`
    Made,       // `calendar`, made now
    Several,    // `choices`
    Refused,    // the server refused the user or password (401, 403 on the first request)
    Elsewhere,  // it names a principal, home or calendar on another server (`elsewhere`): the
                // user and password are not taken there
    Failed,     // no answer, or an answer that is no CalDAV service (`why`, `answer`)
  } outcome = Outcome::Failed;
  QUrl calendar;
  struct Choice {
    QUrl url;
    QString name;
  };
  std::vector<Choice> choices;
  QUrl home;  // the calendar home the choices are in (Several), where MakeCalendar makes one
  QString why;
  QUrl elsewhere;
  HttpAnswer answer;  // the answer that failed
};

Discovered Discover(DavClient& client, const QUrl& given);

// Makes a calendar for events named `name` in `home`: MKCALENDAR of "morvisto/", then (while
// the name is taken, at most `tries` names in all) "morvisto-2/", "morvisto-3/" ... Answers
// Made with its URL, or Refused or Failed.
Discovered MakeCalendar(DavClient& client, const QUrl& home, const QString& name, int tries);

// A collection's URL ends with "/".
QUrl AsCollection(QUrl url);

}  // namespace morvisto::sync
