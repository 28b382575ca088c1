// One graphical link: a horizontal bar joining one transition to one or
// more steps. A convergence link gathers steps above the bar into the
// transition below it; a divergence link leads from the transition above
// the bar to steps below it.
#ifndef GRAFCET_LIEN_GRAPHIQUE_H
#define GRAFCET_LIEN_GRAPHIQUE_H

#include <list>
#include <ostream>

#include "grafcet/lien_graphique_elem.h"

class tpen_etape;
class tpen_transition;

class lien_graphique {
 public:
  lien_graphique() = default;
  // conv 1 makes a convergence link, anything else a divergence link; the
  // branches' directions follow from it, then the bar is computed and a
  // simple link in one column is straightened.
  lien_graphique(int conv, const std::list<lien_graphique_elem>* list);

  friend bool operator==(const lien_graphique& a, const lien_graphique& b) {
    return a.x == b.x && a.y == b.y && a.largeur == b.largeur && a.conv == b.conv &&
           a.liens_elem == b.liens_elem;
  }
  friend bool operator!=(const lien_graphique& a, const lien_graphique& b) { return !(a == b); }

  int nombre_sousliens() const { return static_cast<int>(liens_elem.size()); }
  long mon_x() const { return x; }
  long mon_y() const { return y; }
  long ma_largeur() const { return largeur; }
  int suisje_convergence() const { return conv; }
  const std::list<lien_graphique_elem>& ma_liste_liens_elem() const { return liens_elem; }

  // The transition below a convergence link, above a divergence link; -1
  // when there is none or the link is of the other kind.
  int trans_aval() const;
  int trans_amont() const;

  void update_double_trait();
  void lissage_simple_trait();

  // Branch of step s at grid (sx, sy) into transition t at grid (tx, ty).
  void add_etape_transition_sublink(int s, int sx, int sy, int t, int tx, int ty);
  // Branch from transition t at grid (tx, ty) to step s at grid (sx, sy).
  void add_transition_etape_sublink(int t, int tx, int ty, int s, int sx, int sy);
  void sup_etape_transition_sublink(int s, int t);
  void sup_transition_etape_sublink(int t, int s);
  // Removes every branch of step s, whatever the link's kind and
  // transition; a link left with a single branch loses it too.
  void sup_etape_sublinks(int s);
  void decrement_identification(int type, int pos);

  // Re-routes the branches after elements moved; 1 when one changed.
  int update_deplacements(const tpen_etape* etapes, int nbr_etapes,
                          const tpen_transition* transitions, int nbr_transitions);
  // The bar moved to height y (x is not used).
  void update_deplacements(long x, long y);
  // Drags segment seg of branch k (counted from 1) to (x, y).
  void update_deplacements_souslien(int k, int seg, long x, long y);

  // .gt text: "BeginLink: ", "Conv:" or "Div:", a line end, one line per
  // branch, then "EndLink:".
  std::ostream& put_gt(std::ostream& os) const;

 private:
  int transition_du_lien(int sorte) const;
  void add_sublink(int sorte, int s, int sx, int sy, int t, int tx, int ty);
  template <class Suivre>
  int reroute(Suivre suivre);

  int conv = 1;
  long x = 0;
  long y = 0;
  long largeur = 0;
  std::list<lien_graphique_elem> liens_elem;
};

// Writes x, y, the width, "CONVERGENCE " or "DIVERGENCE ", a blank and the
// branches in brackets.
std::ostream& operator<<(std::ostream& os, const lien_graphique& l);

#endif
