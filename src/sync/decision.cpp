// SPDX-License-Identifier: MIT
#include "sync/decision.h"

namespace morvisto::sync {

// Maps the standing of both sides of an item to one action, without state or side effects. Items
// missing from the state are settled first, so the switch sees only Unchanged, Changed and
// Deleted.
Action Decide(Side local, Side server, bool same) {
  using S = Side;
  if (local == S::New || local == S::Absent || server == S::New || server == S::Absent) {
    if (local == S::New && server == S::New) return same ? Action::Record : Action::BothTexts;
    if (local == S::New) return Action::CreateServer;
    if (server == S::New) return Action::TakeServer;
    return Action::Nothing;
  }
  switch (local) {
    case S::Unchanged:
      return server == S::Unchanged ? Action::Nothing
             : server == S::Changed ? Action::TakeServer
                                    : Action::DeleteLocal;
    case S::Changed:
      // A change wins over a deletion on the other side.
      if (server == S::Unchanged) return Action::SendLocal;
      // The event is gone, so there is none for SendLocal's If-Match to match; the note is created
      // anew.
      if (server == S::Deleted) return Action::CreateServer;
      return same ? Action::Record : Action::BothTexts;
    default:  // Deleted
      return server == S::Unchanged ? Action::DeleteServer
             : server == S::Changed ? Action::TakeServer
                                    : Action::Forget;
  }
}

}  // namespace morvisto::sync
