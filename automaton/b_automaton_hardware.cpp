// The VHDL entity and architecture, and the SystemC module, of an
// automaton clocked by reset and clk.
#include <iostream>
#include <ostream>
#include <set>
#include <sstream>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_writing.h"
#include "automaton/writer_spelling.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

using automaton_writing::joined;

void b_automaton::VHDL_put(std::ostream& os, int use_std_logic, const std::string& P) const {
  date_if_stale();
  const std::string type = use_std_logic != 0 ? "std_logic" : "bit";
  const std::string array = P + "_node";
  bddpp_manager* m = manager_associe();
  const int n = nb_state_vars();
  // VHDL names ignore case and have no room for the ones the text uses.
  writer_spelling::identifiers ids(writer_spelling::kVhdl);
  for (const std::string& own :
       {P, P + "_a", "array_" + array, array, std::string("reset"), std::string("clk"), type})
    ids.add(own);
  if (use_std_logic != 0) ids.add("ieee");
  // An output port is only written, in the process; the combinational part
  // that computes the outputs other equations read sits in a block whose
  // signals of those names hide the ports.
  const std::set<std::string> read = automaton_writing::read_outputs(*this);
  const std::string block = "read_outputs";
  if (!read.empty()) ids.add(block);
  for (const std::list<std::string>& names :
       {inputs_list(), outputs_list(), state_vars_list(), next_state_vars_list(), locals_list()})
    for (const std::string& name : names)
      ids.add(name, name);
  if (!ids.accepted("VHDL_put", std::cerr)) return;

  os << "-- VHDL generation from " << P << std::endl << std::endl;
  if (use_std_logic != 0)
    os << "LIBRARY ieee;" << std::endl << "USE ieee.std_logic_1164.all;" << std::endl;
  os << "entity " << P << " is" << std::endl;
  os << "  port(";
  for (const std::string& x : inputs_list())
    os << x << ", ";
  // The last port declaration of the clause has no ";" before the ")".
  os << " reset, clk: in " << type << (nb_outputs() > 0 ? ";" : "") << std::endl;
  if (nb_outputs() == 0)
    os << "     );" << std::endl;
  else
    os << "       " << joined(outputs_list(), ", ") << ": out " << type << ");" << std::endl;
  os << "end " << P << ";" << std::endl << std::endl;

  os << "architecture " << P << "_a of " << P << " is" << std::endl;
  os << "TYPE array_" << array << " IS ARRAY (" << m->Bdd_total_size() << " downto 0) OF " << type
     << " ;" << std::endl;
  const long locals_start = 2L * n + nb_inputs() + nb_outputs();
  for (long i = 0; i < 2L * n; ++i)
    os << "signal " << nom_associe(i) << " : " << type << ";" << std::endl;
  for (long i = locals_start; i < locals_start + nb_locals(); ++i)
    os << "signal " << nom_associe(i) << " : " << type << ";" << std::endl;
  os << "signal " << array << " : array_" << array << ";" << std::endl << std::endl;
  os << "begin" << std::endl << "-- state and output computation" << std::endl;

  std::list<std::string> resets, updates;
  for (int i = 0; i < n; ++i) {
    resets.push_back("  " + nom_state_var(i) +
                     " <= " + (valeur_initiale_state_var(i) == 1 ? "'1'" : "'0'"));
    updates.push_back("  " + nom_state_var(i) + " <= " + nom_next_state_var(i));
  }
  std::ostringstream body;
  wood_associee()->Put_vhdl(body, array, inputs_list(), outputs_list(), resets, updates);
  const std::string text = body.str();
  const std::string combinational = "-- actualisation\n";
  const size_t split = text.find(combinational);
  if (read.empty() || split == std::string::npos) {
    os << text;
  } else {
    os << text.substr(0, split + combinational.size());
    os << block << ": block" << std::endl;
    for (const std::string& y : read)
      os << "  signal " << y << " : " << type << ";" << std::endl;
    os << "begin" << std::endl << text.substr(split + combinational.size());
    for (const std::string& y : read) {
      const bdd f = bdd_exp_ident_associe(y);
      if (bdd_is_set(f))
        os << "      " << y << " <= " << f.vhdl_node_name(array) << ";" << std::endl;
    }
    os << "end block " << block << ";" << std::endl;
  }
  os << "end " << P << "_a;" << std::endl << std::endl;
}

namespace {

// The variables that have an equation, in ascending index: the next
// states, the outputs and the locals that the process computes.
std::list<std::string> computed_variables(const b_automaton& a) {
  std::list<std::string> names;
  const Bddexpressionwood* wood = a.wood_associee();
  if (wood == nullptr) return names;
  for (long i = a.nb_state_vars(); i < wood->Nb_bdd_vars(); ++i) {
    if (wood->Exp_table()[i] != nullptr) names.push_back(a.nom_associe(i));
  }
  return names;
}

}  // namespace

void b_automaton::SYSTEMC_put(std::ostream& src, std::ostream& hdr, int algo,
                              const std::string& P) const {
  date_if_stale();
  // The ports and the registers are the module's signals; the process
  // computes every equation into a variable of its own, under the
  // variable's name (an output's shadows its port), so that each equation
  // reads what this clock edge computed, then writes the outputs' ports.
  const std::list<std::string> computed = computed_variables(*this);
  writer_spelling::identifiers ids(writer_spelling::kSystemc);
  // The module's own names, its include guard among them, and those of
  // the library that its text uses.
  for (const std::string& own :
       {P, P + "_H", P + "_thread", std::string("reset"), std::string("clk")})
    ids.add(own);
  for (const char* library :
       {"sc_in", "sc_out", "sc_signal", "sensitive", "SC_MODULE", "SC_CTOR", "SC_METHOD"})
    ids.add(library);
  for (const std::list<std::string>& names : {inputs_list(), outputs_list(), state_vars_list()})
    for (const std::string& name : names)
      ids.add(name, name);
  const std::list<std::string> outputs = outputs_list();
  for (const std::string& name : computed)
    if (!item_in(outputs, name)) ids.add(name, name);
  if (!ids.accepted("SYSTEMC_put", std::cerr)) return;

  hdr << "#ifndef " << P << "_H" << std::endl << "#define " << P << "_H" << std::endl << std::endl;
  hdr << "#include <systemc.h>" << std::endl << std::endl;
  hdr << "SC_MODULE(" << P << ")" << std::endl << "{" << std::endl;
  hdr << "    // Port Declaration" << std::endl;
  for (const std::string& x : inputs_list())
    hdr << "    sc_in<bool> " << x << ";" << std::endl;
  hdr << "    sc_in<bool> reset;" << std::endl << "    sc_in<bool> clk;" << std::endl;
  for (const std::string& y : outputs_list())
    hdr << "    sc_out<bool> " << y << ";" << std::endl;
  hdr << std::endl;
  hdr << "   // Data Members" << std::endl;
  for (const std::string& name : state_vars_list())
    hdr << "    sc_signal<bool> " << name << ";" << std::endl;
  hdr << std::endl;
  hdr << "    // Constructor" << std::endl
      << "    SC_CTOR(" << P << ")" << std::endl
      << "    {" << std::endl
      << "      SC_METHOD(" << P << "_thread);" << std::endl;
  for (const std::string& x : inputs_list())
    hdr << "      sensitive(" << x << ");" << std::endl;
  hdr << "      sensitive(reset);" << std::endl
      << "      sensitive << clk.pos();" << std::endl
      << "    }" << std::endl
      << std::endl;
  hdr << "    // Processes" << std::endl
      << "    void " << P << "_thread();" << std::endl
      << "};" << std::endl
      << std::endl
      << "#endif" << std::endl;

  src << "#include <systemc.h>" << std::endl;
  src << "#include \"" << P << ".h\"" << std::endl << std::endl;
  src << "// Processes" << std::endl
      << "void " << P << "::" << P << "_thread()" << std::endl
      << "{" << std::endl
      << "  // state and output computation" << std::endl;
  src << "  if (reset == !false){" << std::endl;
  for (const std::string& y : outputs_list())
    src << "    " << y << " = false;" << std::endl;
  src << std::endl;
  for (int i = 0; i < nb_state_vars(); ++i)
    src << "    " << nom_state_var(i) << " = "
        << (valeur_initiale_state_var(i) == 1 ? "!false" : "false") << ";" << std::endl;
  // Registers and outputs advance on the rising edge only, whatever else
  // wakes the process.
  src << "  }" << std::endl << "  else if ( clk.posedge()){ " << std::endl;
  if (!computed.empty()) src << "    bool " << joined(computed, ", ") << ";" << std::endl;
  if (nb_equ_def() > 0) {
    src << " //internal definitions" << std::endl;
    wood_associee()->Put_systemc(src, algo);
    src << std::endl << std::flush;
  }
  for (const std::string& y : computed)
    if (item_in(outputs, y)) src << "    this->" << y << " = " << y << ";" << std::endl;
  for (int i = 0; i < nb_state_vars(); ++i)
    src << "    " << nom_state_var(i) << " = " << nom_next_state_var(i) << ";" << std::endl;
  src << "  }" << std::endl << "};" << std::endl;
}
