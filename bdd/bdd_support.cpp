/*
 * Builds supports as sorted vectors by merging the children's sets, answers membership by binary
 * search, and collects the order indexes of a node graph by walking it without touching marks.
 */
#include "bdd/bdd_support.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "bdd/bdd_node.h"

bdd_support bdd_support::union_of(const bdd_support& a, const bdd_support& b, int32_t id) {
  bdd_support u;
  u.ids_.reserve(a.size() + b.size() + 1);
  // Both inputs are ascending, so the merge is ascending with shared ids once: {1,4} and {2,4}
  // with id 3 give {1,2,4}, then 3 goes in at its place, giving {1,2,3,4}.
  std::set_union(a.ids_.begin(), a.ids_.end(), b.ids_.begin(), b.ids_.end(),
                 std::back_inserter(u.ids_));
  const auto at = std::lower_bound(u.ids_.begin(), u.ids_.end(), id);
  if (at == u.ids_.end() || *at != id) u.ids_.insert(at, id);
  // The set is only read afterwards, so the spare capacity of the reserve is released.
  u.ids_.shrink_to_fit();
  return u;
}

std::size_t bdd_support::count(long id) const {
  return std::binary_search(ids_.begin(), ids_.end(), id, [](long p, long q) { return p < q; }) ? 1
                                                                                                : 0;
}

std::set<long> support_indexes(const bdd_node* root) {
  std::set<long> indexes;
  if (root == nullptr || root->var_id < 0) return indexes;
  std::unordered_set<const bdd_node*> seen{root};
  std::vector<const bdd_node*> pending{root};
  while (!pending.empty()) {
    const bdd_node* const n = pending.back();
    pending.pop_back();
    // The order index is stored, not the id, so the result follows the current order.
    indexes.insert(n->var_index());
    for (const bdd_node* child : {n->then_node, n->else_node}) {
      // Children without a variable are never pushed, and seen keeps a shared node from being
      // walked twice.
      if (child != nullptr && child->var_id >= 0 && seen.insert(child).second)
        pending.push_back(child);
    }
  }
  return indexes;
}
