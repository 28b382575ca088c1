// Constant-time tests on handles and the dependency and size queries.
#include <iostream>

#include "bdd/bddpp.h"

int bddpp_manager::Bdd_is_tautology(const bdd& f, int one) const {
  return one ? Bdd_is_one_tautologic(f) : Bdd_is_zero_tautologic(f);
}

int bddpp_manager::Bdd_is_tautology(const bdd& f) const {
  return f.node() == one_node ? 1 : 0;
}

int bddpp_manager::Bdd_is_one_tautologic(const bdd& f) const {
  return f.link_type() == 1 && f.node() == one_node ? 1 : 0;
}

int bddpp_manager::Bdd_is_zero_tautologic(const bdd& f) const {
  return f.link_type() == -1 && f.node() == one_node ? 1 : 0;
}

bool bddpp_manager::is_variable_node(const bdd_node* n) const {
  return n && n != one_node && n->then_node == one_node && n->else_node == one_node &&
         n->else_link_type == -1;
}

int bddpp_manager::Bdd_is_var(const bdd& f) const {
  return is_variable_node(f.node()) && f.link_type() == 1 ? 1 : 0;
}

int bddpp_manager::Bdd_is_negvar(const bdd& f) const {
  return is_variable_node(f.node()) && f.link_type() == -1 ? 1 : 0;
}

int bddpp_manager::Bdd_is_cube(const bdd& f) {
  if (refuse_foreign("Bdd_is_cube", f) || !f.node()) return 0;
  if (Bdd_is_tautology(f)) return 1;
  const bdd then_part = Bdd_then(f);
  if (Bdd_is_zero_tautologic(then_part)) return Bdd_is_cube(Bdd_else(f));
  const bdd else_part = Bdd_else(f);
  if (Bdd_is_zero_tautologic(else_part)) return Bdd_is_cube(then_part);
  return 0;
}

int bddpp_manager::Bdds_exclude(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdds_exclude", f, g)) return 0;
  return Bdd_is_zero_tautologic(Bdd_and(f, g));
}

int bddpp_manager::Bdd_equiv(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdd_equiv", f, g)) return 0;
  return Bdd_is_one_tautologic(Bdd_xnor(f, g));
}

int bddpp_manager::Bdd_imply(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdd_imply", f, g)) return 0;
  return Bdd_is_one_tautologic(Bdd_implication(f, g));
}

int bddpp_manager::Bdd_depends_on(const bdd& f, const bdd& x) const {
  return Bdd_node_depends_on(f.node(), x.node());
}

int bddpp_manager::Bdd_node_depends_on(const bdd_node* f, const bdd_node* x) const {
  if (!f || !x || f->manager != this || x->manager != this) {
    std::cerr << "Error in bddpp_manager::Bdd_node_depends_on():  bad Bdd manager or bdd(s) not "
                 "initialized!"
              << std::endl;
    return 0;
  }
  if (f->var_id == x->var_id) return 1;
  if (f == one_node) return 0;
  return f->support().count(x->var_id) ? 1 : 0;
}

std::set<long> bddpp_manager::set_of_id_depend_on(const bdd& f) const {
  if (f.manager_ref() != this || (f.node() && f.node()->manager != this)) {
    std::cerr << "Warning: call  bddpp_manager::set_of_index_depend_on() with a bad manager"
              << std::endl;
    return std::set<long>();
  }
  return f.node() ? f.node()->support().as_set() : std::set<long>();
}

std::set<long> bddpp_manager::set_of_index_depend_on(const bdd& f) const {
  std::set<long> indexes;
  for (const long id : set_of_id_depend_on(f)) {
    indexes.insert(id >= 0 ? index_of_id[static_cast<size_t>(id)] : id);
  }
  return indexes;
}

long bddpp_manager::Bdd_node_size(bdd_node* n) {
  Bdd_clear_marks(n);
  return Bdd_incremental_id(n, 0);
}

long bddpp_manager::Bdd_size(const bdd& f) {
  return Bdd_node_size(f.node());
}
