// Transitions fed to an explicit automaton: from one state to another under
// a guard, emitting actions under their own conditions. A transition refers
// to the automaton that owns it without owning it, and holds one action
// condition per action of that automaton.
#ifndef MOX_FBA_FBA_TRANSITION_H
#define MOX_FBA_FBA_TRANSITION_H

#include <ostream>
#include <set>
#include <vector>

#include "bdd/bdd_handle.h"

class FBA;

// A transition between two state codes (bit i of a code is state variable i).
class FBA_real_transition {
 public:
  // No owner, both codes -1, no action conditions, an empty guard.
  FBA_real_transition() = default;
  // Copies the owner's action-count first elements of action_conditions
  // (constant false for each when it is null).
  FBA_real_transition(const FBA* owner, int initial_code, int final_code,
                      const bdd* action_conditions, const bdd& condition);

  const FBA* owner = nullptr;
  int initial_code = -1;
  int final_code = -1;
  std::vector<bdd> action_conditions;
  bdd condition;
};

// A transition between two sets of true state variables.
class FBA_transition {
 public:
  FBA_transition() = default;
  FBA_transition(const FBA* owner, const std::set<int>& initial_true,
                 const std::set<int>& final_true, const bdd* action_conditions,
                 const bdd& condition);

  const FBA* owner = nullptr;
  std::set<int> initial_true;
  std::set<int> final_true;
  std::vector<bdd> action_conditions;
  bdd condition;
};

// Same owner, same source and target, equal guards and action conditions.
bool operator==(const FBA_real_transition& a, const FBA_real_transition& b);
bool operator!=(const FBA_real_transition& a, const FBA_real_transition& b);
bool operator==(const FBA_transition& a, const FBA_transition& b);
bool operator!=(const FBA_transition& a, const FBA_transition& b);

// "[ initial: " code ", final:" code ", cond: " guard ", cond actions : ",
// then "a--> " condition " " per action, "]" and a line end; conditions as
// the owner's my_bddtoa writes them (nothing without an owner).
std::ostream& operator<<(std::ostream& os, const FBA_real_transition& t);
// The same with the two sets in place of the codes.
std::ostream& operator<<(std::ostream& os, const FBA_transition& t);

#endif
