// The unique table of a BDD manager: every non-terminal node under its full
// identity (variable id, else link, both children), so that a node is never
// handed out for another function.
#ifndef MOX_BDD_DETAIL_BDD_NODE_MAP_H
#define MOX_BDD_DETAIL_BDD_NODE_MAP_H

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class bdd_node;

struct bdd_node_key {
  int32_t var_id;
  int else_link_type;
  const bdd_node* then_node;
  const bdd_node* else_node;

  static bdd_node_key of(const bdd_node& n);
  bool operator==(const bdd_node_key& o) const {
    return var_id == o.var_id && else_link_type == o.else_link_type && then_node == o.then_node &&
           else_node == o.else_node;
  }
};

struct bdd_node_key_hash {
  std::size_t operator()(const bdd_node_key& k) const;
};

class bdd_node_map {
 public:
  // The node of that identity, or null.
  bdd_node* find(const bdd_node_key& key) const;
  // Stores n under its identity, replacing the node stored there.
  void integrate(bdd_node* n);
  // Erases the entry of n's identity when it holds n.
  void suppress(const bdd_node* n);

  std::size_t size() const { return table_.size(); }
  bool empty() const { return table_.empty(); }
  // Some node of the map; null when the map is empty.
  bdd_node* any() const { return table_.empty() ? nullptr : table_.begin()->second; }

  template <class F>
  void for_each(F&& visit) const {
    for (const auto& entry : table_)
      visit(entry.second);
  }

  // Every node, in ascending signature order (ties, only possible beyond the
  // signature's limits, by ascending global id): the order of every text that
  // walks the map.
  std::vector<bdd_node*> nodes_by_signature() const;

 private:
  std::unordered_map<bdd_node_key, bdd_node*, bdd_node_key_hash> table_;
};

#endif
