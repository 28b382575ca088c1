// Input sensitivity: the conditions under which the equations reduce to
// constants in a given state, found by splitting the space from constant
// true.
#include <deque>
#include <iostream>
#include <memory>
#include <set>

#include "automaton/b_automaton.h"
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
// it, and nothing would reduce by it, so it would be split for ever.
void push_possible(bddpp_manager* manager, std::deque<bdd>& work, const bdd& condition) {
  if (!manager->Bdd_is_zero_tautologic(condition)) work.push_back(condition);
}

// Walks the equations of order (only those in among, when given), each
// reduced by what is known so far, whose value then joins what is known;
// stops at the first equation that does not reduce to a constant and
// answers it with its residue; null when every one did.
const Bddexpression* first_blocking(bddpp_manager* manager, Bddexpression* const* table,
                                    const std::list<long>& order, const std::set<long>* among,
                                    bdd known, bdd& residue) {
  for (const long x : order) {
    if (among != nullptr && among->count(x) == 0) continue;
    const Bddexpression& e = *table[x];
    residue = manager->Bdd_reduce(e.right_member, known);
    if (manager->Bdd_is_zero_tautologic(residue))
      known = manager->Bdd_and(known, manager->Bdd_not(e.left_member));
    else if (manager->Bdd_is_one_tautologic(residue))
      known = manager->Bdd_and(known, e.left_member);
    else
      return &e;
  }
  return nullptr;
}

}  // namespace

std::list<bdd> b_automaton::old_sensibilite_entrees(const bdd& state) {
  std::cerr << "call sensibilite_entrees()" << std::endl;
  bddpp_manager* manager = manager_associe();
  const shared_manager_guard guard(*wood_associee());
  const std::unique_ptr<Bddexpressionwood> reduced = guard.copy();
  reduced->reduce_expressions(state);
  std::list<bdd> result;
  if (reduced->global_tautology() == 1) {
    result.push_back(manager->Bdd_one());
    return result;
  }
  const std::list<long> order = reduced->latest_sort();
  Bddexpression* const* table = reduced->Exp_table();
  std::deque<bdd> work{manager->Bdd_one()};
  while (!work.empty()) {
    const bdd condition = work.front();
    work.pop_front();
    trace_condition(manager, work.size(), condition);
    bdd residue;
    if (first_blocking(manager, table, order, nullptr, condition, residue) != nullptr) {
      std::cerr << "evaluation impossible pour: ";
      Print_debug_bdd(std::cerr, residue);
      std::cerr << std::endl;
      const bdd implicant = manager->Bdd_one_implicant(residue);
      const bdd with = manager->Bdd_and(implicant, condition);
      const bdd without = manager->Bdd_and(manager->Bdd_not(implicant), condition);
      push_possible(manager, work, with);
      push_possible(manager, work, without);
      std::cerr << "   empilement de ";
      write_sop(manager, with);
      std::cerr << std::endl << "   empilement de ";
      write_sop(manager, without);
      std::cerr << std::endl;
      continue;
    }
    std::cerr << "Adding :";
    write_sop(manager, condition);
    std::cerr << std::endl;
    result.push_back(condition);
  }
  return result;
}

std::list<bdd> b_automaton::sensibilite_entrees(const bdd& state, long v) {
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
    // A condition the state excludes cannot happen: dropped.
    const bdd known = manager->Bdd_and(condition, state);
    if (manager->Bdd_is_zero_tautologic(known)) continue;
    bdd residue;
    const Bddexpression* blocking =
        first_blocking(manager, table, order, &dependances, known, residue);
    if (blocking == nullptr) {
      result.push_back(condition);
      continue;
    }
    std::cerr << "exp bloquante:" << *blocking << std::endl << "apres reduction: ";
    write_sop(manager, residue);
    std::cerr << std::endl;
    const bdd top = manager->Bdd_if(residue);
    push_possible(manager, work, manager->Bdd_and(top, condition));
    push_possible(manager, work, manager->Bdd_and(manager->Bdd_not(top), condition));
  }
  std::cerr << "sensibilite terminee ..." << std::endl;
  return result;
}
