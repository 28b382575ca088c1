// Results met so far by one top-level operation that recurses on one
// (link, node) operand: restriction, composition, renaming, truncation of
// the order and copies between managers. A sub-function met again gives the
// node and link it gave the first time, which recomputing would find again in
// the node map without creating any node, so global ids and texts stay the
// same. The memo dies with the operation, before any garbage collection.
#ifndef MOX_BDD_BDD_NODE_MEMO_H
#define MOX_BDD_BDD_NODE_MEMO_H

#include <cstddef>
#include <cstdint>
#include <unordered_map>

class bdd_node;

class bdd_node_memo {
 public:
  bool find(int link, const bdd_node* n, bdd_node*& result, int& result_link) const {
    const auto it = results_.find(key{n, link});
    if (it == results_.end()) return false;
    result = it->second.node;
    result_link = it->second.link;
    return true;
  }
  void store(int link, const bdd_node* n, bdd_node* result, int result_link) {
    results_.emplace(key{n, link}, value{result, result_link});
  }

 private:
  struct key {
    const bdd_node* n;
    int link;
    bool operator==(const key& o) const { return n == o.n && link == o.link; }
  };
  struct key_hash {
    std::size_t operator()(const key& k) const {
      const uint64_t h =
          (reinterpret_cast<uintptr_t>(k.n) ^ (k.link > 0 ? 1u : 0u)) * 0x9e3779b97f4a7c15ULL;
      return static_cast<std::size_t>(h ^ (h >> 29));
    }
  };
  struct value {
    bdd_node* node;
    int link;
  };
  std::unordered_map<key, value, key_hash> results_;
};

#endif
