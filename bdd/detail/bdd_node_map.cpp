#include "bdd/detail/bdd_node_map.h"

#include <algorithm>

#include "bdd/bdd_node.h"

bdd_node_key bdd_node_key::of(const bdd_node& n) {
  return bdd_node_key{n.var_id, n.else_link_type, n.then_node, n.else_node};
}

namespace {

uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

}  // namespace

std::size_t bdd_node_key_hash::operator()(const bdd_node_key& k) const {
  uint64_t h =
      static_cast<uint64_t>(static_cast<uint32_t>(k.var_id)) * 2 + (k.else_link_type > 0 ? 1 : 0);
  h = mix(h, reinterpret_cast<uintptr_t>(k.then_node) >> 4);
  h = mix(h, reinterpret_cast<uintptr_t>(k.else_node) >> 4);
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 32;
  return static_cast<std::size_t>(h);
}

bdd_node* bdd_node_map::find(const bdd_node_key& key) const {
  const auto it = table_.find(key);
  return it == table_.end() ? nullptr : it->second;
}

void bdd_node_map::integrate(bdd_node* n) {
  table_[bdd_node_key::of(*n)] = n;
}

void bdd_node_map::suppress(const bdd_node* n) {
  const auto it = table_.find(bdd_node_key::of(*n));
  if (it != table_.end() && it->second == n) table_.erase(it);
}

std::vector<bdd_node*> bdd_node_map::nodes_by_signature() const {
  std::vector<bdd_node*> nodes;
  nodes.reserve(table_.size());
  for (const auto& entry : table_)
    nodes.push_back(entry.second);
  std::sort(nodes.begin(), nodes.end(), [](const bdd_node* a, const bdd_node* b) {
    if (a->signature != b->signature) return a->signature < b->signature;
    return a->global_id < b->global_id;
  });
  return nodes;
}
