// Text dump of a chart: every table, in French, for people reading it.
#include "grafcet/gt_norm.h"
#include "utilities/list_helpers.h"

namespace {

// Writes the count, the column header and each entry after its position; a null table gives the
// header with no rows, even when nb is not 0.
void put_declarations(std::ostream& os, const char* sorte, const gt_declaration_variables* table,
                      int nb) {
  os << "  NB " << sorte << " : " << nb << std::endl << std::endl;
  os << "  TABLE DES " << sorte << std::endl << "  n  variables : type" << std::endl;
  for (int i = 0; table && i < nb; ++i)
    os << "  " << i << " " << table[i] << std::endl;
  os << std::endl;
}

}  // namespace

// The sections always come in this order: module name, inputs, outputs, assertions, steps,
// transitions, the four identifier sets, then links.
void tpen_fichier::put(std::ostream& os) const {
  os << "  NOM MODULE : " << nom_module << std::endl << std::endl;
  put_declarations(os, "INPUTS", table_inputs.get(), nb_inputs);
  put_declarations(os, "OUTPUTS", table_outputs.get(), nb_outputs);

  os << "  NB ASSERTIONS : " << nb_assertions << std::endl << std::endl;
  os << "  TABLE DES ASSERTIONS" << std::endl << "  n  bdd " << std::endl;
  for (int i = 0; table_assertions && i < nb_assertions; ++i)
    os << "  " << i << " " << table_assertions[i] << std::endl;
  os << std::endl;

  os << "  NB ETAPES : " << nb_etapes << std::endl << std::endl;
  os << "  TABLE DES ETAPES " << std::endl
     << "  n   type        nom    actions associees  transitions associees" << std::endl;
  for (int i = 0; table_etapes && i < nb_etapes; ++i) {
    const tpen_etape& e = table_etapes[i];
    // A step's PRE and POST list transition positions, while a transition's list step positions.
    os << "  " << i << " " << e.convert_type() << " " << e.mon_nom() << " " << e.actions
       << "  PRE=" << e.pre << "  POST=" << e.post << std::endl;
  }
  os << std::endl;

  os << "  NB TRANSITIONS : " << nb_transitions << std::endl << std::endl;
  os << "  TABLE DES TRANSITIONS" << std::endl
     << "  n nom gardee receptivite   etapes associees" << std::endl;
  for (int i = 0; table_transitions && i < nb_transitions; ++i) {
    const tpen_transition& t = table_transitions[i];
    // The transition is shown by its chart number, then its receptivity between double quotes as
    // it stands.
    os << "  " << i << " " << t.mon_numero_grafcet() << " \"" << t.ma_receptivite() << "\" "
       << "  PRE=" << t.pre << "  POST=" << t.post << std::endl;
  }
  os << std::endl;

  // Pointers to the member sets, so the loop below prints the four sets under their labels without
  // copying them.
  const std::pair<const char*, const std::set<int>*> ensembles[] = {
      {"CONDITIONS EXTERNES", &ens_conditions_externes},
      {"EVENEMENTS EXTERNES", &ens_evenements_externes},
      {"CONDITIONS INTERNES", &ens_conditions_internes},
      {"EVENEMENTS INTERNES", &ens_evenements_internes},
  };
  for (const auto& [nom, ensemble] : ensembles)
    os << " ENSEMBLE DES IDENTIFICATEURS DES " << nom << std::endl
       << *ensemble << std::endl
       << std::endl;
  os << std::endl;

  // The link count is printed even when there is no link table to list.
  os << "LIENS GRAPHIQUES " << nb_liens << std::endl;
  for (int l = 0; table_liens && l < nb_liens; ++l)
    os << table_liens[l] << std::endl;
}
