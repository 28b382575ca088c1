// What the main window checks when it starts: how the chart's declared
// inputs and steps meet the automaton's variables, and whether the
// automaton's equations loop. Each finding is a warning on the error
// stream; the simulation goes on.
#ifndef MOX_SIMULATOR_STARTUP_CHECKS_H
#define MOX_SIMULATOR_STARTUP_CHECKS_H

#include <list>
#include <ostream>
#include <string>
#include <vector>

class b_automaton;
class tpen_fichier;

// The chart's declared inputs as the main window's check boxes, in chart
// order: events in the Events list, every other input in the Bools list.
struct chart_input_boxes {
  // Per box, the position of the last automaton input of the same name;
  // -1 when the automaton has none (the box then feeds nothing).
  std::vector<int> events;
  std::vector<int> bools;
  // Every declared input, in chart order.
  std::list<std::string> names;
};

// Maps the declared inputs to the automaton's inputs; an input that no
// automaton input bears gets "WARNING:" and "  input <name> doesn't exist
// in blif file" on err.
chart_input_boxes map_chart_inputs(const tpen_fichier& chart, const b_automaton& automaton,
                                   std::ostream& err);

// For each state variable whose name less its first character names no
// step of the chart: "WARNING:" and "  step <variable> doesn't exist in gt
// file" on err.
void check_chart_steps(const tpen_fichier& chart, const b_automaton& automaton, std::ostream& err);

// For the variables that sort() found on or after combinational loops
// (order indexes), one line on err naming them; nothing for an empty list.
void warn_combinational_loops(const b_automaton& automaton, const std::list<long>& looping,
                              std::ostream& err);

#endif
