// Fixtures of the explicit automaton's tests: a small automaton for the
// writers' exact texts, random automata with an interpreter of their
// transition list.
#ifndef MOX_TESTS_FBA_FBA_TEST_SUPPORT_H
#define MOX_TESTS_FBA_FBA_TEST_SUPPORT_H

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fba/FBA.h"

namespace fba_test {

// "door": state variables open (initially 1) and busy, inputs go (bool) and
// stop (pure), actions ring and lamp.
//   open, not busy, go      -> busy, ring
//   open, not busy, not go  -> stays
//   busy, not open, stop    -> open
//   lamp whenever busy is 1 in the next state.
std::unique_ptr<FBA> door();

// Automata of every shape, for the checks that every text must pass:
// door, three random automata, one with nothing at all, one with only a
// constant action, one with only a state variable.
std::vector<std::unique_ptr<FBA>> assorted();

// One transition of a random automaton, between sets of true variables.
struct rule {
  std::set<int> from, to, actions, inputs_true, inputs_false;
};

// A random automaton "rnd" with state variables s0…, inputs i0… and actions
// act0…, described completely by its transitions over the inputs i0, i1 and
// i2 (the others are read by nothing), with one action tied to a next-state
// variable and one tied to a next state. The interpreter steps the
// transition list itself.
class random_automaton {
 public:
  random_automaton(int state_variables, int inputs, int actions, unsigned seed);

  // With observe_state, n more actions o0… follow the others, o_i emitted
  // when state variable i is 1 in the next state: a program whose state is
  // hidden then shows it.
  std::unique_ptr<FBA> build(bool observe_state = false) const;

  // The initial state code.
  int initial_code() const;
  // One tick from state code with the input bits (bit j is input j): the
  // next state code and the action bits (bit a is action a).
  std::pair<int, unsigned> step(int code, unsigned inputs) const;
  // The line a generated program prints after each tick: the state bits in
  // variable order, a blank, the action bits in action order.
  std::string tick_line(int code, unsigned actions) const;
  // count random input words, seeded.
  std::vector<unsigned> random_inputs(int count, unsigned seed) const;
  // The lines of a run from the initial state over the inputs.
  std::string expected_run(const std::vector<unsigned>& inputs) const;

  int n, k, m;
  std::set<int> initially_true;
  std::vector<rule> rules;
  int post_variable, post_action, post_input;  // action if next(var) and input
  int moore_code, moore_action;                // action if the next state is code

 private:
  static bool holds(const std::set<int>& set, int code_or_bits, int index);
};

// Every text the writers give for a, at the cover type, one after the
// other, each after a line naming its writer. The scenario writer is run
// when a has exactly three actions, over every state code, with awaited
// input {s mod k}, trigger input s mod k and trigger output s mod 3 in state s.
std::string all_writer_texts(const FBA& a, int type);

}  // namespace fba_test

#endif
