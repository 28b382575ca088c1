/*
 * Stores a route as a flat list x1, y1, x2, y2, … of coordinates addressed by position from 1.
 * When an end or a segment moves, it shifts the neighbouring points so the end segments stay
 * vertical and the bends keep their clearances from the bar and the element.
 */
#include "grafcet/tpe_graphique.h"

#include <iostream>

#include "grafcet/lien_unites.h"
#include "utilities/list_helpers.h"

tpe_graphique::tpe_graphique(const std::list<long>* c) {
  if (c) coords = *c;
}

long tpe_graphique::coord(int position) const {
  return read_number(coords, position);
}

void tpe_graphique::set_coord(int position, long v) {
  replace_number(coords, position, v);
}

long tpe_graphique::first_x() const {
  return coord(1);
}
long tpe_graphique::first_y() const {
  return coord(2);
}
long tpe_graphique::last_x() const {
  return nb_coords() < 2 ? 0 : coord(nb_coords() - 1);
}
long tpe_graphique::last_y() const {
  return coord(nb_coords());
}

void tpe_graphique::update_first_x_and_co(long x) {
  // The first two points share the new x, keeping the first segment vertical.
  set_coord(1, x);
  set_coord(3, x);
}

void tpe_graphique::update_last_x_and_co(long x) {
  const int n = nb_coords();
  // Likewise the last two points.
  set_coord(n - 1, x);
  set_coord(n - 3, x);
}

void tpe_graphique::update_first_y_and_co(long y, int sens) {
  set_coord(2, y);
  // With three or more points the first bend is kept at least LIEN_ECART_BARRE beyond the bar on
  // the element's side: toward an element below, a bar moved to 100 pushes a bend at 105 to 110.
  if (nb_coords() < 5) return;
  const long y2 = coord(4);
  if (sens == SENS_FROM) {
    if (y2 > y - LIEN_ECART_BARRE) {
      set_coord(4, y - LIEN_ECART_BARRE);
      set_coord(6, y - LIEN_ECART_BARRE);
    }
  } else if (y2 < y + LIEN_ECART_BARRE) {
    set_coord(4, y + LIEN_ECART_BARRE);
    set_coord(6, y + LIEN_ECART_BARRE);
  }
}

void tpe_graphique::update_last_y_and_co(long y, int sens) {
  const int n = nb_coords();
  set_coord(n, y);
  // Likewise the segment just before the element is kept LIEN_ECART_ELEMENT from it, on the bar's
  // side.
  if (n < 5) return;
  const long avant = coord(n - 2);
  if (sens == SENS_TO) {
    if (avant > y - LIEN_ECART_ELEMENT) {
      set_coord(n - 2, y - LIEN_ECART_ELEMENT);
      set_coord(n - 4, y - LIEN_ECART_ELEMENT);
    }
  } else if (avant < y + LIEN_ECART_ELEMENT) {
    set_coord(n - 2, y + LIEN_ECART_ELEMENT);
    set_coord(n - 4, y + LIEN_ECART_ELEMENT);
  }
}

int tpe_graphique::update_segment(int seg, long x, long y, long ref_y, int type, int sens) {
  const int n = nb_coords();
  if (n <= 3) {
    std::cerr << "in tpe_graphique::update_segment(int seg, long x,long y)" << std::endl
              << "   error: less than 2 points !" << std::endl;
    return 0;
  }
  // Segment seg joins points seg and seg+1, so coordinate 2 seg + 2 must exist.
  if (seg < 1 || 2L * seg + 2 > n) {
    std::cerr << "in tpe_graphique::update_segment(int seg, long x,long y)" << std::endl
              << "   error: not enough points !" << std::endl;
    return 0;
  }
  const long x1 = coord(2 * seg - 1), y1 = coord(2 * seg);
  const long x2 = coord(2 * seg + 1), y2 = coord(2 * seg + 2);
  if (x1 == x2) {
    if (x1 == x) return 0;
    set_coord(2 * seg - 1, x);
    set_coord(2 * seg + 1, x);
    return 1;
  }
  if (y1 == y2) {
    if (y1 == y) return 0;
    // A horizontal segment moves only to a height at least the margin from the element end, on the
    // bar's side: leading from a step at y 100, 110 is refused and 115 accepted.
    const long marge = type == 0 ? LIEN_MARGE_ETAPE : LIEN_MARGE_TRANSITION;
    const bool permis =
        (sens == SENS_FROM && y >= ref_y + marge) || (sens == SENS_TO && y <= ref_y - marge);
    if (permis) {
      set_coord(2 * seg, y);
      set_coord(2 * seg + 2, y);
    }
  }
  return 1;
}

std::ostream& operator<<(std::ostream& os, const tpe_graphique& g) {
  return os << g.my_coords() << std::endl;
}
