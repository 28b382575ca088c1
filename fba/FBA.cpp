/*
 * Builds the explicit automaton and feeds it. The constructor declares the manager's variables in
 * a fixed order: present states, then next states, then inputs. It also builds the initial-state
 * conjunction. Each feeding method builds a guard over present state and inputs and ORs it into
 * force0 or force1 per state variable and into action conditions. Every such change goes through
 * or_into, which empties the next_functions cache. The queries read names and tables, and
 * next_function rebuilds a variable's next-state function lazily per cover type.
 */
#include "fba/FBA.h"

#include <iostream>

#include "utilities/list_helpers.h"

namespace {

// Bit i of a state code; from bit 31 on every bit is the code's sign.
int code_bit(int code, int i) {
  // With code -1, bit 40 is 1; with 5, bit 40 is 0.
  if (i >= 31) return code < 0 ? 1 : 0;
  // Shifting the unsigned copy keeps the result defined for negative codes.
  return static_cast<int>((static_cast<unsigned>(code) >> i) & 1u);
}

}  // namespace

FBA::FBA(const std::string& name, const std::set<int>& initially_true,
         const std::list<FSM_input>& inputs, const std::list<std::string>& actions,
         const std::list<std::string>& state_variables)
    : manager(std::make_unique<bddpp_manager>()),
      name(name),
      inputs_number(static_cast<int>(inputs.size())),
      inputs(inputs.begin(), inputs.end()),
      state_variables_number(static_cast<int>(state_variables.size())),
      state_variable_names(state_variables.begin(), state_variables.end()),
      actions_number(static_cast<int>(actions.size())),
      action_names(actions.begin(), actions.end()) {
  // These three loops fix the indexes: present value i at i, next value at n + i, input j at 2n +
  // j.
  for (const std::string& v : state_variable_names)
    manager->New_var_last("X" + v);
  for (const std::string& v : state_variable_names)
    manager->New_var_last("X" + v + "next");
  for (const FSM_input& input : this->inputs)
    manager->New_var_last(input.my_name());

  force0.assign(state_variable_names.size(), manager->Bdd_zero());
  force1.assign(state_variable_names.size(), manager->Bdd_zero());
  action_conditions.assign(action_names.size(), manager->Bdd_zero());

  // With two state variables and initially_true {1}, the state is !X0 . X1; with none,
  // initial_state stays an empty handle.
  for (int i = 0; i < state_variables_number; ++i) {
    const bdd x = manager->Bdd_var_by_index(i);
    const bdd literal = item_in(initially_true, i) ? x : manager->Bdd_not(x);
    initial_state = i == 0 ? literal : manager->Bdd_and(initial_state, literal);
  }
}

void FBA::or_into(bdd& entry, const bdd& f) const {
  // The cache is emptied before the table changes, so next_function never hands out a function
  // built from older tables.
  next_functions.clear();
  entry = manager->Bdd_or(entry, f);
}

template <class Transition>
bool FBA::owns(const Transition& t) const {
  // A transition counts as this automaton's only when it names this owner and carries one
  // condition per action.
  if (t.owner == this && t.action_conditions.size() == action_names.size()) return true;
  std::cerr << "ERREUR dans FBA::add_evolution(): transition d'un autre automate ignoree"
            << std::endl;
  return false;
}

bool FBA::action_in_range(int action, const char* operation) const {
  if (action >= 0 && action < actions_number) return true;
  std::cerr << "ERREUR d'acces dans FBA::" << operation << "(): action " << action << " ignoree"
            << std::endl;
  return false;
}

void FBA::add_evolution(FBA_real_transition t) {
  if (!owns(t)) return;
  const int n = state_variables_number;
  std::vector<bdd> present;
  for (int i = 0; i < n; ++i)
    present.push_back(manager->Bdd_var_by_index(i));
  // g holds when the transition's condition holds in the state coded by initial_code over the n
  // present-state variables.
  const bdd g = manager->Bdd_and(t.condition, manager->Minterm(t.initial_code, n, present.data()));
  for (int i = 0; i < n; ++i)
    or_into(code_bit(t.final_code, i) ? force1[i] : force0[i], g);
  for (int a = 0; a < actions_number; ++a)
    or_into(action_conditions[a], manager->Bdd_and(t.action_conditions[a], g));
}

void FBA::add_evolution(FBA_transition t) {
  if (!owns(t)) return;
  bdd g = t.condition;
  for (int i = 0; i < state_variables_number; ++i) {
    const bdd x = manager->Bdd_var_by_index(i);
    // Every present-state variable not listed in initial_true is required to be 0.
    g = manager->Bdd_and(g, item_in(t.initial_true, i) ? x : manager->Bdd_not(x));
  }
  for (int i = 0; i < state_variables_number; ++i)
    or_into(item_in(t.final_true, i) ? force1[i] : force0[i], g);
  for (int a = 0; a < actions_number; ++a)
    or_into(action_conditions[a], manager->Bdd_and(t.action_conditions[a], g));
}

void FBA::add_evolution(const std::set<int>& from, const std::set<int>& to, std::set<int> actions,
                        std::set<int> inputs_true, std::set<int> inputs_false) {
  const int n = state_variables_number;
  bdd g = manager->Bdd_one();
  // Both sets share one loop, and comparing the pointer with &inputs_true gives each literal its
  // polarity.
  for (const std::set<int>* inputs_at : {&inputs_true, &inputs_false}) {
    for (const int j : *inputs_at) {
      // A skipped input adds no literal, so the guard no longer tests it; an input listed in both
      // sets makes g false.
      if (j < 0 || j >= inputs_number) {
        std::cerr << "ERREUR d'acces dans FBA::add_evolution(): entree " << j << " ignoree"
                  << std::endl;
        continue;
      }
      const bdd input = manager->Bdd_var_by_index(2 * n + j);
      g = manager->Bdd_and(g, inputs_at == &inputs_true ? input : manager->Bdd_not(input));
    }
  }
  for (int i = 0; i < n; ++i) {
    const bdd x = manager->Bdd_var_by_index(i);
    g = manager->Bdd_and(g, item_in(from, i) ? x : manager->Bdd_not(x));
  }
  for (int i = 0; i < n; ++i)
    or_into(item_in(to, i) ? force1[i] : force0[i], g);
  for (const int a : actions) {
    // Here actions take the guard alone, and an out-of-range one is skipped with a message.
    if (action_in_range(a, "add_evolution")) or_into(action_conditions[a], g);
  }
}

void FBA::add_post_evolution(int variable, int action, const bdd& condition) {
  // A variable out of range is ignored without a message, unlike an action.
  if (variable < 0 || variable >= state_variables_number) return;
  if (!action_in_range(action, "add_post_evolution")) return;
  const bdd next = manager->Bdd_var_by_index(state_variables_number + variable);
  or_into(action_conditions[action], manager->Bdd_and(next, condition));
}

void FBA::add_Moore_action(int code, int action, const bdd& condition) {
  if (!action_in_range(action, "add_Moore_action")) return;
  const int n = state_variables_number;
  std::vector<bdd> next;
  for (int i = 0; i < n; ++i)
    next.push_back(manager->Bdd_var_by_index(n + i));
  // The Moore code is matched on the next-state variables n to 2n - 1, not the present ones.
  or_into(action_conditions[action],
          manager->Bdd_and(condition, manager->Minterm(code, n, next.data())));
}

std::string FBA::get_input(int i) const {
  if (i >= 0 && i < inputs_number) return inputs[i].my_name();
  std::cerr << "ERREUR d'acces dans FBA::get_input()" << std::endl;
  return "?";
}

std::string FBA::get_action(int i) const {
  if (i >= 0 && i < actions_number) return action_names[i];
  std::cerr << "ERREUR d'acces dans FBA::get_action()" << std::endl;
  return "?";
}

std::string FBA::get_variable(int i) const {
  if (i >= 0 && i < state_variables_number) return state_name(i);
  std::cerr << "ERREUR d'acces dans FBA::get_variable()" << std::endl;
  return "?";
}

bool FBA::variable_initialy_true(int i) const {
  if (i < 0 || i >= state_variables_number) return false;
  const bdd x = manager->Bdd_var_by_index(i);
  // The variable is initially true exactly when no initial state has it at 0, that is, the initial
  // state with it negated is false.
  return manager->Bdd_and(initial_state, manager->Bdd_not(x)) == manager->Bdd_zero();
}

bool FBA::variable_initialy_false(int i) const {
  if (i < 0 || i >= state_variables_number) return false;
  const bdd x = manager->Bdd_var_by_index(i);
  return manager->Bdd_and(initial_state, x) == manager->Bdd_zero();
}

bdd FBA::termetobdd(const std::string& name) const {
  return manager->Bdd_var_by_name(name);
}

int FBA::internal_enum_numero_associee_bdd(const bdd& f, const bdd* table, int count) const {
  if (manager->Bdd_is_tautology(f)) return -1;
  int found = -1;
  for (int p = 0; p < count; ++p) {
    // The scan goes on after a match, so the last equivalent position is returned.
    if (manager->Bdd_equiv(table[p], f)) found = p;
  }
  return found;
}

std::string FBA::internal_enum_nom_associee_bdd(const bdd& f, const bdd* table, int count) const {
  // Constants are tested before single variables, and both before the table.
  if (manager->Bdd_is_tautology(f, 0)) return "0";
  if (manager->Bdd_is_tautology(f, 1)) return "1";
  if (manager->Bdd_is_var(f)) return manager->Name_var_by_index(manager->Bdd_if_index(f));
  const int p = internal_enum_numero_associee_bdd(f, table, count);
  return p < 0 ? "wire?" : "wire" + std::to_string(p);
}

std::string FBA::my_bddtoa(const bdd& f) const {
  if (!f.node()) return "";
  return manager->Print_sop_to_String("+ ", ".", "!", "", f, 1);
}

void FBA::bdd_var_reorder() {
  manager->Bdd_var_reorder();
}

void FBA::bdd_garbage_collector() {
  manager->Bdd_gc();
}

std::string FBA::state_name(int i) const {
  return "X" + state_variable_names[i];
}

std::string FBA::next_name(int i) const {
  return "X" + state_variable_names[i] + "next";
}

bdd FBA::next_function(int i, int type) const {
  // operator[] creates an empty vector for a new cover type; the resize sizes it once per state
  // variable.
  std::vector<bdd>& known = next_functions[type];
  known.resize(force1.size());
  bdd& f = known[static_cast<size_t>(i)];
  // An empty handle marks an entry not computed since the tables last changed.
  if (!f.node()) f = manager->Bdd_simplify3(force1[i], force0[i], type);
  return f;
}

void FBA::write_plain_sop(std::ostream& os, const bdd& f, int type) const {
  manager->Print_sop(" or ", " and ", "not ", "", os, f, type);
}
