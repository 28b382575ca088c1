// The Lustre and QX writers of the explicit automaton: one equation per
// next value and per action under a Lustre node header or a QX Mealy
// machine header.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "fba/FBA.h"

namespace {

// The names joined by ", ".
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (size_t k = 0; k < names.size(); ++k)
    text += (k ? ", " : "") + names[k];
  return text;
}

// A Lustre output that no input is named after, for a node with nothing
// else to return.
std::string fresh_output(const std::vector<std::string>& inputs) {
  std::string out = "alive";
  while (std::find(inputs.begin(), inputs.end(), out) != inputs.end())
    out += "_";
  return out;
}

}  // namespace

void FBA::write_equations(std::ostream& os, int type, const char* false_word,
                          const char* true_word) const {
  const auto sop = [&](const bdd& f) {
    if (manager->Bdd_is_tautology(f, 0))
      os << false_word;
    else if (manager->Bdd_is_tautology(f, 1))
      os << true_word;
    else
      write_plain_sop(os, f, type);
  };
  for (int i = 0; i < state_variables_number; ++i) {
    os << "  " << next_name(i) << "= ";
    sop(next_function(i, type));
    os << ";" << std::endl;
  }
  os << std::endl;
  for (int k = 0; k < actions_number; ++k) {
    os << "  " << action_names[k] << "= ";
    sop(action_conditions[k]);
    os << ";" << std::endl;
  }
  os << std::endl;
}

void FBA::LUSTRE_put(std::ostream& os, int type) const {
  std::vector<std::string> input_names, states, nexts;
  for (const FSM_input& in : inputs)
    input_names.push_back(in.my_name());
  for (int i = 0; i < state_variables_number; ++i) {
    states.push_back(state_name(i));
    nexts.push_back(next_name(i));
  }
  // A node returns its actions; without any, its state; without either, a
  // constant true, so that it is still a node.
  std::vector<std::string> outputs = action_names;
  std::vector<std::string> locals = states;
  std::string alive;
  if (outputs.empty()) outputs.swap(locals);
  if (outputs.empty()) outputs.push_back(alive = fresh_output(input_names));
  locals.insert(locals.end(), nexts.begin(), nexts.end());

  os << "node " << name << "(" << joined(input_names) << (input_names.empty() ? "" : ": bool")
     << ")" << std::endl;
  os << "     returns (" << joined(outputs) << ": bool);" << std::endl << std::endl;
  if (!locals.empty()) os << "var " << joined(locals) << " :bool;" << std::endl << std::endl;
  os << "let" << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    os << "  " << state_name(i) << "= " << (variable_initialy_false(i) ? "false" : "true")
       << "-> pre(" << next_name(i) << ");" << std::endl;
  os << std::endl;
  write_equations(os, type, "false", "true");
  if (!alive.empty()) os << "  " << alive << "= true;" << std::endl << std::endl;
  os << "tel" << std::endl << std::endl;
}

void FBA::QX_put(std::ostream& os, int type) const {
  std::vector<std::string> input_names;
  for (const FSM_input& in : inputs)
    input_names.push_back(in.my_name());
  os << "module " << name << ":" << std::endl;
  if (!input_names.empty()) os << "Input: " << joined(input_names) << ";" << std::endl;
  if (!action_names.empty()) os << "Output: " << joined(action_names) << ";" << std::endl;
  os << std::endl << "Mealy Machine" << std::endl << "Register:" << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    os << "  " << state_name(i) << ": " << (variable_initialy_false(i) ? "0" : "1") << ": "
       << next_name(i) << (i + 1 < state_variables_number ? "," : ";") << std::endl;
  os << std::endl;
  write_equations(os, type, "0", "1");
  os << "end" << std::endl << std::endl;
}
