// Rewriting of the forest in place: restriction of every right member by a
// care set, quantification of one variable out of every right member,
// propagation of the constant equations into their readers, negation of one
// equation, and the test that every right member is constant.
//
// Deletions go through set_slot() and erase_id(), so that exp(i),
// exp_number() and the evaluation order never show a deleted equation.

#include <set>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

namespace {

const std::list<int> kKeepNothing;

}  // namespace

void Bddexpressionwood::rewrite_right_members(const std::function<bdd(const bdd&)>& rewrite,
                                              const std::list<int>& keep) {
  for (const long id : exp_ids) {
    Bddexpression* const e = exp_table[id];
    if (e == nullptr || !bdd_is_set(e->right_member)) continue;
    const std::set<long> before = e->set_of_index_used_variables();
    e->right_member = rewrite(e->right_member);
    e->build_normal_dependances();
    const std::set<long> after = e->set_of_index_used_variables();
    for (const long d : priv(after, before)) {
      if (in_range(d)) users[d].insert(id);
    }
    for (const long d : priv(before, after)) {
      if (in_range(d)) users[d].erase(id);
    }
  }
  constants_propagation(keep);
}

void Bddexpressionwood::reduce_expressions(const bdd& care, const std::list<int>& keep) {
  rewrite_right_members([this, &care](const bdd& f) { return manager->Bdd_reduce(f, care); }, keep);
}

void Bddexpressionwood::reduce_expressions(const bdd& care) {
  reduce_expressions(care, kKeepNothing);
}

// The variable is fetched once per rewritten equation: an index that names no
// variable gets the manager's out-of-range line for each of them, and the
// empty result leaves the right members as they are.
void Bddexpressionwood::reduce_expressions_when_var_forgotten_by_exist_op(long v) {
  rewrite_right_members(
      [this, v](const bdd& f) { return manager->Bdd_exist(f, manager->Bdd_var_by_index(v)); },
      kKeepNothing);
}

void Bddexpressionwood::reduce_expressions_when_var_forgotten_by_forall_op(long v) {
  rewrite_right_members(
      [this, v](const bdd& f) { return manager->Bdd_forall(f, manager->Bdd_var_by_index(v)); },
      kKeepNothing);
}

// Passes over the equations in ascending index until one pushes no constant:
// a constant equation that someone reads is substituted into its readers and
// its readers set emptied, so that each is pushed at most once; the ones not
// kept are deleted. The dependency sets of the rewritten readers follow their
// right members at once, the readers sets are rebuilt whole at the end.
void Bddexpressionwood::constants_propagation(const std::list<int>& keep) {
  std::vector<long> deleted;
  bool propagated = true;
  while (propagated) {
    propagated = false;
    for (const long id : exp_ids) {
      Bddexpression* const e = exp_table[id];
      if (e == nullptr || users[id].empty() || e->abstraction != 0) continue;
      const bool one = manager->Bdd_is_tautology(e->right_member, 1) != 0;
      if (!one && manager->Bdd_is_tautology(e->right_member, 0) == 0) continue;
      const bdd x = manager->Bdd_var_by_index(id);
      const bdd literal = one ? x : manager->Bdd_not(x);
      for (const long u : users[id]) {
        Bddexpression* const reader = in_range(u) ? exp_table[u] : nullptr;
        if (reader == nullptr || reader->abstraction != 0) continue;
        reader->right_member = manager->Bdd_reduce(reader->right_member, literal);
        reader->internal_build_dependances();
      }
      propagated = true;
      if (!item_in(keep, e->user_type)) {
        delete e;
        set_slot(id, nullptr);
        deleted.push_back(id);
      }
      users[id].clear();
    }
  }
  for (const long id : deleted)
    erase_id(id);
  internal_global_build_dependances();
}

void Bddexpressionwood::constants_propagation() {
  constants_propagation(kKeepNothing);
}

void Bddexpressionwood::append_not_expression(long i) {
  if (in_range(i) && exp_table[i] != nullptr) exp_table[i]->append_not_exp();
}

int Bddexpressionwood::global_tautology() {
  constants_propagation();
  for (const long id : exp_ids) {
    const Bddexpression* const e = exp_table[id];
    if (e != nullptr && manager->Bdd_is_tautology(e->right_member) == 0) return 0;
  }
  return 1;
}
