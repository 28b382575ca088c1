#include "bdd/detail/bdd_node_map.h"

#include "bdd/detail/bdd_large_memory.h"

bdd_node_key bdd_node_key::of(const bdd_node& n) {
  return bdd_node_key(n.var_id, n.else_link_type, n.then_node, n.else_node);
}

bdd_node_map::~bdd_node_map() {
  bdd_large_memory::give_back(slots_, table_bytes());
}

void bdd_node_map::integrate(bdd_node* n) {
  // At most three slots in four in use, so that probe runs stay short.
  if (4 * (used_ + 1) > 3 * capacity_) grow();
  const bdd_node_key key = bdd_node_key::of(*n);
  const uint64_t hash = key.hash();
  slot& s = at(probe(key, hash));
  if (!s.node) ++used_;
  s = slot{n, hash};
}

void bdd_node_map::suppress(const bdd_node* n) {
  if (used_ == 0) return;
  const bdd_node_key key = bdd_node_key::of(*n);
  const std::size_t i = probe(key, key.hash());
  if (at(i).node == n) erase_at(i);
}

void bdd_node_map::erase_at(std::size_t i) {
  --used_;
  for (std::size_t j = next(i);; j = next(j)) {
    at(i).node = nullptr;
    if (!at(j).node) return;
    // The entry at j may move back to i only when its home slot does not
    // lie cyclically within (i, j].
    const std::size_t home = home_of(at(j).hash);
    const bool home_between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
    if (home_between) continue;
    at(i) = at(j);
    i = j;
  }
}

// The table of n slots becomes one of 2n, where an entry's home is either
// its old home h or h + n. The new upper half starts empty; the old slots are
// emptied and their entries stored again one by one, in cyclic order from
// just after a free slot s, so that no old probe run is entered midway. Then
// every probe run stored crosses only slots already seen (never emptied
// again), the upper half (never emptied) and the slot being seen, free at
// that moment, where it ends at the latest:
// - a lower home was seen: it lies between s and the entry's old slot;
// - an upper run is never longer than the run of old slots its entries came
//   from, so it only wraps past the end of the table once the old slots left
//   of s are being seen, and then onto slots seen.
void bdd_node_map::grow() {
  const std::size_t old_capacity = capacity_;
  const std::size_t new_capacity = old_capacity == 0 ? 1024 : 2 * old_capacity;
  // The new slots come zero-filled: free.
  slots_ =
      static_cast<slot*>(old_capacity == 0 ? bdd_large_memory::take(new_capacity * sizeof(slot))
                                           : bdd_large_memory::resize(slots_, table_bytes(),
                                                                      new_capacity * sizeof(slot)));
  capacity_ = new_capacity;
  if (old_capacity == 0) return;

  std::size_t free_slot = 0;
  while (at(free_slot).node)
    ++free_slot;
  for (std::size_t k = 1; k <= old_capacity; ++k) {
    const std::size_t i = (free_slot + k) & (old_capacity - 1);
    if (!at(i).node) continue;
    const slot entry = at(i);
    at(i).node = nullptr;
    std::size_t j = home_of(entry.hash);
    while (at(j).node)
      j = next(j);
    at(j) = entry;
  }
}

std::vector<bdd_node*> bdd_node_map::nodes_by_signature() const {
  std::vector<bdd_node*> nodes;
  nodes.reserve(used_);
  for_each([&](bdd_node* n) { nodes.push_back(n); });
  sort_by_signature(nodes);
  return nodes;
}
