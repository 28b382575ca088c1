#include <cstdlib>
#include <iostream>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_map.h"
#include "bdd/detail/bdd_order_index.h"

bdd_node* bddpp_manager::Find_or_create_bdd_node(long index, int then_link, int else_link,
                                                 bdd_node* then_node, bdd_node* else_node,
                                                 int& link) {
  // From here on the then edge is regular.
  else_link *= then_link;
  link *= then_link;
  if (index == -1) return one_node;
  if (index < 0) return nullptr;
  if (index >= var_count || !then_node || !else_node) {
    std::cerr << "FATAL ERROR: Bad call of bddpp_manager::Find_or_create_bdd_node():" << std::endl;
    if (index >= var_count) {
      std::cerr << "  index " << index << " is not a variable index" << std::endl;
    } else {
      std::cerr << "  index " << index << " has a missing child node" << std::endl;
    }
    return nullptr;
  }
  const int32_t id = id_of_index[static_cast<size_t>(index)];
  if (then_node == one_node && else_node == one_node) {
    return else_link == 1 ? one_node : var_nodes[static_cast<size_t>(id)];
  }
  const long t = order_index(then_node);
  const long e = order_index(else_node);
  const bool then_breaks = t >= 0 && index >= t;
  if (then_breaks || (e >= 0 && index >= e)) {
    std::cerr << "FATAL ERROR: Bad call of bddpp_manager::Find_or_create_bdd_node():" << std::endl;
    std::cerr << "  index " << index << " is not less than ";
    if (then_breaks) {
      std::cerr << " its then node index (" << t << ")" << std::endl;
    } else {
      std::cerr << " its else node index (" << e << ")" << std::endl;
    }
    return nullptr;
  }
  bdd_node* found = node_map->find(bdd_node_key{id, else_link, then_node, else_node});
  if (found) {
    ++found->ref_count;
    return found;
  }
  bdd_node* created = new bdd_node(this, take_global_id(), id, 1, else_link, then_node, else_node);
  ++then_node->ref_count;
  ++else_node->ref_count;
  return created;
}

bdd_node* bddpp_manager::join_results(long index, bdd_node* then_result, int then_link,
                                      bdd_node* else_result, int else_link, int& link) {
  if (then_result == else_result && then_link == else_link) {
    link = then_link;
    return then_result;
  }
  link = 1;
  bdd_node* joined =
      Find_or_create_bdd_node(index, then_link, else_link, then_result, else_result, link);
  if (!joined) std::exit(1);
  return joined;
}

void bddpp_manager::Map_integrate(bdd_node* n) {
  node_map->integrate(n);
}

void bddpp_manager::Map_suppress(bdd_node* n) {
  if (node_map) node_map->suppress(n);
}

namespace {

// Walks the nodes below n the way the mark clearing follows its children:
// only below nodes whose order index is a variable of the manager.
bool has_walked_children(const bddpp_manager& m, const bdd_node* n) {
  const long i = n->var_index();
  return i >= 0 && i < m.var_count;
}

// Sets the mark of every node below n that does not carry it yet to mark.
void set_marks_below(const bddpp_manager& m, bdd_node* n, int from, int to) {
  if (!n || n->mark != from) return;
  n->mark = static_cast<int16_t>(to);
  if (has_walked_children(m, n)) {
    set_marks_below(m, n->then_node, from, to);
    set_marks_below(m, n->else_node, from, to);
  }
}

void tag_below(const bddpp_manager& m, bdd_node* n, int tag) {
  if (!n || n->mark == tag) return;
  n->mark = static_cast<int16_t>(tag);
  if (has_walked_children(m, n)) {
    tag_below(m, n->then_node, tag);
    tag_below(m, n->else_node, tag);
  }
}

}  // namespace

void bddpp_manager::Bdd_clear_marks(bdd_node* n) {
  // Clears the mark of every node that a walk along all the paths below n
  // meets, visiting each node once: first every such node gets a tag that no
  // mark carries, then the tagged nodes are cleared.
  constexpr int kTag = 2;
  tag_below(*this, n, kTag);
  set_marks_below(*this, n, kTag, 0);
}

void bddpp_manager::Bdd_clear_marks(const bdd& f) {
  Bdd_clear_marks(f.node());
}

void bddpp_manager::Bdd_global_clear_marks() {
  if (!node_map) return;
  one_node->mark = 0;
  node_map->for_each([](bdd_node* n) { n->mark = 0; });
}

long bddpp_manager::Bdd_incremental_id(bdd_node* n, long first) {
  if (!n) {
    std::cerr << "Warning: call bddpp_manager::Bdd_incremental_id() with null reference!"
              << std::endl;
    return first;
  }
  if (n->mark) return first;
  n->mark = 1;
  n->incremental_id = static_cast<int32_t>(first);
  if (n == one_node) return first + 1;
  const long next = Bdd_incremental_id(n->then_node, first + 1);
  return Bdd_incremental_id(n->else_node, next);
}
