// The debug dump of an explicit automaton.
#include <ostream>

#include "fba/FBA.h"

// The dump is written in French: name, inputs, state variables, every manager variable by index,
// actions, initial state, then the forcing and action tables as my_bddtoa writes them. It flushes
// after several sections.
std::ostream& operator<<(std::ostream& os, const FBA& a) {
  const int n = a.state_variables_number;
  os << "NOM: " << a.name << std::endl << std::endl;
  os << "nombre d'entrees: " << a.inputs_number << std::endl << std::endl;
  os << "table des entrees" << std::endl;
  os << "n  (type,nom)" << std::endl;
  for (int j = 0; j < a.inputs_number; ++j)
    os << j << " " << a.inputs[j] << std::endl;
  os << std::endl;
  os << "nombre de variables d'etat: " << n << std::endl << std::endl;
  os << "table des variables d'etat" << std::endl;
  os << "n  nom" << std::endl;
  for (int i = 0; i < n; ++i)
    os << i << ": " << a.state_variable_names[i] << std::endl;
  os << std::endl << std::flush;
  os << "table des BDDs de base" << std::endl;
  os << "n  nom" << std::endl;
  // This lists every variable the manager holds, by index, which can be more than the state
  // variables.
  for (int v = 0; v < a.manager->var_count; ++v)
    os << v << ": " << a.manager->Name_var_by_index(v) << std::endl;
  os << std::endl << std::flush;
  os << "nombre d'actions: " << a.actions_number << std::endl;
  os << "n  nom" << std::endl;
  for (int k = 0; k < a.actions_number; ++k)
    os << k << ": " << a.action_names[k] << std::endl;
  os << std::endl;
  os << "etat initial: " << std::endl;
  for (int i = 0; i < n; ++i)
    os << a.state_name(i) << "= " << (a.variable_initialy_true(i) ? "1 " : "0 ") << std::endl;
  os << std::endl << std::endl << std::flush;
  // table writes each entry's index and its my_bddtoa text. force0 and force1 are indexed by state
  // variable, action_conditions by action.
  const auto table = [&](const char* title, const std::vector<bdd>& entries) {
    os << title << std::endl;
    os << "n  expression" << std::endl;
    for (size_t k = 0; k < entries.size(); ++k)
      os << k << ": " << a.my_bddtoa(entries[k]) << std::endl;
  };
  table("table des BDDs de forcage a 0", a.force0);
  os << std::endl;
  table("table des BDDs de forcage a 1", a.force1);
  os << std::endl;
  table("table des BDDs des emissions d'actions", a.action_conditions);
  return os;
}
