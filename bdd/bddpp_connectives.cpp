// The public connectives: conjunction and disjunction through the apply,
// negation on the complement flag, and the fixed compositions of the three.
// The compositions build their parts in the order written, which fixes the
// ids of the nodes they create.
#include <iostream>

#include "bdd/bddpp.h"

// Shared body of the two public connectives: absorbing is -1 for the conjunction and +1 for the
// disjunction. Each call starts from a cleared apply memo, so no result of an earlier call is
// reused. Operands from another manager give constant false without running the apply.
bdd bddpp_manager::apply(int absorbing, const char* operation, const bdd& f, const bdd& g) {
  if (refuse_foreign(operation, f, g)) return Bdd_zero();
  int link = 1;
  bdd_node* n =
      apply(absorbing, f.link_type(), f.node(), g.link_type(), g.node(), link, fresh_apply_memo());
  return bdd(this, link, n);
}

bdd bddpp_manager::Bdd_and(const bdd& f, const bdd& g) {
  return apply(-1, "Bdd_and", f, g);
}

bdd bddpp_manager::Bdd_or(const bdd& f, const bdd& g) {
  return apply(1, "Bdd_or", f, g);
}

bdd bddpp_manager::Bdd_not(const bdd& f) {
  if (refuse_foreign("Bdd_not", f)) return Bdd_zero();
  // Negation builds no node. It only flips the complement flag on the same node, so link 1 becomes
  // -1 and -1 becomes 1.
  return bdd(this, -f.link_type(), f.node());
}

bdd bddpp_manager::Bdd_nand(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdd_nand", f, g)) return Bdd_zero();
  return Bdd_not(Bdd_and(f, g));
}

bdd bddpp_manager::Bdd_nor(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdd_nor", f, g)) return Bdd_zero();
  return Bdd_not(Bdd_or(f, g));
}

// Exclusive or is (f and not g) or (not f and g). That makes three applies, each with its own
// fresh memo.
bdd bddpp_manager::Bdd_xor(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdd_xor", f, g)) return Bdd_zero();
  const bdd not_f = Bdd_not(f);
  const bdd not_g = Bdd_not(g);
  const bdd f_only = Bdd_and(f, not_g);
  const bdd g_only = Bdd_and(not_f, g);
  return Bdd_or(f_only, g_only);
}

// The refusal check here guards only the message name; Bdd_xor checks again with its own name.
bdd bddpp_manager::Bdd_xnor(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdd_xnor", f, g)) return Bdd_zero();
  return Bdd_not(Bdd_xor(f, g));
}

bdd bddpp_manager::Bdd_eq(const bdd& f, const bdd& g) {
  return Bdd_xnor(f, g);
}

bdd bddpp_manager::Bdd_implication(const bdd& f, const bdd& g) {
  if (refuse_foreign("Bdd_implication", f, g)) return Bdd_zero();
  return Bdd_or(Bdd_not(f), g);
}

// If-then-else is (f and g) or (not f and h), built from two conjunctions and one disjunction.
bdd bddpp_manager::Bdd_ite(const bdd& f, const bdd& g, const bdd& h) {
  if (refuse_foreign("Bdd_ite", f, g, h)) return Bdd_zero();
  const bdd not_f = Bdd_not(f);
  const bdd then_part = Bdd_and(f, g);
  const bdd else_part = Bdd_and(not_f, h);
  return Bdd_or(then_part, else_part);
}

// index is an order index, not a variable id. A value in 0..var_count-1 is mapped through
// id_of_index to the variable node, and -1 selects one_node. For example, link -1 with index -1
// gives the complement of one_node as condition, which sends every input to h.
bdd bddpp_manager::Bdd_ite(int link, long index, const bdd& g, const bdd& h) {
  bdd_node* condition = nullptr;
  if (index >= 0 && index < var_count) {
    condition = var_nodes[static_cast<size_t>(id_of_index[static_cast<size_t>(index)])];
  } else if (index == -1) {
    condition = one_node;
  } else {
    // The operand stays without node: the conjunction's null-operand check
    // ends the process.
    std::cerr << "ERROR: abnormal index in bddpp_manager::Bdd_ite()" << std::endl;
  }
  return Bdd_ite(bdd(this, link, condition), g, h);
}

bdd bddpp_manager::Bdd_dup(const bdd& f) {
  std::cerr << "Warning: bddpp_manager::Bdd_dup() is became useless ..." << std::endl;
  return f;
}

bdd bddpp_manager::Bdd_swap_vars(const bdd&, const bdd&, const bdd&) {
  std::cerr << "bddpp_manager::Bdd_swap_vars(bdd f) A FAIRE" << std::endl;
  return Bdd_zero();
}
