// The ternary decision tree of a function, from which every prime implicant
// is collected.
#ifndef MOX_BDD_TDD_H
#define MOX_BDD_TDD_H

#include <memory>
#include <ostream>
#include <vector>

#include "bdd/bdd_handle.h"

class bddpp_manager;

// At an inner node var is the top variable of the function the node was
// built from; the subtrees are the trees of the then-cofactor, the
// else-cofactor and their conjunction (the part that does not depend on var).
// A leaf holds the constant in var and has no subtree. The tree of a function
// is built once and shared by every place where that function occurs, so the
// tree has one node per distinct function met; walked, it reads as the whole
// unshared tree, which can be exponentially larger than its BDD.
class Tdd {
 public:
  // Without a manager, or given an empty handle or a function of another
  // manager, the tree says so on the error stream and stays an empty node,
  // which has no implicant.
  Tdd(bddpp_manager* m, const bdd& f);
  // Releases the subtrees one by one: a deep tree does not unwind through
  // the call stack.
  ~Tdd();
  Tdd(const Tdd&) = delete;
  Tdd& operator=(const Tdd&) = delete;

  // Replaces products by the prime implicants of the tree's function, in the
  // order of the depth-first walk (then, else, don't-care); returns their count.
  int Bdd_prime_implicants(std::vector<bdd>& products);
  // Collects the implicants of the subtree reached by the cube path (constant
  // true at the root) into products[0 .. count - 1] and returns the new
  // count: each path to a true leaf, the literals chosen on the way added to
  // path (constant false once they contradict it), replaces the first stored
  // product that implies it, or is appended. More than the manager's product
  // limit ends the process, and so does a path or stored product that is an
  // empty handle or a function of another manager. An empty node collects
  // nothing and reads neither.
  int Bdd_implicants_loc(const bdd& path, int count, std::vector<bdd>& products);
  void Print_bdd_structure(std::ostream& os) const;
  void Print_bdd_structure_loc(std::ostream& os, int indent) const;

  bddpp_manager* manager = nullptr;
  bdd var;
  std::shared_ptr<const Tdd> then_tdd;
  std::shared_ptr<const Tdd> else_tdd;
  std::shared_ptr<const Tdd> dont_care_tdd;

 private:
  class builder;
  class collector;
  Tdd() = default;
};

#endif
