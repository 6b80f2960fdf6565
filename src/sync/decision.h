// SPDX-License-Identifier: MIT
// What to do with one item (a day's note and its event), decided from how each side stands
// against the sync state: the rule of the two-way sync, as a pure function.
#pragma once

namespace morvisto::sync {

// One side of an item against the state as last synced.
enum class Side {
  Unchanged,
  Changed,
  Deleted,
  New,     // not in the state: present on this side now (Absent on the other, or New there too)
  Absent,  // not in the state and not on this side
};

enum class Action {
  Nothing,       // in step
  Record,        // both sides hold the same: only the state learns it
  TakeServer,    // write the server's note here
  SendLocal,     // PUT the note with If-Match (an event that is there)
  CreateServer,  // PUT the note with If-None-Match: * (no event there)
  DeleteLocal,   // remove the note here
  DeleteServer,  // DELETE the event with If-Match
  Forget,        // gone on both sides: drop it from the state
  BothTexts,     // changed on both sides differently: the note holds both, written to both sides
};

// REQUIRES: an item in the state has Unchanged, Changed or Deleted on each side; an item not in
// it has New or Absent on each side (not Absent on both). `same`: both sides hold the same note
// (asked only when both changed or both are new).
Action Decide(Side local, Side server, bool same);

}  // namespace morvisto::sync
