// SPDX-License-Identifier: MIT
// The per-item decision: each of the 3x3 states of an item on the two sides against the sync
// state, and an item that is new on one or both sides.
#include "sync/decision.h"

#include <gtest/gtest.h>

namespace morvisto::sync {
namespace {

const char* Name(Side s) {
  switch (s) {
    case Side::Unchanged:
      return "unchanged";
    case Side::Changed:
      return "changed";
    case Side::Deleted:
      return "deleted";
    case Side::New:
      return "new";
    case Side::Absent:
      return "absent";
  }
  return "?";
}

TEST(DecisionTest, EveryStateOfAnItem) {
  using S = Side;
  using A = Action;
  struct Case {
    S local, server;
    bool same;
    A action;
  } cases[] = {
      {S::Unchanged, S::Unchanged, false, A::Nothing},
      {S::Unchanged, S::Changed, false, A::TakeServer},
      {S::Unchanged, S::Deleted, false, A::DeleteLocal},
      {S::Changed, S::Unchanged, false, A::SendLocal},
      {S::Changed, S::Changed, true, A::Record},
      {S::Changed, S::Changed, false, A::BothTexts},
      // A change wins over a deletion on the other side.
      {S::Changed, S::Deleted, false, A::CreateServer},
      {S::Deleted, S::Unchanged, false, A::DeleteServer},
      {S::Deleted, S::Changed, false, A::TakeServer},
      {S::Deleted, S::Deleted, false, A::Forget},
      // Not in the state yet.
      {S::New, S::Absent, false, A::CreateServer},
      {S::Absent, S::New, false, A::TakeServer},
      {S::New, S::New, true, A::Record},
      {S::New, S::New, false, A::BothTexts},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(Decide(c.local, c.server, c.same)), static_cast<int>(c.action))
        << "here " << Name(c.local) << ", there " << Name(c.server) << (c.same ? ", same" : "");
  }
}

}  // namespace
}  // namespace morvisto::sync
