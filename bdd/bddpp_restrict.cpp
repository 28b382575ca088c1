// Restriction by a cube and by an assumption, one satisfying cube and the
// exclusion test.
#include <cstdlib>
#include <iostream>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_memo.h"
#include "utilities/list_helpers.h"

namespace {

// Writes which operand is null on std::cerr and ends the program with status 1. It never returns,
// so callers need no value after it.
[[noreturn]] void null_restriction_operand(const char* what) {
  std::cerr << "Error in Bdd_cube_reduce(): " << what << " has a Null pointer!" << std::endl;
  std::exit(1);
}

}  // namespace

bdd bddpp_manager::Bdd_cube_reduce(const bdd& f, const bdd& c) {
  // When refuse_foreign answers true, constant false is returned instead of a restriction.
  if (refuse_foreign("Bdd_cube_reduce", f, c)) return Bdd_zero();
  int link = 1;
  bdd_node* n = Bdd_cube_reduce(f.link_type(), f.node(), c.link_type(), c.node(), link);
  return bdd(this, link, n);
}

bdd_node* bddpp_manager::Bdd_cube_reduce(int a, bdd_node* f, int b, bdd_node* c, int& link) {
  if (!f) null_restriction_operand("bdd");
  // link is set before the early returns. Restricting the true node keeps the caller's link a, so
  // f may be either constant.
  link = a;
  if (f == one_node) return f;
  if (!c) null_restriction_operand("assertion");
  // A constant true cube fixes no variable and leaves f unchanged.
  if (c == one_node) return f;
  // The cube is spread into one entry per order index. cube_reduce_node reads 1 as keeping the
  // then side, 0 as keeping the else side, and any other value as a free variable.
  std::vector<int> literals(static_cast<size_t>(var_count));
  Bdd_node_to_literals(b, c, literals.data());
  return Bdd_cube_reduce(a, f, literals.data(), link);
}

bdd_node* bddpp_manager::Bdd_cube_reduce(int a, bdd_node* f, const int* literals, int& link) {
  // A fresh memo for each restriction, so results are shared only within one call.
  bdd_node_memo memo;
  return cube_reduce_node(a, f, literals, link, memo);
}

// Takes no reference of its own: only the node store and the caller's handle do.
bdd_node* bddpp_manager::cube_reduce_node(int a, bdd_node* n, const int* literals, int& link,
                                          bdd_node_memo& memo) {
  if (!n) null_restriction_operand("bdd");
  if (n == one_node) {
    link = a;
    return n;
  }
  bdd_node* result = nullptr;
  // The memo is keyed by the incoming link and the node: a node met again with the same sign
  // reuses its result and link.
  if (memo.find(a, n, result, link)) return result;
  const long index = n->var_index();
  const int literal = literals[index];
  // A literal of 1 drops the node and follows its then side. The link a passes unchanged, since
  // only the else edge carries a link type.
  if (literal == 1) {
    result = cube_reduce_node(a, n->then_node, literals, link, memo);
  } else if (literal == 0) {
    // The else edge's link type multiplies the incoming one: a = -1 through an else link of -1
    // gives 1.
    result = cube_reduce_node(a * n->else_link_type, n->else_node, literals, link, memo);
  } else {
    int then_link = 1;
    int else_link = 1;
    bdd_node* then_result = cube_reduce_node(a, n->then_node, literals, then_link, memo);
    bdd_node* else_result =
        cube_reduce_node(a * n->else_link_type, n->else_node, literals, else_link, memo);
    result = join_results(index, then_result, then_link, else_result, else_link, link);
  }
  memo.store(a, n, result, link);
  return result;
}

int bddpp_manager::exists_common_variables(const bdd& f, const bdd& g) const {
  return set_inter(set_of_id_depend_on(f), set_of_id_depend_on(g)).empty() ? 0 : 1;
}

bdd bddpp_manager::Bdd_reduce(const bdd& f, const bdd& a) {
  if (refuse_foreign("Bdd_reduce", f, a)) return Bdd_zero();
  // With no variable in common, restricting changes nothing, and f is returned as it is.
  if (!exists_common_variables(f, a)) return f;
  if (Bdd_is_cube(a)) return Bdd_cube_reduce(f, a);
  // The conjunction of the restrictions of f by disjoint cubes whose OR is a.
  bdd r = Bdd_one();
  bdd e = a;
  // Each round takes a cube s that implies e, restricts f by it, and removes s from e, until e is
  // constant false. For a = x or y, if the first cube taken is x, then e becomes not x and y.
  while (!Bdd_is_zero_tautologic(e)) {
    const bdd s = Bdd_satisfy(e);
    // A result of Bdd_satisfy that is not a cube ends the program with status 1 after its
    // structure is written.
    if (!Bdd_is_cube(s)) {
      std::cerr << "ERREUR sur !!!" << std::endl;
      Print_bdd_structure(std::cerr, s);
      std::exit(1);
    }
    r = Bdd_and(r, Bdd_cube_reduce(f, s));
    e = Bdd_and(e, Bdd_not(s));
  }
  return r;
}

int bddpp_manager::Bdd_OneSat(const bdd_node* n, int link, int* literals) const {
  std::vector<cube_literal> path;
  // Only the literals on the path are written; every other entry of literals keeps its prior
  // value. The answer is 1 only when the path's final link makes it reach true.
  const bool found = first_true_path(link, n, path);
  for (const cube_literal& l : path)
    literals[l.index] = l.value;
  return found ? 1 : 0;
}

bool bddpp_manager::first_true_path(int link, const bdd_node* n,
                                    std::vector<cube_literal>& literals) const {
  if (!n) {
    std::cerr << "ERROR: call bddpp_manager::Bdd_OneSat() with null reference" << std::endl;
    std::exit(1);
  }
  literals.clear();
  // Below a node every function but a terminal one has a path to true: the
  // then side is left only when it is constant false.
  while (n != one_node) {
    const long index = n->var_index();
    // The else side is taken only when the then side is the true node under a link other than 1,
    // that is, constant false. The link gathers each else link type so that, at the true node, a
    // link of 1 means true.
    if (n->then_node == one_node && link != 1) {
      literals.push_back({index, 0});
      link *= n->else_link_type;
      n = n->else_node;
    } else {
      literals.push_back({index, 1});
      n = n->then_node;
    }
  }
  return link == 1;
}

bdd bddpp_manager::Bdd_satisfy(const bdd& f) {
  if (refuse_foreign("Bdd_satisfy", f)) return Bdd_zero();
  // No path leads to true: no cube implies constant false but itself.
  if (Bdd_is_zero_tautologic(f)) return Bdd_zero();
  std::vector<cube_literal> path;
  first_true_path(f.link_type(), f.node(), path);
  return product_of(path);
}

int bddpp_manager::Bdds_excl(const bdd& f, const bdd& g) {
  // Forwards to Bdds_exclude unchanged.
  return Bdds_exclude(f, g);
}
