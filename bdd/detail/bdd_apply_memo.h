// Results of the apply recursion met so far in one top-level conjunction or
// disjunction. A pair of operands met again gives the node and link it gave
// the first time, which recomputing would find again without creating any
// node. The manager keeps one memo for all its operations and empties it at
// the start of each (in constant time), so that its entries never outlive
// the operation that made them: no garbage collection falls between.
#ifndef MOX_BDD_DETAIL_BDD_APPLY_MEMO_H
#define MOX_BDD_DETAIL_BDD_APPLY_MEMO_H

#include <cstddef>

#include "bdd/detail/bdd_memo_table.h"

class bdd_node;

class bdd_apply_memo {
 public:
  // Forgets every result: a new top-level operation begins.
  void clear() { table_.clear(); }
  bool find(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node*& node, int& link) const;
  void store(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node* node, int link);

 private:
  struct slot {
    const bdd_node* x = nullptr;
    const bdd_node* y = nullptr;
    int links = 0;
    int link = 0;
    bdd_node* node = nullptr;

    std::size_t hash() const;
    bool same_operands(const slot& s) const { return x == s.x && y == s.y && links == s.links; }
  };
  // Both operations are symmetric: the operands are stored in address order.
  static slot make_key(int a, const bdd_node* x, int b, const bdd_node* y);

  bdd_memo_table<slot> table_;
};

#endif
