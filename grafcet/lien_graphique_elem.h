// One branch of a link (a sub-link): from the bar to one step or one
// transition, with its direction and its route.
#ifndef GRAFCET_LIEN_GRAPHIQUE_ELEM_H
#define GRAFCET_LIEN_GRAPHIQUE_ELEM_H

#include <ostream>

#include "grafcet/tpe_graphique.h"

class tpen_etape;
class tpen_transition;

// Kind of element a branch ends at; any value other than 1 is a step.
enum : int { SOUSLIEN_ETAPE = 0, SOUSLIEN_TRANSITION = 1 };

class lien_graphique_elem {
 public:
  lien_graphique_elem() = default;
  // A null route gives an empty one.
  lien_graphique_elem(int type, int sens, int ident, const tpe_graphique* line);

  friend bool operator==(const lien_graphique_elem& a, const lien_graphique_elem& b) {
    return a.type == b.type && a.sens == b.sens && a.ident == b.ident && a.line == b.line;
  }
  friend bool operator!=(const lien_graphique_elem& a, const lien_graphique_elem& b) {
    return !(a == b);
  }

  int type_of_link() const { return type; }
  int sens_of_link() const { return sens; }
  int mon_ident() const { return ident; }
  void change_sens(int s) { sens = s; }
  const tpe_graphique& my_line() const { return line; }
  void change_line(const tpe_graphique& l) { line = l; }
  int line_nb_coords() const { return line.nb_coords(); }

  // .gt text: "IdentS: " (a step) or "IdentT: " (a transition), the
  // position, a blank and the route's text.
  std::ostream& put_gt(std::ostream& os) const;

  long first_x() const { return line.first_x(); }
  long first_y() const { return line.first_y(); }
  long last_x() const { return line.last_x(); }
  long last_y() const { return line.last_y(); }

  void update_first_x(long x) { line.update_first_x_and_co(x); }
  void update_last_x(long x) { line.update_last_x_and_co(x); }
  void update_first_y(long y) { line.update_first_y_and_co(y, sens); }
  // Moves the element end to height y, re-routing around the bar when the
  // element crossed it; simple is 1 in a link of fewer than three branches.
  void update_last_y(long y, int simple);

  // Follows the element after it moved; 1 when the route changed.
  int update_deplacements(const tpen_etape* etapes, int nbr_etapes,
                          const tpen_transition* transitions, int nbr_transitions, int simple);
  // Follows the bar after it moved to height y (x is not used); 1 when the
  // route changed.
  int update_deplacements(long x, long y, int simple);
  // Drags segment seg of the route to (x, y).
  int update_deplacements(int seg, long x, long y);

  // After element pos of the given kind was removed, a later one moves down.
  void decrement_identification(int type_sup, int pos);

 private:
  int type = SOUSLIEN_ETAPE;
  int sens = SENS_FROM;
  int ident = -1;
  tpe_graphique line;
};

// Writes "to transition: ", "from transition: ", "to step: " or
// "from step: ", the element position, " : " and the route (which ends the
// line).
std::ostream& operator<<(std::ostream& os, const lien_graphique_elem& e);

#endif
