/*
 * Keeps one link's bar (its x, height y and width largeur) consistent with the branches it holds,
 * each a route from the bar to a step or a transition. Every edit changes the branch list first,
 * then update_double_trait recomputes the bar. The constructor and the re-routing edits then also
 * call lissage_simple_trait, which straightens a two-branch link whose ends share a column.
 */
#include "grafcet/lien_graphique.h"

#include "grafcet/lien_unites.h"
#include "grafcet/tpen_etape.h"
#include "grafcet/tpen_transition.h"
#include "utilities/list_helpers.h"

namespace {

// Above any x, so min still equal to it after the loop means the link has no branch.
constexpr long BORNE_COORDONNEES = 1L << 30;  // coordinates lie in [0, 2^30)

}  // namespace

lien_graphique::lien_graphique(int conv_, const std::list<lien_graphique_elem>* list)
    : conv(conv_) {
  if (list) liens_elem = *list;
  for (lien_graphique_elem& e : liens_elem) {
    // In a convergence the step branches lead from their steps and the transition branch leads to
    // it; a divergence is the reverse.
    const bool etape = e.type_of_link() == SOUSLIEN_ETAPE;
    if (conv == 1)
      e.change_sens(etape ? SENS_FROM : SENS_TO);
    else
      e.change_sens(etape ? SENS_TO : SENS_FROM);
  }
  update_double_trait();
  lissage_simple_trait();
}

int lien_graphique::transition_du_lien(int sorte) const {
  if (conv != sorte) return -1;
  int t = -1;
  for (const lien_graphique_elem& e : liens_elem)
    if (e.type_of_link() == SOUSLIEN_TRANSITION) t = e.mon_ident();
  return t;
}

int lien_graphique::trans_aval() const {
  return transition_du_lien(1);
}
int lien_graphique::trans_amont() const {
  return transition_du_lien(0);
}

void lien_graphique::update_double_trait() {
  long min = BORNE_COORDONNEES, max = 0;
  for (const lien_graphique_elem& e : liens_elem) {
    const long fx = e.first_x();
    // The bar's height is the bar end of the transition branch; a link without one keeps its y.
    if (e.type_of_link() == SOUSLIEN_TRANSITION) y = e.first_y();
    if (fx < min) min = fx;
    if (fx > max) max = fx;
  }
  if (min == BORNE_COORDONNEES && max == 0) {
    x = y = largeur = 0;
  } else {
    // Example: branches starting at x 40 and 100 give width 60 centred at 70.
    largeur = max - min;
    x = (min + max) / 2;
  }
}

void lien_graphique::lissage_simple_trait() {
  if (liens_elem.size() != 2) return;
  lien_graphique_elem& e1 = liens_elem.front();
  lien_graphique_elem& e2 = liens_elem.back();
  const long lx1 = e1.last_x(), ly1 = e1.last_y();
  const long lx2 = e2.last_x(), ly2 = e2.last_y();
  const int s1 = e1.sens_of_link(), s2 = e2.sens_of_link();
  // Both ends share an x and the element led from lies above the one led to; e.g. ends at y 100
  // and 200 in column 40 give a bar at (40, 150) of width 0.
  const bool colonne = lx1 == lx2 && ((s1 == SENS_TO && s2 == SENS_FROM && ly2 < ly1) ||
                                      (s2 == SENS_TO && s1 == SENS_FROM && ly1 < ly2));
  if (!colonne) return;
  const long my = (ly1 + ly2) / 2;
  if (largeur == 0 && x == lx1 && y == my) return;
  largeur = 0;
  x = lx1;
  y = my;
  for (lien_graphique_elem* e : {&e1, &e2}) {
    // A one-segment route just moves its bar end; a longer one is replaced by a straight segment
    // from the bar to its element.
    if (e->line_nb_coords() <= 4)
      e->update_first_y(y);
    else
      e->change_line(tpe_graphique({x, y, e->last_x(), e->last_y()}));
  }
}

// sorte 1 adds a step above the bar of a convergence link, sorte 0 a step
// below the bar of a divergence link; d is the side of the bar the step
// normally lies on (-1 above, +1 below).
void lien_graphique::add_sublink(int sorte, int s, int sx, int sy, int t, int tx, int ty) {
  const long d = sorte == 1 ? -1 : 1;
  const long u = LIEN_UNITES_PAR_GRILLE;
  const long SX = u * sx, SY = u * sy, TX = u * tx, TY = u * ty;
  // Detour column in grid units: left of the step when it lies more than one column right of the
  // transition, else left of the transition.
  const long c =
      static_cast<long>(tx) + 1 < sx ? static_cast<long>(sx) - 1 : static_cast<long>(tx) - 1;
  conv = sorte;
  const int sens_etape = sorte == 1 ? SENS_FROM : SENS_TO;
  const int sens_transition = sorte == 1 ? SENS_TO : SENS_FROM;
  // The first branch also adds the transition's own branch, with the bar LIEN_ECART_BARRE beyond
  // the transition on the steps' side: a divergence from grid (2, 3) puts the bar at y 70.
  if (liens_elem.empty()) {
    y = TY + d * LIEN_ECART_BARRE;
    const tpe_graphique vers_transition{TX, y, TX, TY};
    liens_elem.emplace_back(SOUSLIEN_TRANSITION, sens_transition, t, &vers_transition);
  }
  const long Y = y;
  const long bend = Y + d * LIEN_ECART_BARRE;
  const long pres = SY - d * LIEN_ECART_ELEMENT;
  tpe_graphique r;
  // A step on its usual side gets a vertical segment. One on the wrong side is reached from beyond
  // it, after a bend LIEN_ECART_BARRE past the bar. The first step goes through column c from the
  // transition's x; later steps pass LIEN_ECART_DETOUR left of themselves.
  if (d * (SY - Y) >= 0)
    r = tpe_graphique({SX, Y, SX, SY});
  else if (liens_elem.size() == 1)
    r = tpe_graphique({TX, Y, TX, bend, u * c, bend, u * c, pres, SX, pres, SX, SY});
  else
    r = tpe_graphique({SX, Y, SX, bend, SX - LIEN_ECART_DETOUR, bend, SX - LIEN_ECART_DETOUR, pres,
                       SX, pres, SX, SY});
  liens_elem.emplace_back(SOUSLIEN_ETAPE, sens_etape, s, &r);
  update_double_trait();
}

void lien_graphique::add_etape_transition_sublink(int s, int sx, int sy, int t, int tx, int ty) {
  add_sublink(1, s, sx, sy, t, tx, ty);
}

void lien_graphique::add_transition_etape_sublink(int t, int tx, int ty, int s, int sx, int sy) {
  add_sublink(0, s, sx, sy, t, tx, ty);
}

void lien_graphique::sup_etape_sublinks(int s) {
  liens_elem.remove_if([s](const lien_graphique_elem& e) {
    return e.type_of_link() == SOUSLIEN_ETAPE && e.mon_ident() == s;
  });
  // A link left with only its transition branch joins nothing and is emptied.
  if (liens_elem.size() == 1)
    liens_elem.clear();
  else
    update_double_trait();
}

void lien_graphique::sup_etape_transition_sublink(int s, int t) {
  if (conv == 1 && trans_aval() == t) sup_etape_sublinks(s);
}

void lien_graphique::sup_transition_etape_sublink(int t, int s) {
  if (conv == 0 && trans_amont() == t) sup_etape_sublinks(s);
}

void lien_graphique::decrement_identification(int type, int pos) {
  for (lien_graphique_elem& e : liens_elem)
    e.decrement_identification(type, pos);
}

// Visits a copy of the branches in order; a branch that suivre changed is
// written back at its place, and the bar is recomputed and smoothed before
// the next one.
template <class Suivre>
int lien_graphique::reroute(Suivre suivre) {
  // Counted before any branch changes, so every branch sees the same value.
  const int simple = nombre_sousliens() < 3 ? 1 : 0;
  // The loop walks a snapshot while liens_elem is rewritten; each branch is passed as a copy and
  // written back at its position only when suivre reports a change.
  const std::list<lien_graphique_elem> copie = liens_elem;
  int change = 0;
  int k = 1;
  for (lien_graphique_elem e : copie) {
    if (suivre(e, simple)) {
      replace_number(liens_elem, k, e);
      update_double_trait();
      lissage_simple_trait();
      change = 1;
    }
    ++k;
  }
  return change;
}

int lien_graphique::update_deplacements(const tpen_etape* etapes, int nbr_etapes,
                                        const tpen_transition* transitions, int nbr_transitions) {
  const int change = reroute([&](lien_graphique_elem& e, int simple) {
    return e.update_deplacements(etapes, nbr_etapes, transitions, nbr_transitions, simple);
  });
  // Straightens even when no branch changed; the answer counts branch changes only.
  lissage_simple_trait();
  return change;
}

void lien_graphique::update_deplacements(long x_, long y_) {
  reroute(
      [&](lien_graphique_elem& e, int simple) { return e.update_deplacements(x_, y_, simple); });
}

void lien_graphique::update_deplacements_souslien(int k, int seg, long x_, long y_) {
  if (k < 1 || k > nombre_sousliens()) return;
  lien_graphique_elem e = read_number(liens_elem, k);
  if (e.update_deplacements(seg, x_, y_) != 1) return;
  replace_number(liens_elem, k, e);
  update_double_trait();
  lissage_simple_trait();
}

std::ostream& operator<<(std::ostream& os, const lien_graphique& l) {
  return os << l.mon_x() << " " << l.mon_y() << " " << l.ma_largeur() << " "
            << (l.suisje_convergence() == 1 ? "CONVERGENCE " : "DIVERGENCE ") << " "
            << l.ma_liste_liens_elem();
}
