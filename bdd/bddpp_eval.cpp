// Three-valued evaluation on value arrays, and conversions between functions
// and literal arrays.
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_eval_memo.h"

long bddpp_manager::eval_index(const bdd_node* n) const {
  const bool own = n->manager == this;
  const long i = own && n->var_id >= 0 ? index_of_id[static_cast<size_t>(n->var_id)]
                 : own                 ? n->var_id
                                       : n->var_index();
  if (i < -1 || i >= var_count) {
    std::cerr << "error in bddpp_manager::Bdd_eval(): unknown bdd type ..." << std::endl;
    std::exit(1);
  }
  return i;
}

// Along defined variables the walk reads the nodes directly: it creates no
// handle, changes no count and allocates nothing. A node of this manager has
// its order index read from the table; any other node asks its own.
int bddpp_manager::eval_node(int link, const bdd_node* n, const int* values) const {
  for (;;) {
    const long i = eval_index(n);
    if (i == -1) return link == 1 ? 1 : 0;
    const int value = values[i];
    if (value == 2) return eval_open(link, n, values);
    if (value == 1) {
      n = n->then_node;
    } else {
      link *= n->else_link_type;
      n = n->else_node;
    }
  }
}

namespace {

int flipped(int value, int link) {
  return link == -1 && value != 2 ? 1 - value : value;
}

}  // namespace

int bddpp_manager::eval_open(int link, const bdd_node* n, const int* values) const {
  eval_memo->clear();
  return eval_settled(link, n, values);
}

// Below an undefined variable each node is evaluated once: its value through
// a regular edge is kept for the rest of the evaluation. Every edge met on
// the way down from a start edge leads to the same value (the defined steps
// pass it on; the last edge reaches the terminal, a settled node, or an
// undefined variable whose two sides decide it), so all of them are settled
// with it on the way back.
int bddpp_manager::eval_settled(int link, const bdd_node* n, const int* values) const {
  std::vector<std::pair<const bdd_node*, int>>& path = eval_memo->path();
  const size_t base = path.size();
  int value;
  for (;;) {
    const long i = eval_index(n);
    if (i == -1) {
      value = link == 1 ? 1 : 0;
      break;
    }
    const int known = eval_memo->find(n);
    if (known >= 0) {
      value = flipped(known, link);
      break;
    }
    path.emplace_back(n, link);
    const int v = values[i];
    if (v == 1) {
      n = n->then_node;
    } else if (v == 2) {
      const bdd_node* else_node = n->else_node;
      const int else_link = link * n->else_link_type;
      value = eval_settled(link, n->then_node, values);
      // An open then side leaves the result open whatever the else side gives.
      if (value != 2 && eval_settled(else_link, else_node, values) != value) value = 2;
      break;
    } else {
      link *= n->else_link_type;
      n = n->else_node;
    }
  }
  for (size_t k = base; k < path.size(); ++k)
    eval_memo->store(path[k].first, flipped(value, path[k].second));
  path.resize(base);
  return value;
}

int bddpp_manager::Bdd_eval_for_literal(const bdd& f, const int* values) const {
  if (!f.node()) {
    std::cerr << "Error in bddpp_manager::Bdd_eval_for_literal(): bdd not initialized!"
              << std::endl;
    return 2;
  }
  // The usual handle of this manager is told apart without a call.
  const bool own = f.manager_ref() == this && f.node()->manager == this;
  if (!own && refuse_foreign("Bdd_eval_for_literal", f)) return 2;
  return eval_node(f.link_type(), f.node(), values);
}

bdd bddpp_manager::Literals_to_bdd(const int* literals) {
  std::vector<cube_literal> present;
  for (int32_t i = 0; i < var_count; ++i) {
    if (literals[i] == 0 || literals[i] == 1) present.push_back({i, literals[i]});
  }
  return product_of(present);
}

bdd bddpp_manager::product_of(const std::vector<cube_literal>& literals) {
  bdd product = Bdd_one();
  for (auto l = literals.rbegin(); l != literals.rend(); ++l) {
    const bdd x = Bdd_var_by_index(l->index);
    product = Bdd_and(l->value == 1 ? x : Bdd_not(x), product);
  }
  return product;
}

void bddpp_manager::Bdd_to_literals(const bdd& f, int* literals) {
  Bdd_node_to_literals(f.link_type(), f.node(), literals);
}

void bddpp_manager::Bdd_node_to_literals(int link, bdd_node* node, int* literals) {
  for (int32_t i = 0; i < var_count; ++i)
    literals[i] = 2;
  std::vector<cube_literal> present;
  cube_literals(link, node, present);
  for (const cube_literal& l : present)
    literals[l.index] = l.value;
}

void bddpp_manager::cube_literals(int link, const bdd_node* node,
                                  std::vector<cube_literal>& literals) const {
  literals.clear();
  if (!node) {
    std::cerr << "Warning: bddpp_manager::Bdd_node_to_literals() call with a NULL bdd node !"
              << std::endl;
    return;
  }
  if (refuse_foreign("Bdd_node_to_literals", node)) return;
  if (node == one_node) {
    if (link == 1) {
      std::cerr << "ERROR in  bddpp_manager::Bdd_node_to_literals() :" << std::endl;
      std::cerr << "constant 1 is not a literal ..." << std::endl;
      std::exit(1);
    }
    return;
  }
  while (node != one_node) {
    const long i = node->var_index();
    if (node->then_node == one_node && node->else_node == one_node) {
      literals.push_back({i, link == 1 ? 1 : 0});
      return;
    }
    if (node->then_node == one_node) {
      literals.push_back({i, 0});
      link *= node->else_link_type;
      node = node->else_node;
    } else {
      literals.push_back({i, 1});
      node = node->then_node;
    }
  }
}

bdd bddpp_manager::Minterm(int code, int n, const bdd* vars) {
  if (code < 0) return Bdd_zero();
  bdd product = Bdd_one();
  for (int i = 0; i < n; ++i) {
    product = Bdd_and(product, (code & 1) ? vars[i] : Bdd_not(vars[i]));
    code >>= 1;
  }
  return product;
}

void bddpp_manager::Present_variables(const bdd& f, int* present) {
  for (int32_t i = 0; i < var_count; ++i)
    present[i] = 0;
  for (const long id : set_of_id_depend_on(f))
    present[index_of_id[static_cast<size_t>(id)]] = 1;
}

int bddpp_manager::Variable_awaited(const bdd& f, long index) {
  if (index < 0 || index >= var_count) return 0;
  const bdd_node* x = var_nodes[static_cast<size_t>(id_of_index[static_cast<size_t>(index)])];
  return Bdd_node_depends_on(f.node(), x);
}
