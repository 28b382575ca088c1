// Results of the apply recursion met so far in one top-level conjunction or
// disjunction. A pair of operands met again gives the node and link it gave
// the first time, which recomputing would find again without creating any
// node; the memo dies with the operation, before any garbage collection.
#ifndef MOX_BDD_BDD_APPLY_MEMO_H
#define MOX_BDD_BDD_APPLY_MEMO_H

#include <cstddef>
#include <unordered_map>

class bdd_node;

class bdd_apply_memo {
 public:
  bool find(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node*& node, int& link) const;
  void store(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node* node, int link);

 private:
  struct key {
    const bdd_node* x;
    const bdd_node* y;
    int links;
    bool operator==(const key& o) const { return x == o.x && y == o.y && links == o.links; }
  };
  struct key_hash {
    std::size_t operator()(const key& k) const;
  };
  struct result {
    bdd_node* node;
    int link;
  };
  // Both operations are symmetric: the operands are stored in address order.
  static key make_key(int a, const bdd_node* x, int b, const bdd_node* y);

  std::unordered_map<key, result, key_hash> results_;
};

#endif
