/*
 * Looks up and records the result node and result_link that a (link, node) operand gave, through
 * one memo table keyed by the operands alone.
 */
#include "bdd/detail/bdd_node_memo.h"

#include <cstdint>

std::size_t bdd_node_memo::slot::hash() const {
  // Only the node address and whether link is positive feed the hash; same_operands then tells
  // slots apart by the exact link.
  uint64_t h = (reinterpret_cast<uintptr_t>(n) + (link > 0 ? 1u : 0u)) * 0x9e3779b97f4a7c15ULL;
  h ^= h >> 29;
  return static_cast<std::size_t>(h);
}

bool bdd_node_memo::find(int link, const bdd_node* n, bdd_node*& result, int& result_link) const {
  const slot* found = table_.find(slot{n, link, 0, nullptr});
  if (!found) return false;
  result = found->result;
  result_link = found->result_link;
  return true;
}

void bdd_node_memo::store(int link, const bdd_node* n, bdd_node* result, int result_link) {
  table_.store(slot{n, link, result_link, result});
}
