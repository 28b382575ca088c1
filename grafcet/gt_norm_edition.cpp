// Editing of a chart in place: appends, arcs with their link branches,
// removals with the renumbering of every later position, re-routing.
#include <iostream>

#include "grafcet/gt_norm.h"

namespace {

// Replaces the table by one entry longer holding e last.
template <class T>
void ajoute_fin(gt_table<T>& table, int& nb, const T& e) {
  gt_table<T> nouvelle(new T[static_cast<std::size_t>(nb) + 1]);
  for (int k = 0; k < nb; ++k)
    nouvelle[k] = table[k];
  nouvelle[nb] = e;
  table = nouvelle;
  ++nb;
}

// Moves the entries after i down one place; the freed last slot is reset.
template <class T>
void retire(gt_table<T>& table, int& nb, int i) {
  for (int k = i; k < nb - 1; ++k)
    table[k] = table[k + 1];
  --nb;
  table[nb] = T();
}

// Position p after entry i of its table was removed; -1 for i itself.
std::set<int> renumerote(const std::set<int>& positions, int i) {
  std::set<int> r;
  for (int p : positions)
    if (p != i) r.insert(p > i ? p - 1 : p);
  return r;
}

// After entry i of the steps (sorte SOUSLIEN_ETAPE) or of the transitions
// was removed, the arc sets of the other table and the links' branches
// follow.
template <class Element>
void suit_retrait(tpen_fichier& f, gt_table<Element>& autres, int nb_autres, int sorte, int i) {
  for (int k = 0; k < nb_autres; ++k) {
    autres[k].pre = renumerote(autres[k].pre, i);
    autres[k].post = renumerote(autres[k].post, i);
  }
  for (int l = 0; l < f.nb_liens; ++l)
    f.table_liens[l].decrement_identification(sorte, i);
}

// true when a branch of the link ends at element ident of the given kind.
bool nomme(const lien_graphique& l, bool transition, int ident) {
  for (const lien_graphique_elem& e : l.ma_liste_liens_elem())
    if ((e.type_of_link() == SOUSLIEN_TRANSITION) == transition && e.mon_ident() == ident)
      return true;
  return false;
}

// Drops from the link table every link for which retirer answers true;
// retirer may change the link first.
template <class Retirer>
void retire_liens_si(tpen_fichier& f, Retirer retirer) {
  for (int l = 0; l < f.nb_liens;) {
    if (retirer(f.table_liens[l]))
      retire(f.table_liens, f.nb_liens, l);
    else
      ++l;
  }
}

// The kind of link an arc goes into: step to transition into the
// transition's convergence link, transition to step into its divergence
// link.
enum sorte_arc : int { DIVERGENCE = 0, CONVERGENCE = 1 };

bool arc_dans_table(const tpen_fichier& f, int s, int t) {
  return s >= 0 && s < f.nb_etapes && t >= 0 && t < f.nb_transitions;
}

// The transition of a link of the given kind, -1 for a link of the other.
int transition_du_lien(const lien_graphique& l, sorte_arc sorte) {
  return sorte == CONVERGENCE ? l.trans_aval() : l.trans_amont();
}

// The arc between step s and transition t, with its branch; positions out
// of range do nothing.
void ajoute_arc(tpen_fichier& f, sorte_arc sorte, int s, int t) {
  if (!arc_dans_table(f, s, t)) return;
  tpen_etape& e = f.table_etapes[s];
  tpen_transition& tr = f.table_transitions[t];
  (sorte == CONVERGENCE ? e.post : e.pre).insert(t);
  (sorte == CONVERGENCE ? tr.pre : tr.post).insert(s);
  int l = 0;
  while (l < f.nb_liens && transition_du_lien(f.table_liens[l], sorte) != t)
    ++l;
  if (l == f.nb_liens) ajoute_fin(f.table_liens, f.nb_liens, lien_graphique());
  lien_graphique& lien = f.table_liens[l];
  if (sorte == CONVERGENCE)
    lien.add_etape_transition_sublink(s, e.mon_xpos(), e.mon_ypos(), t, tr.mon_xpos(),
                                      tr.mon_ypos());
  else
    lien.add_transition_etape_sublink(t, tr.mon_xpos(), tr.mon_ypos(), s, e.mon_xpos(),
                                      e.mon_ypos());
}

// Removes the arc between step s and transition t and its branch; every
// link of that kind left without its transition is dropped. false when a
// position is out of range.
bool sup_arc(tpen_fichier& f, sorte_arc sorte, int s, int t) {
  if (!arc_dans_table(f, s, t)) return false;
  tpen_etape& e = f.table_etapes[s];
  tpen_transition& tr = f.table_transitions[t];
  (sorte == CONVERGENCE ? e.post : e.pre).erase(t);
  (sorte == CONVERGENCE ? tr.pre : tr.post).erase(s);
  retire_liens_si(f, [&](lien_graphique& lien) {
    if (lien.suisje_convergence() != sorte) return false;
    if (sorte == CONVERGENCE)
      lien.sup_etape_transition_sublink(s, t);
    else
      lien.sup_transition_etape_sublink(t, s);
    return transition_du_lien(lien, sorte) == -1;
  });
  return true;
}

}  // namespace

void tpen_fichier::add_fin_etape(const tpen_etape& e) {
  ajoute_fin(table_etapes, nb_etapes, e);
}

void tpen_fichier::add_fin_transition(const tpen_transition& t) {
  ajoute_fin(table_transitions, nb_transitions, t);
}

void tpen_fichier::add_fin_action(const tpen_action&) {
  std::cerr << "tpen_fichier::add_fin_action(tpen_action & action) a refaire !" << std::endl;
}

void tpen_fichier::sup_action(int) {
  std::cerr << "tpen_fichier::sup_action(int num) a refaire !" << std::endl;
}

void tpen_fichier::sup_lien(int k) {
  if (k >= 0 && k < nb_liens)
    std::cerr << " tpen_fichier::sup_lien(int numlien) a faire !" << std::endl;
}

void tpen_fichier::add_etape_transition_link(int s, int t) {
  ajoute_arc(*this, CONVERGENCE, s, t);
}

void tpen_fichier::add_transition_etape_link(int t, int s) {
  ajoute_arc(*this, DIVERGENCE, s, t);
}

void tpen_fichier::sup_etape_transition_link(int s, int t) {
  if (!sup_arc(*this, CONVERGENCE, s, t))
    std::cerr << "ERROR in tpen_fichier::sup_etape_transition_link(): OUT OF RAGE" << std::endl;
}

void tpen_fichier::sup_transition_etape_link(int t, int s) {
  if (!sup_arc(*this, DIVERGENCE, s, t))
    std::cerr << "ERROR in tpen_fichier::sup_transition_etape_link(): out of range" << std::endl;
}

void tpen_fichier::sup_etape(int i) {
  if (i < 0 || i >= nb_etapes) {
    std::cerr << "ERROR in tpen_fichier::sup_etape: out of range" << std::endl;
    return;
  }
  const std::set<int> pre = table_etapes[i].pre;
  const std::set<int> post = table_etapes[i].post;
  for (int j = 0; j < nb_transitions; ++j) {
    if (pre.count(j)) sup_transition_etape_link(j, i);
    if (post.count(j)) sup_etape_transition_link(i, j);
  }
  // Branches of the step that no arc accounted for go as well.
  retire_liens_si(*this, [i](lien_graphique& l) {
    if (!nomme(l, false, i)) return false;
    l.sup_etape_sublinks(i);
    return l.nombre_sousliens() == 0;
  });
  retire(table_etapes, nb_etapes, i);
  suit_retrait(*this, table_transitions, nb_transitions, SOUSLIEN_ETAPE, i);
}

void tpen_fichier::sup_transition(int i) {
  if (i < 0 || i >= nb_transitions) {
    std::cerr << "ERROR in tpen_fichier::sup_transition: out of range" << std::endl;
    return;
  }
  const std::set<int> pre = table_transitions[i].pre;
  const std::set<int> post = table_transitions[i].post;
  for (int j = 0; j < nb_etapes; ++j) {
    if (post.count(j)) sup_transition_etape_link(i, j);
    if (pre.count(j)) sup_etape_transition_link(j, i);
  }
  // A link whose transition branch names the removed transition goes too.
  retire_liens_si(*this, [i](const lien_graphique& l) { return nomme(l, true, i); });
  retire(table_transitions, nb_transitions, i);
  suit_retrait(*this, table_etapes, nb_etapes, SOUSLIEN_TRANSITION, i);
}

void tpen_fichier::update_deplacements_liens() {
  for (int l = 0; l < nb_liens; ++l)
    table_liens[l].update_deplacements(table_etapes.get(), nb_etapes, table_transitions.get(),
                                       nb_transitions);
}
