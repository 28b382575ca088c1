// Editing of an equation's right member and its Shannon expansion.
//
// Every change of the right member of an equation goes through
// replace_right_member(); the operations of a registered equation keep the
// forest's readers index in step with the new dependency set.

#include <iostream>
#include <set>
#include <string>
#include <utility>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

namespace {

const char kNoWood[] = "   no wood defined! Aborted  ...\n";
const char kWoodDefined[] = "   wood already defined! Aborted  ...\n";

// name when no variable of m bears it, else name + "_" + the first number
// that makes it free.
std::string free_name(const bddpp_manager& m, const std::string& name) {
  if (m.Index_var_by_name(name) < 0) return name;
  for (long k = 1;; ++k) {
    std::string candidate = name + "_" + std::to_string(k);
    if (m.Index_var_by_name(candidate) < 0) return candidate;
  }
}

}  // namespace

void Bddexpression::replace_right_member(bdd f) {
  right_member = std::move(f);
}

void Bddexpression::setBddVar(bddpp_manager*, bdd variable) {
  if (wood != nullptr) {
    std::cerr << "In Bddexpression::setBddVar(bddpp_manager *, bdd): \n" << kWoodDefined;
    return;
  }
  left_member = std::move(variable);
}

void Bddexpression::setBddExp(bddpp_manager* m, bdd function) {
  if (wood != nullptr) {
    std::cerr << "In Bddexpression::setBddExp(bddpp_manager *, bdd): \n"
              << kWoodDefined << "   use only Bddexpression::setBddExp(bdd) !!!\n";
    return;
  }
  replace_right_member(std::move(function));
  abstraction = 0;
  internal_build_dependances(m);
}

long Bddexpression::relink_right_member(bdd f) {
  bddpp_manager* const m = wood_manager();
  const long v = m->Index_var_by_bdd(left_member);
  if (wood->in_range(v)) {
    for (const long d : var_dependances) {
      if (wood->in_range(d)) wood->users[d].erase(v);
    }
  }
  replace_right_member(std::move(f));
  abstraction = 0;
  build_normal_dependances();
  return v;
}

void Bddexpression::setBddExp(bdd function) {
  if (wood == nullptr) {
    std::cerr << "In Bddexpression::setBddExp(): \n" << kNoWood;
    return;
  }
  if (wood_manager() == nullptr) return;
  const long v = relink_right_member(std::move(function));
  if (!wood->in_range(v)) return;
  wood->down_critical_path(v, 0, 0);
  // The critical paths may inline equations into this one past depth n:
  // walk the dependencies as they were when the right member was set.
  const std::set<long> dependances = var_dependances;
  for (const long d : dependances) {
    if (!wood->in_range(d)) continue;
    wood->users[d].insert(v);
    wood->up_critical_path(v, 0, 1);
  }
}

void Bddexpression::append_or_exp(bdd f) {
  if (wood == nullptr) {
    std::cerr << "In Bddexpression::append_or_exp(): \n" << kNoWood;
    return;
  }
  bddpp_manager* const m = wood_manager();
  if (m == nullptr) return;
  // An abstract equation has no function to combine with: f alone.
  setBddExp(bdd_is_set(right_member) ? m->Bdd_or(f, right_member) : f);
}

void Bddexpression::append_and_exp(bdd f) {
  if (wood == nullptr) {
    std::cerr << kNoWood;
    return;
  }
  bddpp_manager* const m = wood_manager();
  if (m == nullptr) return;
  setBddExp(bdd_is_set(right_member) ? m->Bdd_and(f, right_member) : f);
}

void Bddexpression::setBddExp(bdd function, long early, long late) {
  if (wood == nullptr) {
    std::cerr << "In Bddexpression::setBddExp(): \n" << kNoWood;
    return;
  }
  if (wood_manager() == nullptr) return;
  const long v = relink_right_member(std::move(function));
  early_date = early;
  store_late_date(late);
  if (!wood->in_range(v)) return;
  for (const long d : var_dependances) {
    if (wood->in_range(d)) wood->users[d].insert(v);
  }
}

void Bddexpression::setLateDate(long late) {
  if (wood == nullptr) {
    std::cerr << "internal error in Bddexpression::setLateDate(): no wood found!\n";
    return;
  }
  store_late_date(late);
}

void Bddexpression::Shannon_expand(long a, long& pos, long& neg) {
  pos = -3;
  neg = -3;
  bddpp_manager* const m = wood_manager();
  if (m == nullptr || !bdd_is_set(right_member) || a < 0 || a >= m->var_count) return;
  const bdd x = m->Bdd_var_by_index(a);
  const bdd nx = m->Bdd_not(x);
  const std::string variable = m->Name_var_by_index(a);
  const bdd vp = wood->New_var_last(free_name(*m, name + "_" + variable));
  const bdd vn = wood->New_var_last(free_name(*m, name + "_not" + variable));
  const bdd cp = m->Bdd_cube_reduce(right_member, x);
  const bdd cn = m->Bdd_cube_reduce(right_member, nx);
  new Bddexpression(wood, vp, cp, 0, 0);
  new Bddexpression(wood, vn, cn, 0, 0);
  setBddExp(m->Bdd_ite(x, vp, vn), 0, 0);
  pos = m->Index_var_by_bdd(vp);
  neg = m->Index_var_by_bdd(vn);
}
