// The literals of a cube, read along its single path to true: one step a
// literal, whatever the number of the manager's variables.
#ifndef MOX_BDD_DETAIL_BDD_CUBE_WALK_H
#define MOX_BDD_DETAIL_BDD_CUBE_WALK_H

#include "bdd/bddpp.h"

// Calls visit(top variable, value) for each literal of the cube p, from the
// top of the order down; value is 1 for the variable, 0 for its negation.
// Neither constant has a literal.
template <class Visit>
void for_each_cube_literal(bddpp_manager& m, const bdd& p, Visit visit) {
  for (bdd rest = p; !m.Bdd_is_tautology(rest);) {
    const bdd then_part = m.Bdd_then(rest);
    const int value = m.Bdd_is_zero_tautologic(then_part) ? 0 : 1;
    visit(m.Bdd_if(rest), value);
    rest = value ? then_part : m.Bdd_else(rest);
  }
}

#endif
