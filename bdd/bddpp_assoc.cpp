// Associations of variables with functions, their substitution and the
// fixed-point report.
#include <cstdlib>
#include <iostream>

#include "bdd/bddpp.h"

// An association keeps its complement flag beside the node of the table; the
// table holds a reference on the node, so that no collection frees it.
bdd bddpp_manager::association(int32_t id) {
  const auto i = static_cast<size_t>(id);
  const int link = i < assoc_links.size() ? assoc_links[i] : 1;
  return bdd(this, link, assoc_nodes[i]);
}

void bddpp_manager::set_association(int32_t id, const bdd& f) {
  const auto i = static_cast<size_t>(id);
  if (assoc_links.size() <= i) assoc_links.resize(static_cast<size_t>(var_capacity), 1);
  assoc_nodes[i] = f.node();
  assoc_links[i] = f.link_type();
  ++f.node()->ref_count;
}

void bddpp_manager::Bdd_assoc_bdd_to_var(const bdd& f, const bdd& x) {
  if (refuse_foreign("Bdd_assoc_bdd_to_var", f, x)) return;
  if (!Bdd_is_var(x)) {
    if ((Bdd_is_one_tautologic(x) && Bdd_is_one_tautologic(f)) ||
        (Bdd_is_zero_tautologic(x) && Bdd_is_zero_tautologic(f))) {
      return;
    }
    std::cerr << "error in bddpp_manager::Bdd_assoc_bdd_to_var():" << std::endl;
    std::cerr << "     second parameter is not a var !" << std::endl;
    std::cerr << "replace from: ";
    Print_sop("+", ".", "!", "", std::cerr, x, 1);
    std::cerr << " by expression: ";
    Print_sop("+", ".", "!", "", std::cerr, f, 1);
    std::cerr << std::endl;
    std::exit(1);
  }
  if (!f.node()) return;
  // Known associations of the variables f reads are substituted, except
  // those of free variables.
  bdd m = f;
  for (int32_t i = 0; i < var_count; ++i) {
    const bdd v = Bdd_var_by_index(i);
    const bdd a = association(v.node()->var_id);
    if (Bdd_depends_on(m, v) && !Bdd_depends_on(a, v)) m = Bdd_compose(m, v, a);
  }
  const int32_t x_id = x.node()->var_id;
  set_association(x_id, m);
  if (Bdd_depends_on(m, x)) return;
  for (int32_t i = 0; i < var_count; ++i) {
    const int32_t id = id_of_index[static_cast<size_t>(i)];
    if (id == x_id) continue;
    const bdd a = association(id);
    if (Bdd_depends_on(a, x)) set_association(id, Bdd_compose(a, x, m));
  }
}

bdd bddpp_manager::Bdd_follow_assoc(const bdd& f, int* found) {
  int free_index = -1;
  bdd result = f;
  if (refuse_foreign("Bdd_follow_assoc", f) || !f.node()) {
    result = Bdd_zero();
  } else if (Bdd_is_var(f)) {
    result = association(f.node()->var_id);
    if (Bdd_depends_on(result, f)) free_index = static_cast<int>(f.node()->var_index());
  } else {
    // The support is taken before any substitution: variables brought in by
    // an association are not expanded again.
    const std::set<long> ids = set_of_id_depend_on(f);
    for (const long id : ids) {
      const bdd v = Bdd_var_by_id(id);
      const bdd a = association(static_cast<int32_t>(id));
      if (Bdd_depends_on(a, v)) {
        free_index = index_of_id[static_cast<size_t>(id)];
      } else {
        result = Bdd_compose(result, v, a);
      }
    }
  }
  if (found) *found = free_index;
  return result;
}

void bddpp_manager::Print_Fixes_Points(std::ostream& os, const bdd& f) {
  const auto write = [&](const bdd& g) { Print_sop(" + ", ".", "", "'", os, g, 1); };
  int k = -1;
  const bdd r = Bdd_follow_assoc(f, &k);
  if (k < 0) {
    // No free variable: the line is named after f when f is a variable.
    if (Bdd_is_var(f)) os << Name_var_by_bdd(f);
    os << " = ";
    write(r);
    os << std::endl;
    return;
  }
  const bdd x = Bdd_var_by_index(k);
  const std::string name = Name_var_by_index(k);
  const bdd a = Bdd_reduce(r, Bdd_not(x));
  const bdd b = Bdd_reduce(r, x);
  const bdd c = Bdd_and(a, Bdd_not(b));
  os << std::endl;
  if (Bdd_is_zero_tautologic(c)) {
    os << "  ==> two stability points : " << name << "'= ";
    write(a);
    os << ", " << name << "''= ";
    write(b);
    return;
  }
  os << "  ==> oscillation on " << name << "  for ";
  write(c);
  os << std::endl << "  ==> stabilisation when " << name << " = ";
  write(Bdd_not(c));
  os << std::endl;
}

void bddpp_manager::debug_variables(std::ostream& os) {
  for (int32_t i = 0; i < var_count; ++i) {
    const bdd v = Bdd_var_by_index(i);
    Print_sop(" or ", " and ", "not ", "", os, v, 1);
    os << " --> ";
    Print_sop(" or ", " and ", "not ", "", os, association(v.node()->var_id), 1);
    os << std::endl;
  }
}
