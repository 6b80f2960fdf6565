// SPDX-License-Identifier: MIT
// The writes of a run: notes through the store's atomic save in batches, events by conditional
// requests, the state after each batch.
#include "store/errors.h"
#include "store/record_values.h"
#include "sync/run.h"

namespace morvisto::sync::detail {

void Run::RecordInStep(const std::string& key, int day, const std::string& note,
                       const std::string& type, const std::string& etag, uint64_t serverFields,
                       const std::string& uid) {
  StateItem& item = m_state.items[key];
  item = StateItem{};
  item.uid = uid;
  item.etag = etag;
  item.day = day;
  item.fit = true;
  item.localHash = FieldsHash(day, note, type);
  item.serverHash = serverFields;
}

// The notes this run writes here, in batches of one save each; the state follows each batch.
bool Run::ApplyLocal() {
  std::vector<Planned*> batch;
  auto flush = [&]() -> bool {
    if (batch.empty()) return true;
    std::vector<EventStore::NoteChange> changes;
    for (Planned* p : batch) {
      EventStore::NoteChange c;
      c.date = DecodeDate(p->day);
      // Made only while the note here is the one this run saw: one saved meanwhile (in the
      // window, say) is never written over.
      c.expect = p->hasLocal ? EventStore::NoteChange::Expect::Note
                             : EventStore::NoteChange::Expect::NoNote;
      c.expectedNote = p->local.note;
      c.expectedType = p->local.type;
      if (p->action == Action::TakeServer) {
        c.note = p->server.note;
        c.type = p->server.type;
      } else if (p->action == Action::BothTexts) {
        bool cut = false;
        c.note = std::string(FitNote(BothTexts(p->local.note, p->server.note), &cut));
        c.type = p->local.type;
      }
      changes.push_back(std::move(c));
    }
    std::vector<bool> applied;
    try {
      applied = m_store->ApplyNotes(changes);
    } catch (const StoreError& e) {
      m_result.storeError = e.message();
      Fail(Exit::FileError, Problem::Kind::DataUnwritable);
      return false;
    } catch (const std::exception& e) {
      m_result.storeError = Message(std::string(e.what()));
      Fail(Exit::FileError, Problem::Kind::DataUnwritable);
      return false;
    }
    for (size_t i = 0; i < batch.size(); ++i) {
      Planned& p = *batch[i];
      if (!applied[i]) {
        // Changed here during the run: the next run decides it with that change.
        p.action = Action::Nothing;
        m_complete = false;
        Line(p.day, ChangeLine::Kind::ChangedMeanwhile);
      } else if (p.action == Action::TakeServer) {
        RecordInStep(p.key, p.day, p.server.note, p.server.type, p.serverEtag, p.server.fields,
                     p.server.uid);
        Line(p.day, ChangeLine::Kind::Received);
        ++m_result.summary.received;
      } else if (p.action == Action::DeleteLocal) {
        m_state.items.erase(p.key);
        Line(p.day, ChangeLine::Kind::DeletedHere);
        ++m_result.summary.deletedHere;
      } else {
        // Both texts: the note here holds them now; the state keeps the server's side as it was
        // and the note as not yet sent, so that a run cut off before the PUT sends it next time.
        p.local.note = *changes[i].note;
        p.local.type = changes[i].type;
        StateItem& item = m_state.items[p.key];
        const uint64_t sentLocal = item.fit ? item.localHash : 0;
        RecordInStep(p.key, p.day, p.local.note, p.local.type, p.serverEtag, p.server.fields,
                     p.server.uid);
        m_state.items[p.key].localHash = sentLocal;
      }
      Tick();
    }
    batch.clear();
    return SaveState();
  };
  for (Planned& p : m_plan) {
    if (p.action != Action::TakeServer && p.action != Action::DeleteLocal &&
        p.action != Action::BothTexts)
      continue;
    batch.push_back(&p);
    if (batch.size() >= SyncEngine::kBatch && !flush()) return false;
  }
  return flush();
}

// PUT of the note: into the server's own body when the event is there (fetched again just
// before), else as a new event. A server change since the listing (seen in that fetch, or as a
// 412 answer to the PUT) is decided again, once: the same note is only recorded, another one
// makes the note hold both texts. Answers false when the run must stop.
bool Run::Send(Planned& p) {
  const QUrl url = MemberUrl(m_calendar, p.key);
  bool fetch = p.action != Action::CreateServer;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::string body, ifMatch, uid = EventUid(p.day);
    if (fetch) {
      const HttpAnswer got = m_client->Send("GET", url);
      if (!got.ok() || got.status == 401) {
        FailAnswer(got, "GET", "");
        return false;
      }
      if (got.status == 200) {
        const ServerEvent now = ReadServerEvent(got.body.toStdString());
        const auto item = m_state.items.find(p.key);
        const uint64_t expected = p.action != Action::BothTexts && item != m_state.items.end()
                                      ? item->second.serverHash
                                      : p.server.fields;
        if (!now.fits() || now.day != p.day || got.etag.isEmpty()) {
          // No longer a note of this day (or no ETag to write it conditionally): the next run
          // decides it anew.
          m_complete = false;
          Line(p.day, ChangeLine::Kind::NotSent, got.etag.isEmpty() ? 200 : 412);
          ++m_result.summary.notSent;
          return true;
        }
        if (now.fields != expected || attempt > 0) {
          if (now.note == p.local.note && now.type == p.local.type) {
            RecordInStep(p.key, p.day, now.note, now.type, got.etag.toStdString(), now.fields,
                         now.uid);
            ++m_result.summary.unchanged;
            return true;
          }
          // Changed there meanwhile: both texts, here first (when they fit in one note).
          if (!BothFit(p.local.note, now.note)) {
            m_unresolved = true;
            Line(p.day, ChangeLine::Kind::BothTooLong);
            return true;
          }
          bool cut = false;
          const std::string both(FitNote(BothTexts(p.local.note, now.note), &cut));
          EventStore::NoteChange c;
          c.date = DecodeDate(p.day);
          c.note = both;
          c.type = p.local.type;
          c.expect = EventStore::NoteChange::Expect::Note;
          c.expectedNote = p.local.note;
          c.expectedType = p.local.type;
          try {
            if (!m_store->ApplyNotes({c}).front()) {
              m_complete = false;
              Line(p.day, ChangeLine::Kind::ChangedMeanwhile);
              return true;
            }
          } catch (const StoreError& e) {
            m_result.storeError = e.message();
            Fail(Exit::FileError, Problem::Kind::DataUnwritable);
            return false;
          }
          p.local.note = both;
          p.action = Action::BothTexts;
          p.server = now;
          RecordInStep(p.key, p.day, both, p.local.type, got.etag.toStdString(), now.fields,
                       now.uid);
          m_state.items[p.key].localHash = 0;  // not sent yet
        }
        if (std::optional<std::string> edited =
                EditedEvent(got.body.toStdString(), p.day, p.local.note, p.local.type)) {
          body = std::move(*edited);
        }
        ifMatch = got.etag.toStdString();
        uid = now.uid;
      }
    }
    Headers headers{{"Content-Type", "text/calendar; charset=utf-8"}};
    if (body.empty()) {
      body = NoteEvent(p.day, p.local.note, p.local.type, Now());
      ifMatch.clear();
    }
    if (ifMatch.empty()) {
      headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
    } else {
      headers.append(qMakePair(QByteArray("If-Match"), QByteArray::fromStdString(ifMatch)));
    }
    const HttpAnswer put = m_client->Send("PUT", url, QByteArray::fromStdString(body), headers);
    if (!put.ok() || put.status == 401) {
      FailAnswer(put, "PUT", "");
      return false;
    }
    if (put.status == 412 && attempt == 0) {
      fetch = true;  // fetched and decided again
      continue;
    }
    // Only 201 and 204 are success: a 207 (one server's answer to a refused PUT) is none.
    if (put.status != 201 && put.status != 204) {
      m_complete = false;
      Line(p.day, ChangeLine::Kind::NotSent, put.status);
      ++m_result.summary.notSent;
      return true;
    }
    std::string etag = put.etag.toStdString();
    if (etag.empty()) {
      // No ETag in the answer: fetched before it is recorded.
      const Fetch f = FetchBodies(*m_client, m_calendar, {p.key});
      if (!f.ok) {
        FailAnswer(f.failed, "REPORT", f.why);
        return false;
      }
      if (const auto it = f.bodies.find(p.key); it != f.bodies.end()) etag = it->second.etag;
    }
    RecordInStep(p.key, p.day, p.local.note, p.local.type, etag, ReadServerEvent(body).fields, uid);
    if (p.action == Action::BothTexts) {
      Line(p.day, ChangeLine::Kind::KeptBoth);
      ++m_result.summary.keptBoth;
    } else {
      Line(p.day, ChangeLine::Kind::Sent);
      ++m_result.summary.sent;
    }
    return true;
  }
  m_complete = false;
  Line(p.day, ChangeLine::Kind::NotSent, 412);
  ++m_result.summary.notSent;
  return true;
}

bool Run::Remove(Planned& p) {
  const std::string etag = m_state.items[p.key].etag;
  Headers headers;
  if (!etag.empty())
    headers.append(qMakePair(QByteArray("If-Match"), QByteArray::fromStdString(etag)));
  const HttpAnswer a = m_client->Send("DELETE", MemberUrl(m_calendar, p.key), {}, headers);
  if (!a.ok() || a.status == 401) {
    FailAnswer(a, "DELETE", "");
    return false;
  }
  if (a.status == 200 || a.status == 204 || a.status == 404) {
    m_state.items.erase(p.key);
    if (a.status != 404) {
      Line(p.day, ChangeLine::Kind::DeletedOnServer);
      ++m_result.summary.deletedOnServer;
    }
    return true;
  }
  // 412: changed there meanwhile; the next run takes the change.
  m_complete = false;
  Line(p.day, ChangeLine::Kind::NotSent, a.status);
  ++m_result.summary.notSent;
  return true;
}

bool Run::ApplyServer() {
  size_t sinceSave = 0;
  for (Planned& p : m_plan) {
    bool go = true;
    switch (p.action) {
      case Action::SendLocal:
      case Action::CreateServer:
      case Action::BothTexts:
        go = Send(p);
        break;
      case Action::DeleteServer:
        go = Remove(p);
        break;
      case Action::Record:
        RecordInStep(p.key, p.day, p.local.note, p.local.type, p.serverEtag, p.server.fields,
                     p.server.uid);
        ++m_result.summary.unchanged;
        continue;
      case Action::Forget:
        m_state.items.erase(p.key);
        continue;
      default:
        continue;
    }
    if (!go) {
      SaveState();  // what was done stays recorded; the failure is the run's answer
      return false;
    }
    m_wrote = true;
    Tick();
    if (++sinceSave >= SyncEngine::kBatch) {
      sinceSave = 0;
      if (!SaveState()) return false;
    }
  }
  return true;
}

}  // namespace morvisto::sync::detail
