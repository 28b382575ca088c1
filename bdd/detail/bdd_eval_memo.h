// The values of the nodes settled so far by one three-valued evaluation that
// met an undefined variable. Kept by the manager from one evaluation to the
// next and emptied in constant time at the start of each, so that a walk
// below undefined variables visits each node once and, once the table is
// large enough, allocates nothing. Holds node addresses only during one
// evaluation, which builds and frees no node.
#ifndef MOX_BDD_DETAIL_BDD_EVAL_MEMO_H
#define MOX_BDD_DETAIL_BDD_EVAL_MEMO_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "bdd/detail/bdd_memo_table.h"

class bdd_node;

class bdd_eval_memo {
 public:
  // Room for the evaluations of small functions from the start.
  bdd_eval_memo() {
    table_.reserve(64);
    path_.reserve(64);
  }
  // Forgets every value: a new evaluation begins.
  void clear() {
    table_.clear();
    path_.clear();
  }
  // The value (0, 1 or 2) of n reached through a regular edge, or -1 when it
  // is not settled yet.
  int find(const bdd_node* n) const {
    const slot* s = table_.find(slot{n, 0});
    return s ? s->value : -1;
  }
  void store(const bdd_node* n, int value) { table_.store(slot{n, value}); }

  // The edges walked and not settled yet, as (node, link).
  std::vector<std::pair<const bdd_node*, int>>& path() { return path_; }

 private:
  struct slot {
    const bdd_node* n = nullptr;
    int value = 0;

    std::size_t hash() const {
      std::uint64_t h = reinterpret_cast<std::uintptr_t>(n) * 0x9e3779b97f4a7c15ULL;
      h ^= h >> 29;
      return static_cast<std::size_t>(h);
    }
    bool same_operands(const slot& s) const { return n == s.n; }
  };

  bdd_memo_table<slot> table_;
  std::vector<std::pair<const bdd_node*, int>> path_;
};

#endif
