// Dating of a plain array of equations by repeated relaxation.

#include <algorithm>
#include <iostream>
#include <set>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "equations/iterative_dating.h"

namespace {

// The order index of e's variable in its forest; -1 for an equation without
// forest, manager or left member.
long index_of(const Bddexpression& e) {
  // -1 lets every caller test for a negative index before touching a date array.
  if (e.wood == nullptr || e.wood->my_bdd_manager() == nullptr || !bdd_is_set(e.left_member))
    return -1;
  return e.wood->Bdd_if_index(e.left_member);
}

// One relaxation step over the dependencies d of e, whose variable is idx:
// step(idx, d) raises one of the two dates when it must and says so.
template <class Step>
int relax(long n, Bddexpression& e, int* overflow, const char* who, Step step) {
  const long idx = index_of(e);
  *overflow = 0;
  // An equation outside the arrays counts as unchanged, with overflow cleared, so the relaxation
  // pass just goes on.
  if (idx < 0 || idx >= n) {
    std::cerr << "INTERNAL ERROR in " << who << "()\n";
    return 0;
  }
  int changed = 0;
  const std::set<long> dependances = e.var_dependances;
  for (const long d : dependances) {
    // A dependency outside the arrays is skipped rather than indexed.
    if (d < 0 || d >= n) continue;
    if (step(idx, d)) changed = 1;
  }
  return changed;
}

// The late date of e in its forest; 0 outside its arrays.
long late_date(const Bddexpression& e) {
  const long i = index_of(e);
  const Bddexpressionwood* w = e.wood;
  // An index past the forest's own variable count reads no late date and gets 0.
  return i >= 0 && i < w->Nb_bdd_vars() ? w->late_dates[i] : 0;
}

// Dates the equations by relaxation over arrays indexed by variable, one slot per variable of the
// first indexed equation's manager. Early dates are pushed up along dependencies and late dates
// pushed down, until a pass changes nothing. An overflow is reported as a cycle and returns -1.
// Otherwise both arrays are shifted to start at 0 and written back into the equations.
template <class At>
long pert(long count, At at) {
  if (count < 1) return 0;
  // The first equation with an index fixes both the manager and n; if there is none, the result is
  // 0.
  const Bddexpression* first = nullptr;
  for (long k = 0; k < count && first == nullptr; ++k) {
    if (at(k) != nullptr && index_of(*at(k)) >= 0) first = at(k);
  }
  if (first == nullptr) return 0;
  const long n = first->wood->my_bdd_manager()->var_count;
  std::vector<long> early(static_cast<std::size_t>(n), 0);
  std::vector<long> late(static_cast<std::size_t>(n), 0);
  // Equations over another manager, or beyond its variables, take no part.
  auto usable = [first, n](const Bddexpression* e) {
    const long i = e != nullptr ? index_of(*e) : -1;
    return i >= 0 && i < n && e->wood->my_bdd_manager() == first->wood->my_bdd_manager();
  };
  for (long k = 0; k < count; ++k) {
    if (!usable(at(k))) continue;
    Bddexpression& e = *at(k);
    const auto idx = static_cast<std::size_t>(index_of(e));
    early[idx] = e.early_date;
    late[idx] = late_date(e);
  }
  int early_overflow = 0;
  int late_overflow = 0;
  auto relaxation = [&](long* dates, int* overflow, auto step) {
    // Passes repeat until one raises no date; the first overflow ends this relaxation early.
    for (bool changed = true; changed;) {
      changed = false;
      for (long k = 0; k < count; ++k) {
        if (!usable(at(k))) continue;
        Bddexpression& e = *at(k);
        if (step(n, dates, e, overflow) != 0) changed = true;
        if (*overflow != 0) return;
      }
    }
  };
  relaxation(early.data(), &early_overflow, learn_upstream_dependance);
  relaxation(late.data(), &late_overflow, learn_downstream_dependance);
  if (early_overflow != 0 || late_overflow != 0) {
    std::cout << "CYCLE DE CAUSALITE SUR:\n";
    for (long k = 0; k < count; ++k) {
      if (!usable(at(k))) continue;
      const Bddexpression& e = *at(k);
      const auto idx = static_cast<std::size_t>(index_of(e));
      // Only equations whose early and late dates both reached n or more are listed.
      if (early[idx] >= n && late[idx] >= n) std::cout << e << "\n";
    }
    std::cout << "\n";
    return -1;
  }
  // Example: early {2,3,5} and late {1,1,4} become {0,1,3} and {0,0,3}; levels is 3 and the result
  // is 4.
  const long levels = normalise_min_min(n, early.data(), late.data());
  for (long k = 0; k < count; ++k) {
    if (!usable(at(k))) continue;
    Bddexpression& e = *at(k);
    const long idx = index_of(e);
    e.early_date = early[static_cast<std::size_t>(idx)];
    e.setLateDate(late[static_cast<std::size_t>(idx)]);
  }
  return levels + 1;
}

}  // namespace

// A null forest gives 0; otherwise the forest dates itself.
long PERT(Bddexpressionwood* w) {
  return w != nullptr ? w->compute_dates() : 0;
}

// Each dependency d must come strictly before e: with dates[d]=3 and dates[idx]=2, e's date
// becomes 4; a date of 2n or more flags an overflow.
int learn_upstream_dependance(long n, long* dates, Bddexpression& e, int* overflow) {
  return relax(n, e, overflow, "learn_upstream_dependance", [n, dates, overflow](long idx, long d) {
    if (dates[idx] > dates[d]) return false;
    dates[idx] = dates[d] + 1;
    if (dates[idx] >= 2 * n) *overflow = 1;
    return true;
  });
}

// The mirror step: each dependency's date is raised to one past e's date, with the same 2n
// overflow bound.
int learn_downstream_dependance(long n, long* dates, Bddexpression& e, int* overflow) {
  return relax(n, e, overflow, "learn_downstream_dependance",
               [n, dates, overflow](long idx, long d) {
                 if (dates[d] > dates[idx]) return false;
                 dates[d] = dates[idx] + 1;
                 if (dates[d] >= 2 * n) *overflow = 1;
                 return true;
               });
}

// Each array is shifted by its own minimum; the result is the largest shifted date over both
// arrays; n below 1 touches nothing.
long normalise_min_min(long n, long* a, long* b) {
  if (n < 1) return 0;
  long largest = 0;
  for (long* array : {a, b}) {
    const long least = *std::min_element(array, array + n);
    for (long i = 0; i < n; ++i) {
      array[i] -= least;
      largest = std::max(largest, array[i]);
    }
  }
  return largest;
}

// Null entries of the pointer array are skipped as unusable.
long PERT_original_version(long count, Bddexpression** equations) {
  return pert(count, [equations](long k) { return equations[k]; });
}

long PERT_original_version(long count, Bddexpression* equations) {
  return pert(count, [equations](long k) { return &equations[k]; });
}
