// The automaton's one-tick program: private to the automaton's sources.
#ifndef MOX_AUTOMATON_B_AUTOMATON_TICK_H
#define MOX_AUTOMATON_B_AUTOMATON_TICK_H

#include <cstdint>
#include <vector>

#include "automaton/b_automaton.h"
#include "bdd/bdd_eval_program.h"

struct b_automaton::tick_program {
  // One equation of a tick, in the forest's evaluation order (earliest dates
  // first, ties by ascending index): where its function starts in
  // functions, or the equation's own function walked by the manager when it is
  // not a function of the forest's manager (empty, or another manager's), and
  // the slot its value goes to (-1 without left member).
  struct step {
    bdd_eval_program::entry function;
    bool compiled;
    std::int32_t target;
    long equation;
  };

  std::vector<step> steps;
  bdd_eval_program functions;
  // The forest's revision when the steps were built; 0 before the first
  // build (a forest's revision is never 0).
  std::uint64_t revision = 0;
};

#endif
