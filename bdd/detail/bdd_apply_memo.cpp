/*
 * Files apply results under a key that does not depend on operand order. make_key puts the two
 * operands in address order and packs each link's sign into two bits, and hash mixes both
 * addresses with those bits.
 */
#include "bdd/detail/bdd_apply_memo.h"

#include <cstdint>
#include <functional>

bdd_apply_memo::slot bdd_apply_memo::make_key(int a, const bdd_node* x, int b, const bdd_node* y) {
  if (std::less<const bdd_node*>()(y, x)) return make_key(b, y, a, x);
  slot key;
  key.x = x;
  key.y = y;
  // Each sign stays with its node after the swap. For example, a = 1 on x and b = -1 on y gives
  // links 2, and a = -1, b = 1 gives links 1.
  key.links = (a > 0 ? 2 : 0) | (b > 0 ? 1 : 0);
  return key;
}

std::size_t bdd_apply_memo::slot::hash() const {
  uint64_t h = reinterpret_cast<uintptr_t>(x) * 0x9e3779b97f4a7c15ULL;
  h ^= (reinterpret_cast<uintptr_t>(y) + static_cast<uint64_t>(links)) * 0xc2b2ae3d27d4eb4fULL;
  h ^= h >> 29;
  return static_cast<std::size_t>(h);
}

bool bdd_apply_memo::find(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node*& node,
                          int& link) const {
  const slot* found = table_.find(make_key(a, x, b, y));
  if (!found) return false;
  node = found->node;
  link = found->link;
  return true;
}

void bdd_apply_memo::store(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node* node,
                           int link) {
  slot entry = make_key(a, x, b, y);
  entry.node = node;
  entry.link = link;
  table_.store(entry);
}
