// The LaTeX document and the plain-text documentation of an automaton.
#include <iostream>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_writing.h"
#include "equations/Bddexpressionwood.h"
#include "utilities/latex_escape.h"
#include "utilities/latex_header.h"

using automaton_writing::joined;

namespace {

std::string initial_word(int value) {
  return value == 1 ? "true" : value == 0 ? "false" : "???";
}

}  // namespace

// The document runs in a fixed order: header with the escaped module name, inputs, outputs,
// registers, then the equations as the forest formats them with algo, then the closing line.
void b_automaton::LATEX_put(std::ostream& os, int algo, const std::string& P) const {
  date_if_stale();
  // Every name goes through the LaTeX filter; a list without items is not
  // opened (LaTeX refuses an empty itemize).
  latex_document_header(os, "module: " + latex_escaped(P));
  if (nb_inputs() > 0) {
    os << "\\section{Entr\\'ee(s) bool\\'eenne(s):} " << std::endl
       << "\\begin{itemize}" << std::endl;
    for (const std::string& x : inputs_list())
      os << "\\item $" << latex_escaped(x) << "$: " << std::endl;
    os << "\\end{itemize}" << std::endl << std::endl;
  }
  os << std::endl;
  if (nb_outputs() > 0) {
    os << "\\section{Sortie(s) bool\\'eenne(s):} " << std::endl << "\\begin{itemize}" << std::endl;
    for (const std::string& y : outputs_list())
      os << "\\item $" << latex_escaped(y) << "$" << std::endl;
    os << "\\end{itemize}" << std::endl << std::endl;
  }
  // The register heading is written even when there are no registers; only its list is left out.
  os << "\\section{Registre(s):}" << std::endl;
  if (nb_state_vars() > 0) {
    os << "\\begin{itemize}" << std::endl;
    for (int i = 0; i < nb_state_vars(); ++i)
      os << "\\item $" << latex_escaped(nom_state_var(i)) << "$ valeur initiale: $"
         << initial_word(valeur_initiale_state_var(i)) << "$, nouvelle valeur sur front: $"
         << latex_escaped(nom_next_state_var(i)) << "$" << std::endl;
    os << "\\end{itemize}" << std::endl;
  }
  os << std::endl;
  if (nb_equ_def() > 0) {
    os << "\\section{\\'Equation(s):}" << std::endl;
    // algo is passed to the forest unchanged and decides how the equations are printed.
    wood_associee()->Put_latex(os, algo);
    os << std::endl << std::flush;
  }
  os << "\\end{document}" << std::endl << std::endl;
}

// The same sections as LATEX_put in plain text. Names are written without escaping, and an empty
// input or output list is replaced by a sentence saying there is none.
void b_automaton::DOC_put(std::ostream& os, int algo, const std::string& P) const {
  date_if_stale();
  os << "module: " << P << std::endl << std::endl;
  if (nb_inputs() == 0)
    os << "Aucune Entree ...";
  else
    os << "Entree(s) booleenne(s): " << joined(inputs_list(), ", ");
  os << std::endl << std::endl;
  if (nb_outputs() == 0)
    os << "Aucune Sortie ...";
  else
    os << "Sortie(s) booleenne(s): " << joined(outputs_list(), ", ");
  os << std::endl << std::endl;
  os << "Registre(s):" << std::endl;
  // With no registers, only the heading line is written.
  for (int i = 0; i < nb_state_vars(); ++i)
    os << " - " << nom_state_var(i)
       << "valeur initiale: " << initial_word(valeur_initiale_state_var(i))
       << ", prochaine valeur: " << nom_next_state_var(i) << std::endl;
  os << std::endl;
  if (nb_equ_def() > 0) {
    os << "Equation(s):" << std::endl;
    wood_associee()->Put_basic_doc(os, algo);
    os << std::endl << std::flush;
  }
  os << "fin de la documentation ..." << std::endl << std::endl;
}

// Writes nothing to the stream; it only prints a notice on the error stream.
void b_automaton::BAC_put(std::ostream&, int, const std::string&) const {
  std::cerr << "to do !" << std::endl;
}
