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
  //
  // A compiled function of one or two variables (every gate of a netlist)
  // is also kept as its table: its value is table[3 * a + b] for the values
  // a and b of its variables first and second (0, 1 or 2). Read without a
  // walk, it costs no mispredicted branch on the values.
  struct step {
    bdd_eval_program::entry function;
    bool compiled;
    bool gate;
    std::int32_t target;
    long equation;
    std::int32_t first;
    std::int32_t second;
    std::int8_t table[9];
  };

  std::vector<step> steps;
  bdd_eval_program functions;
  // The forest's revision when the steps were built; 0 before the first
  // build (a forest's revision is never 0).
  std::uint64_t revision = 0;
};

#endif
