// The VHDL writers of the explicit automaton: an entity with its clock and
// reset, one clocked process for the outputs and the state register, and
// the next values as concurrent assignments.
#include <ostream>
#include <string>
#include <vector>

#include "fba/FBA.h"

namespace {

// A condition as a VHDL expression: '0' or '1' for a constant, otherwise
// each product in parentheses, joined by "or".
std::string expression(bddpp_manager& m, const bdd& f, int type) {
  if (m.Bdd_is_tautology(f, 0)) return "'0'";
  if (m.Bdd_is_tautology(f, 1)) return "'1'";
  return "(" + m.Print_sop_to_String(") or (", " and ", "not ", "", f, type) + ")";
}

// The port clause: the inputs and the reset and clock ports, then the
// outputs; every port named with prefix in front. Without outputs the clause
// closes on a line of its own, with no ";" before its ")".
void write_ports(std::ostream& os, const std::vector<std::string>& inputs,
                 const std::vector<std::string>& outputs, const std::string& prefix,
                 const std::string& type_word) {
  os << "  port(";
  for (const std::string& in : inputs)
    os << prefix << in << ", ";
  os << " " << prefix << "reset, " << prefix << "clk: in " << type_word
     << (outputs.empty() ? "" : ";") << std::endl;
  os << "     ";
  for (size_t k = 0; k < outputs.size(); ++k)
    os << (k ? ", " : "") << prefix << outputs[k];
  if (!outputs.empty()) os << ": out " << type_word;
  os << ");" << std::endl;
}

// "signal " the names, then each name + "next", " :" type ";" and an empty
// line; nothing without names.
void write_signals(std::ostream& os, const std::vector<std::string>& names,
                   const std::string& type_word) {
  if (names.empty()) return;
  os << "signal ";
  for (size_t k = 0; k < names.size(); ++k)
    os << (k ? ", " : "") << names[k];
  for (const std::string& s : names)
    os << ", " << s << "next";
  os << " :" << type_word << ";" << std::endl << std::endl;
}

}  // namespace

void FBA::VHDL_put(std::ostream& os, int std_logic, int type) const {
  const std::string type_word = std_logic ? "std_logic" : "bit";
  const std::string& N = name;
  const std::string p = N + "_";
  std::vector<std::string> input_names, signal_names;
  for (const FSM_input& in : inputs)
    input_names.push_back(in.my_name());
  signal_names = input_names;
  for (int i = 0; i < state_variables_number; ++i)
    signal_names.push_back(state_name(i));

  os << "-- VHDL generation from " << N << std::endl << std::endl;
  if (std_logic) os << "LIBRARY ieee;" << std::endl << "USE ieee.std_logic_1164.all;" << std::endl;
  os << "entity " << N << " is" << std::endl;
  write_ports(os, input_names, action_names, p, type_word);
  os << "end " << N << ";" << std::endl << std::endl;
  os << "architecture " << N << "_a of " << N << " is" << std::endl;
  write_signals(os, signal_names, type_word);
  os << "begin" << std::endl;
  os << "-- state and output computation" << std::endl;
  os << "process (" << p << "clk," << p << "reset)" << std::endl;
  os << "begin" << std::endl;
  os << "  if (" << p << "reset = '0') then " << std::endl;
  for (const std::string& act : action_names)
    os << "    " << p << act << " <= '0';" << std::endl;
  os << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    os << "    " << state_name(i) << " <= " << (variable_initialy_false(i) ? "'0'" : "'1'") << ";"
       << std::endl;
  os << "  elsif ( " << p << "clk'event and " << p << "clk='1') then " << std::endl;
  for (const std::string& in : input_names)
    os << "    " << in << " <= " << p << in << ";" << std::endl;
  os << "  elsif ( " << p << "clk'event and " << p << "clk='0') then " << std::endl;
  for (int k = 0; k < actions_number; ++k)
    os << "    " << p << action_names[k]
       << " <= " << expression(*manager, action_conditions[k], type) << ";" << std::endl;
  write_register_and_next_values(os, type);
}

void FBA::VHDL_grafcet_put(std::ostream& os, int std_logic, int type) const {
  const std::string type_word = std_logic ? "std_logic" : "bit";
  const std::string& N = name;
  std::vector<std::string> input_names, signal_names;
  for (const FSM_input& in : inputs)
    input_names.push_back(in.my_name());
  for (int i = 0; i < state_variables_number; ++i)
    signal_names.push_back(state_name(i));

  os << "-- VHDL generation by vopl from " << N << " grafcet" << std::endl << std::endl;
  if (std_logic)
    os << "LIBRARY ieee;" << std::endl
       << "USE ieee.std_logic_1164.all;" << std::endl
       << "USE ieee.std_logic_unsigned.all;" << std::endl
       << std::endl;
  os << "entity " << N << " is" << std::endl;
  write_ports(os, input_names, action_names, "", type_word);
  os << "end " << N << ";" << std::endl << std::endl;
  os << "architecture " << N << "_a of " << N << " is" << std::endl;
  write_signals(os, signal_names, type_word);
  os << "begin" << std::endl;
  os << "-- state and output computation" << std::endl;
  os << "process (clk,reset)" << std::endl;
  os << "begin" << std::endl;
  os << "  if (reset = '0') then " << std::endl;
  for (const std::string& act : action_names)
    os << "    " << act << " <= '0';" << std::endl;
  os << std::endl;
  // Reset to the state that the first step out of the initial state reaches.
  for (int i = 0; i < state_variables_number; ++i) {
    const bdd first_step = manager->Bdd_simplify3(manager->Bdd_and(force1[i], initial_state),
                                                  manager->Bdd_and(force0[i], initial_state), type);
    os << "    " << state_name(i) << " <= " << expression(*manager, first_step, type) << ";"
       << std::endl;
  }
  os << "  elsif ( clk'event and clk='1') then " << std::endl;
  for (int k = 0; k < actions_number; ++k)
    os << "    " << action_names[k] << " <= " << expression(*manager, action_conditions[k], type)
       << ";" << std::endl;
  write_register_and_next_values(os, type);
}

void FBA::write_register_and_next_values(std::ostream& os, int type) const {
  os << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    os << "    " << state_name(i) << " <= " << next_name(i) << ";" << std::endl;
  os << "  end if;" << std::endl;
  os << "end process;" << std::endl << std::endl;
  os << "-- future computation" << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    os << "  " << next_name(i) << " <= " << expression(*manager, next_function(i, type), type)
       << ";" << std::endl
       << std::endl;
  os << "end " << name << "_a;" << std::endl << std::endl;
}
