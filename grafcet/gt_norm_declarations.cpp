// Declared inputs and outputs by type, and the outputs that steps drive.
#include "grafcet/gt_norm.h"

#include "utilities/list_helpers.h"

namespace {

// Types are compared by exact string equality, so only these spellings are counted as boolean or
// event declarations.
const char* const TYPE_BOOL = "bool";
const char* const TYPE_EVENT = "event";

// Positions of the declarations of the given type.
std::set<int> positions_de_type(const gt_declaration_variables* table, int nb,
                                const std::string& type) {
  std::set<int> positions;
  // A null table gives an empty set even when nb is positive.
  for (int i = 0; table && i < nb; ++i)
    if (table[i].typev() == type) positions.insert(i);
  return positions;
}

// Output positions of the actions of e with the given qualifier.
std::set<int> outputs_qualifies(const tpen_etape* e, int qualificatif) {
  std::set<int> outputs;
  // etape returns null for a position outside the table, so such a step drives no outputs.
  if (!e) return outputs;
  for (const tpen_action& a : e->actions)
    if (a.mon_qualificatif() == qualificatif) outputs.insert(a.mon_ident());
  return outputs;
}

}  // namespace

std::set<std::string> tpen_fichier::ens_entrees(const std::string& type) const {
  std::set<std::string> noms;
  for (int i : positions_de_type(table_inputs.get(), nb_inputs, type))
    noms.insert(table_inputs[i].nom());
  return noms;
}

std::list<std::string> tpen_fichier::liste_outputs_impulsionnelles() const {
  std::list<std::string> noms;
  // These positions come from the output table's own range, so indexing is in bounds; names follow
  // ascending position.
  for (int i : ens_ident_outputs_impuls())
    noms.push_back(table_outputs[i].nom());
  return noms;
}

std::set<int> tpen_fichier::ens_ident_outputs_impuls() const {
  return positions_de_type(table_outputs.get(), nb_outputs, TYPE_EVENT);
}

std::set<int> tpen_fichier::ens_ident_outputs_cont() const {
  return positions_de_type(table_outputs.get(), nb_outputs, TYPE_BOOL);
}

int tpen_fichier::nombre_input_bool() const {
  // Only the size of the position set is needed, so each call rebuilds it and counts it.
  return static_cast<int>(positions_de_type(table_inputs.get(), nb_inputs, TYPE_BOOL).size());
}

int tpen_fichier::nombre_input_ev() const {
  return static_cast<int>(positions_de_type(table_inputs.get(), nb_inputs, TYPE_EVENT).size());
}

std::set<int> tpen_fichier::ens_var_internes() const {
  return set_union(ens_conditions_internes, ens_evenements_internes);
}

std::set<int> tpen_fichier::ens_ident_outputs_cont_etape(int i) const {
  return outputs_qualifies(etape(i), QUALIFICATIF_N);
}

std::set<int> tpen_fichier::ens_ident_outputs_impuls_etape(int i) const {
  return outputs_qualifies(etape(i), QUALIFICATIF_P);
}

std::set<int> tpen_fichier::ens_ident_outputs_cont_ens_etapes(const std::set<int>& etapes) const {
  std::set<int> outputs;
  // Steps outside the table add nothing, and an output driven by several steps appears once.
  for (int i : etapes)
    outputs = set_union(outputs, ens_ident_outputs_cont_etape(i));
  return outputs;
}
