// The shared decision node of a BDD manager.
#ifndef MOX_BDD_BDD_NODE_H
#define MOX_BDD_BDD_NODE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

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
  // given) and a manager, the node enters the manager's node map. The
  // children's counts are not touched.
  bdd_node(bddpp_manager* manager, long global_id, long var_id, int ref_count, int else_link_type,
           bdd_node* then_node, bdd_node* else_node);
  ~bdd_node();
  bdd_node(const bdd_node&) = delete;
  bdd_node& operator=(const bdd_node&) = delete;

  // Nodes are made with new and freed with delete, from the engine's own
  // store of equal cells.
  static void* operator new(std::size_t size);
  static void operator delete(void* cell);

  // The 64-bit key of the node (bdd_node_signature below), worked out from
  // the fields it depends on, which never change: -1 for the terminal, -3
  // for a node without variable or children.
  g_longlong signature() const;
  // The variable ids the node's function can depend on, its own included;
  // empty for the terminal and a node without variable. Worked out from the
  // children the first time it is asked and kept: most nodes are never asked
  // (the intermediate results of a long product, say).
  const bdd_support& support() const;

  // Order index of the node's variable: -1 for the terminal, -3 without manager.
  long var_index() const;
  // 1 when the structure below the node is sound, else 0.
  int is_correct() const;
  // Sets used[global id] to 1 for every unmarked node below this one, marking them.
  void Lustre_writing_node_used(int* used, bdd_node* terminal);

  // The fields a walk down the structure reads come first, so that they
  // share one cache line; the rest is packed so that a node takes 56 bytes.
  bdd_node* then_node = nullptr;
  bdd_node* else_node = nullptr;
  bddpp_manager* manager = nullptr;
  int32_t var_id = -3;
  int16_t else_link_type = 1;
  int16_t mark = 0;
  int32_t global_id = 0;
  int32_t incremental_id = 0;
  // Counted references; an over-count of the live ones, never lower.
  int64_t ref_count = 0;

 private:
  mutable std::unique_ptr<const bdd_support> support_;
};

// var_id, else_link_type and both children (as pointers) are equal.
bool operator==(const bdd_node& a, const bdd_node& b);

// The 64-bit key of a node: for var >= 0, var << 20 (within 32 bits), then the
// then child's global id, << 20, the else child's global id, << 1 and 1 for a
// regular else edge. Unique below variable id 4096 and global id 2^20.
g_longlong bdd_node_signature(long var, int else_link_type, const bdd_node* then_node,
                              const bdd_node* else_node);

// Sorts nodes by ascending signature, ties (only possible beyond the
// signature's limits) by ascending global id: the order of the node map that
// every text walking it follows.
void sort_by_signature(std::vector<bdd_node*>& nodes);

#endif
