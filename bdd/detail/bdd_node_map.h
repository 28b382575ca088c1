// The unique table of a BDD manager: every non-terminal node under its full
// identity (variable id, else link, both children), so that a node is never
// handed out for another function. Open addressing with linear probing: each
// slot holds the hash of its node's identity beside the node (16 bytes), so
// that a lookup compares hashes in one array and reads only the node whose
// hash matches (the node it hands out, whose count is raised anyway), and
// growing or closing a gap reads no node at all. The table grows in place
// (its block is remapped, not copied), so that doubling it does not hold the
// old and the new table at once.
#ifndef MOX_BDD_DETAIL_BDD_NODE_MAP_H
#define MOX_BDD_DETAIL_BDD_NODE_MAP_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "bdd/bdd_node.h"

// A node's identity. Its hash reads the children's global ids (never
// reused), so that the table's order, which the walks over every node follow,
// does not depend on where the nodes lie in memory.
struct bdd_node_key {
  bdd_node_key(long var_id, int else_link_type, const bdd_node* then_node,
               const bdd_node* else_node)
      : var_id(static_cast<int32_t>(var_id)),
        else_link_type(else_link_type),
        then_node(then_node),
        else_node(else_node) {}
  static bdd_node_key of(const bdd_node& n);
  // True when n has this identity.
  bool names(const bdd_node& n) const;
  uint64_t hash() const;

  int32_t var_id;
  int32_t else_link_type;
  const bdd_node* then_node;
  const bdd_node* else_node;
};

class bdd_node_map {
 public:
  bdd_node_map() = default;
  ~bdd_node_map();
  bdd_node_map(const bdd_node_map&) = delete;
  bdd_node_map& operator=(const bdd_node_map&) = delete;

  // The node of that identity, or null.
  bdd_node* find(const bdd_node_key& key) const { return find(key, key.hash()); }
  // The same, given the key's hash.
  bdd_node* find(const bdd_node_key& key, uint64_t hash) const {
    if (used_ == 0) return nullptr;
    return at(probe(key, hash)).node;
  }
  // Stores n under its identity, replacing the node stored there.
  void integrate(bdd_node* n);
  // Erases the entry of n's identity when it holds n.
  void suppress(const bdd_node* n);

  std::size_t size() const { return used_; }
  bool empty() const { return used_ == 0; }
  // The memory the slots take (mapped from the system, not from operator new).
  std::size_t table_bytes() const { return capacity_ * sizeof(slot); }
  // Empties the map, then hands every node it held to visit (which may
  // delete it: the map no longer holds it).
  template <class F>
  void release_all(F&& visit) {
    bdd_node_map held;
    std::swap(held.slots_, slots_);
    std::swap(held.capacity_, capacity_);
    used_ = 0;
    // The nodes lie all over memory: each is fetched a few slots ahead of
    // its visit.
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < held.capacity_; ++i) {
      if (i + kAhead < held.capacity_ && held.at(i + kAhead).node) {
        __builtin_prefetch(held.at(i + kAhead).node, 1);
      }
      if (held.at(i).node) visit(held.at(i).node);
    }
  }

  template <class F>
  void for_each(F&& visit) const {
    for (std::size_t i = 0; i < capacity_; ++i) {
      if (at(i).node) visit(at(i).node);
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
    uint64_t hash;
  };

  slot& at(std::size_t i) { return slots_[i]; }
  const slot& at(std::size_t i) const { return slots_[i]; }
  std::size_t home_of(uint64_t hash) const {
    return static_cast<std::size_t>(hash) & (capacity_ - 1);
  }
  std::size_t next(std::size_t i) const { return (i + 1) & (capacity_ - 1); }
  // The slot holding key (whose hash is given), or the free slot where the
  // probe for it ends.
  std::size_t probe(const bdd_node_key& key, uint64_t hash) const {
    std::size_t i = home_of(hash);
    while (at(i).node && !(at(i).hash == hash && key.names(*at(i).node)))
      i = next(i);
    return i;
  }
  // Doubles the table in place; the source says why every entry stays
  // reachable.
  void grow();
  // Frees slot i, moving back the entries of the probe run after it so that
  // every entry stays reachable from its home slot.
  void erase_at(std::size_t i);

  // capacity_ slots, a power of two (or none), mapped from the system so
  // that they can be extended in place, zero-filled (a free slot).
  slot* slots_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

inline bool bdd_node_key::names(const bdd_node& n) const {
  return n.then_node == then_node && n.else_node == else_node && n.var_id == var_id &&
         (n.else_link_type > 0) == (else_link_type > 0);
}

// Every bit of the identity moves every bit of the hash, so that the low
// bits that choose a slot spread the nodes evenly.
inline uint64_t bdd_node_key::hash() const {
  uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(then_node->global_id)) << 32 |
               static_cast<uint32_t>(else_node->global_id);
  h ^=
      ((static_cast<uint64_t>(static_cast<uint32_t>(var_id)) << 1) | (else_link_type > 0 ? 1 : 0)) *
      0x9e3779b97f4a7c15ULL;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

#endif
