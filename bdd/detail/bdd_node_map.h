// The unique table of a BDD manager: every non-terminal node under its full
// identity (variable id, else link, both children), so that a node is never
// handed out for another function. Open addressing with linear probing: each
// slot holds the key beside the node, so that a lookup compares keys in one
// array and reads no node until it has found it.
#ifndef MOX_BDD_DETAIL_BDD_NODE_MAP_H
#define MOX_BDD_DETAIL_BDD_NODE_MAP_H

#include <cstddef>
#include <cstdint>
#include <vector>

class bdd_node;

// A node's identity, its children named by their global ids (never reused,
// so unique among the live nodes): twelve bytes, so that a slot takes 24.
struct bdd_node_key {
  bdd_node_key() = default;
  bdd_node_key(long var_id, int else_link_type, const bdd_node* then_node,
               const bdd_node* else_node);
  static bdd_node_key of(const bdd_node& n);
  bool operator==(const bdd_node_key& o) const {
    return var_link == o.var_link && then_id == o.then_id && else_id == o.else_id;
  }

  // The variable id shifted left by one, plus 1 for a regular else edge.
  uint32_t var_link = 0;
  int32_t then_id = 0;
  int32_t else_id = 0;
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

  std::size_t size() const { return used_; }
  bool empty() const { return used_ == 0; }
  // Empties the map and hands out every node it held.
  std::vector<bdd_node*> release_all();

  template <class F>
  void for_each(F&& visit) const {
    for (const slot& s : slots_) {
      if (s.node) visit(s.node);
    }
  }

  // Every node, in ascending signature order (ties, only possible beyond the
  // signature's limits, by ascending global id): the order of every text that
  // walks the map.
  std::vector<bdd_node*> nodes_by_signature() const;

 private:
  // A slot without node is free.
  struct slot {
    bdd_node* node;
    bdd_node_key key;
  };

  std::size_t home_of(const bdd_node_key& key) const {
    return bdd_node_key_hash()(key) & (slots_.size() - 1);
  }
  std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
  // The slot holding key, or the free slot where the probe for it ends.
  std::size_t probe(const bdd_node_key& key) const;
  void grow();
  // Frees slot i, moving back the entries of the probe run after it so that
  // every entry stays reachable from its home slot.
  void erase_at(std::size_t i);

  std::vector<slot> slots_;
  std::size_t used_ = 0;
};

#endif
