// The automaton's text form, its sums of products and its BLIF writers.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_writing.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"

using automaton_writing::joined;

void b_automaton::putbdd(const bdd& f, std::ostream& os, int algo) const {
  manager_associe()->Print_sop(" or ", " and ", "not ", "", os, f, algo);
  os.flush();
}

std::string b_automaton::bddtoString(const bdd& f, int algo) const {
  return manager_associe()->Print_sop_to_String(" or ", " and ", " not ", "", f, algo);
}

namespace {

// A section of names: head, the names separated by ", ", ";" and an empty
// line; nothing without names.
void write_name_section(std::ostream& os, const char* head, const std::list<std::string>& names) {
  if (names.empty()) return;
  os << head << joined(names, ", ") << ";" << std::endl << std::endl;
}

// Whether name is a generated signal name of the stem: the stem, "_" and a
// decimal number.
bool generated_by(const std::string& name, const std::string& stem) {
  if (name.size() <= stem.size() + 1 || name.compare(0, stem.size(), stem) != 0 ||
      name[stem.size()] != '_')
    return false;
  return name.find_first_not_of("0123456789", stem.size() + 1) == std::string::npos;
}

// The stem of the generated signal names of a BLIF file of a: "node", or
// "node1", "node2", ... when a name that a holds (a variable of its manager,
// or a name of its arrays, which renaming may have changed) already reads
// like a signal generated with the stems before, as the nodes of a file
// written before and read back do.
std::string node_stem(const b_automaton& a) {
  std::vector<std::string> held;
  const Bddexpressionwood* wood = a.wood_associee();
  for (long i = 0; wood != nullptr && i < wood->Nb_bdd_vars(); ++i)
    held.push_back(a.nom_associe(i));
  for (const std::list<std::string>& names : {a.state_vars_list(), a.next_state_vars_list(),
                                              a.inputs_list(), a.outputs_list(), a.locals_list()})
    held.insert(held.end(), names.begin(), names.end());
  std::string stem = "node";
  for (int k = 1;
       std::any_of(held.begin(), held.end(),
                   [&stem](const std::string& name) { return generated_by(name, stem); });
       ++k)
    stem = "node" + std::to_string(k);
  return stem;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const b_automaton& a) {
  const int n = a.nb_state_vars();
  if (n > 0) {
    os << "state ";
    for (int i = 0; i < n; ++i)
      os << (i > 0 ? ", " : "") << a.nom_state_var(i) << ":" << a.nom_next_state_var(i) << ":"
         << a.valeur_initiale_state_var(i);
    os << ";" << std::endl << std::endl;
  }
  write_name_section(os, "inputs ", a.inputs_list());
  write_name_section(os, "outputs ", a.outputs_list());
  write_name_section(os, "locals ", a.locals_list());

  // Latch i's line names its own next-state variable, whatever equations
  // the forest holds.
  os << "initial " << std::endl;
  for (int i = 0; i < n; ++i)
    os << a.nom_next_state_var(i) << "' = " << a.valeur_initiale_state_var(i) << std::endl;
  os << std::endl;

  if (a.nb_equ_def() > 0) {
    os << "definitions" << std::endl;
    for (int i = 0; i < a.nb_equ_def(); ++i) {
      const Bddexpression* e = a.equ_def(i);
      os << a.bddtoString(e->left_member, 2) << " = ";
      a.putbdd(e->right_member, os, 2);
      os << ";" << std::endl;
    }
    os << std::endl;
  }
  if (bdd_is_set(a.assertion))
    os << "assertion " << a.bddtoString(a.assertion, 2) << ";" << std::endl << std::endl;
  if (bdd_is_set(a.invariant))
    os << "invariant " << a.bddtoString(a.invariant, 2) << ";" << std::endl << std::endl;
  return os;
}

void b_automaton::BLIF_put(std::ostream& os, int, const std::string& name) const {
  std::vector<int> everything(
      static_cast<size_t>(wood_associee() == nullptr ? 0 : wood_associee()->Nb_bdd_vars()), 1);
  BLIF_restrict_put(os, 0, name, everything);
}

void b_automaton::BLIF_restrict_put(std::ostream& os, int, const std::string& name,
                                    const std::vector<int>& mask) const {
  date_if_stale();
  const auto kept = [&](long index) {
    return index >= 0 && static_cast<size_t>(index) < mask.size() &&
           mask[static_cast<size_t>(index)] == 1;
  };
  const int n = nb_state_vars();
  os << ".model " << name << std::endl;
  if (nb_inputs() > 0) {
    os << ".inputs";
    for (int i = 0; i < nb_inputs(); ++i) {
      if (kept(2L * n + i)) os << " " << nom_input(i);
    }
  }
  os << std::endl;
  if (nb_outputs() > 0) os << ".outputs " << joined(outputs_list(), " ") << std::endl;
  for (int i = 0; i < n; ++i) {
    if (kept(i))
      os << ".latch " << nom_next_state_var(i) << " " << nom_state_var(i) << " "
         << (valeur_initiale_state_var(i) == 1 ? "1" : "0") << std::endl;
  }
  os << std::endl;
  if (wood_associee() != nullptr) wood_associee()->Put_blif(os, node_stem(*this), mask);
  os << std::endl << ".end" << std::endl << std::endl;
}
