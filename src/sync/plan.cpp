// SPDX-License-Identifier: MIT
// The plan of a run: each item (a day's note and its event) decided from how each side stands
// against the sync state, and the server's events that arrive sorted into notes and read-only
// ones.
#include <algorithm>

#include "store/record_values.h"
#include "sync/run.h"

namespace morvisto::sync::detail {

namespace {

const char* UnfitName(Unfit u) {
  switch (u) {
    case Unfit::Fit:
      return "fit";
    case Unfit::Unreadable:
      return "unreadable";
    case Unfit::NotAnEvent:
      return "not an event";
    case Unfit::SeveralEvents:
      return "several events";
    case Unfit::Timed:
      return "timed";
    case Unfit::NoStart:
      return "no start";
    case Unfit::MultiDay:
      return "several days";
    case Unfit::Rule:
      return "repetition";
    case Unfit::Exceptions:
      return "exceptions";
    case Unfit::Text:
      return "text";
  }
  return "";
}

// A local note as it stands now.
}  // namespace

void Run::Decide() {
  std::set<int> bound;                // days whose note is bound to an event
  std::vector<std::string> arrivals;  // fitting server events not bound to a note
  // Items in the state.
  for (auto it = m_state.items.begin(); it != m_state.items.end();) {
    const std::string& key = it->first;
    StateItem& item = it->second;
    const bool removed = m_listing.removed.contains(key);
    const auto fetched = m_fetched.find(key);
    if (!item.fit) {
      if (removed) {
        it = m_state.items.erase(it);
        continue;
      }
      if (fetched != m_fetched.end()) {
        if (fetched->second.fits()) {
          arrivals.push_back(key);
          it = m_state.items.erase(it);
          continue;
        }
        item.etag = m_fetchedEtag[key];
        item.summary = fetched->second.summary;
        item.time = fetched->second.time;
        item.day = fetched->second.day;
        item.why = UnfitName(fetched->second.unfit);
        item.uid = fetched->second.uid;
      }
      ++it;
      continue;
    }
    const int day = item.day.value_or(0);
    if (m_untouchable.contains(day)) {
      bound.insert(day);
      ++it;
      continue;
    }
    Planned p;
    p.day = day;
    p.key = key;
    p.inState = true;
    const auto local = m_local.find(day);
    Side here = Side::Deleted;
    if (local != m_local.end()) {
      p.local = local->second;
      p.hasLocal = true;
      here = local->second.hash == item.localHash ? Side::Unchanged : Side::Changed;
    }
    Side there = Side::Unchanged;
    if (removed) {
      there = Side::Deleted;
    } else if (fetched != m_fetched.end()) {
      const ServerEvent& e = fetched->second;
      if (!e.fits() || e.day != day) {
        // No longer this day's note: it arrives anew (a note elsewhere, or read-only); the note
        // here stays, bound to nothing.
        arrivals.push_back(key);
        it = m_state.items.erase(it);
        continue;
      } else {
        p.server = e;
        p.serverEtag = m_fetchedEtag[key];
        there = e.fields == item.serverHash ? Side::Unchanged : Side::Changed;
        if (there == Side::Unchanged) item.etag = p.serverEtag;  // re-stored, same content
      }
    }
    const bool same = here == Side::Changed && there == Side::Changed &&
                      p.local.note == p.server.note && p.local.type == p.server.type;
    p.action = sync::Decide(here, there, same);
    KeepBothWhereTheyFit(p);
    if (p.action != Action::Forget && p.action != Action::DeleteLocal) bound.insert(day);
    if (p.action == Action::Nothing) {
      ++m_result.summary.unchanged;
    }
    m_plan.push_back(std::move(p));
    ++it;
  }
  // Events not in the state arrive.
  for (const auto& [key, event] : m_fetched) {
    if (!m_state.items.contains(key) &&
        std::find(arrivals.begin(), arrivals.end(), key) == arrivals.end()) {
      arrivals.push_back(key);
    }
  }
  // Arrivals: the day's own event name first, then in key order.
  std::sort(arrivals.begin(), arrivals.end(), [&](const std::string& a, const std::string& b) {
    const ServerEvent& ea = m_fetched[a];
    const ServerEvent& eb = m_fetched[b];
    const bool ownA = ea.day && a.ends_with("/" + EventName(*ea.day));
    const bool ownB = eb.day && b.ends_with("/" + EventName(*eb.day));
    if (ownA != ownB) return ownA;
    return a < b;
  });
  for (const std::string& key : arrivals) {
    const ServerEvent& e = m_fetched[key];
    const bool own = e.day && key.ends_with("/" + EventName(*e.day));
    const auto local = m_local.find(e.day.value_or(0));
    // A day's note takes its own event, or another client's event of the same note (found
    // again after a lost state); another event on a noted day stays read-only.
    const bool sameNote = local != m_local.end() && e.fits() && local->second.note == e.note &&
                          local->second.type == e.type;
    const bool takes = e.fits() && !bound.contains(*e.day) && !m_untouchable.contains(*e.day) &&
                       (local == m_local.end() || own || sameNote);
    if (!takes) {
      StateItem item;
      item.uid = e.uid;
      item.etag = m_fetchedEtag[key];
      item.day = e.day;
      item.fit = false;
      item.summary = e.summary;
      item.time = e.time;
      item.why = UnfitName(e.unfit);
      m_state.items[key] = item;
      Line(e.day.value_or(0), ChangeLine::Kind::ReadOnly);
      m_result.changes.back().href = key;
      continue;
    }
    Planned p;
    p.day = *e.day;
    p.key = key;
    p.server = e;
    p.serverEtag = m_fetchedEtag[key];
    const bool here = local != m_local.end();
    if (here) {
      p.local = local->second;
      p.hasLocal = true;
    }
    const bool same = here && p.local.note == e.note && p.local.type == e.type;
    p.action = sync::Decide(here ? Side::New : Side::Absent, Side::New, same);
    KeepBothWhereTheyFit(p);
    bound.insert(*e.day);
    m_plan.push_back(std::move(p));
  }
  // Notes not bound to any event go to their own.
  for (const auto& [day, note] : m_local) {
    if (bound.contains(day)) continue;
    const std::string key = OwnKey(day);
    if (m_state.items.contains(key)) continue;  // a read-only event holds the name
    Planned p;
    p.day = day;
    p.key = key;
    p.local = note;
    p.hasLocal = true;
    p.action = Action::CreateServer;
    m_plan.push_back(std::move(p));
  }
}

void Run::KeepBothWhereTheyFit(Planned& p) {
  if (p.action != Action::BothTexts || BothFit(p.local.note, p.server.note)) return;
  // Both texts together are longer than a note holds: cutting would lose text, so each side
  // keeps its own until one of them changes.
  p.action = Action::Nothing;
  m_unresolved = true;
  Line(p.day, ChangeLine::Kind::BothTooLong);
}

bool BothFit(const std::string& local, const std::string& server) {
  bool cut = false;
  FitNote(BothTexts(local, server), &cut);
  return !cut;
}

}  // namespace morvisto::sync::detail
