// Dating of the forest, evaluation order, cycle detection and the two
// closures over the readers index and the dependency sets. The propagations
// and closures are depth-first walks (forest_walk).

#include <algorithm>
#include <climits>
#include <iostream>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "equations/Bddexpressionwood_walk.h"

namespace {

// d + 1, kept from overflowing for absurd dates given by a caller.
long next_date(long d) {
  return d < LONG_MAX ? d + 1 : d;
}

// Depth-first propagation of dates from variable index at date: raise(i, d)
// raises variable i to date d and answers the variables to visit from it, each
// at the next date, or null to stop there (and for a variable out of range).
template <class Raise>
void propagate_dates(long index, long date, Raise raise) {
  forest_walk(raise(index, date), next_date(date), raise, next_date);
}

const std::set<long> kNoIndex;

const char kFullDatingError[] = "ERREUR dans compute_date(): nombre de variables trop grand :";

// The (date, index) pairs sorted by date, ties by ascending index: the order a
// scan of every level and, within a level, of every index gives.
using dated_index = std::pair<long, long>;

}  // namespace

long Bddexpressionwood::late_date_of(const Bddexpression* e) const {
  const Bddexpressionwood* w = e->wood;
  if (w == nullptr || w->manager == nullptr || !bdd_is_set(e->left_member)) return 0;
  const long i = w->manager->Bdd_if_index(e->left_member);
  return w->in_range(i) ? w->late_dates[i] : 0;
}

// ---------------------------------------------------------------------------
// Propagations

void Bddexpressionwood::early_propagation(long index, long date) {
  const long bound = 2 * nb_bdd_vars;
  // Raises the early date of the equation at i to d; its readers when they
  // are to be visited, else null.
  propagate_dates(index, date, [this, bound](long i, long d) -> const std::set<long>* {
    Bddexpression* const e = in_range(i) ? exp_table[i] : nullptr;
    if (e == nullptr || e->early_date >= d) return nullptr;
    e->early_date = d;
    set_level(std::max(nb_level, next_date(d)));
    return nb_level <= bound ? &users[i] : nullptr;
  });
}

void Bddexpressionwood::late_propagation(long index, long date) {
  const long bound = 2 * nb_bdd_vars;
  // Raises the late date of variable i to d; the dependencies of its
  // equation when they are to be visited, else null.
  propagate_dates(index, date, [this, bound](long i, long d) -> const std::set<long>* {
    if (!in_range(i)) return nullptr;
    if (late_dates[i] != 0 && late_dates[i] >= d) return nullptr;
    late_dates[i] = d;
    set_level(std::max(nb_level, next_date(d)));
    if (exp_table[i] == nullptr || nb_level > bound) return nullptr;
    return &exp_table[i]->var_dependances;
  });
}

// ---------------------------------------------------------------------------
// Datings

void Bddexpressionwood::date_from(long i, const char* error_head) {
  const Bddexpression* const e = exp_table[i];
  if (!users[i].empty()) {
    for (const long u : users[i]) {
      if (u >= nb_bdd_vars) {
        std::cerr << error_head << u << ">= " << nb_bdd_vars << "\n";
        continue;
      }
      early_propagation(u, e != nullptr ? next_date(e->early_date) : 1);
    }
  } else if (e != nullptr && e->early_date >= nb_level) {
    set_level(next_date(e->early_date));
  }
  if (e == nullptr) return;
  for (const long c : e->var_dependances) {
    if (c < nb_bdd_vars) late_propagation(c, next_date(late_date_of(e)));
  }
}

// The full dating of a forest without cycle, in time linear in its size.
//
// Without a cycle, the step-by-step dating below ends on the least dates that
// satisfy its rules, whatever the order of its steps, as long as the level
// never passes 2n: an equation's early date is at least its own and at least
// every proposal of what it reads (1 for a variable without equation, that
// equation's early date + 1 otherwise); a variable's late date is at least
// the late date + 1 of every equation that reads it. Those dates are computed
// here in topological order, and the level is one more than the largest date
// the step-by-step dating would have written. Answers false, having changed
// nothing, when the readers or the dependencies form a cycle, when an
// equation's late date would not be the one of its own slot, or when the level
// would pass 2n; the step-by-step dating then runs instead.
bool Bddexpressionwood::date_without_cycle() {
  const long n = nb_bdd_vars;
  const auto slots = static_cast<std::size_t>(n);
  const std::vector<long>& slots_with_equation = equation_slots();
  for (const long i : slots_with_equation) {
    const Bddexpression* e = exp_table[i];
    if (e->wood != this || e->left_member.manager_ref() != manager ||
        e->left_member.node() == nullptr || manager->Bdd_if_index(e->left_member) != i)
      return false;
  }
  auto is_equation = [this, n](long i) { return i >= 0 && i < n && exp_table[i] != nullptr; };
  std::vector<long> pending(slots, 0);
  std::vector<long> order;
  order.reserve(slots_with_equation.size());

  // Early dates, along the readers index.
  std::vector<long> proposal(slots, LONG_MIN);
  for (long i = 0; i < n; ++i) {
    for (const long u : users[i]) {
      if (!is_equation(u)) continue;
      if (exp_table[i] != nullptr)
        ++pending[u];
      else
        proposal[u] = std::max(proposal[u], 1L);
    }
  }
  for (const long i : slots_with_equation) {
    if (pending[i] == 0) order.push_back(i);
  }
  std::vector<long> early(slots, 0);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const long i = order[k];
    early[i] = std::max(static_cast<long>(exp_table[i]->early_date), proposal[i]);
    for (const long u : users[i]) {
      if (!is_equation(u)) continue;
      proposal[u] = std::max(proposal[u], next_date(early[i]));
      if (--pending[u] == 0) order.push_back(u);
    }
  }
  if (order.size() != slots_with_equation.size()) return false;

  // Late dates, along the dependency sets, readers first.
  std::vector<long> late(slots, 0);
  order.clear();
  for (const long i : slots_with_equation) {
    for (const long c : exp_table[i]->var_dependances) {
      if (is_equation(c)) ++pending[c];
    }
  }
  for (const long i : slots_with_equation) {
    if (pending[i] == 0) order.push_back(i);
  }
  for (std::size_t k = 0; k < order.size(); ++k) {
    const long i = order[k];
    for (const long c : exp_table[i]->var_dependances) {
      if (c < 0 || c >= n) continue;
      late[c] = std::max(late[c], next_date(late[i]));
      if (is_equation(c) && --pending[c] == 0) order.push_back(c);
    }
  }
  if (order.size() != slots_with_equation.size()) return false;

  long level = 0;
  for (const long i : slots_with_equation) {
    const bool raised = proposal[i] > exp_table[i]->early_date;
    if (raised || users[i].empty()) level = std::max(level, next_date(early[i]));
  }
  for (long c = 0; c < n; ++c) {
    if (late[c] > 0) level = std::max(level, next_date(late[c]));
  }
  if (level > 2 * n) return false;

  for (long i = 0; i < n; ++i) {
    for (const long u : users[i]) {
      if (u >= n) std::cerr << kFullDatingError << u << ">= " << n << "\n";
    }
  }
  for (const long i : slots_with_equation) {
    if (early[i] != exp_table[i]->early_date) exp_table[i]->early_date = early[i];
  }
  std::copy(late.begin(), late.end(), late_dates.get());
  set_level(level);
  return true;
}

long Bddexpressionwood::compute_dates() {
  update_bdd_vars();
  if (nb_level != 0) return nb_level;
  if (date_without_cycle()) return nb_level;
  std::fill(late_dates.get(), late_dates.get() + nb_bdd_vars, 0L);
  for (long i = 0; i < nb_bdd_vars; ++i)
    date_from(i, kFullDatingError);
  return nb_level;
}

long Bddexpressionwood::compute_dates(std::list<long>& indexes) {
  update_bdd_vars();
  if (nb_level <= 0) {
    set_level(compute_dates());
    return nb_level;
  }
  const char* const error_head =
      "ERREUR dans compute_date(list ident): numero de variables trop grand :";
  for (const long a : indexes) {
    if (!in_range(a)) {
      // A listed index that names no variable of the forest is skipped.
      std::cerr << error_head << a << ">= " << nb_bdd_vars << "\n";
      continue;
    }
    date_from(a, error_head);
  }
  return nb_level;
}

std::list<long> Bddexpressionwood::loop_detection() {
  if (nb_level == 0) compute_dates();
  std::list<long> looping;
  if (nb_level <= nb_bdd_vars) return looping;
  for (const long i : equation_slots()) {
    if (exp_table[i]->early_date > nb_bdd_vars || late_dates[i] > nb_bdd_vars) looping.push_back(i);
  }
  return looping;
}

// ---------------------------------------------------------------------------
// Orders

std::list<long> Bddexpressionwood::earliest_sort() const {
  if (earliest_revision != revision_number) {
    const std::vector<long>& slots_with_equation = equation_slots();
    std::vector<dated_index> dated;
    dated.reserve(slots_with_equation.size());
    for (const long i : slots_with_equation) {
      const long d = exp_table[i]->early_date;
      if (d >= 0 && d <= nb_level) dated.emplace_back(d, i);
    }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const dated_index& a, const dated_index& b) { return a.first < b.first; });
    earliest.clear();
    for (const dated_index& p : dated)
      earliest.push_back(p.second);
    earliest_revision = revision_number;
  }
  return earliest;
}

std::list<long> Bddexpressionwood::latest_sort() const {
  const std::vector<long>& slots_with_equation = equation_slots();
  std::vector<dated_index> dated;
  dated.reserve(slots_with_equation.size());
  for (const long i : slots_with_equation) {
    const long d = late_dates[i];
    if (d >= 0 && d <= nb_level) dated.emplace_back(d, i);
  }
  std::stable_sort(dated.begin(), dated.end(),
                   [](const dated_index& a, const dated_index& b) { return a.first > b.first; });
  std::list<long> order;
  for (const dated_index& p : dated)
    order.push_back(p.second);
  return order;
}

// ---------------------------------------------------------------------------
// Closures

namespace {

// Everything reachable from start through next(), gathered onto a copy of
// gathered; below depth n a newly met index is followed, at depth n or more
// the two warning lines are written instead.
template <class Next>
std::set<long> closure(long start, long depth, const std::set<long>& gathered, long n, Next next,
                       const char* warning_head, const char* warning_tail) {
  std::set<long> result = gathered;
  auto visit = [&](long u, long level) -> const std::set<long>* {
    if (!result.insert(u).second) return nullptr;
    if (level < n) return &next(u);
    std::cerr << warning_head << "\n" << warning_tail << "\n";
    return nullptr;
  };
  forest_walk(&next(start), depth, visit, [](long level) { return level + 1; });
  return result;
}

}  // namespace

std::set<long> Bddexpressionwood::down_dependances(long index, long depth,
                                                   std::set<long>& gathered) {
  auto readers = [this](long i) -> const std::set<long>& {
    return in_range(i) ? users[i] : kNoIndex;
  };
  return closure(index, depth, gathered, nb_bdd_vars, readers,
                 "WARNING in Bddexpressionwood::down_dependances():",
                 "   possible infinite recusion due to a signals cycle");
}

std::set<long> Bddexpressionwood::up_dependances(long index, long depth, std::set<long>& gathered) {
  auto dependances = [this](long i) -> const std::set<long>& {
    const Bddexpression* e = in_range(i) ? exp_table[i] : nullptr;
    return e != nullptr ? e->var_dependances : kNoIndex;
  };
  return closure(index, depth, gathered, nb_bdd_vars, dependances,
                 "WARNING in Bddexpressionwood::up_dependances():",
                 "   possible infinite recursion due to a signals cycle");
}
