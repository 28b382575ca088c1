// The split of a condition by a cube into parts that are cubes again: a
// forest reduced by a cube keeps every function exactly where the cube
// holds, while a reduction by the negation of a cube of two literals or more
// (no cube) may change a function where it should keep it.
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

#endif
