// The order index of a node's variable (bdd_node::var_index) worked out in
// line, for the engine's innermost loops.
#ifndef MOX_BDD_DETAIL_BDD_ORDER_INDEX_H
#define MOX_BDD_DETAIL_BDD_ORDER_INDEX_H

#include <cstddef>

#include "bdd/bddpp.h"

// -1 for the terminal, -3 for a node without manager.
inline long order_index(const bdd_node* n) {
  if (!n->manager) return -3;
  if (n->var_id < 0) return n->var_id;
  return n->manager->index_of_id[static_cast<std::size_t>(n->var_id)];
}

#endif
