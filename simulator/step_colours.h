// Colours of the chart's steps after a clock tick, read from the
// automaton's step outputs: "EXPORTED_ZX" + step name is 1 while the step
// is active, "EXPORTED_RE" + step name in the tick that activated it.
#ifndef MOX_SIMULATOR_STEP_COLOURS_H
#define MOX_SIMULATOR_STEP_COLOURS_H

#include <vector>

class b_automaton;
class tpen_fichier;

// One colour per step of the chart, in step order: white, red for a step
// whose "EXPORTED_ZX" output is 1 in values, else cyan for a step whose
// "EXPORTED_RE" output is 1. Outputs naming no step of the chart are
// skipped. values is a value array of the automaton.
std::vector<unsigned> step_colours(const tpen_fichier& chart, const b_automaton& automaton,
                                   const int* values);

#endif
