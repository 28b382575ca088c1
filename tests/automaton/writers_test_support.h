// Fixtures of the automaton writers' tests: a small automaton for the exact
// texts, random automata, the automaton's own run over random inputs, and
// the compilers that check the generated code.
#ifndef MOX_TESTS_AUTOMATON_WRITERS_TEST_SUPPORT_H
#define MOX_TESTS_AUTOMATON_WRITERS_TEST_SUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "tests/support/test_files.h"

namespace writers_test {

// "door": latches busy (0) and idle (1), inputs go and stop, outputs ring
// (a copy of busy) and lamp_on (read by idle's next state), a local t.
std::unique_ptr<b_automaton> door();

// A BLIF text of an automaton with input x, output y (a copy of local l),
// local l (x and s) and latch s starting at 0 (next state n, not l), for
// names to be tried in each place.
std::string named_blif(const std::string& x, const std::string& y, const std::string& l,
                       const std::string& s);

// A BLIF text of a random automaton: latches s0…, inputs i0…, outputs o0…,
// gates g0… reading the inputs, the latches and earlier gates; some outputs
// are read by later gates. Seeded.
std::string random_blif(int latches, int inputs, int outputs, int gates, unsigned seed);

// Reads a BLIF text or file (the test fails on a read error); the automaton
// comes back sorted.
std::unique_ptr<b_automaton> load_text(const std::string& text);
std::unique_ptr<b_automaton> load_file(const std::string& path);

// Tick input words: one string of '0' and '1' per tick, one character per
// input. Seeded.
std::vector<std::string> random_inputs(const b_automaton& a, int ticks, unsigned seed);

// The automaton's own run from its initial state: one line per tick, the
// state bits after the tick, a blank, the output bits of the tick.
std::string expected_run(b_automaton& a, const std::vector<std::string>& inputs);

// The output bits of each line of such a run.
std::string outputs_only(const std::string& run);

// The inputs as one C string literal's body.
std::string joined_inputs(const std::vector<std::string>& inputs);

// Runs a program's command; on failure adds a test failure with what the
// program printed and answers false.
bool run(const std::vector<std::string>& argv, const std::string& log, const std::string& what);

}  // namespace writers_test

#endif
