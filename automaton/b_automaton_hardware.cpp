// The VHDL entity and architecture, and the SystemC module, of an
// automaton clocked by reset and clk.
#include <ostream>
#include <set>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_writing.h"
#include "equations/Bddexpressionwood.h"

using automaton_writing::joined;

void b_automaton::VHDL_put(std::ostream& os, int use_std_logic, const std::string& P) const {
  date_if_stale();
  const std::string type = use_std_logic != 0 ? "std_logic" : "bit";
  const std::string array = P + "_node";
  bddpp_manager* m = manager_associe();
  const int n = nb_state_vars();

  os << "-- VHDL generation from " << P << std::endl << std::endl;
  if (use_std_logic != 0)
    os << "LIBRARY ieee;" << std::endl << "USE ieee.std_logic_1164.all;" << std::endl;
  os << "entity " << P << " is" << std::endl;
  os << "  port(";
  for (const std::string& x : inputs_list())
    os << x << ", ";
  // The last port declaration of the clause has no ";" before the ")".
  os << " reset, clk: in " << type << (nb_outputs() > 0 ? ";" : "") << std::endl;
  // An output that other equations read is a buffer port, assigned with the
  // combinational part so that its readers see it in the same tick.
  const std::set<std::string> read = automaton_writing::read_outputs(*this);
  const std::list<std::string> registered = automaton_writing::outputs_except(*this, read);
  if (nb_outputs() == 0) {
    os << "     );" << std::endl;
  } else {
    os << "       ";
    if (!registered.empty()) os << joined(registered, ", ") << ": out " << type;
    if (!read.empty())
      os << (registered.empty() ? "" : "; ") << joined({read.begin(), read.end()}, ", ")
         << ": buffer " << type;
    os << ");" << std::endl;
  }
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
  wood_associee()->Put_vhdl(os, array, inputs_list(), registered, resets, updates);
  os << "end " << P << "_a;" << std::endl << std::endl;
}

void b_automaton::SYSTEMC_put(std::ostream& src, std::ostream& hdr, int algo,
                              const std::string& P) const {
  date_if_stale();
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
  // The next-state signals are members as well: the equations assign them.
  hdr << "   // Data Members" << std::endl;
  for (const std::list<std::string>& names :
       {state_vars_list(), next_state_vars_list(), locals_list()}) {
    for (const std::string& name : names)
      hdr << "    sc_signal<bool> " << name << ";" << std::endl;
  }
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
  src << "  }" << std::endl << "  else if ( clk.event()){ " << std::endl;
  if (nb_equ_def() > 0) {
    src << " //internal definitions" << std::endl;
    wood_associee()->Put_systemc(src, algo);
    src << std::endl << std::flush;
  }
  for (int i = 0; i < nb_state_vars(); ++i)
    src << "    " << nom_state_var(i) << " = " << nom_next_state_var(i) << ";" << std::endl;
  src << "  }" << std::endl << "};" << std::endl;
}
