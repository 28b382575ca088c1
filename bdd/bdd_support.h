// The variable ids a node's function can depend on: a compact ascending set,
// built once and only read afterwards.
#ifndef MOX_BDD_BDD_SUPPORT_H
#define MOX_BDD_BDD_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

class bdd_support {
 public:
  bdd_support() = default;
  // The union of a and b, plus id.
  static bdd_support union_of(const bdd_support& a, const bdd_support& b, int32_t id);

  std::size_t size() const { return ids_.size(); }
  bool empty() const { return ids_.empty(); }
  // 1 when id is in the set, else 0.
  std::size_t count(long id) const;
  std::vector<int32_t>::const_iterator begin() const { return ids_.begin(); }
  std::vector<int32_t>::const_iterator end() const { return ids_.end(); }
  std::set<long> as_set() const { return std::set<long>(ids_.begin(), ids_.end()); }

  bool operator==(const bdd_support& o) const { return ids_ == o.ids_; }
  bool operator!=(const bdd_support& o) const { return ids_ != o.ids_; }

 private:
  std::vector<int32_t> ids_;
};

class bdd_node;

// The order indexes of the variables the function of root depends on: one
// walk of its nodes, each once, keeping nothing on them. Empty for the
// terminal and for a null root.
std::set<long> support_indexes(const bdd_node* root);

#endif
