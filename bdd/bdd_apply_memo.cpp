/*
 * Memoizes apply results in an open-addressed, linearly probed table whose power-of-two size stays
 * at least twice its entries; a null x marks an empty slot.
 */
#include "bdd/bdd_apply_memo.h"

#include <cstdint>
#include <functional>
#include <utility>

bdd_apply_memo::slot bdd_apply_memo::make_key(int a, const bdd_node* x, int b, const bdd_node* y) {
  // Operands swap with their signs, so (1,x,-1,y) and (-1,y,1,x) give one key: with y lower, links
  // is 1.
  if (std::less<const bdd_node*>()(y, x)) return make_key(b, y, a, x);
  slot key;
  key.x = x;
  key.y = y;
  key.links = (a > 0 ? 2 : 0) | (b > 0 ? 1 : 0);
  return key;
}

std::size_t bdd_apply_memo::home_of(const slot& key) const {
  uint64_t h = reinterpret_cast<uintptr_t>(key.x) * 0x9e3779b97f4a7c15ULL;
  h ^= (reinterpret_cast<uintptr_t>(key.y) + static_cast<uint64_t>(key.links)) *
       0xc2b2ae3d27d4eb4fULL;
  h ^= h >> 29;
  // Masking stands for modulo, since sizes go 64, 128 and so on.
  return static_cast<std::size_t>(h) & (slots_.size() - 1);
}

bool bdd_apply_memo::find(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node*& node,
                          int& link) const {
  // Before the first store slots_ is empty and the mask would wrap.
  if (used_ == 0) return false;
  const slot key = make_key(a, x, b, y);
  for (std::size_t i = home_of(key);; i = (i + 1) & (slots_.size() - 1)) {
    const slot& s = slots_[i];
    // An empty slot ends the probe, and the half-full rule keeps one.
    if (!s.x) return false;
    if (s.x == key.x && s.y == key.y && s.links == key.links) {
      node = s.node;
      link = s.link;
      return true;
    }
  }
}

void bdd_apply_memo::store(int a, const bdd_node* x, int b, const bdd_node* y, bdd_node* node,
                           int link) {
  // Growing first keeps entries at most half the slots: the 33rd store into 64 slots doubles them
  // to 128.
  if (2 * (used_ + 1) > slots_.size()) grow();
  slot key = make_key(a, x, b, y);
  key.node = node;
  key.link = link;
  std::size_t i = home_of(key);
  while (slots_[i].x)
    i = (i + 1) & (slots_.size() - 1);
  slots_[i] = key;
  ++used_;
}

void bdd_apply_memo::grow() {
  std::vector<slot> old(slots_.empty() ? 64 : 2 * slots_.size());
  std::swap(old, slots_);
  for (const slot& s : old) {
    if (!s.x) continue;
    std::size_t i = home_of(s);
    while (slots_[i].x)
      i = (i + 1) & (slots_.size() - 1);
    slots_[i] = s;
  }
}
