// One wire of a product of automata: an output of one component feeds an
// input of another. Fields are positions in the arrays handed to the
// product: the component automata, and their outputs or inputs.
#ifndef MOX_AUTOMATON_B_AUTOMATON_CONNECTOR_H
#define MOX_AUTOMATON_B_AUTOMATON_CONNECTOR_H

#include <ostream>

class b_automaton_connector {
 public:
  b_automaton_connector() = default;
  b_automaton_connector(int src_automaton, int src_output, int dst_automaton, int dst_input)
      : src_automaton(src_automaton),
        src_output(src_output),
        dst_automaton(dst_automaton),
        dst_input(dst_input) {}
  b_automaton_connector(const b_automaton_connector&) = default;
  b_automaton_connector& operator=(const b_automaton_connector&) = default;

  int src_automaton = -1;
  int src_output = -1;
  int dst_automaton = -1;
  int dst_input = -1;
};

// "src_automaton:src_output --> dst_automaton:dst_input" and a line end.
std::ostream& operator<<(std::ostream& os, const b_automaton_connector& c);

#endif
