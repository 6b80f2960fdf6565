// SPDX-License-Identifier: MIT
#include "sync/sync_state.h"

#include <fcntl.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>

#include "store/atomic_replace.h"
#include "store/file_io.h"

namespace morvisto::sync {
namespace {

constexpr size_t kMaxStateBytes = size_t{256} << 20;
constexpr int kVersion = 1;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QJsonValue& v) { return v.toString().toStdString(); }
QString Hex(uint64_t v) { return QString::number(v, 16); }
uint64_t FromHex(const QJsonValue& v) { return v.toString().toULongLong(nullptr, 16); }

}  // namespace

std::string SyncState::PathFor(const std::string& dataFile) { return dataFile + ".caldav"; }

bool SyncState::Load(const std::string& path, std::string* why) {
  *this = SyncState{};
  UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (!fd) {
    if (errno == ENOENT) return true;
    *why = std::strerror(errno);
    return false;
  }
  struct stat st {};
  RawBytes bytes;
  if (fstat(fd.Get(), &st) != 0 ||
      !ReadLimited(fd.Get(), static_cast<size_t>(st.st_size), kMaxStateBytes, &bytes)) {
    *why = std::strerror(errno);
    return false;
  }
  if (bytes.Size() > kMaxStateBytes) {
    *why = "too large";
    return false;
  }
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(
      QByteArray::fromRawData(bytes.Data(), static_cast<qsizetype>(bytes.Size())), &error);
  const QJsonObject root = doc.object();
  if (doc.isNull() || !doc.isObject() || root.value("morvisto-caldav").toInt() != kVersion) {
    *why = "not a sync state file";
    return false;
  }
  url = S(root.value("url"));
  calendar = S(root.value("calendar"));
  user = S(root.value("user"));
  passwordFile = S(root.value("passwordFile"));
  token = S(root.value("token"));
  for (const QJsonValue& v : root.value("items").toArray()) {
    const QJsonObject o = v.toObject();
    StateItem item;
    item.uid = S(o.value("uid"));
    item.etag = S(o.value("etag"));
    if (o.contains("day")) item.day = o.value("day").toInt();
    item.fit = o.value("fit").toBool();
    item.localHash = FromHex(o.value("local"));
    item.serverHash = FromHex(o.value("server"));
    item.summary = S(o.value("summary"));
    item.why = S(o.value("why"));
    item.time = S(o.value("time"));
    const std::string href = S(o.value("href"));
    if (!href.empty()) items[href] = std::move(item);
  }
  return true;
}

std::string SyncState::Serialize() const {
  QJsonObject root;
  root["morvisto-caldav"] = kVersion;
  root["url"] = Q(url);
  root["calendar"] = Q(calendar);
  root["user"] = Q(user);
  if (!passwordFile.empty()) root["passwordFile"] = Q(passwordFile);
  root["token"] = Q(token);
  QJsonArray list;
  for (const auto& [href, item] : items) {
    QJsonObject o;
    o["href"] = Q(href);
    o["uid"] = Q(item.uid);
    o["etag"] = Q(item.etag);
    if (item.day) o["day"] = *item.day;
    o["fit"] = item.fit;
    if (item.fit) {
      o["local"] = Hex(item.localHash);
      o["server"] = Hex(item.serverHash);
    } else {
      o["summary"] = Q(item.summary);
      o["why"] = Q(item.why);
      if (!item.time.empty()) o["time"] = Q(item.time);
    }
    list.append(o);
  }
  root["items"] = list;
  return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

bool SyncState::Save(const std::string& statePath, std::string* why) {
  const std::string bytes = Serialize();
  // A state file that is a symbolic link has the file it points to replaced, as the data file.
  const std::string path = ResolveLinks(statePath);
  struct stat st {};
  const bool exists = stat(path.c_str(), &st) == 0;
  if (!exists) {
    if (!WriteNewFile(path, bytes, 0600)) {
      *why = std::strerror(errno);
      return false;
    }
  } else {
    const ReplaceResult r = ReplaceFile(path, TemporaryPrefix(NameOf(path)), bytes, StampOf(st),
                                        [](const std::string&) {});
    if (r.outcome != ReplaceResult::Replaced) {
      *why = r.why.empty() ? std::strerror(r.error != 0 ? r.error : EIO) : r.why.Text();
      return false;
    }
  }
  return true;
}

}  // namespace morvisto::sync
