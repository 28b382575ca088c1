/*
 * These functions build, compare and print the two transition types. Both constructors fill the
 * action conditions through owner_actions, so a transition with an owner holds exactly the owner's
 * action count of conditions, and one without an owner holds none. Both equality operators compare
 * the endpoints, then share one template for the owner pointer, the guard and the action
 * conditions. Printing writes the endpoints first, then the shared condition text.
 */
#include "fba/FBA_transition.h"

#include "fba/FBA.h"
#include "utilities/list_helpers.h"

namespace {

// The owner's action count first conditions; constant false for each when
// none are given.
std::vector<bdd> owner_actions(const FBA* owner, const bdd* action_conditions) {
  // With a null owner the result is empty, and any action_conditions passed in are ignored.
  if (!owner) return {};
  const int m = owner->get_actions_number();
  if (!action_conditions) return std::vector<bdd>(m, owner->get_manager()->Bdd_zero());
  // This reads exactly m entries from action_conditions, so the array must hold at least the
  // owner's action count.
  return std::vector<bdd>(action_conditions, action_conditions + m);
}

template <class Transition>
bool same_conditions(const Transition& a, const Transition& b) {
  // Owners are compared by pointer, so identical transitions of two distinct automata are unequal.
  return a.owner == b.owner && a.condition == b.condition &&
         a.action_conditions == b.action_conditions;
}

std::string text_of(const FBA* owner, const bdd& f) {
  // Without an owner, a condition prints as empty text.
  return owner ? owner->my_bddtoa(f) : std::string();
}

template <class Transition>
void write_conditions(std::ostream& os, const Transition& t) {
  os << ", cond: " << text_of(t.owner, t.condition) << ", cond actions : ";
  for (size_t a = 0; a < t.action_conditions.size(); ++a)
    os << a << "--> " << text_of(t.owner, t.action_conditions[a]) << " ";
  os << "]" << std::endl;
}

}  // namespace

FBA_real_transition::FBA_real_transition(const FBA* owner, int initial_code, int final_code,
                                         const bdd* action_conditions, const bdd& condition)
    : owner(owner),
      initial_code(initial_code),
      final_code(final_code),
      action_conditions(owner_actions(owner, action_conditions)),
      condition(condition) {}

FBA_transition::FBA_transition(const FBA* owner, const std::set<int>& initial_true,
                               const std::set<int>& final_true, const bdd* action_conditions,
                               const bdd& condition)
    : owner(owner),
      initial_true(initial_true),
      final_true(final_true),
      action_conditions(owner_actions(owner, action_conditions)),
      condition(condition) {}

bool operator==(const FBA_real_transition& a, const FBA_real_transition& b) {
  return a.initial_code == b.initial_code && a.final_code == b.final_code && same_conditions(a, b);
}

bool operator!=(const FBA_real_transition& a, const FBA_real_transition& b) {
  return !(a == b);
}

bool operator==(const FBA_transition& a, const FBA_transition& b) {
  return a.initial_true == b.initial_true && a.final_true == b.final_true && same_conditions(a, b);
}

bool operator!=(const FBA_transition& a, const FBA_transition& b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const FBA_real_transition& t) {
  os << "[ initial: " << t.initial_code << ", final:" << t.final_code;
  write_conditions(os, t);
  return os;
}

std::ostream& operator<<(std::ostream& os, const FBA_transition& t) {
  os << "[ initial: " << t.initial_true << ", final:" << t.final_true;
  write_conditions(os, t);
  return os;
}
