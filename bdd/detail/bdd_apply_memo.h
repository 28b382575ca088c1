// Results of the apply recursion met so far in one top-level conjunction or
// disjunction. A pair of operands met again gives the node and link it gave
// the first time, which recomputing would find again without creating any
// node. The manager keeps one memo for all its operations and empties it at
// the start of each (in constant time), so that its entries never outlive
// the operation that made them: no garbage collection falls between.
#ifndef MOX_BDD_DETAIL_BDD_APPLY_MEMO_H
#define MOX_BDD_DETAIL_BDD_APPLY_MEMO_H

#include <cstddef>
#include <cstdint>
#include <utility>

#include "bdd/detail/bdd_memo_table.h"

class bdd_node;

class bdd_apply_memo {
 public:
  // The operands of one step, as the memo files them: both operations are
  // symmetric, so they are put in address order. Nodes lie on 8-byte
  // boundaries, which leaves the low bits of their addresses for the links.
  class operands {
   public:
    operands(int a, const bdd_node* x, int b, const bdd_node* y) {
      if (y < x) {
        std::swap(a, b);
        std::swap(x, y);
      }
      x_and_links = reinterpret_cast<std::uintptr_t>(x) | (a > 0 ? 2 : 0) | (b > 0 ? 1 : 0);
      this->y = reinterpret_cast<std::uintptr_t>(y);
    }

   private:
    friend class bdd_apply_memo;
    std::uintptr_t x_and_links;
    std::uintptr_t y;
  };

  // Forgets every result: a new top-level operation begins.
  void clear() { table_.clear(); }
  // On a miss, where the lookup ended is kept in `end` for the store of the
  // same operands.
  bool find(const operands& key, bdd_node*& node, int& link, bdd_memo_table_position& end) const {
    const slot* found = table_.find(slot{key.x_and_links, key.y, 0}, &end);
    if (!found) return false;
    node = reinterpret_cast<bdd_node*>(found->node_and_link & ~std::uintptr_t{1});
    link = (found->node_and_link & 1) != 0 ? 1 : -1;
    return true;
  }
  void store(const operands& key, const bdd_memo_table_position& end, bdd_node* node, int link) {
    const std::uintptr_t node_and_link =
        reinterpret_cast<std::uintptr_t>(node) | (link > 0 ? 1 : 0);
    table_.store(slot{key.x_and_links, key.y, node_and_link}, &end);
  }

 private:
  struct slot {
    std::uintptr_t x_and_links;
    std::uintptr_t y;
    // The result's link in the lowest bit.
    std::uintptr_t node_and_link;

    std::size_t hash() const {
      std::uint64_t h = (x_and_links ^ (y << 17 | y >> 47)) * 0x9e3779b97f4a7c15ULL;
      return static_cast<std::size_t>(h ^ h >> 32);
    }
    bool same_operands(const slot& s) const { return x_and_links == s.x_and_links && y == s.y; }
  };

  bdd_memo_table<slot> table_;
};

#endif
