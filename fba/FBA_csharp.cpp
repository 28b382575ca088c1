// The C# writer of the explicit automaton: one class with a Boolean field
// per input, output and state register, a property per input and output,
// and one synchronous step per call of Automaton().
#include <ostream>
#include <string>

#include "fba/FBA.h"

namespace {

// This rule line is written above and below each section title.
const char* const rule =
    "//....................................................................................";

// The title carries its own "//", so the rule, the title and the rule again form a C# comment
// block followed by an empty line.
void write_title(std::ostream& os, const char* title) {
  os << rule << std::endl << title << std::endl << rule << std::endl << std::endl;
}

// The property of one field: prefix "P_" for an input, "GS_" for an output;
// the two differ in two blanks as well.
void write_property(std::ostream& os, const std::string& prefix, const std::string& field,
                    bool output) {
  // Reading the property returns the field. Writing assigns the field only when the new value
  // differs from the current one.
  os << " public bool " << prefix << field << std::endl;
  os << " {" << std::endl << std::endl;
  os << "   get {" << std::endl;
  os << "   return " << field << ";" << std::endl << std::endl;
  os << "      }" << std::endl << std::endl;
  os << "   set {" << std::endl;
  os << "     if (value != " << (output ? " " : "") << field << "){" << std::endl;
  os << (output ? "       " : "        ") << field << " = value;" << std::endl << std::endl;
  os << "      }" << std::endl;
  os << "    }" << std::endl;
  os << "  }" << std::endl << std::endl;
}

}  // namespace

// The equations use bare names, with no prefix, because they refer to fields of the generated
// class. The constructor resets the inputs, outputs and registers. Automaton() then runs React,
// Next and Reset_Inputs in that order.
void FBA::CSHARP_put(std::ostream& os, int type) const {
  // A Boolean expression over the fields; the constants as C# literals.
  const auto expression = [&](const bdd& f) {
    // A constant function is written as the literal true when Bdd_is_one_tautologic holds and
    // false otherwise. Any other function is written as a sum of products with " " before each
    // name.
    if (manager->Bdd_is_tautology(f))
      os << (manager->Bdd_is_one_tautologic(f) ? "true" : "false");
    else
      manager->Print_sop_pref_suff(" || ", " && ", "! ", "", os, f, " ", "", type);
  };

  write_title(os, "// Libraries :");
  os << " using System; " << std::endl;
  write_title(os, "// Class :");
  os << " public class " << name << std::endl << " {" << std::endl;
  write_title(os, "// private attributs:");

  os << "// private input variables :" << std::endl << std::endl;
  // The placeholder comment keeps the section visible in the generated class even when the
  // automaton has no inputs.
  if (inputs_number == 0) os << "// No inputs ..." << std::endl;
  for (int j = 0; j < inputs_number; ++j)
    os << "private bool " << inputs[j].my_name() << ";" << std::endl;
  if (inputs_number > 0) os << std::endl;
  os << std::endl << std::endl;
  os << "// get & set methods for inputs from the FSM inputs :" << std::endl << std::endl;
  for (int j = 0; j < inputs_number; ++j)
    write_property(os, "P_", inputs[j].my_name(), false);
  os << std::endl << std::endl;

  os << "// private output variables :" << std::endl;
  if (actions_number == 0) os << "// No output ..." << std::endl;
  for (int k = 0; k < actions_number; ++k)
    os << "private bool " << action_names[k] << ";" << std::endl;
  if (actions_number > 0) os << std::endl;
  os << std::endl << std::endl;

  os << "// private registers variables :" << std::endl << std::endl;
  if (state_variables_number > 0) {
    // The registers form one declaration: all state names first, then all next names, each further
    // name on its own line after ",".
    os << "private bool " << state_name(0);
    for (int i = 1; i < state_variables_number; ++i)
      os << "," << std::endl << "   " << state_name(i);
    for (int i = 0; i < state_variables_number; ++i)
      os << "," << std::endl << "   " << next_name(i);
    os << ";" << std::endl << std::endl;
  }
  os << std::endl << std::endl;

  write_title(os, "//The constructor :");
  os << "public " << name << "()" << std::endl << "{" << std::endl << std::endl;
  // Calling Reset_Automaton() here makes a new object start in the initial state, with every input
  // and output false.
  os << "  Reset_Automaton();" << std::endl << std::endl;
  os << "}" << std::endl << std::endl;

  write_title(os, "//The methods :");
  os << "// get & set methods for outputs from the FSM inputs :" << std::endl << std::endl;
  for (int k = 0; k < actions_number; ++k)
    write_property(os, "GS_", action_names[k], true);
  os << std::endl << std::endl;

  os << "// Initialisation of the automaton:" << std::endl << std::endl;
  os << " private void Reset_Automaton()" << std::endl << " {" << std::endl << std::endl;
  os << "  Reset_Inputs();" << std::endl;
  os << "  Reset_Outputs();" << std::endl;
  os << "  Reset_Registers();" << std::endl << std::endl;
  os << " }" << std::endl << std::endl;

  // Each generated reset method sets every listed field to false, one line per field. It serves
  // inputs and outputs; registers get their initial values in Reset_Registers instead.
  const auto reset_method = [&](const char* what, const char* method,
                                const std::vector<std::string>& fields) {
    os << "// Initialisation methods of the automaton boolean " << what << ":" << std::endl
       << std::endl;
    os << " private void " << method << "()" << std::endl << " {" << std::endl << std::endl;
    for (const std::string& field : fields)
      os << "   " << field << " = false;" << std::endl << std::endl;
    os << " }" << std::endl << std::endl;
  };
  // The input names are collected as strings because reset_method takes names, not FSM_input
  // objects.
  std::vector<std::string> input_names;
  for (const FSM_input& input : inputs)
    input_names.push_back(input.my_name());
  reset_method("inputs", "Reset_Inputs", input_names);
  reset_method("outputs", "Reset_Outputs", action_names);
  os << "// Initialisation methods of the automaton boolean registers:" << std::endl << std::endl;
  os << " private void Reset_Registers()" << std::endl << " {" << std::endl << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    os << "  " << state_name(i) << " = " << (variable_initialy_false(i) ? "false" : "!false") << ";"
       << std::endl
       << std::endl;
  os << " }" << std::endl << std::endl;

  os << "// FSM Transition methods:" << std::endl << std::endl;
  // React computes every next value and output from the current registers and inputs, Next copies
  // the next values into the registers, and Reset_Inputs clears the inputs. A caller therefore
  // sets the inputs through the P_ properties before each call.
  os << "public void Automaton()" << std::endl << " {" << std::endl << std::endl;
  os << "  React();" << std::endl;
  os << "  Next();" << std::endl;
  os << "  Reset_Inputs();" << std::endl << std::endl;
  os << " }" << std::endl << std::endl;

  os << "// Next state method computing:" << std::endl << std::endl;
  os << "private void  React()" << std::endl << " {" << std::endl << std::endl;
  // All next values are computed before Next() overwrites the registers, so each equation reads
  // the old state.
  for (int i = 0; i < state_variables_number; ++i) {
    os << "  " << next_name(i) << " = ";
    expression(next_function(i, type));
    os << ";" << std::endl;
  }
  os << std::endl << std::endl;
  for (int k = 0; k < actions_number; ++k) {
    os << "   " << action_names[k] << " = ";
    expression(action_conditions[k]);
    os << ";" << std::endl << std::endl;
  }
  os << " }" << std::endl << std::endl;

  os << "// Changing method X=Xnext" << std::endl << std::endl;
  os << "private void Next()" << std::endl << " {" << std::endl << std::endl;
  // Next() copies each next value into its register, which completes the step.
  for (int i = 0; i < state_variables_number; ++i)
    os << "  " << state_name(i) << " = " << next_name(i) << ";" << std::endl << std::endl;
  os << "   }" << std::endl << std::endl;
  os << "}" << std::endl;
}
