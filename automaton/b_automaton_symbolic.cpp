// Symbolic initial state and symbolic steps: the counterparts of etat_init
// and of the tick on value arrays, over functions of the automaton's manager.
#include <deque>
#include <iostream>
#include <memory>
#include <utility>

#include "automaton/b_automaton.h"
#include "automaton/cube_split.h"
#include "automaton/shared_manager_guard.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

namespace {

// The user type of the next-state and output equations, kept by the
// reductions so that a constant output stays in the output cube.
const std::list<int> kOutputsAndRegisters{1};

// The product, for i from 0 to count - 1, of the literal of variable
// literal_first + i whose value is the constant that the equation of
// variable equation_first + i reduced to. A variable without equation is
// left out silently, one whose equation is not constant with the message
// and i.
bdd constant_cube(const Bddexpressionwood& forest, long equation_first, long literal_first,
                  int count, const char* message) {
  bddpp_manager* manager = forest.my_bdd_manager();
  bdd cube = manager->Bdd_one();
  Bddexpression* const* table = forest.Exp_table();
  for (int i = 0; i < count; ++i) {
    const long index = equation_first + i;
    if (index >= forest.Nb_bdd_vars() || table[index] == nullptr) continue;
    const bdd& f = table[index]->right_member;
    const bdd x = manager->Bdd_var_by_index(literal_first + i);
    if (manager->Bdd_is_zero_tautologic(f))
      cube = manager->Bdd_and(cube, manager->Bdd_not(x));
    else if (manager->Bdd_is_one_tautologic(f))
      cube = manager->Bdd_and(cube, x);
    else
      std::cerr << message << i << std::endl;
  }
  return cube;
}

}  // namespace

bdd b_automaton::bdd_etat_init() const {
  bddpp_manager* manager = manager_associe();
  bdd cube = manager->Bdd_one();
  for (int i = 0; i < nb_state_vars(); ++i) {
    const bdd x = manager->Bdd_var_by_index(i);
    cube = manager->Bdd_and(cube, valeur_initiale_state_var(i) == 1 ? x : manager->Bdd_not(x));
  }
  return cube;
}

namespace {

// The step that a fully reduced copy of the forest gives: the next state
// over the current-state variables, and the outputs.
b_automaton_step step_of(const Bddexpressionwood& forest, const b_automaton& a,
                         const bdd& condition) {
  const long n = a.nb_state_vars();
  const long first_output = 2 * n + a.nb_inputs();
  return b_automaton_step{
      condition,
      constant_cube(forest, n, 0, a.nb_state_vars(), "no possible evaluation for index "),
      constant_cube(forest, first_output, first_output, a.nb_outputs(),
                    "no possible evaluation for output index ")};
}

}  // namespace

// From the empty set there is no step: no next state and no outputs.
bdd b_automaton::evaluation_etat_suivant(const bdd& start, int /*unused*/, bdd* outputs) {
  bddpp_manager* manager = manager_associe();
  if (empty_start(manager, start)) {
    if (outputs != nullptr) *outputs = manager->Bdd_zero();
    return manager->Bdd_zero();
  }
  date_if_stale();
  const shared_manager_guard guard(*wood_associee());
  const std::unique_ptr<Bddexpressionwood> copy = guard.copy();
  copy->reduce_expressions(start, kOutputsAndRegisters);
  b_automaton_step step = step_of(*copy, *this, bdd());
  if (outputs != nullptr) *outputs = step.outputs;
  return step.next_state;
}

namespace {

// Appends, breadth first, the steps of reduced (a copy of the forest reduced
// by a cube) under conditions that begin with first.
// Each split is by cubes: the implicant V of the first equation that is not
// constant, then the parts of NOT V that are cubes (cube_split), so that every
// copy is reduced by a cube, which keeps every function where it holds. On a
// dated forest V reads only variables without equation, none of them fixed
// by the condition already: every split fixes one variable more, so the
// enumeration ends after at most as many splits in a row as there are
// variables.
void enumerate_steps(std::unique_ptr<Bddexpressionwood> reduced, const bdd& first,
                     const b_automaton& a, std::vector<b_automaton_step>& steps) {
  bddpp_manager* manager = a.manager_associe();
  std::deque<std::pair<std::unique_ptr<Bddexpressionwood>, bdd>> work;
  work.emplace_back(std::move(reduced), first);
  while (!work.empty()) {
    std::unique_ptr<Bddexpressionwood> forest = std::move(work.front().first);
    const bdd condition = work.front().second;
    work.pop_front();
    const bdd v = forest->reduce_proposition_by_assertion();
    if (manager->Bdd_is_one_tautologic(v)) {
      steps.push_back(step_of(*forest, a, condition));
      continue;
    }
    // The part where v holds goes first; a part whose condition is constant
    // false cannot happen and is dropped. The last part takes the forest
    // itself, the others copies of it taken before it changes.
    const std::vector<bdd> parts = cube_split(manager, v);
    for (size_t j = 0; j < parts.size(); ++j) {
      const bdd when = manager->Bdd_and(parts[j], condition);
      if (manager->Bdd_is_zero_tautologic(when)) continue;
      std::unique_ptr<Bddexpressionwood> part =
          j + 1 < parts.size() ? std::make_unique<Bddexpressionwood>(forest.get())
                               : std::move(forest);
      part->reduce_expressions(parts[j], kOutputsAndRegisters);
      work.emplace_back(std::move(part), when);
    }
  }
}

}  // namespace

// A start that is no cube is taken cube by cube (start_cubes), the steps of
// each cube in turn, under conditions that begin with the cube; the empty
// set has no cube and no step.
std::vector<b_automaton_step> b_automaton::evaluation_etats_suivants(const bdd& start) {
  date_if_stale();
  std::vector<b_automaton_step> steps;
  const shared_manager_guard guard(*wood_associee());
  for (const start_cube& part : start_cubes(manager_associe(), start)) {
    std::unique_ptr<Bddexpressionwood> forest = guard.copy();
    forest->reduce_expressions(part.cube, kOutputsAndRegisters);
    enumerate_steps(std::move(forest), part.first_condition, *this, steps);
  }
  return steps;
}

void b_automaton::export_awaited_inputs() const {
  std::cerr << "A REVOIR ..." << std::endl;
}
