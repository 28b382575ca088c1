#include "bdd/bdd_apply_memo.h"

#include <cstdint>
#include <functional>

bdd_apply_memo::key bdd_apply_memo::make_key(int a, const bdd_node* x, int b, const bdd_node* y) {
  if (std::less<const bdd_node*>()(y, x)) return make_key(b, y, a, x);
  return key{x, y, (a > 0 ? 2 : 0) | (b > 0 ? 1 : 0)};
}

std::size_t bdd_apply_memo::key_hash::operator()(const key& k) const {
  uint64_t h = reinterpret_cast<uintptr_t>(k.x) * 0x9e3779b97f4a7c15ULL;
  h ^= (reinterpret_cast<uintptr_t>(k.y) + static_cast<uint64_t>(k.links)) * 0xc2b2ae3d27d4eb4fULL;
  h ^= h >> 31;
  return static_cast<std::size_t>(h);
}

bool bdd_apply_memo::find(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node*& node,
                          int& link) const {
  const auto it = results_.find(make_key(a, x, b, y));
  if (it == results_.end()) return false;
  node = it->second.node;
  link = it->second.link;
  return true;
}

void bdd_apply_memo::store(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node* node,
                           int link) {
  results_.emplace(make_key(a, x, b, y), result{node, link});
}
