// Support for the tests of the automaton's tools: random automata written in
// BLIF, and a runner that ticks an automaton on value arrays by positions.
#ifndef MOX_TESTS_AUTOMATON_AUTOMATON_TOOLS_SUPPORT_H
#define MOX_TESTS_AUTOMATON_AUTOMATON_TOOLS_SUPPORT_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"

namespace automaton_tools_test {

// The automaton of a BLIF text, or of a fixture of tests/data; a read that
// fails is a test failure.
std::unique_ptr<b_automaton> read_automaton(const std::string& text);
std::unique_ptr<b_automaton> read_fixture(const std::string& name);

// A random acyclic automaton: inputs <prefix>i<k>, latches <prefix>s<k>
// (next state <prefix>n<k>, random initial value), gates <prefix>g<k> of
// two fanins among the inputs, the latch outputs and the earlier gates, and
// outputs <prefix>o<k> copying gates.
// With direct set, each next state and each output is a cover of two
// fanins among every signal (inputs and latch outputs included) instead of
// a copy of a gate.
std::string random_blif(std::uint32_t seed, const std::string& prefix, int inputs, int latches,
                        int gates, int outputs, bool direct = false);

// Ticks an automaton the way the simulator does: sorted once, the initial
// state, then the inputs of each tick written in the current array before
// the tick, and the arrays swapped after it.
class tick_runner {
 public:
  explicit tick_runner(b_automaton& a);
  void set_input(int i, int value);
  // The tick's result (1 when every equation was defined).
  int tick();
  int input(int i) const;
  int output(int i) const;
  int state(int i) const;
  const std::vector<int>& values() const { return current_; }

 private:
  b_automaton& a_;
  std::vector<int> current_;
  std::vector<int> next_;
};

// Ticks a fresh run of the automaton with its input 0 taking the given
// values, one a tick; the values of output 0 after each tick (2 after a tick
// that failed).
std::vector<int> output_over(b_automaton& a, const std::vector<int>& input_values);

// The values of one tick of a sorted automaton from the given state (one
// value per state variable) and inputs (one per input): the state and the
// inputs as given, the next states, outputs and locals the tick computed.
std::vector<int> tick_from(b_automaton& a, const std::vector<int>& state,
                           const std::vector<int>& inputs);

// Every assignment of count variables, as vectors of 0 and 1.
std::vector<std::vector<int>> all_assignments(int count);

// Calls check with each of count random automata as read (seeds 1 to
// count, not sorted), whose next states and outputs read inputs and latches
// directly: 3 inputs, 3 latches, 6 gates, 2 outputs. Failures name the seed.
void for_each_random_automaton(int count, const std::function<void(b_automaton&)>& check);

// Two latches s0 and s1 that keep their values, both starting at 0, one
// input a and one output y = s0 AND a, with the functions the tests name;
// a null automaton when it could not be read.
struct held_latches {
  std::unique_ptr<b_automaton> a;
  bddpp_manager* m = nullptr;
  bdd s0, s1, in, y;
  bdd only_s0;  // s0.!s1
  bdd only_s1;  // !s0.s1
};
held_latches read_held_latches();

// Automata of several shapes, each with a name for failure messages: the two
// held latches, s27 and four random automata as read.
struct named_automaton {
  std::string name;
  std::unique_ptr<b_automaton> a;
};
std::vector<named_automaton> automata_of_several_shapes();

// Start sets of an automaton of at least two state variables and one input
// that are no cubes: s0 XOR s1, s0 + s1, s0 XOR input 0, and three random
// sets of states drawn from seed.
std::vector<bdd> starts_that_are_no_cubes(const b_automaton& a, std::uint32_t seed);

// Runs work on the calling thread. A work still running after the given
// seconds of this thread's processor time, which a busy machine does not
// bring sooner, cannot be stopped halfway: the process writes "<what>: still
// running after ..." on its standard error and ends with status 1.
void ends_within_processor_time(double seconds, const std::string& what,
                                const std::function<void()>& work);

}  // namespace automaton_tools_test

#endif
