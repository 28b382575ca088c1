// Input sensitivity: the conditions under which the equations reduce to
// constants in a given state, found by splitting the space from constant
// true.
//
// What is known while a condition is examined (the condition, the state for
// sensibilite_entrees, and the values of the equations found constant so
// far) decides an equation only when it forces its function: the value is 0
// when known AND f is constant false, 1 when known AND NOT f is, whatever
// form known has. A condition under which what is known becomes constant
// false (an equation's value contradicts a literal of the condition) cannot
// happen and is dropped. Every split fixes a variable that what is known
// leaves free, so each condition is split at most as many times in a row as
// there are variables, and the work ends.
#include <deque>
#include <iostream>
#include <memory>
#include <set>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/cube_split.h"
#include "automaton/shared_manager_guard.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

namespace {

void write_sop(bddpp_manager* manager, const bdd& f) {
  manager->Print_sop("+", ".", "!", "", std::cerr, f, 2);
}

// The trace line of a condition taken from the work list.
void trace_condition(bddpp_manager* manager, size_t waiting, const bdd& condition) {
  std::cerr << "---> " << waiting << ": ";
  write_sop(manager, condition);
  std::cerr << std::endl;
}

// Queues a condition unless it is constant false: nothing can happen under
// it.
void push_possible(bddpp_manager* manager, std::deque<bdd>& work, const bdd& condition) {
  if (!manager->Bdd_is_zero_tautologic(condition)) work.push_back(condition);
}

// How the walk over the equations ended.
enum class walk_end { all_constant, blocked, impossible };

// Walks the equations of order (only those in among, when given), each
// decided by what is known so far, whose value then joins what is known.
// Stops at the first equation that known does not decide (blocked: the
// equation goes to blocking, its reduction by known to residue) or once
// known becomes constant false (impossible).
walk_end walk(bddpp_manager* manager, Bddexpression* const* table, const std::list<long>& order,
              const std::set<long>* among, bdd& known, const Bddexpression*& blocking,
              bdd& residue) {
  if (manager->Bdd_is_zero_tautologic(known)) return walk_end::impossible;
  for (const long x : order) {
    if (among != nullptr && among->count(x) == 0) continue;
    const Bddexpression& e = *table[x];
    const bdd& f = e.right_member;
    if (manager->Bdds_exclude(known, f))
      known = manager->Bdd_and(known, manager->Bdd_not(e.left_member));
    else if (manager->Bdd_imply(known, f))
      known = manager->Bdd_and(known, e.left_member);
    else {
      blocking = &e;
      residue = manager->Bdd_reduce(f, known);
      return walk_end::blocked;
    }
    if (manager->Bdd_is_zero_tautologic(known)) return walk_end::impossible;
  }
  return walk_end::all_constant;
}

// Whether known leaves the variable x free: x is 1 somewhere in known and 0
// somewhere else.
bool free_in(bddpp_manager* manager, const bdd& known, const bdd& x) {
  return !manager->Bdds_exclude(known, x) && !manager->Bdd_imply(known, x);
}

// The variable to split on when f is not decided by known: the top variable
// of its residue, or else (the reduction by a known that is no cube may leave
// fixed variables in the residue) the first variable of f that known leaves
// free, which exists since a function whose every variable is fixed is
// decided.
bdd split_variable(bddpp_manager* manager, const bdd& f, const bdd& known, const bdd& residue) {
  if (!manager->Bdd_is_tautology(residue)) {
    const bdd top = manager->Bdd_if(residue);
    if (free_in(manager, known, top)) return top;
  }
  for (const long index : manager->set_of_index_depend_on(f)) {
    const bdd x = manager->Bdd_var_by_index(index);
    if (free_in(manager, known, x)) return x;
  }
  return manager->Bdd_if(f);
}

}  // namespace

namespace {

// Appends the conditions, beginning with first, under which every equation
// of reduced (a copy of the forest reduced by a cube) is constant, with the
// trace of the work.
void find_conditions(bddpp_manager* manager, Bddexpressionwood& reduced, const bdd& first,
                     std::list<bdd>& result) {
  if (reduced.global_tautology() == 1) {
    result.push_back(first);
    return;
  }
  const std::list<long> order = reduced.latest_sort();
  Bddexpression* const* table = reduced.Exp_table();
  std::deque<bdd> work{first};
  while (!work.empty()) {
    const bdd condition = work.front();
    work.pop_front();
    trace_condition(manager, work.size(), condition);
    bdd known = condition;
    const Bddexpression* blocking = nullptr;
    bdd residue;
    const walk_end end = walk(manager, table, order, nullptr, known, blocking, residue);
    if (end == walk_end::impossible) continue;
    if (end == walk_end::blocked) {
      std::cerr << "evaluation impossible pour: ";
      Print_debug_bdd(std::cerr, residue);
      std::cerr << std::endl;
      // The conditions are cubes, and so is known: the residue is the
      // function where known holds, and its implicant fixes variables that
      // known leaves free. Should its first one be fixed, the split is on
      // a free variable instead, so that every part is smaller.
      bdd implicant = manager->Bdd_one_implicant(residue);
      if (manager->Bdd_is_tautology(implicant) ||
          !free_in(manager, known, manager->Bdd_if(implicant)))
        implicant = split_variable(manager, blocking->right_member, known, residue);
      for (const bdd& part : cube_split(manager, implicant)) {
        const bdd split = manager->Bdd_and(part, condition);
        push_possible(manager, work, split);
        std::cerr << "   empilement de ";
        write_sop(manager, split);
        std::cerr << std::endl;
      }
      continue;
    }
    std::cerr << "Adding :";
    write_sop(manager, condition);
    std::cerr << std::endl;
    result.push_back(condition);
  }
}

}  // namespace

// A state that is no cube is taken cube by cube (start_cubes), the
// conditions of each cube in turn, beginning with the cube; the empty set
// has no cube and no condition.
std::list<bdd> b_automaton::old_sensibilite_entrees(const bdd& state) {
  std::cerr << "call sensibilite_entrees()" << std::endl;
  date_if_stale();
  bddpp_manager* manager = manager_associe();
  const shared_manager_guard guard(*wood_associee());
  std::list<bdd> result;
  for (const start_cube& part : start_cubes(manager, state)) {
    const std::unique_ptr<Bddexpressionwood> reduced = guard.copy();
    reduced->reduce_expressions(part.cube);
    find_conditions(manager, *reduced, part.first_condition, result);
  }
  return result;
}

std::list<bdd> b_automaton::sensibilite_entrees(const bdd& state, long v) {
  date_if_stale();
  bddpp_manager* manager = manager_associe();
  Bddexpressionwood* forest = wood_associee();
  std::cerr << "call sensibilite_entrees()" << std::endl
            << "SENSIBILITE ENTREES pour ETAT:" << std::endl;
  write_sop(manager, state);
  std::cerr << std::endl;
  const std::list<long> order = forest->latest_sort();
  std::set<long> gathered;
  const std::set<long> dependances = forest->up_dependances(v, 0, gathered);
  Bddexpression* const* table = forest->Exp_table();
  std::list<bdd> result;
  std::deque<bdd> work{manager->Bdd_one()};
  while (!work.empty()) {
    const bdd condition = work.front();
    work.pop_front();
    trace_condition(manager, work.size(), condition);
    bdd known = manager->Bdd_and(condition, state);
    const Bddexpression* blocking = nullptr;
    bdd residue;
    const walk_end end = walk(manager, table, order, &dependances, known, blocking, residue);
    if (end == walk_end::impossible) continue;
    if (end == walk_end::all_constant) {
      result.push_back(condition);
      continue;
    }
    std::cerr << "exp bloquante:" << *blocking << std::endl << "apres reduction: ";
    write_sop(manager, residue);
    std::cerr << std::endl;
    const bdd y = split_variable(manager, blocking->right_member, known, residue);
    push_possible(manager, work, manager->Bdd_and(y, condition));
    push_possible(manager, work, manager->Bdd_and(manager->Bdd_not(y), condition));
  }
  std::cerr << "sensibilite terminee ..." << std::endl;
  return result;
}
