// Composition, renaming, quantification, truncation of the order and the
// simplifications against an off-set.
#include <iostream>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_memo.h"

bdd bddpp_manager::Bdd_compose(const bdd& f, const bdd& x, const bdd& h) {
  if (!Bdd_is_var(x)) {
    std::cerr << "Warning in bddpp_manager::Bdd_compose(): second parametre is not a variable!"
              << std::endl;
    return Bdd_zero();
  }
  return Bdd_compose_loc(f, x, h);
}

bdd bddpp_manager::Bdd_compose_loc(const bdd& f, const bdd& x, const bdd& h) {
  if (refuse_foreign("Bdd_compose", f, x, h)) return Bdd_zero();
  if (!f.node()) return f;
  bdd_node_memo memo;
  return compose_rec(f, x.node() ? x.node()->var_index() : -3, h, memo);
}

// Every level is rebuilt with if-then-else, also below the substituted variable.
bdd bddpp_manager::compose_rec(const bdd& f, long x_index, const bdd& h, bdd_node_memo& memo) {
  if (Bdd_is_tautology(f)) return f;
  bdd_node* node = nullptr;
  int link = 1;
  if (memo.find(f.link_type(), f.node(), node, link)) return bdd(this, link, node);
  const bdd then_result = compose_rec(Bdd_then(f), x_index, h, memo);
  const bdd else_result = compose_rec(Bdd_else(f), x_index, h, memo);
  const long index = f.node()->var_index();
  const bdd result = index == x_index ? Bdd_ite(h, then_result, else_result)
                                      : Bdd_ite(1, index, then_result, else_result);
  memo.store(f.link_type(), f.node(), result.node(), result.link_type());
  return result;
}

bdd bddpp_manager::Bdd_replace_vars(const bdd& f, const long* table) {
  if (refuse_foreign("Bdd_replace_vars", f)) return Bdd_zero();
  if (!f.node()) return f;
  bdd_node_memo memo;
  return replace_vars_rec(f, table, memo);
}

bdd bddpp_manager::replace_vars_rec(const bdd& f, const long* table, bdd_node_memo& memo) {
  if (Bdd_is_zero_tautologic(f)) return Bdd_zero();
  if (Bdd_is_one_tautologic(f)) return Bdd_one();
  bdd_node* node = nullptr;
  int link = 1;
  if (memo.find(f.link_type(), f.node(), node, link)) return bdd(this, link, node);
  // An entry of -1 replaces the variable by constant true.
  const bdd v = Bdd_var_by_index(table[f.node()->var_index()]);
  const bdd else_result = replace_vars_rec(Bdd_else(f), table, memo);
  const bdd then_result = replace_vars_rec(Bdd_then(f), table, memo);
  const bdd result = Bdd_ite(v, then_result, else_result);
  memo.store(f.link_type(), f.node(), result.node(), result.link_type());
  return result;
}

bdd bddpp_manager::quantify(const bdd& f, const bdd& x, bool exist) {
  if (refuse_foreign(exist ? "Bdd_exist" : "Bdd_forall", f, x)) return Bdd_zero();
  if ((!Bdd_is_var(x) && !Bdd_is_negvar(x)) || !Bdd_depends_on(f, x)) return f;
  const bdd positive = Bdd_cube_reduce(f, x);
  const bdd negative = Bdd_cube_reduce(f, Bdd_not(x));
  return exist ? Bdd_or(negative, positive) : Bdd_and(negative, positive);
}

bdd bddpp_manager::Bdd_exist(const bdd& f, const bdd& x) {
  return quantify(f, x, true);
}

bdd bddpp_manager::Bdd_forall(const bdd& f, const bdd& x) {
  return quantify(f, x, false);
}

bdd bddpp_manager::Bdd_keep_first_variables(const bdd& f, long n) {
  if (refuse_foreign("Bdd_keep_first_variables", f)) return Bdd_zero();
  if (!f.node()) return f;
  bdd_node_memo memo;
  return keep_first_rec(f, n, memo);
}

// Every non-constant sub-function is satisfiable, so dropping the tail of the
// order existentially quantifies it.
bdd bddpp_manager::keep_first_rec(const bdd& f, long n, bdd_node_memo& memo) {
  if (Bdd_is_zero_tautologic(f)) return Bdd_zero();
  if (Bdd_is_one_tautologic(f)) return Bdd_one();
  const long index = f.node()->var_index();
  if (index >= n) return Bdd_one();
  bdd_node* node = nullptr;
  int link = 1;
  if (memo.find(f.link_type(), f.node(), node, link)) return bdd(this, link, node);
  const bdd then_result = keep_first_rec(Bdd_then(f), n, memo);
  const bdd else_result = keep_first_rec(Bdd_else(f), n, memo);
  const bdd result = Bdd_ite(1, index, then_result, else_result);
  memo.store(f.link_type(), f.node(), result.node(), result.link_type());
  return result;
}

bdd bddpp_manager::Bdd_simplify(const bdd& f, const bdd& off) {
  if (refuse_foreign("Bdd_simplify", f, off)) return Bdd_zero();
  if (!f.node() || Bdd_is_tautology(f)) return f;
  return widen(f, off, set_of_id_depend_on(f), false);
}

bdd bddpp_manager::Bdd_simplify2(const bdd& f, const bdd& off) {
  if (refuse_foreign("Bdd_simplify2", f, off)) return Bdd_zero();
  if (!f.node() || Bdd_is_tautology(f)) return f;
  // Only the ids below the order index of the top variable are tried, each
  // as the order index of the variable to drop.
  const long top = f.node()->var_index();
  std::set<long> tried;
  for (const long id : set_of_id_depend_on(f)) {
    if (id < top) tried.insert(id);
  }
  return widen(f, off, tried, true);
}

// Drops greedily, in ascending order, each variable of the list whose
// quantification leaves the function disjoint from off; the numbers are
// variable ids, or order indexes with by_index.
bdd bddpp_manager::widen(const bdd& f, const bdd& off, const std::set<long>& variables,
                         bool by_index) {
  bdd r = f;
  for (const long v : variables) {
    const bdd c = Bdd_exist(r, by_index ? Bdd_var_by_index(v) : Bdd_var_by_id(v));
    if (Bdds_excl(c, off)) r = c;
  }
  return r;
}
