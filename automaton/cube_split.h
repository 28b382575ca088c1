// Splits into cubes, of a condition by a cube and of a start set: a forest
// reduced by a cube keeps every function exactly where the cube holds, while
// a reduction by a function that is no cube (the negation of a cube of two
// literals or more, a start set such as s0 XOR s1) may change a function
// where it should keep it.
#ifndef MOX_AUTOMATON_CUBE_SPLIT_H
#define MOX_AUTOMATON_CUBE_SPLIT_H

#include <vector>

#include "bdd/bddpp.h"

// For the cube l1.l2...lk (literals in the manager's order): the cube itself,
// then !l1, l1.!l2, ..., l1...l(k-1).!lk. The parts exclude one another and
// their disjunction is constant true; a cube of one literal gives l1 and !l1.
// A constant gives itself alone.
inline std::vector<bdd> cube_split(bddpp_manager* manager, const bdd& cube) {
  std::vector<bdd> parts{cube};
  bdd prefix = manager->Bdd_one();
  bdd rest = cube;
  while (!manager->Bdd_is_tautology(rest)) {
    const bdd x = manager->Bdd_if(rest);
    const bdd when_true = manager->Bdd_then(rest);
    const bool positive = !manager->Bdd_is_zero_tautologic(when_true);
    const bdd literal = positive ? x : manager->Bdd_not(x);
    parts.push_back(manager->Bdd_and(prefix, manager->Bdd_not(literal)));
    prefix = manager->Bdd_and(prefix, literal);
    rest = positive ? when_true : manager->Bdd_else(rest);
  }
  return parts;
}

// One part of a start set (of states, or of states and inputs) taken cube by
// cube, and the condition that the part's results begin with.
struct start_cube {
  bdd cube;
  bdd first_condition;
};

// Whether start is the empty set (constant false of the manager), from
// which nothing can happen.
inline bool empty_start(bddpp_manager* manager, const bdd& start) {
  return start.of_manager(manager) && manager->Bdd_is_zero_tautologic(start);
}

// The empty set has no part. Any other start set that is a cube (constant
// true included) is one part whose first condition is constant true. Any
// other is split into its disjoint path cubes, each the first condition of
// its own part, so that every condition found from a part says which states
// of the set it covers: reducing by a function that is no cube would not
// keep the functions where it holds. A start that is no function of the
// manager (empty, or of another manager) stays whole, for the reduction to
// take as it does any such care set.
inline std::vector<start_cube> start_cubes(bddpp_manager* manager, const bdd& start) {
  if (empty_start(manager, start)) return {};
  if (!start.of_manager(manager) || manager->Bdd_is_cube(start))
    return {start_cube{start, manager->Bdd_one()}};
  std::vector<bdd> cubes;
  manager->Bdd_sop(start, cubes, 0);
  std::vector<start_cube> parts;
  for (const bdd& cube : cubes)
    parts.push_back(start_cube{cube, cube});
  return parts;
}

#endif
