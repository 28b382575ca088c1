/*
 * An open-addressing table with linear probing records each (link, node) result of one recursive
 * operation. Its slot array stays a power of two in size and at most half full, so every probe
 * reaches an empty slot; home_of gives the first slot, find and store walk on from it, and grow
 * rebuilds the array when store would pass half load.
 */
#include "bdd/bdd_node_memo.h"

#include <cstdint>
#include <utility>

std::size_t bdd_node_memo::home_of(const bdd_node* n, int link) const {
  // The sign of link moves the address by one before the multiplicative mix; the mask works only
  // because the size is a power of two.
  uint64_t h = (reinterpret_cast<uintptr_t>(n) + (link > 0 ? 1u : 0u)) * 0x9e3779b97f4a7c15ULL;
  h ^= h >> 29;
  return static_cast<std::size_t>(h) & (slots_.size() - 1);
}

bool bdd_node_memo::find(int link, const bdd_node* n, bdd_node*& result, int& result_link) const {
  // Also keeps the mask off an empty array, where size() - 1 would wrap to all ones.
  if (used_ == 0) return false;
  for (std::size_t i = home_of(n, link);; i = (i + 1) & (slots_.size() - 1)) {
    const slot& s = slots_[i];
    if (!s.n) return false;
    if (s.n == n && s.link == link) {
      result = s.result;
      result_link = s.result_link;
      return true;
    }
  }
}

void bdd_node_memo::store(int link, const bdd_node* n, bdd_node* result, int result_link) {
  // From an empty array the first store makes 64 slots; at 32 entries the next store doubles to
  // 128, so the load never passes one half.
  if (2 * (used_ + 1) > slots_.size()) grow();
  std::size_t i = home_of(n, link);
  while (slots_[i].n)
    i = (i + 1) & (slots_.size() - 1);
  slots_[i] = slot{n, link, result_link, result};
  ++used_;
}

void bdd_node_memo::grow() {
  std::vector<slot> old(slots_.empty() ? 64 : 2 * slots_.size());
  // old ends up holding the previous slots; used_ is left as it is, since every entry is
  // reinserted.
  std::swap(old, slots_);
  for (const slot& s : old) {
    if (!s.n) continue;
    std::size_t i = home_of(s.n, s.link);
    while (slots_[i].n)
      i = (i + 1) & (slots_.size() - 1);
    slots_[i] = s;
  }
}
