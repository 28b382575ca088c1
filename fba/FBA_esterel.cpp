// The Esterel writer of the explicit automaton: each state variable a pair
// of local signals joined by a run of the user's module my_pre, and a loop
// that emits every tick the next values from the forcing tables and the
// actions from their conditions.
#include <ostream>
#include <string>
#include <vector>

#include "fba/FBA.h"

namespace {

// keyword + the names, each further one on a line of its own after ", "
// and indent, then ";"; then two line ends in every case.
void write_declaration(std::ostream& os, const std::string& keyword,
                       const std::vector<std::string>& names, const std::string& indent) {
  for (size_t k = 0; k < names.size(); ++k)
    os << (k ? ", \n" + indent : keyword) << names[k];
  if (!names.empty()) os << ";";
  os << std::endl << std::endl;
}

}  // namespace

std::string local_FSM_bddtoexpesterel(bddpp_manager* manager, const bdd& f, int type) {
  return manager->Print_sop_to_ESTEREL_String(f, type);
}

void FBA::ESTEREL_put(std::ostream& os, int type) const {
  const auto condition = [&](const bdd& f) {
    return local_FSM_bddtoexpesterel(manager.get(), f, type);
  };
  std::vector<std::string> input_names;
  for (const FSM_input& in : inputs)
    input_names.push_back(in.my_name());
  const bool has_state = state_variables_number > 0;

  os << "module " << name << ":" << std::endl;
  write_declaration(os, "input ", input_names, "       ");
  write_declaration(os, "output ", action_names, "        ");
  // The local signals, with their scope only when there are any.
  if (has_state) {
    std::vector<std::string> locals;
    for (int i = 0; i < state_variables_number; ++i)
      locals.push_back(state_name(i));
    for (int i = 0; i < state_variables_number; ++i)
      locals.push_back(next_name(i));
    for (size_t k = 0; k < locals.size(); ++k)
      os << (k ? ", \n       " : "signal ") << locals[k];
    os << " in" << std::endl << std::endl;
  }
  for (int i = 0; i < state_variables_number; ++i) {
    os << "  [" << std::endl;
    if (!variable_initialy_false(i)) os << "    emit " << state_name(i) << ";" << std::endl;
    os << "    run my_pre [signal " << next_name(i) << " / S, " << state_name(i) << " / preS]"
       << std::endl;
    os << "  ]" << std::endl << "  ||" << std::endl;
  }
  os << std::endl << "  loop" << std::endl << "    [" << std::endl;
  bool branches = false;  // a branch written in the loop's parallel statement
  for (int i = 0; i < state_variables_number; ++i, branches = true) {
    if (branches) os << "    ||" << std::endl;
    os << "    abort" << std::endl << "    [" << std::endl;
    os << "      present [ " << condition(force1[i]) << " ] then " << std::endl;
    os << "        emit " << next_name(i) << std::endl;
    os << "      end present" << std::endl;
    os << "    ] when [ " << condition(force0[i]) << " ]" << std::endl;
  }
  os << std::endl;
  for (int k = 0; k < actions_number; ++k) {
    if (manager->Bdd_is_tautology(action_conditions[k], 0)) continue;
    if (branches) os << "    ||" << std::endl;
    branches = true;
    os << "    present [ " << condition(action_conditions[k]) << " ] then " << std::endl;
    os << "      emit " << action_names[k] << std::endl;
    os << "    end present" << std::endl;
  }
  if (!branches) os << "      nothing" << std::endl;
  os << "    ]" << std::endl << "  each tick" << std::endl << std::endl;
  if (has_state) os << "end signal" << std::endl;
  os << "end module" << std::endl << std::endl;
}
