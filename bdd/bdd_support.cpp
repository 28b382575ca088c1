#include "bdd/bdd_support.h"

#include <algorithm>
#include <iterator>

bdd_support bdd_support::union_of(const bdd_support& a, const bdd_support& b, int32_t id) {
  bdd_support u;
  u.ids_.reserve(a.size() + b.size() + 1);
  std::set_union(a.ids_.begin(), a.ids_.end(), b.ids_.begin(), b.ids_.end(),
                 std::back_inserter(u.ids_));
  const auto at = std::lower_bound(u.ids_.begin(), u.ids_.end(), id);
  if (at == u.ids_.end() || *at != id) u.ids_.insert(at, id);
  u.ids_.shrink_to_fit();
  return u;
}

std::size_t bdd_support::count(long id) const {
  return std::binary_search(ids_.begin(), ids_.end(), id, [](long p, long q) { return p < q; }) ? 1
                                                                                                : 0;
}
