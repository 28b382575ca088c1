/*
 * Keeps one branch's route in step with the bar and with the element at its far end. When either
 * moves, the ends move and update_last_y decides whether the route stays, gets a detour around the
 * bar or becomes straight.
 */
#include "grafcet/lien_graphique_elem.h"

#include <iostream>
#include <list>

#include "grafcet/lien_unites.h"
#include "grafcet/tpen_etape.h"
#include "grafcet/tpen_transition.h"

lien_graphique_elem::lien_graphique_elem(int type_, int sens_, int ident_,
                                         const tpe_graphique* line_)
    : type(type_), sens(sens_), ident(ident_) {
  if (line_) line = *line_;
}

void lien_graphique_elem::update_last_y(long y, int simple) {
  const int n = line.nb_coords();
  const long fx = line.first_x(), fy = line.first_y(), lx = line.last_x();
  // d is the side of the bar the element normally lies on: +1 below, -1 above.
  long d;
  bool suit, detour;
  // A straight route is kept while the element stays on its usual side, and a longer one while the
  // element is level with or past the bar. A straight route whose element crossed the bar gets a
  // detour; anything else becomes a vertical segment in the element's column.
  if (sens == SENS_TO) {
    d = 1;
    suit = (y > fy && n <= 4) || (y <= fy && n > 4);
    detour = y < fy && n <= 4;
  } else if (sens == SENS_FROM) {
    d = -1;
    suit = (y < fy && n <= 4) || (y >= fy && n > 4);
    detour = y >= fy && n <= 4;
  } else {
    std::cerr << "PROBLEME SUR LIEN" << std::endl;
    return;
  }
  if (suit) {
    line.update_last_y_and_co(y, sens);
  } else if (detour) {
    // Example: a branch leading to an element at x 100, with the bar at y 60, moved to y 20 in a
    // simple link gives (80, 60) (80, 0) (100, 0) (100, 20); otherwise the route first leaves the
    // bar at x 100.
    const long bx = fx - LIEN_ECART_DETOUR;
    const long hy = y - d * LIEN_ECART_ELEMENT;
    if (simple == 1)
      line = tpe_graphique({bx, fy, bx, hy, fx, hy, fx, y});
    else
      line = tpe_graphique({fx, fy, fx, fy + d * LIEN_ECART_BARRE, bx, fy + d * LIEN_ECART_BARRE,
                            bx, hy, fx, hy, fx, y});
  } else {
    line = tpe_graphique({lx, fy, lx, y});
  }
}

int lien_graphique_elem::update_deplacements(const tpen_etape* etapes, int nbr_etapes,
                                             const tpen_transition* transitions,
                                             int nbr_transitions, int simple) {
  long gx, gy;
  if (type == SOUSLIEN_TRANSITION) {
    if (!transitions || ident < 0 || ident >= nbr_transitions) {
      std::cerr << "internal erreur 1 in lien_graphique_elem::update_deplacements()" << std::endl;
      return 0;
    }
    gx = transitions[ident].mon_xpos();
    gy = transitions[ident].mon_ypos();
  } else {
    if (!etapes || ident < 0 || ident >= nbr_etapes) {
      std::cerr << "internal erreur 1 in lien_graphique_elem::update_deplacements()" << std::endl;
      return 0;
    }
    gx = etapes[ident].mon_xpos();
    gy = etapes[ident].mon_ypos();
  }
  const long tx = LIEN_UNITES_PAR_GRILLE * gx, ty = LIEN_UNITES_PAR_GRILLE * gy;
  if (last_x() == tx && last_y() == ty) return 0;
  // The x moves first, so a rebuilt straight route uses the element's new column.
  update_last_x(tx);
  update_last_y(ty, simple);
  return 1;
}

int lien_graphique_elem::update_deplacements(long, long y, int simple) {
  if (first_y() == y) return 0;
  update_first_y(y);
  // The same end y is passed again so the route is re-decided against the new bar height.
  update_last_y(last_y(), simple);
  return 1;
}

int lien_graphique_elem::update_deplacements(int seg, long x, long y) {
  return line.update_segment(seg, x, y, last_y(), type, sens);
}

void lien_graphique_elem::decrement_identification(int type_sup, int pos) {
  // An element at pos itself keeps its number.
  if (type == type_sup && ident > pos) --ident;
}

std::ostream& operator<<(std::ostream& os, const lien_graphique_elem& e) {
  const bool to = e.sens_of_link() == SENS_TO;
  if (e.type_of_link() != SOUSLIEN_ETAPE)
    os << (to ? "to transition: " : "from transition: ");
  else
    os << (to ? "to step: " : "from step: ");
  return os << e.mon_ident() << " : " << e.my_line();
}
