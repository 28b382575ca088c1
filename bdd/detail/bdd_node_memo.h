// Results met so far by one top-level operation that recurses on one
// (link, node) operand: restriction, composition, renaming, truncation of
// the order and copies between managers. A sub-function met again gives the
// node and link it gave the first time, which recomputing would find again in
// the node map without creating any node, so global ids and texts stay the
// same. The memo dies with the operation, before any garbage collection.
#ifndef MOX_BDD_DETAIL_BDD_NODE_MEMO_H
#define MOX_BDD_DETAIL_BDD_NODE_MEMO_H

#include <cstddef>

#include "bdd/detail/bdd_memo_table.h"

class bdd_node;

class bdd_node_memo {
 public:
  bool find(int link, const bdd_node* n, bdd_node*& result, int& result_link) const;
  void store(int link, const bdd_node* n, bdd_node* result, int result_link);

 private:
  struct slot {
    const bdd_node* n = nullptr;
    int link = 0;
    int result_link = 0;
    bdd_node* result = nullptr;

    std::size_t hash() const;
    bool same_operands(const slot& s) const { return n == s.n && link == s.link; }
  };

  bdd_memo_table<slot> table_;
};

#endif
