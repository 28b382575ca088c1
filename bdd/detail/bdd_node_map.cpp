#include "bdd/detail/bdd_node_map.h"

#include <algorithm>

#include "bdd/bdd_node.h"

bdd_node_key::bdd_node_key(long var_id, int else_link_type, const bdd_node* then_node,
                           const bdd_node* else_node)
    : var_link((static_cast<uint32_t>(var_id) << 1) | (else_link_type > 0 ? 1U : 0U)),
      then_id(then_node->global_id),
      else_id(else_node->global_id) {}

bdd_node_key bdd_node_key::of(const bdd_node& n) {
  return bdd_node_key(n.var_id, n.else_link_type, n.then_node, n.else_node);
}

namespace {

uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

}  // namespace

std::size_t bdd_node_key_hash::operator()(const bdd_node_key& k) const {
  uint64_t h = k.var_link;
  h = mix(h, static_cast<uint32_t>(k.then_id));
  h = mix(h, static_cast<uint32_t>(k.else_id));
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 32;
  return static_cast<std::size_t>(h);
}

std::size_t bdd_node_map::probe(const bdd_node_key& key) const {
  std::size_t i = home_of(key);
  while (slots_[i].node && !(slots_[i].key == key))
    i = next(i);
  return i;
}

bdd_node* bdd_node_map::find(const bdd_node_key& key) const {
  if (used_ == 0) return nullptr;
  return slots_[probe(key)].node;
}

void bdd_node_map::integrate(bdd_node* n) {
  // At most three slots in four in use, so that probe runs stay short.
  if (4 * (used_ + 1) > 3 * slots_.size()) grow();
  const bdd_node_key key = bdd_node_key::of(*n);
  slot& s = slots_[probe(key)];
  if (!s.node) ++used_;
  s = slot{n, key};
}

void bdd_node_map::suppress(const bdd_node* n) {
  if (used_ == 0) return;
  const std::size_t i = probe(bdd_node_key::of(*n));
  if (slots_[i].node == n) erase_at(i);
}

void bdd_node_map::erase_at(std::size_t i) {
  --used_;
  for (std::size_t j = next(i);; j = next(j)) {
    slots_[i].node = nullptr;
    if (!slots_[j].node) return;
    // The entry at j may move back to i only when its home slot does not
    // lie cyclically within (i, j].
    const std::size_t home = home_of(slots_[j].key);
    const bool home_between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
    if (home_between) continue;
    slots_[i] = slots_[j];
    i = j;
  }
}

void bdd_node_map::grow() {
  std::vector<slot> old(slots_.empty() ? 1024 : 2 * slots_.size(), slot{nullptr, bdd_node_key()});
  std::swap(old, slots_);
  for (const slot& s : old) {
    if (s.node) slots_[probe(s.key)] = s;
  }
}

std::vector<bdd_node*> bdd_node_map::release_all() {
  std::vector<bdd_node*> nodes;
  nodes.reserve(used_);
  for_each([&](bdd_node* n) { nodes.push_back(n); });
  slots_.clear();
  used_ = 0;
  return nodes;
}

std::vector<bdd_node*> bdd_node_map::nodes_by_signature() const {
  std::vector<bdd_node*> nodes;
  nodes.reserve(used_);
  for_each([&](bdd_node* n) { nodes.push_back(n); });
  std::sort(nodes.begin(), nodes.end(), [](const bdd_node* a, const bdd_node* b) {
    if (a->signature != b->signature) return a->signature < b->signature;
    return a->global_id < b->global_id;
  });
  return nodes;
}
