// Installation of the lists built by the .gt reader into the chart's
// tables, and the check of the positions the file refers to.
#include <iostream>

#include "grafcet/gt_norm.h"

void tpen_fichier::parse_etapes(std::list<tpen_etape>* etapes) {
  std::list<tpen_etape> vide;
  // A null list installs an empty step table with nb_etapes 0.
  std::list<tpen_etape>& l = etapes ? *etapes : vide;
  nb_etapes = static_cast<int>(l.size());
  table_etapes = gt_table_from_list(l);
}

void tpen_fichier::parse_body(std::list<tpe_transition>* transitions,
                              std::list<lien_graphique>* liens,
                              std::list<std::string>* assertions) {
  // A null assertion list leaves the assertion count and table as they were.
  if (assertions) {
    nb_assertions = static_cast<int>(assertions->size());
    table_assertions = gt_table_from_list(*assertions);
  }
  // The transition table must exist before the links are recorded in it. Step links are kept only
  // for steps already installed, so parse_etapes has to run before this for them to survive.
  normalise_table_transitions(transitions);
  normalise_liens_etape_transition(transitions);
  if (liens) {
    nb_liens = static_cast<int>(liens->size());
    table_liens = gt_table_from_list(*liens);
  }
}

void tpen_fichier::normalise_table_transitions(const std::list<tpe_transition>* transitions) {
  const std::size_t nb = transitions ? transitions->size() : 0;
  nb_transitions = static_cast<int>(nb);
  // A table is allocated even for no transitions. Only position, number and receptivity are copied
  // here; pre and post are filled by the links.
  table_transitions = gt_table<tpen_transition>(new tpen_transition[nb]);
  if (!transitions) return;
  int i = 0;
  for (const tpe_transition& lue : *transitions) {
    tpen_transition& t = table_transitions[i++];
    t.mon_xpos(lue.mon_xpos());
    t.mon_ypos(lue.mon_ypos());
    t.mon_numero_grafcet(lue.mon_numero());
    t.ma_receptivite(lue.ma_receptivite());
  }
}

void tpen_fichier::normalise_liens_etape_transition(const std::list<tpe_transition>* transitions) {
  if (!transitions || !table_transitions) return;
  int t = 0;
  for (const tpe_transition& lue : *transitions) {
    // Guards the table index: list entries beyond nb_transitions are ignored.
    if (t >= nb_transitions) return;
    tpen_transition& tr = table_transitions[t];
    // Positions outside the step table are dropped.
    for (int s : lue.liste_fr) {
      // Each kept link is written on both sides, step s upstream of t and t downstream of s, so
      // the step and transition sets mirror each other; a position listed twice is stored once.
      if (s < 0 || s >= nb_etapes || !table_etapes) continue;
      tr.pre.insert(s);
      table_etapes[s].post.insert(t);
    }
    for (int s : lue.liste_to) {
      if (s < 0 || s >= nb_etapes || !table_etapes) continue;
      tr.post.insert(s);
      table_etapes[s].pre.insert(t);
    }
    ++t;
  }
}

int tpen_fichier::verif_references_lues() const {
  int valide = 1;
  for (int i = 0; table_etapes && i < nb_etapes; ++i) {
    for (const tpen_action& a : table_etapes[i].actions) {
      // An action must name an output position in [0, nb_outputs) of an existing table. Every bad
      // one is reported, not just the first, and the result drops to 0.
      if (a.mon_ident() >= 0 && a.mon_ident() < nb_outputs && table_outputs) continue;
      std::cerr << "output " << a.mon_ident() << " in an action of step "
                << table_etapes[i].mon_nom() << " refers to no output (the chart has " << nb_outputs
                << ")" << std::endl;
      valide = 0;
    }
  }
  for (int l = 0; table_liens && l < nb_liens; ++l) {
    for (const lien_graphique_elem& e : table_liens[l].ma_liste_liens_elem()) {
      const bool vers_transition = e.type_of_link() == SOUSLIEN_TRANSITION;
      // A sub-link to a transition is checked against the transition table, any other kind against
      // the step table.
      const int nb = vers_transition ? nb_transitions : nb_etapes;
      const bool table = vers_transition ? bool(table_transitions) : bool(table_etapes);
      if (e.mon_ident() >= 0 && e.mon_ident() < nb && table) continue;
      std::cerr << (vers_transition ? "IdentT: " : "IdentS: ") << e.mon_ident() << " in link "
                << l + 1 << " refers to no " << (vers_transition ? "transition" : "step")
                << " (the chart has " << nb << ")" << std::endl;
      valide = 0;
    }
  }
  return valide;
}
