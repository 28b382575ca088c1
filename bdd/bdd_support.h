// The variable ids a node's function can depend on: a compact ascending set,
// built once and only read afterwards.
#ifndef MOX_BDD_BDD_SUPPORT_H
#define MOX_BDD_BDD_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The support of one node, worked out from its children the first time it is
// read and kept from then on. Most nodes are never asked (the intermediate
// results of a long product, say), and storing every node's set at creation
// made a product of n literals cost memory like n cubed.
class bdd_node_support {
 public:
  explicit bdd_node_support(const bdd_node* owner) : owner_(owner) {}
  bdd_node_support(const bdd_node_support&) = delete;
  bdd_node_support& operator=(const bdd_node_support&) = delete;

  // The set: empty for the terminal and a node without variable.
  const bdd_support& ids() const;

  std::size_t size() const { return ids().size(); }
  bool empty() const { return ids().empty(); }
  std::size_t count(long id) const { return ids().count(id); }
  std::vector<int32_t>::const_iterator begin() const { return ids().begin(); }
  std::vector<int32_t>::const_iterator end() const { return ids().end(); }
  std::set<long> as_set() const { return ids().as_set(); }

 private:
  const bdd_node* owner_;
  mutable std::unique_ptr<const bdd_support> ids_;
};

#endif
