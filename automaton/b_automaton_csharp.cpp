// The C# class of an automaton. Its React method computes the tick into
// locals named as in the C module (inputs copied in, outputs handed out to
// their fields at the end) over a bool node array; Next makes the registers
// take their next values.
#include <iostream>
#include <ostream>
#include <string>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_writing.h"
#include "automaton/writer_spelling.h"
#include "equations/Bddexpressionwood.h"

using automaton_writing::joined;

namespace {

const std::string kSeparator = "//" + std::string(77, '.');

// A separator, the title line and a separator, then an empty line.
void write_banner(std::ostream& os, const char* title) {
  os << kSeparator << std::endl << title << std::endl << kSeparator << std::endl << std::endl;
}

// The field of an input or an output: its name, "@" before a keyword.
std::string field(const std::string& name) {
  return writer_spelling::csharp_keyword(name) ? "@" + name : name;
}

// The class's name: "@" before a contextual keyword or one of the
// compilers' own, as the fields are spelled; a reserved keyword is left as
// it is, and refused.
std::string class_name(const std::string& P) {
  return writer_spelling::csharp_class_spelled_verbatim(P) ? "@" + P : P;
}

// The property of one field: test and assignment as the inputs' or the
// outputs' blocks write them. In the setter a field named value is reached
// through this, value being the value set.
void write_property(std::ostream& os, const std::string& property, const std::string& name,
                    const char* test, const char* assignment) {
  const std::string set = name == "value" ? "this.value" : field(name);
  os << " public bool " << property << std::endl
     << " {" << std::endl
     << std::endl
     << "   get {" << std::endl
     << "   return " << field(name) << ";" << std::endl
     << std::endl
     << "      }" << std::endl
     << std::endl
     << "   set {" << std::endl
     << test << set << "){" << std::endl
     << assignment << set << " = value;" << std::endl
     << std::endl
     << "      }" << std::endl
     << "    }" << std::endl
     << "  }" << std::endl
     << std::endl;
}

// A private method: its comment, " private void " name "()" and the body
// lines between " {" and " }".
void write_method(std::ostream& os, const char* comment, const char* head, const char* name,
                  const std::string& body) {
  os << comment << std::endl
     << std::endl
     << head << name << "()" << std::endl
     << " {" << std::endl
     << std::endl
     << body << " }" << std::endl
     << std::endl;
}

// The class's name, which the namespace the text imports must not meet.
writer_spelling::identifiers file_identifiers(const std::string& P) {
  writer_spelling::identifiers ids(writer_spelling::kCsharpClass);
  ids.add(class_name(P));
  return ids;
}

// The identifiers of the class: its name and its members, fields,
// properties and methods.
writer_spelling::identifiers class_identifiers(const b_automaton& a, const std::string& P) {
  const std::string p = P + "_";
  writer_spelling::identifiers ids(writer_spelling::kCsharp);
  ids.add(class_name(P));
  for (const char* method : {"Reset_Automaton", "Reset_Inputs", "Reset_Outputs", "Reset_Registers",
                             "Automaton", "React", "Next"})
    ids.add(method);
  for (const std::string& x : a.inputs_list()) {
    ids.add(field(x), x);
    ids.add("P_" + x, x);
  }
  for (const std::string& y : a.outputs_list()) {
    ids.add(field(y), y);
    ids.add("GS_" + y, y);
  }
  for (const std::list<std::string>& names : {a.state_vars_list(), a.next_state_vars_list()})
    for (const std::string& name : names)
      ids.add(p + name, name);
  return ids;
}

// The identifiers React sees: its locals, which may hide a property or a
// method, and the fields it reads and writes, which no local may hide.
writer_spelling::identifiers react_identifiers(const b_automaton& a, const std::string& P) {
  const std::string p = P + "_";
  writer_spelling::identifiers ids(writer_spelling::kCsharp);
  ids.add(p + "def_node");
  for (const std::list<std::string>& names : {a.inputs_list(), a.outputs_list()})
    for (const std::string& name : names) {
      ids.add(field(name), name);
      ids.add(p + name, name);
    }
  for (const std::list<std::string>& names :
       {a.state_vars_list(), a.next_state_vars_list(), a.locals_list()})
    for (const std::string& name : names)
      ids.add(p + name, name);
  return ids;
}

}  // namespace

void b_automaton::CSHARP_put(std::ostream& os, int, const std::string& P) const {
  date_if_stale();
  const std::string p = P + "_";
  if (!file_identifiers(P).accepted("CSHARP_put", std::cerr) ||
      !class_identifiers(*this, P).accepted("CSHARP_put", std::cerr) ||
      !react_identifiers(*this, P).accepted("CSHARP_put", std::cerr))
    return;
  write_banner(os, "// Libraries :");
  os << " using System; " << std::endl;
  write_banner(os, "// Class :");
  os << " public class " << class_name(P) << std::endl << " {" << std::endl;
  write_banner(os, "// private attributs:");
  os << "// private input variables :" << std::endl << std::endl;
  if (nb_inputs() == 0) {
    os << "// No inputs ..." << std::endl;
  } else {
    for (const std::string& x : inputs_list())
      os << "private bool " << field(x) << ";" << std::endl;
    os << std::endl;
  }
  os << std::endl << std::endl;

  os << "// get & set methods for inputs from the FSM inputs :" << std::endl << std::endl;
  for (const std::string& x : inputs_list())
    write_property(os, "P_" + x, x, "     if (value != ", "        ");
  os << std::endl << std::endl;

  os << "// private output variables :" << std::endl;
  if (nb_outputs() == 0) {
    os << "// No output ..." << std::endl << std::endl << std::endl;
  } else {
    for (const std::string& y : outputs_list())
      os << "private bool " << field(y) << ";" << std::endl;
    os << std::endl << std::endl << std::endl;
  }

  os << "// private registers variables :" << std::endl << std::endl;
  if (nb_state_vars() > 0) {
    std::list<std::string> registers = state_vars_list();
    for (const std::string& next : next_state_vars_list())
      registers.push_back(next);
    os << "private bool " << joined(registers, ",\n   ", p) << ";" << std::endl << std::endl;
  }
  os << std::endl << std::endl;

  write_banner(os, "//The constructor :");
  os << "public " << class_name(P) << "()" << std::endl
     << "{" << std::endl
     << std::endl
     << "  Reset_Automaton();" << std::endl
     << std::endl
     << "}" << std::endl
     << std::endl;

  write_banner(os, "//The methods :");
  os << "// get & set methods for outputs from the FSM inputs :" << std::endl << std::endl;
  for (const std::string& y : outputs_list())
    write_property(os, "GS_" + y, y, "     if (value !=  ", "       ");
  os << std::endl << std::endl;

  write_method(os, "// Initialisation of the automaton:", " private void ", "Reset_Automaton",
               "  Reset_Inputs();\n  Reset_Outputs();\n  Reset_Registers();\n\n");
  std::string inputs_reset, outputs_reset, registers_reset;
  for (const std::string& x : inputs_list())
    inputs_reset += "   " + field(x) + " = false;\n\n";
  for (const std::string& y : outputs_list())
    outputs_reset += "   " + field(y) + " = false;\n\n";
  for (int i = 0; i < nb_state_vars(); ++i)
    registers_reset += "  " + p + nom_state_var(i) + " = " +
                       (valeur_initiale_state_var(i) == 1 ? "!false" : "false") + ";\n\n";
  write_method(os, "// Initialisation methods of the automaton boolean inputs:", " private void ",
               "Reset_Inputs", inputs_reset);
  write_method(os, "// Initialisation methods of the automaton boolean outputs:", " private void ",
               "Reset_Outputs", outputs_reset);
  write_method(os,
               "// Initialisation methods of the automaton boolean registers:", " private void ",
               "Reset_Registers", registers_reset);
  write_method(os, "// FSM Transition methods:", "public void ", "Automaton",
               "  React();\n  Next();\n  Reset_Inputs();\n\n");

  // React: the inputs copied into locals, every local and output a local
  // that starts false, the node array, the equations, the outputs handed
  // out.
  os << "// Next state method computing:" << std::endl
     << std::endl
     << "private void  React()" << std::endl
     << " {" << std::endl
     << std::endl;
  os << "  bool[] " << p << "def_node = new bool["
     << automaton_writing::written_node_array_size(*this) << "];" << std::endl;
  for (const std::string& x : inputs_list())
    os << "  bool " << p << x << " = " << field(x) << ";" << std::endl;
  for (const std::string& l : locals_list())
    os << "  bool " << p << l << " = false;" << std::endl;
  for (const std::string& y : outputs_list())
    os << "  bool " << p << y << " = false;" << std::endl;
  if (nb_equ_def() > 0) {
    os << "// internal definitions " << std::endl;
    wood_associee()->Put_csharp(os, p + "def_node", p, "");
    for (const std::string& y : outputs_list())
      os << "  " << field(y) << " = " << p << y << ";" << std::endl;
    os << std::endl << std::flush;
  }
  os << " }" << std::endl << std::endl;

  std::string next;
  for (int i = 0; i < nb_state_vars(); ++i)
    next += "  " + p + nom_state_var(i) + " = " + p + nom_next_state_var(i) + ";\n";
  write_method(os, "// Changing method X=Xnext", "private void ", "Next", next);
  os << "}" << std::endl;
}
