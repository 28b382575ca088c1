// Checks of a chart as a whole, and the export of step activity as outputs.
#include <vector>

#include "grafcet/gt_norm.h"

namespace {

bool initiale(int type) {
  // Of the step types, only these three count as initial.
  return type == ETAPE_IS || type == ETAPE_EIS || type == ETAPE_SEIS;
}

// The position of the output named nom, appended with the given type when
// the chart does not declare it yet.
int output_exporte(std::vector<gt_declaration_variables>& outputs, const std::string& type,
                   const std::string& nom) {
  // A name already declared, or already appended, reuses its position, so exporting twice adds no
  // output.
  for (std::size_t i = 0; i < outputs.size(); ++i)
    if (outputs[i].nom() == nom) return static_cast<int>(i);
  outputs.emplace_back(type, &nom);
  return static_cast<int>(outputs.size()) - 1;
}

void ajoute_action(tpen_etape& e, int output, int qualificatif) {
  const tpen_action action(output, qualificatif, "1");
  // An action equal to the new one, by its operator ==, stops the add, so each step holds each
  // exported action once.
  for (const tpen_action& a : e.actions)
    if (a == action) return;
  e.actions.push_back(action);
}

}  // namespace

int tpen_fichier::etape_initiale(int i) const {
  // 0 for a position outside the table or for no table at all, so verif_existence_etape_initiale
  // loops without checking the table itself.
  return table_etapes && i >= 0 && i < nb_etapes && initiale(table_etapes[i].mon_type()) ? 1 : 0;
}

int tpen_fichier::verif_existence_etape_initiale() const {
  for (int i = 0; i < nb_etapes; ++i)
    if (etape_initiale(i)) return 1;
  return 0;
}

std::string tpen_fichier::verif_traitement_tout_type_etape_vopl() const {
  static const char* const noms_longs[] = {"Macro Step",
                                           "Begin Macro Step",
                                           "End Macro Step",
                                           "Encapsulated Step",
                                           "Encapsulated Initial Step",
                                           "Start Encapsulated Step",
                                           "Start Encapsulated Initial Step"};
  for (int i = 0; table_etapes && i < nb_etapes; ++i) {
    const int type = table_etapes[i].mon_type();
    // The seven names follow the type values from ETAPE_MS on, so type - ETAPE_MS indexes them.
    // The first step of such a type gives its name, and "" means none was found.
    if (type >= ETAPE_MS && type <= ETAPE_SEIS) return noms_longs[type - ETAPE_MS];
  }
  return "";
}

std::string tpen_fichier::verif_noms_identiques_etapes() const {
  // Compares each pair once and gives the first name found twice, or "" when all names differ.
  for (int i = 0; table_etapes && i < nb_etapes - 1; ++i)
    for (int j = i + 1; j < nb_etapes; ++j)
      if (table_etapes[i].mon_nom() == table_etapes[j].mon_nom()) return table_etapes[i].mon_nom();
  return "";
}

void tpen_fichier::export_etapes() {
  if (!table_etapes || nb_etapes == 0) return;
  std::vector<gt_declaration_variables> outputs;
  for (int i = 0; table_outputs && i < nb_outputs; ++i)
    outputs.push_back(table_outputs[i]);
  for (int i = 0; i < nb_etapes; ++i) {
    tpen_etape& e = table_etapes[i];
    // A step named 3 gets outputs EXPORTED_ZX3 of type bool and EXPORTED_RE3 of type event, driven
    // by actions qualified N and P with condition 1.
    const int zx = output_exporte(outputs, "bool", "EXPORTED_ZX" + e.mon_nom());
    const int re = output_exporte(outputs, "event", "EXPORTED_RE" + e.mon_nom());
    ajoute_action(e, zx, QUALIFICATIF_N);
    ajoute_action(e, re, QUALIFICATIF_P);
  }
  // When every exported output was declared already, the old table stays; the actions added above
  // remain either way.
  if (static_cast<int>(outputs.size()) == nb_outputs) return;
  gt_table<gt_declaration_variables> table(new gt_declaration_variables[outputs.size()]);
  for (std::size_t i = 0; i < outputs.size(); ++i)
    table[i] = outputs[i];
  table_outputs = table;
  nb_outputs = static_cast<int>(outputs.size());
}
