// The C module and the Arduino sketch of an automaton. The registers'
// next values are declared under the next-state names the equations assign;
// an output that other equations read is computed into a variable of its
// own, which its readers see, and only then handed out.
#include <iostream>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_writing.h"
#include "automaton/writer_spelling.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/list_helpers.h"

using automaton_writing::joined;

namespace {

// The registers' initial values: "  " P_S "= " "!0" or "0" ";".
void write_register_reset(const b_automaton& a, std::ostream& os, const std::string& p) {
  for (int i = 0; i < a.nb_state_vars(); ++i)
    os << "  " << p << a.nom_state_var(i) << "= "
       << (a.valeur_initiale_state_var(i) == 1 ? "!0" : "0") << ";" << std::endl;
}

// "  /* internal transitions */" and each register taking its next value.
void write_transitions(const b_automaton& a, std::ostream& os, const std::string& p) {
  if (a.nb_state_vars() == 0) return;
  os << "  /* internal transitions */" << std::endl;
  for (int i = 0; i < a.nb_state_vars(); ++i)
    os << "  " << p << a.nom_state_var(i) << "= " << p << a.nom_next_state_var(i) << ";"
       << std::endl;
  os << std::endl << std::flush;
}

std::string node_array_declaration(const b_automaton& a, const std::string& p) {
  return "  int " + p + "def_node[" +
         std::to_string(automaton_writing::written_node_array_size(a)) + "];";
}

// The identifiers of a module written with the prefix p: the registers,
// the step's parameters and locals (an output that other equations read is
// a local under its own name), the node array and the functions.
writer_spelling::identifiers module_identifiers(const b_automaton& a, const std::string& p,
                                                const std::set<std::string>& read,
                                                const std::list<std::string>& functions,
                                                const std::list<std::string>& extra_locals) {
  writer_spelling::identifiers ids(writer_spelling::kC);
  for (const std::list<std::string>& names :
       {a.state_vars_list(), a.next_state_vars_list(), a.locals_list(), extra_locals})
    for (const std::string& name : names)
      ids.add(p + name, name);
  for (const std::string& y : read)
    ids.add(p + y, y);
  for (const std::string& f : functions)
    ids.add(f);
  ids.add(p + "def_node");
  return ids;
}

// The C parameter name of each output: its own prefixed name, or, for an
// output that other equations read and that is a local under that name,
// the name with "_out" after it, as many times as it takes to meet no other
// name of the module.
std::map<std::string, std::string> output_parameters(const b_automaton& a, const std::string& p,
                                                     const std::set<std::string>& read,
                                                     writer_spelling::identifiers& ids) {
  std::map<std::string, std::string> parameters;
  for (const std::string& y : a.outputs_list()) {
    if (read.count(y) != 0) continue;
    parameters[y] = p + y;
    ids.add(p + y, y);
  }
  for (const std::string& y : read) {
    std::string name = p + y + "_out";
    while (ids.taken(name))
      name += "_out";
    parameters[y] = name;
    ids.add(name, y);
  }
  return parameters;
}

}  // namespace

void b_automaton::C_put(std::ostream& src, std::ostream& hdr, int, const std::string& P) const {
  date_if_stale();
  const std::string p = P + "_";
  const int n = nb_state_vars();
  const std::set<std::string> read = automaton_writing::read_outputs(*this);
  writer_spelling::identifiers ids =
      module_identifiers(*this, p, read, {p + "reset_automaton", p + "automaton"}, inputs_list());
  const std::map<std::string, std::string> parameter = output_parameters(*this, p, read, ids);
  if (!ids.accepted("C_put", std::cerr)) return;

  if (n > 0) {
    std::list<std::string> registers = state_vars_list();
    for (const std::string& next : next_state_vars_list())
      registers.push_back(next);
    src << "int " << joined(registers, ",\n    ", p) << ";" << std::endl << std::endl;
  }

  // The parameter list, with the outputs' names as the source or the header
  // gives them.
  const auto parameters = [&](std::ostream& os, bool source) {
    std::string text = joined(inputs_list(), ", int ", p);
    if (!text.empty()) text = "int " + text;
    for (const std::string& y : outputs_list())
      text += (text.empty() ? "int *" : ", int *") + (source ? parameter.at(y) : p + y);
    os << text;
  };
  const auto function_header = [&](const char* function) {
    src << "void " << p << function << "(";
    hdr << "extern void " << p << function << "(";
    parameters(src, true);
    parameters(hdr, false);
    src << ")" << std::endl;
    hdr << ");" << std::endl << std::endl;
  };

  function_header("reset_automaton");
  src << "{" << std::endl;
  write_register_reset(*this, src, p);
  src << "}" << std::endl << std::endl;

  function_header("automaton");
  src << "{" << std::endl;
  std::list<std::string> locals = locals_list();
  for (const std::string& y : read)
    locals.push_back(y);
  if (!locals.empty()) src << "  int " << joined(locals, ", ", p) << ";" << std::endl << std::endl;
  src << std::flush;
  src << node_array_declaration(*this, p) << std::endl;
  if (nb_equ_def() > 0) {
    src << "  /* internal definitions */" << std::endl;
    wood_associee()->Put_c(src, p + "def_node", automaton_writing::outputs_except(*this, read), p,
                           "");
    for (const std::string& y : read)
      src << "  *" << parameter.at(y) << "= " << p << y << ";" << std::endl;
    src << std::endl << std::flush;
  }
  write_transitions(*this, src, p);
  src << "}" << std::endl << std::endl;
}

void b_automaton::INO_put_grafcet(std::ostream& os, int, const std::string& P,
                                  const std::list<std::string>& pulses) const {
  date_if_stale();
  const std::string p = P + "_";
  const int n = nb_state_vars();
  const std::set<std::string> read = automaton_writing::read_outputs(*this);
  // The sketch's functions and the user's: setup and loop, one per input,
  // one or two per output.
  const std::list<std::string> functions = {"setup", "loop", "my_setup", "my_before", "my_after"};
  writer_spelling::identifiers ids = module_identifiers(*this, p, read, functions, inputs_list());
  // The inputs' and the pulses' functions are named by the signals alone,
  // where g++, and avr-g++ for a board, read their own words and macros.
  writer_spelling::identifiers alone(writer_spelling::kArduino);
  for (const std::string& x : inputs_list()) {
    ids.add(x, x);
    alone.add(x, x);
  }
  for (const std::string& y : outputs_list()) {
    if (item_in(pulses, y)) {
      ids.add(y, y);
      alone.add(y, y);
    } else {
      ids.add(y + "_true", y);
      ids.add(y + "_false", y);
    }
  }
  if (!ids.accepted("INO_put_grafcet", std::cerr) || !alone.accepted("INO_put_grafcet", std::cerr))
    return;

  os << "extern void my_setup(void);" << std::endl
     << "extern void my_before(void);" << std::endl
     << "extern void my_after(void);" << std::endl;
  for (const std::string& x : inputs_list())
    os << "extern int " << x << "(void);" << std::endl;
  for (const std::string& y : outputs_list()) {
    if (item_in(pulses, y))
      os << "extern void " << y << "(void);" << std::endl;
    else
      os << "extern void " << y << "_true(void);" << std::endl
         << "extern void " << y << "_false(void);" << std::endl;
  }
  os << std::endl;

  if (n > 0)
    os << "int " << joined(state_vars_list(), ",\n    ", p) << ";" << std::endl << std::endl;
  os << "void setup()" << std::endl << "{" << std::endl << "  my_setup();" << std::endl;
  write_register_reset(*this, os, p);
  os << "}" << std::endl << std::endl;

  os << "void loop()" << std::endl << "{" << std::endl;
  if (n > 0)
    os << "  int " << joined(next_state_vars_list(), ",\n      ", p) << ";" << std::endl
       << std::endl;
  std::list<std::string> locals = locals_list();
  for (const std::string& x : inputs_list())
    locals.push_back(x);
  for (const std::string& y : read)
    locals.push_back(y);
  if (!locals.empty())
    os << "  int " << joined(locals, ",\n      ", p) << ";" << std::endl << std::endl << std::flush;
  os << node_array_declaration(*this, p) << std::endl << std::endl;
  os << "  /* user before() function call */" << std::endl
     << "  my_before();" << std::endl
     << std::endl;
  os << "  /* inputs reading */" << std::endl;
  for (const std::string& x : inputs_list())
    os << "  " << p << x << "=" << x << "();" << std::endl;
  os << std::endl;

  // Level outputs are told both ways, pulses only when they are 1.
  bddpp_manager* m = manager_associe();
  std::vector<int> levels(
      static_cast<size_t>(wood_associee() == nullptr ? 0 : wood_associee()->Nb_bdd_vars()), 1);
  for (const std::string& name : pulses) {
    const long index = m == nullptr ? -1 : m->Index_var_by_name(name);
    if (index >= 0 && static_cast<size_t>(index) < levels.size())
      levels[static_cast<size_t>(index)] = 0;
  }
  if (nb_equ_def() > 0) {
    os << "  /* internal definitions */" << std::endl;
    wood_associee()->Put_ino_grafcet(os, p + "def_node",
                                     automaton_writing::outputs_except(*this, read), p, "", levels);
    // The outputs that were assigned for their readers are told now.
    for (const std::string& y : read) {
      os << "  if(" << p << y << ")" << std::endl << "  {" << std::endl;
      if (item_in(pulses, y))
        os << "     " << y << "();" << std::endl;
      else
        os << "     " << y << "_true();" << std::endl
           << "  }" << std::endl
           << "  else" << std::endl
           << "  {" << std::endl
           << "     " << y << "_false();" << std::endl;
      os << "  }" << std::endl;
    }
    os << std::endl << std::flush;
  }
  write_transitions(*this, os, p);
  os << "  /* user after() function call */" << std::endl
     << "  my_after();" << std::endl
     << "}" << std::endl
     << std::endl;
}
