// Small charts and automata written for the tests of the mox program.
#ifndef MOX_TESTS_MOX_CHARTS_H
#define MOX_TESTS_MOX_CHARTS_H

#include <string>

#include "tests/support/test_files.h"

namespace mox_test {

// A ring of three steps (1 initial, 2, 3 at grid points (3, 2), (3, 6),
// (3, 10)) that moves on at every tick, a latch T whose output "toggle"
// changes at every tick, "copy" = Boolean input "a" and "pulse" = event
// input "e". The chart declares the outputs toggle, copy and pulse; the
// automaton also has the step outputs EXPORTED_ZXn and EXPORTED_REn.
extern const char* const kRingChart;
extern const char* const kRingAutomaton;

// Two steps without automaton state: step 1 at (3, 3) is active while
// Boolean input "z" is 1 and activated while event input "r" is 1; step 2
// at (3, 8) is active while "z" is 0 (so the first tick shows). The automaton has a latch X7 for a
// step that the chart lacks and an output EXPORTED_ZX9, always 1, for another; the chart declares
// an input "ghost" that the automaton lacks.
extern const char* const kColourChart;
extern const char* const kColourAutomaton;

// A chart whose automaton reads "w", an input the chart does not declare.
extern const char* const kUndeclaredInputChart;
extern const char* const kUndeclaredInputAutomaton;

// A chart with a Boolean input "a" whose automaton's locals l1 and l2 read
// each other (and "a"): a combinational loop that "a" at 0 settles; its
// output "q" is "a".
extern const char* const kLoopChart;
extern const char* const kLoopAutomaton;

// Writes base + ".gt" and base + ".blif" (when the texts are not null) into
// the directory; returns the base name's path.
std::string write_chart(const scratch_dir& dir, const std::string& base, const char* chart,
                        const char* automaton);

}  // namespace mox_test

#endif
