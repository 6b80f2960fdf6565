// SPDX-License-Identifier: MIT
// What changed in a calendar: REPORT sync-collection with the stored token (RFC 6578), or,
// when there is none or the server refuses it (403, 409, 412, 500 or any other error), a full
// listing compared with the stored ETags; answers cut short (507) are continued with the
// token they give. Changed members are then fetched with calendar-multiget in batches.
//
// Members are named by their path, percent-decoded ("key"), so that one href written two ways
// ("@" or "%40") is one member. Hrefs outside the calendar are left out and counted.
#pragma once

#include <QUrl>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sync/dav_client.h"

namespace morvisto::sync {

struct Listing {
  bool ok = false;
  HttpAnswer failed;  // when not ok: the answer that failed (`why` says what was wrong)
  std::string why;
  bool full = false;                           // a full listing: `changed` holds every member
  std::map<std::string, std::string> changed;  // key -> ETag ("" when the server gave none)
  std::set<std::string> removed;               // keys the server reports removed
  std::string token;                           // the new sync token ("" when the server has none)
  int outside = 0;                             // hrefs outside the calendar, left out
};

// `known`: key -> ETag of the members as last synced (for a full listing's comparison).
Listing ListChanges(DavClient& client, const QUrl& calendar, const std::string& token,
                    const std::map<std::string, std::string>& known);

struct Fetched {
  std::string etag;
  std::string body;
};
struct Fetch {
  bool ok = false;
  HttpAnswer failed;
  std::string why;
  std::map<std::string, Fetched> bodies;
  std::set<std::string> missing;  // asked for and answered 404 (or not answered at all)
};
inline constexpr size_t kMultigetBatch = 100;
Fetch FetchBodies(DavClient& client, const QUrl& calendar, const std::vector<std::string>& keys,
                  const std::function<void(size_t)>& fetched = {});

// The URL of a member's key, and the key of an href (nothing when outside the calendar or the
// calendar itself).
QUrl MemberUrl(const QUrl& calendar, const std::string& key);
std::optional<std::string> KeyOf(const QUrl& calendar, const QString& href);

}  // namespace morvisto::sync
