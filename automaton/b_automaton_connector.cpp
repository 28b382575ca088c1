/*
 * Writes a connector as source automaton and output, an arrow, then destination automaton and
 * input.
 */
#include "automaton/b_automaton_connector.h"

std::ostream& operator<<(std::ostream& os, const b_automaton_connector& c) {
  return os << c.src_automaton << ':' << c.src_output << " --> " << c.dst_automaton << ':'
            << c.dst_input << std::endl;
}
