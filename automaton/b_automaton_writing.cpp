/*
 * Helpers for the automaton's writers: joining name lists with a separator and prefix, finding the
 * outputs that some equation depends on, and sizing a node array from the nodes the forest marks
 * as used by the Lustre node writer.
 */
#include "automaton/b_automaton_writing.h"

#include <vector>

#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

namespace automaton_writing {

// Example: {"a", "b"} with separator ", " and prefix "x_" gives "x_a, x_b"; an empty list gives
// "".
std::string joined(const std::list<std::string>& names, const std::string& separator,
                   const std::string& prefix) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += separator;
    text += prefix + name;
  }
  return text;
}

std::set<std::string> read_outputs(const b_automaton& a) {
  std::set<long> read;
  for (int i = 0; i < a.nb_equ_def(); ++i) {
    const Bddexpression* e = a.equ_def(i);
    read.insert(e->var_dependances.begin(), e->var_dependances.end());
  }
  std::set<std::string> names;
  // Outputs follow the state, next-state and input variables. With 2 registers and 3 inputs,
  // output o has index 7 + o.
  const long first = 2L * a.nb_state_vars() + a.nb_inputs();
  for (int o = 0; o < a.nb_outputs(); ++o) {
    if (read.count(first + o) != 0) names.insert(a.nom_output(o));
  }
  return names;
}

std::list<std::string> outputs_except(const b_automaton& a, const std::set<std::string>& names) {
  std::list<std::string> kept;
  for (const std::string& name : a.outputs_list()) {
    if (names.count(name) == 0) kept.push_back(name);
  }
  return kept;
}

long written_node_array_size(const b_automaton& a) {
  Bddexpressionwood* wood = a.wood_associee();
  if (wood == nullptr) return 1;
  std::vector<int> used;
  wood->Lustre_writing_node_used(used);
  // Scanning down from the top: if the only marks are at 0 and 4, the result is 5. No mark, or no
  // forest, gives 1.
  for (size_t id = used.size(); id > 0; --id) {
    if (used[id - 1] == 1) return static_cast<long>(id);
  }
  return 1;
}

}  // namespace automaton_writing
