// The BAC writer of the explicit automaton: declarations, the "transition"
// block and the "definitions" block of next values and actions.
#include <ostream>
#include <string>
#include <vector>

#include "fba/FBA.h"

namespace {

// keyword + the names separated by ", " + ";" and a line end; nothing
// without names.
void write_declaration(std::ostream& os, const char* keyword,
                       const std::vector<std::string>& names) {
  if (names.empty()) return;
  os << keyword << names[0];
  for (size_t k = 1; k < names.size(); ++k)
    os << ", " << names[k];
  os << ";" << std::endl;
}

}  // namespace

void FBA::BAC_put(std::ostream& os, int type) const {
  const auto sop = [&](const bdd& f) {
    manager->Print_sop(" or ", " and ", "not ", "", os, f, type);
  };

  std::vector<std::string> states, input_names, locals;
  for (int i = 0; i < state_variables_number; ++i) {
    states.push_back(state_name(i));
    locals.push_back(next_name(i));
  }
  for (const FSM_input& input : inputs)
    input_names.push_back(input.my_name());
  locals.insert(locals.end(), action_names.begin(), action_names.end());
  write_declaration(os, "state ", states);
  write_declaration(os, "inputs ", input_names);
  write_declaration(os, "locals ", locals);
  if (!locals.empty()) os << std::endl;

  // Without state variables the initial state is the empty conjunction.
  os << "initial ";
  if (state_variables_number > 0)
    sop(initial_state);
  else
    os << "1";
  os << ";" << std::endl << std::endl;

  os << "transition" << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    os << state_name(i) << "'= " << next_name(i) << ";" << std::endl;
  os << std::endl;
  os << "definitions" << std::endl;
  for (int i = 0; i < state_variables_number; ++i) {
    os << next_name(i) << "= ";
    sop(next_function(i, type));
    os << ";" << std::endl;
  }
  os << std::endl;
  for (int k = 0; k < actions_number; ++k) {
    os << action_names[k] << "= ";
    sop(action_conditions[k]);
    os << ";" << std::endl;
  }
  os << std::endl;
}
