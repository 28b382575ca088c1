/*
 * Builds the declarations of an automaton from five name groups. Both public constructors turn
 * their groups into lists and pass them to one private constructor. It checks that there are as
 * many next-state names as state names, moves each group into its array and declares every name in
 * a new forest and manager, in the order state, next-state, input, output, local. The lookups
 * query that forest's manager, and add_ident appends one more local to both the manager and the
 * locals array.
 */
#include "automaton/b_autom_dec.h"

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <utility>

#include "equations/Bddexpressionwood.h"

namespace {

std::list<std::string> as_list(const std::set<std::string>& names) {
  return std::list<std::string>(names.begin(), names.end());
}

// Moves the strings out of the list rather than copying them; the constructors pass their own
// by-value lists, so no caller's list is emptied.
std::vector<std::string> as_array(std::list<std::string>& names) {
  return std::vector<std::string>(std::make_move_iterator(names.begin()),
                                  std::make_move_iterator(names.end()));
}

}  // namespace

b_autom_dec::b_autom_dec(std::list<std::string> state_names,
                         std::list<std::string> next_state_names,
                         std::list<std::string> input_names, std::list<std::string> output_names,
                         std::list<std::string> local_names)
    : b_autom_dec("lists", std::move(state_names), std::move(next_state_names),
                  std::move(input_names), std::move(output_names), std::move(local_names)) {}

b_autom_dec::b_autom_dec(std::list<std::string> state_names,
                         std::list<std::string> next_state_names,
                         const std::set<std::string>& input_names,
                         const std::set<std::string>& output_names,
                         const std::set<std::string>& local_names)
    : b_autom_dec("sets", std::move(state_names), std::move(next_state_names), as_list(input_names),
                  as_list(output_names), as_list(local_names)) {}

b_autom_dec::b_autom_dec(const char* form, std::list<std::string> state_names,
                         std::list<std::string> next_state_names,
                         std::list<std::string> input_names, std::list<std::string> output_names,
                         std::list<std::string> local_names) {
  // State i is paired with next-state i, so the two groups must have the same length; for example,
  // 3 state names with 2 next-state names end the process here.
  if (state_names.size() != next_state_names.size()) {
    std::cerr << "Parameters error in b_autom_dec::b_autom_dec(" << form << ")" << std::endl;
    std::exit(1);
  }
  state_vars = as_array(state_names);
  next_state_vars = as_array(next_state_names);
  inputs = as_array(input_names);
  outputs = as_array(output_names);
  locals = as_array(local_names);
  declare_all(form);
}

b_autom_dec::~b_autom_dec() = default;

void b_autom_dec::declare(const std::string& name, const char* form) {
  // A non-negative index means the manager already has this name, from an earlier group or earlier
  // in the same group. Declaring it again would shift every later index, so the process ends
  // before New_var_last runs.
  if (wood->my_bdd_manager()->Index_var_by_name(name) >= 0) {
    std::cerr << "Parameters error in b_autom_dec::b_autom_dec(" << form << ")" << std::endl
              << " --> variable " << name << " declared twice" << std::endl;
    std::exit(1);
  }
  wood->New_var_last(name);
}

void b_autom_dec::declare_all(const char* form) {
  // Each set of declarations gets its own forest and its own new manager, so the numbering comes
  // only from the names declared below.
  wood = std::make_unique<Bddexpressionwood>(new bddpp_manager());
  // The group order fixes the order index: with 2 state names, 2 next-state names and 1 input,
  // these get indices 0–1, 2–3 and 4.
  for (const std::vector<std::string>* group :
       {&state_vars, &next_state_vars, &inputs, &outputs, &locals}) {
    for (const std::string& name : *group)
      declare(name, form);
  }
}

bddpp_manager* b_autom_dec::manager_associe() const {
  // Null once an automaton has taken the forest over.
  return wood == nullptr ? nullptr : wood->my_bdd_manager();
}

bdd b_autom_dec::bdd_ident_associe(const std::string& name) const {
  return manager_associe()->Bdd_var_by_name(name);
}

long b_autom_dec::ident_associe(const bdd& f) const {
  return manager_associe()->Index_var_by_bdd(f);
}

long b_autom_dec::ident_associe(const std::string& name) const {
  return manager_associe()->Index_var_by_name(name);
}

std::string b_autom_dec::nom_ident_associe(const bdd& f) const {
  return manager_associe()->Name_var_by_bdd(f);
}

void b_autom_dec::add_ident(const std::string& name) {
  // Unlike declare, an existing name is not an error here; the call then does nothing and locals
  // is unchanged.
  if (ident_associe(name) >= 0) return;
  wood->New_var_last(name);
  locals.push_back(name);
}
