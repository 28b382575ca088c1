/*
 * Implements the automaton's takeover of its declarations, the name and position queries over its
 * five name arrays, lookups through the forest's manager, rewrites through the forest and the
 * dating bookkeeping. Every order index computed here comes from the array sizes, using the layout
 * state, next-state, input, output, local. For example, with n state variables and ni inputs,
 * output i sits at 2n + ni + i. Dating first clears every date, then lets the forest compute them,
 * then records the forest's revision, so date_if_stale redates only after the forest has changed.
 */
#include "automaton/b_automaton.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "automaton/b_autom_dec.h"
#include "automaton/b_automaton_tick.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

namespace {

using names = std::vector<std::string>;

// On a bad index this prints a message and answers false; name_at then gives "?" and rename_at
// changes nothing.
bool in_range(const names& array, int i, const char* member) {
  if (i >= 0 && static_cast<size_t>(i) < array.size()) return true;
  std::cerr << "dans b_automaton::" << member << "() : indice hors limite !" << std::endl;
  return false;
}

std::string name_at(const names& array, int i, const char* member) {
  return in_range(array, i, member) ? array[static_cast<size_t>(i)] : "?";
}

void rename_at(names& array, int i, const std::string& name, const char* member) {
  if (in_range(array, i, member)) array[static_cast<size_t>(i)] = name;
}

// Answers the first matching position, so a repeated name always maps to its first occurrence.
int position_of(const names& array, const std::string& name) {
  const auto found = std::find(array.begin(), array.end(), name);
  return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

std::list<std::string> list_of(const names& array) {
  return std::list<std::string>(array.begin(), array.end());
}

}  // namespace

// std::exchange and the move leave dec with empty arrays and a null forest. initial_values can be
// sized from state_vars because state_vars is declared earlier in the class and is therefore
// already filled.
b_automaton::b_automaton(b_autom_dec* dec, const int* init, const bdd& assertion,
                         const bdd& invariant)
    : state_vars(std::exchange(dec->state_vars, {})),
      next_state_vars(std::exchange(dec->next_state_vars, {})),
      inputs(std::exchange(dec->inputs, {})),
      outputs(std::exchange(dec->outputs, {})),
      locals(std::exchange(dec->locals, {})),
      wood(std::move(dec->wood)),
      initial_values(state_vars.size(), 0),
      assertion(assertion),
      invariant(invariant),
      tick(std::make_unique<tick_program>()) {
  // Copies exactly n ints, one per state variable, so init must hold at least that many.
  if (init != nullptr) std::copy(init, init + initial_values.size(), initial_values.begin());
  keep_outputs_registers_equations();
}

b_automaton::~b_automaton() {
  // The handles go before the manager, which the forest deletes with itself.
  assertion = bdd();
  invariant = bdd();
  if (wood != nullptr) {
    // The header says the forest owns the manager unless this flag is set. Clearing it here makes
    // the reset below delete the manager too, even after set_common_bdd_manager set the flag.
    wood->shared_manager = 0;
    wood.reset();
  }
}

void b_automaton::keep_outputs_registers_equations() {
  if (wood == nullptr) return;
  Bddexpression** table = wood->Exp_table();
  const long count = wood->Nb_bdd_vars();
  // Skips indices past the forest's variable count and variables with no equation. For example,
  // with n = 2 and ni = 3, this marks the equations at 2 and 3 (next-state) and from 7 on
  // (outputs).
  auto keep = [&](long index) {
    if (index < count && table[index] != nullptr) table[index]->setUserType(1);
  };
  for (int i = 0; i < nb_state_vars(); ++i)
    keep(nb_state_vars() + i);
  for (int i = 0; i < nb_outputs(); ++i)
    keep(2L * nb_state_vars() + nb_inputs() + i);
}

void b_automaton::set_common_bdd_manager(int flag) {
  if (wood != nullptr) wood->shared_manager = flag;
}

void b_automaton::clear_dates() const {
  Bddexpression** table = wood->Exp_table();
  const long count = wood->Nb_bdd_vars();
  bddpp_manager* manager = manager_associe();
  for (long i = 0; i < count; ++i) {
    Bddexpression* equation = table[i];
    if (equation == nullptr) continue;
    equation->early_date = 0;
    // Only an equation with a left member has a late date to clear; that date is stored at its
    // variable's index, and only in-range indices are touched.
    if (!bdd_is_set(equation->left_member)) continue;
    if (equation->wood == nullptr) {
      std::cerr << "internal error in Bddexpression::setLateDate(): no wood found!" << std::endl;
      continue;
    }
    const long index = manager->Bdd_if_index(equation->left_member);
    if (index >= 0 && index < count) wood->late_dates[index] = 0;
  }
  wood->update_nb_level(0);
}

long b_automaton::date_afresh() const {
  clear_dates();
  const long levels = wood->compute_dates();
  // Recording the revision is what lets date_if_stale skip the next dating when nothing has
  // changed.
  dated_revision = wood->revision();
  return levels;
}

void b_automaton::date_if_stale() const {
  if (wood != nullptr && wood->revision() != dated_revision) date_afresh();
}

int b_automaton::valeur_initiale_state_var(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= initial_values.size()) {
    std::cerr << "Warning: call of b_automaton::valeur_initiale_state_var() with an id out of "
                 "range ..."
              << std::endl;
    // 2 is the "undefined" value of the value arrays.
    return 2;
  }
  return initial_values[static_cast<size_t>(i)];
}

std::string b_automaton::nom_state_var(int i) const {
  return name_at(state_vars, i, "nom_state_var");
}

std::string b_automaton::nom_next_state_var(int i) const {
  return name_at(next_state_vars, i, "nom_next_state_var");
}

std::string b_automaton::nom_input(int i) const {
  return name_at(inputs, i, "nom_input");
}

std::string b_automaton::nom_output(int i) const {
  return name_at(outputs, i, "nom_output");
}

std::string b_automaton::nom_local(int i) const {
  return name_at(locals, i, "nom_local");
}

// Only the array changes, so a later lookup through the manager still finds the old name.
void b_automaton::change_nom_input(int i, const std::string& name) {
  rename_at(inputs, i, name, "change_nom_input");
}

void b_automaton::change_nom_output(int i, const std::string& name) {
  rename_at(outputs, i, name, "change_nom_output");
}

int b_automaton::num_input(const std::string& name) const {
  return position_of(inputs, name);
}

int b_automaton::num_output(const std::string& name) const {
  return position_of(outputs, name);
}

int b_automaton::num_local(const std::string& name) const {
  return position_of(locals, name);
}

std::list<std::string> b_automaton::state_vars_list() const {
  return list_of(state_vars);
}

std::list<std::string> b_automaton::next_state_vars_list() const {
  return list_of(next_state_vars);
}

std::list<std::string> b_automaton::inputs_list() const {
  return list_of(inputs);
}

std::list<std::string> b_automaton::outputs_list() const {
  return list_of(outputs);
}

std::list<std::string> b_automaton::locals_list() const {
  return list_of(locals);
}

bddpp_manager* b_automaton::manager_associe() const {
  return wood == nullptr ? nullptr : wood->my_bdd_manager();
}

int b_automaton::nb_equ_def() const {
  return wood == nullptr ? 0 : static_cast<int>(wood->exp_number());
}

Bddexpression* b_automaton::equ_def(int i) const {
  return wood == nullptr ? nullptr : wood->exp(i);
}

long b_automaton::ident_associe(const bdd& f) const {
  return manager_associe()->Index_var_by_bdd(f);
}

long b_automaton::ident_associe(const std::string& name) const {
  return manager_associe()->Index_var_by_name(name);
}

bdd b_automaton::bdd_ident_associe(const std::string& name) const {
  return manager_associe()->Bdd_var_by_name(name);
}

std::string b_automaton::nom_associe(long i) const {
  return manager_associe()->Name_var_by_index(i);
}

std::string b_automaton::nom_ident_associe(const bdd& f) const {
  return manager_associe()->Name_var_by_bdd(f);
}

bdd b_automaton::bdd_exp_ident_associe(const std::string& name) const {
  if (wood == nullptr) return bdd();
  const long index = ident_associe(name);
  // A name outside the forest's table gives the empty bdd rather than an out-of-range read.
  if (index < 0 || index >= wood->Nb_bdd_vars()) return bdd();
  const Bddexpression* equation = wood->Exp_table()[index];
  return equation == nullptr ? bdd() : equation->right_member;
}

void b_automaton::reverse_output(int i) {
  if (wood == nullptr) return;
  // Output i sits at 2n + ni + i; for example, with n = 2 and ni = 3, output 0 is at 7.
  wood->append_not_expression(2L * nb_state_vars() + nb_inputs() + i);
}

void b_automaton::forget_exist_inputs() {
  if (wood == nullptr) return;
  // User type 1 is the mark that keep_outputs_registers_equations gives to next-state and output
  // equations, so those equations stay with their constant value instead of being folded into
  // their readers.
  const std::list<int> outputs_and_registers{1};
  for (int i = 0; i < nb_inputs(); ++i)
    wood->reduce_expressions_when_var_forgotten_by_exist_op(2L * nb_state_vars() + i,
                                                            outputs_and_registers);
}

void b_automaton::forget_forall_inputs() {
  if (wood == nullptr) return;
  const std::list<int> outputs_and_registers{1};
  for (int i = 0; i < nb_inputs(); ++i)
    wood->reduce_expressions_when_var_forgotten_by_forall_op(2L * nb_state_vars() + i,
                                                             outputs_and_registers);
}

std::list<std::string> b_automaton::identify_undef_variables() const {
  std::list<std::string> undefined;
  if (wood == nullptr) return undefined;
  bddpp_manager* manager = manager_associe();
  auto collect = [&](long from, long to) {
    for (long i = from; i < to; ++i) {
      if (wood->exp_by_bdd(manager->Bdd_var_by_index(i)) == nullptr)
        undefined.push_back(manager->Name_var_by_index(i));
    }
  };
  // Only next-state variables, then outputs and locals, are expected to have equations; state
  // variables and inputs are skipped. For example, with n = 2 and ni = 1, this checks indices 2–3,
  // then every index from 5 up to the forest's variable count.
  collect(nb_state_vars(), 2L * nb_state_vars());
  collect(2L * nb_state_vars() + nb_inputs(), wood->Nb_bdd_vars());
  return undefined;
}
