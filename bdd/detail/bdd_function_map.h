// Values kept by function for the length of one computation (the ternary
// tree of each subfunction, the prime implicants of each): a function met
// again finds the value made the first time. Each function is held beside its
// value, so that the node that is its key stays alive and is never mistaken
// for a node made later at the same address.
#ifndef MOX_BDD_DETAIL_BDD_FUNCTION_MAP_H
#define MOX_BDD_DETAIL_BDD_FUNCTION_MAP_H

#include <map>
#include <utility>

#include "bdd/bdd_handle.h"

class bdd_node;

template <class Value>
class bdd_function_map {
 public:
  // The value kept for f, or null.
  const Value* find(const bdd& f) const {
    const auto found = values.find(key_of(f));
    return found == values.end() ? nullptr : &found->second.second;
  }
  // Keeps value for f (not kept yet); the reference stays valid as the map
  // grows.
  const Value& insert(const bdd& f, Value value) {
    return values.emplace(key_of(f), std::make_pair(f, std::move(value))).first->second.second;
  }

 private:
  using key = std::pair<const bdd_node*, int>;
  static key key_of(const bdd& f) { return key(f.node(), f.link_type()); }
  std::map<key, std::pair<bdd, Value>> values;
};

#endif
