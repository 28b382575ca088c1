// Rewriting of the forest in place: restriction of every right member by a
// care set, quantification of one variable out of every right member,
// propagation of the constant equations into their readers, inlining of
// equations into their readers, clean-up of equations nobody reads, negation
// of one equation, the test that every right member is constant, and the
// choice of a proposition to split a case analysis on.
//
// Deletions go through set_slot() and erase_id(), so that exp(i),
// exp_number() and the evaluation order never show a deleted equation.

#include <iostream>
#include <set>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

namespace {

const std::list<int> kKeepNothing;

}  // namespace

// The readers follow the dependency sets alone: with the equation's own
// variable counted on both sides, an equation that comes to read itself (or
// stops) would be left out of (or kept in) its own readers.
void Bddexpressionwood::rewrite_right_member(long id, const bdd& f) {
  Bddexpression* const e = exp_table[id];
  const std::set<long> before = e->var_dependances;
  e->replace_right_member(f);
  e->build_normal_dependances();
  const std::set<long>& after = e->var_dependances;
  for (const long d : priv(after, before)) {
    if (in_range(d)) users[d].insert(id);
  }
  for (const long d : priv(before, after)) {
    if (in_range(d)) users[d].erase(id);
  }
}

void Bddexpressionwood::rewrite_right_members(const std::function<bdd(const bdd&)>& rewrite,
                                              const std::list<int>& keep) {
  for (const long id : exp_ids) {
    Bddexpression* const e = exp_table[id];
    if (e == nullptr || !bdd_is_set(e->right_member)) continue;
    rewrite_right_member(id, rewrite(e->right_member));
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
void Bddexpressionwood::reduce_expressions_when_var_forgotten_by_exist_op(
    long v, const std::list<int>& keep) {
  rewrite_right_members(
      [this, v](const bdd& f) { return manager->Bdd_exist(f, manager->Bdd_var_by_index(v)); },
      keep);
}

void Bddexpressionwood::reduce_expressions_when_var_forgotten_by_forall_op(
    long v, const std::list<int>& keep) {
  rewrite_right_members(
      [this, v](const bdd& f) { return manager->Bdd_forall(f, manager->Bdd_var_by_index(v)); },
      keep);
}

void Bddexpressionwood::reduce_expressions_when_var_forgotten_by_exist_op(long v) {
  reduce_expressions_when_var_forgotten_by_exist_op(v, kKeepNothing);
}

void Bddexpressionwood::reduce_expressions_when_var_forgotten_by_forall_op(long v) {
  reduce_expressions_when_var_forgotten_by_forall_op(v, kKeepNothing);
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
        reader->replace_right_member(manager->Bdd_reduce(reader->right_member, literal));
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

// ---------------------------------------------------------------------------
// Inlining

bool Bddexpressionwood::inlinable(long v) const {
  const Bddexpression* const e = in_range(v) ? exp_table[v] : nullptr;
  if (e == nullptr || e->abstraction != 0 || !bdd_is_set(e->right_member)) return false;
  for (const long u : users[v]) {
    const Bddexpression* const reader = in_range(u) ? exp_table[u] : nullptr;
    if (reader != nullptr && reader->abstraction != 0) return false;
  }
  return true;
}

bool Bddexpressionwood::reads_itself(long v) const {
  return exp_table[v]->var_dependances.count(v) != 0 || users[v].count(v) != 0;
}

void Bddexpressionwood::inline_into_readers(long v) {
  const Bddexpression* const e = exp_table[v];
  const std::set<long> readers = users[v];
  for (const long u : readers) {
    Bddexpression* const reader = in_range(u) ? exp_table[u] : nullptr;
    if (reader == nullptr) continue;
    rewrite_right_member(
        u, manager->Bdd_compose(reader->right_member, e->left_member, e->right_member));
  }
  users[v].clear();
}

void Bddexpressionwood::delete_equation(long v) {
  for (const long d : exp_table[v]->var_dependances) {
    if (in_range(d)) users[d].erase(v);
  }
  delete exp_table[v];
  set_slot(v, nullptr);
  erase_id(v);
  users[v].clear();
}

bool Bddexpressionwood::given_reader(long v, long u) const {
  const Bddexpression* const e = exp_table[v];
  if (e == nullptr || e->abstraction == 0 || !in_range(u) || exp_table[u] == nullptr) return false;
  const auto given = given_readers.find(v);
  return given != given_readers.end() && given->second.count(u) != 0;
}

void Bddexpressionwood::readers_purge() {
  for (long v = 0; v < nb_bdd_vars; ++v) {
    std::set<long>& readers = users[v];
    for (auto it = readers.begin(); it != readers.end();) {
      const Bddexpression* const reader = in_range(*it) ? exp_table[*it] : nullptr;
      const bool reads = reader != nullptr && reader->var_dependances.count(v) != 0;
      if (reads || given_reader(v, *it))
        ++it;
      else
        it = readers.erase(it);
    }
  }
}

// A chain of wires whose indexes grow along the chain collapses in one call:
// a reader that becomes a wire is met later in the same pass.
void Bddexpressionwood::suppress_wires(const std::list<int>& keep) {
  for (long v = 0; v < nb_bdd_vars; ++v) {
    const Bddexpression* const e = exp_table[v];
    if (e == nullptr || item_in(keep, e->user_type) || e->var_dependances.size() != 1 ||
        users[v].empty() || !inlinable(v) || reads_itself(v))
      continue;
    inline_into_readers(v);
    delete_equation(v);
    late_dates[v] = 0;
  }
  constants_propagation(keep);
  readers_purge();
  date_by_critical_paths();
}

void Bddexpressionwood::suppress_wires() {
  suppress_wires(kKeepNothing);
}

void Bddexpressionwood::suppress_locals(const std::list<int>& keep) {
  for (long v = 0; v < nb_bdd_vars; ++v) {
    const Bddexpression* const e = exp_table[v];
    if (e == nullptr || item_in(keep, e->user_type) || e->var_dependances.empty() ||
        users[v].empty() || !inlinable(v) || reads_itself(v))
      continue;
    inline_into_readers(v);
    delete_equation(v);
  }
  constants_propagation(keep);
  readers_purge();
}

void Bddexpressionwood::suppress_locals() {
  suppress_locals(kKeepNothing);
}

void Bddexpressionwood::suppress_local(long v) {
  if (!in_range(v)) return;
  const Bddexpression* const e = exp_table[v];
  if (e == nullptr || users[v].empty() || e->var_dependances.empty()) return;
  if (reads_itself(v)) {
    std::cerr << "ERROR: detected self-dependance about variable : " << v << " !!!\n"
              << "in associated wood:\n"
              << *this << "\n";
    return;
  }
  if (!inlinable(v)) return;
  inline_into_readers(v);
  delete_equation(v);
  constants_propagation();
  readers_purge();
}

// ---------------------------------------------------------------------------
// Propositions

bdd Bddexpressionwood::reduce_proposition_by_assertion() {
  if (manager == nullptr) return bdd();
  for (const long id : latest_sort()) {
    const Bddexpression* const e = exp_table[id];
    if (e == nullptr || e->abstraction != 0) continue;
    if (manager->Bdd_is_tautology(e->right_member) == 0)
      return manager->Bdd_one_implicant(e->right_member);
  }
  return manager->Bdd_one();
}

// The first equation of the scan of every level and, within a level, of
// every index ascending: the least (early date, index) pair. An id whose slot
// was emptied is passed over, as clean() does.
long Bddexpressionwood::reduce_proposition_by_variable() {
  const Bddexpression* first = nullptr;
  for (const long id : exp_ids) {
    const Bddexpression* const e = in_range(id) ? exp_table[id] : nullptr;
    if (e == nullptr) continue;
    const long date = e->early_date;
    if (date < 0 || date > nb_level || users[id].empty() || e->var_dependances.empty()) continue;
    if (first == nullptr || date < first->early_date) first = e;
  }
  return first != nullptr ? *first->var_dependances.begin() : -1;
}

// ---------------------------------------------------------------------------
// Clean-up

void Bddexpressionwood::clean(const std::set<long>& spared) {
  const std::set<long> ids = exp_ids;
  for (const long v : ids) {
    if (v >= nb_bdd_vars) break;
    const Bddexpression* const e = exp_table[v];
    if (e == nullptr) {
      std::cerr << "Warning in Bddexpressionwood::clean():"
                << "  Expression for id var " << v << " should be existed ...\n";
      continue;
    }
    if (spared.count(v) == 0 && users[v].empty() && e->var_dependances.empty()) delete_equation(v);
  }
}

void Bddexpressionwood::clean(const std::list<long>& spared) {
  clean(std::set<long>(spared.begin(), spared.end()));
}

void Bddexpressionwood::delete_prefixe_names(const std::string&) {
  std::cerr << "a faire\n";
}
