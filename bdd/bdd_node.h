// The shared decision node of a BDD manager.
#ifndef MOX_BDD_BDD_NODE_H
#define MOX_BDD_BDD_NODE_H

#include <cstdint>
#include "bdd/bdd_support.h"
#include "bdd/g_longlong.h"

class bddpp_manager;

// A node with variable x denotes: if x then F(then_node) else
// else_link_type * F(else_node), where -1 * F is the complement of F. The then
// edge is always regular. The terminal node (var_id -1) denotes constant true.
class bdd_node {
 public:
  bdd_node() = default;
  // Sets the given fields. For a variable id of 0 or more (both children
  // given) the signature is computed and, with a manager, the node enters the
  // manager's node map; the support is computed when first read. The
  // children's counts are not touched.
  bdd_node(bddpp_manager* manager, long global_id, long var_id, int ref_count, int else_link_type,
           bdd_node* then_node, bdd_node* else_node);
  ~bdd_node();
  bdd_node(const bdd_node&) = delete;
  bdd_node& operator=(const bdd_node&) = delete;

  // Order index of the node's variable: -1 for the terminal, -3 without manager.
  long var_index() const;
  // 1 when the structure below the node is sound, else 0.
  int is_correct() const;
  // Sets used[global id] to 1 for every unmarked node below this one, marking them.
  void Lustre_writing_node_used(int* used, bdd_node* terminal);

  // The fields a walk down the structure reads come first, so that they
  // share one cache line; the rest is packed so that a node takes 72 bytes.
  bdd_node* then_node = nullptr;
  bdd_node* else_node = nullptr;
  bddpp_manager* manager = nullptr;
  int32_t var_id = -3;
  int16_t else_link_type = 1;
  int16_t mark = 0;
  int32_t global_id = 0;
  int32_t incremental_id = 0;
  g_longlong signature = g_longlong(-3L);
  // Counted references; an over-count of the live ones, never lower.
  int64_t ref_count = 0;
  bdd_node_support support{this};
};

// var_id, else_link_type and both children (as pointers) are equal.
bool operator==(const bdd_node& a, const bdd_node& b);

// The 64-bit key of a node: for var >= 0, var << 20 (within 32 bits), then the
// then child's global id, << 20, the else child's global id, << 1 and 1 for a
// regular else edge. Unique below variable id 4096 and global id 2^20.
g_longlong bdd_node_signature(long var, int else_link_type, const bdd_node* then_node,
                              const bdd_node* else_node);

#endif
