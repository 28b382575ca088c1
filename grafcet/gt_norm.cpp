/*
 * Bounds-checked queries of a tpen_fichier, by position and by name. etape and transition return
 * null outside their tables, and most public queries build on them or on dans_table. When the
 * position is out of range, a query prints a two-line diagnostic through probleme and returns a
 * fallback value.
 */
#include "grafcet/gt_norm.h"

#include <iostream>

#include "utilities/list_helpers.h"

namespace {

// True only when the table exists and 0 <= i < nb. A null table makes every position out of range,
// as for an empty declaration list.
bool dans_table(int i, int nb, const void* table) {
  return table && i >= 0 && i < nb;
}

// The two lines a query writes for a position outside its table.
void probleme(const char* operation, const std::string& detail) {
  std::cerr << "PROBLEME DANS L'UTILISATION DE " << operation << ":" << std::endl
            << detail << std::endl;
}

std::string ident_demande(const char* quoi, int i) {
  return std::string("IDENT ") + quoi + std::to_string(i) + " DEMANDE";
}

}  // namespace

// With a null list, the count keeps its default 0 and the table stays null, so every later query
// on it fails the range check.
tpen_fichier::tpen_fichier(const std::string* nom, std::list<gt_declaration_variables>* inputs,
                           std::list<gt_declaration_variables>* outputs) {
  if (nom) nom_module = *nom;
  if (inputs) {
    nb_inputs = static_cast<int>(inputs->size());
    table_inputs = gt_table_from_list(*inputs);
  }
  if (outputs) {
    nb_outputs = static_cast<int>(outputs->size());
    table_outputs = gt_table_from_list(*outputs);
  }
}

const tpen_etape* tpen_fichier::etape(int i) const {
  return dans_table(i, nb_etapes, table_etapes.get()) ? &table_etapes[i] : nullptr;
}

const tpen_transition* tpen_fichier::transition(int t) const {
  return dans_table(t, nb_transitions, table_transitions.get()) ? &table_transitions[t] : nullptr;
}

std::string tpen_fichier::nom_input(int i) const {
  if (dans_table(i, nb_inputs, table_inputs.get())) return table_inputs[i].nom();
  probleme("'nom_input()'", "AUCUNE VARIABLE DE CE TYPE");
  return "?";
}

std::string tpen_fichier::type_input(int i) const {
  if (dans_table(i, nb_inputs, table_inputs.get())) return table_inputs[i].typev();
  probleme("'type_input()'", "IDENT HORS LIMITE");
  return "?";
}

std::string tpen_fichier::nom_output(int i) const {
  if (dans_table(i, nb_outputs, table_outputs.get())) return table_outputs[i].nom();
  probleme("'nom_output()'", "IDENT HORS LIMITE");
  return "?";
}

std::string tpen_fichier::type_output(int i) const {
  if (dans_table(i, nb_outputs, table_outputs.get())) return table_outputs[i].typev();
  probleme("'type_output()'", "IDENT HORS LIMITE");
  return "?";
}

std::string tpen_fichier::nom_etape(int i) const {
  if (const tpen_etape* e = etape(i)) return e->mon_nom();
  // With an empty prefix and i = 3, the second diagnostic line reads "IDENT 3 DEMANDE".
  probleme("'nom_etape()'", ident_demande("", i));
  return "";
}

int tpen_fichier::num_grafcet_transition(int i) const {
  if (const tpen_transition* t = transition(i)) return t->mon_numero_grafcet();
  probleme("'num_grafcet_transition()'", ident_demande("", i));
  return -1;
}

std::string tpen_fichier::receptivite_transition(int i) const {
  if (const tpen_transition* t = transition(i)) return t->ma_receptivite();
  probleme("'receptivite_transition()'", ident_demande("", i));
  return "";
}

int tpen_fichier::nbr_actions(int i) const {
  if (const tpen_etape* e = etape(i)) return static_cast<int>(e->actions.size());
  // For i = 2, the prefix gives "IDENT ETAPE 2 DEMANDE".
  probleme("`nbr_actions()'", ident_demande("ETAPE ", i));
  return 0;
}

int tpen_fichier::ident_output(int i, int a) const {
  const tpen_etape* e = etape(i);
  if (!e) {
    probleme("`ident_output(int,int)'", ident_demande("ETAPE ", i));
    return 0;
  }
  // The action index is checked separately from the step, so each failure names its own kind of
  // position.
  if (a < 0 || a >= static_cast<int>(e->actions.size())) {
    probleme("`ident_output(int,int)'", ident_demande("ACTION ", a));
    return 0;
  }
  // read_number is given a + 1, so the 0-based a checked above reaches the list element at that
  // rank; a = 0 reads the first action.
  return read_number(e->actions, a + 1).mon_ident();
}

std::string tpen_fichier::cond_action(int i, int a) const {
  const tpen_etape* e = etape(i);
  if (!e) {
    probleme("`cond_action()'", ident_demande("ETAPE ", i));
    return "";
  }
  // An action that does not exist reads as the default, unconditional one.
  if (a < 0 || a >= static_cast<int>(e->actions.size())) return tpen_action().ma_condition();
  return read_number(e->actions, a + 1).ma_condition();
}

std::string tpen_fichier::assertion_textuelle(int i) const {
  if (dans_table(i, nb_assertions, table_assertions.get())) return table_assertions[i];
  return "1";
}

int tpen_fichier::ident_etape(const std::string& nom) const {
  // The scan ends at the first position etape rejects, so it covers exactly the step table. With
  // duplicate names, the lowest position wins.
  for (int i = 0; etape(i); ++i)
    if (table_etapes[i].mon_nom() == nom) return i;
  return -1;
}

int tpen_fichier::ident_output(const char* nom) const {
  // A null name matches nothing rather than being compared.
  if (!nom) return -1;
  for (int i = 0; dans_table(i, nb_outputs, table_outputs.get()); ++i)
    if (table_outputs[i].nom() == nom) return i;
  return -1;
}
