// What the automaton's writers share: name lists joined and prefixed, and
// the facts about the equations that the generated code's declarations
// depend on.
#ifndef MOX_AUTOMATON_B_AUTOMATON_WRITING_H
#define MOX_AUTOMATON_B_AUTOMATON_WRITING_H

#include <list>
#include <set>
#include <string>

#include "automaton/b_automaton.h"

namespace automaton_writing {

// The names joined by separator, each with prefix before it.
std::string joined(const std::list<std::string>& names, const std::string& separator,
                   const std::string& prefix = "");

// The outputs that some equation reads: code that assigns outputs through
// pointers or ports must also keep their values where readers can see them.
std::set<std::string> read_outputs(const b_automaton& a);

// The outputs of a less the names of the set, in output order.
std::list<std::string> outputs_except(const b_automaton& a, const std::set<std::string>& names);

// The length of a node array that holds every node the node-by-node
// writers write for the forest: one more than the largest global id among
// them (at least 1), not every id the manager ever handed out.
long written_node_array_size(const b_automaton& a);

}  // namespace automaton_writing

#endif
