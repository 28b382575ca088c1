// The LaTeX and documentation writers of the explicit automaton: inputs,
// outputs, flip-flops with their initial values, next-state equations with
// the forcing equations they come from, and the output equations, in French.
#include <ostream>
#include <string>

#include "fba/FBA.h"
#include "utilities/latex_escape.h"
#include "utilities/latex_header.h"

namespace {

// The word of an input type in the document.
const char* latex_type_word(FSM_type_input type) {
  switch (type) {
    case FSM_pure:
      return "-";
    case FSM_bool:
      return "bool";
    case FSM_integer:
      return "integer";
    default:
      return "???";
  }
}

}  // namespace

// The document opens with latex_document_header and closes with \end{document}. Each section is
// written only when it has items.
void FBA::LATEX_put(std::ostream& os, int type) const {
  // Every name is escaped, alone or inside an equation.
  const auto L = [](const std::string& s) { return latex_escaped(s); };
  // T writes f as a sum of products with " + " between products, "." between literals and
  // \overline{...} around a negated literal. Each name is wrapped in kLatexNameOpen and
  // kLatexNameClose, and latex_escaped_names escapes the result.
  const auto T = [&](const bdd& f) {
    return latex_escaped_names(manager->Print_sop_to_String_pref_suff(
        " + ", ".", "\\overline{", "}", f, kLatexNameOpen, kLatexNameClose, type));
  };
  // x(i) is the escaped state name that serves as the base of x^+, x_1^+ and x_0^+.
  const auto x = [&](int i) { return L(state_name(i)); };

  latex_document_header(os, "Automate: " + L(name));
  if (inputs_number > 0) {
    os << "\\section{Entr\\'ee(s):} " << std::endl << "\\begin{itemize}" << std::endl;
    for (const FSM_input& in : inputs)
      os << "\\item $" << L(in.my_name()) << "$: " << latex_type_word(in.my_type()) << std::endl;
    os << "\\end{itemize}" << std::endl << std::endl;
  }
  if (actions_number > 0) {
    os << "\\section{Sortie(s):} " << std::endl << "\\begin{itemize}" << std::endl;
    for (const std::string& act : action_names)
      os << "\\item $" << L(act) << "$: bool" << std::endl;
    os << "\\end{itemize}" << std::endl << std::endl;
  }
  if (state_variables_number > 0) {
    os << "\\section{Bascule(s) D:} " << std::endl << "\\begin{itemize}" << std::endl;
    for (int i = 0; i < state_variables_number; ++i)
      os << "\\item  $" << x(i) << "$: valeur initiale :$" << (variable_initialy_false(i) ? 0 : 1)
         << "$, nouvelle valeur sur front: $" << x(i) << "^+$" << std::endl;
    os << "\\end{itemize}" << std::endl << std::endl;
    os << "\\paragraph{\\'Equation(s) d'\\'etat futur associee(s):}" << std::endl << std::endl;
    os << "\\begin{itemize}" << std::endl;
    for (int i = 0; i < state_variables_number; ++i)
      os << "\\item $" << x(i) << "^+ = " << T(next_function(i, type)) << "$" << std::endl;
    os << "\\end{itemize}" << std::endl;
    os << "\\paragraph{construit a partir de:}" << std::endl << std::endl;
    os << "\\begin{itemize}" << std::endl;
    for (int i = 0; i < state_variables_number; ++i) {
      // Each state variable's force1 entry is shown as x_1^+ and its force0 entry as x_0^+, under
      // the heading "construit a partir de".
      os << "\\item $" << x(i) << "_1^+ = " << T(force1[i]) << "$" << std::endl;
      os << "\\item $" << x(i) << "_0^+ = " << T(force0[i]) << "$" << std::endl;
    }
    os << "\\end{itemize}" << std::endl;
  }
  // A list without items does not compile: no section then.
  if (state_variables_number + actions_number > 0) {
    os << "\\section{\\'Equation de(s) variables locale(s) et des sortie(s):}" << std::endl;
    os << "\\begin{itemize}" << std::endl;
    for (int i = 0; i < state_variables_number; ++i)
      os << "\\item  $" << L(next_name(i)) << "= " << x(i) << "^+$" << std::endl;
    for (int k = 0; k < actions_number; ++k)
      os << "\\item $" << L(action_names[k]) << "= " << T(action_conditions[k]) << "$" << std::endl;
    os << "\\end{itemize}" << std::endl;
  }
  os << "\\end{document}" << std::endl << std::endl;
}

// This is the plain-text counterpart of LATEX_put. Nothing is escaped, and every equation is
// written by write_plain_sop.
void FBA::DOC_put(std::ostream& os, int type) const {
  const auto P = [&](const bdd& f) { write_plain_sop(os, f, type); };

  os << "nom de l'automate: \"" << name << "\"" << std::endl << std::endl;
  if (inputs_number == 0) os << "Aucune Entree ...";
  // For inputs a and b the line reads "Entree(s) booleenne(s): a, b". With none, only "Aucune
  // Entree ..." is written.
  for (int j = 0; j < inputs_number; ++j)
    os << (j ? ", " : "Entree(s) booleenne(s): ") << inputs[j].my_name();
  os << std::endl << std::endl;
  if (actions_number == 0) os << "Aucune Sortie ...";
  for (int k = 0; k < actions_number; ++k)
    os << (k ? ", " : "Sortie(s) booleenne(s): ") << action_names[k];
  os << std::endl << std::endl;
  if (state_variables_number > 0) {
    os << "Variable(s) locale(s): ";
    for (int i = 0; i < state_variables_number; ++i)
      os << (i ? ", " : "") << state_name(i);
    for (int i = 0; i < state_variables_number; ++i)
      os << ", " << next_name(i);
    os << std::endl << std::endl;
  }
  // This heading is written even when there are no state variables, unlike the list of local
  // variables above.
  os << "Bascule(s) D: " << std::endl;
  for (int i = 0; i < state_variables_number; ++i)
    os << "  " << state_name(i) << ": valeur initiale :" << (variable_initialy_false(i) ? 0 : 1)
       << ", nouvelle valeur sur front: " << next_name(i) << std::endl;
  os << std::endl;
  os << "Equation(s) d'etat futur associee(s):" << std::endl;
  for (int i = 0; i < state_variables_number; ++i) {
    os << "  " << next_name(i) << "= ";
    P(next_function(i, type));
    os << std::endl << "   construit a partir de:" << std::endl;
    // The force0 entry is labelled with the next name plus "0", and the force1 entry with the next
    // name plus "1".
    os << "      " << next_name(i) << "0= ";
    P(force0[i]);
    os << std::endl << "      " << next_name(i) << "1= ";
    P(force1[i]);
    os << std::endl;
  }
  os << std::endl;
  os << "Emission de(s) sortie(s):" << std::endl;
  for (int k = 0; k < actions_number; ++k) {
    os << " " << action_names[k] << "= ";
    P(action_conditions[k]);
    os << std::endl;
  }
  os << std::endl;
  os << "fin de la documentation ..." << std::endl << std::endl;
}
