// Moves of the mouse editor, and the pointer's place on the chart's grid.
#include <algorithm>
#include <climits>

#include "grafcet/lien_unites.h"
#include "view/visugrafcet.h"

namespace {

// A grid coordinate that the .gt writer takes back: from 0 to INT_MAX. A pointer dragged
// left of or above the sheet's origin stops the element there.
int grid_coordinate(int64_t pixels, int64_t s) {
  return static_cast<int>(std::clamp<int64_t>(pixels / s, 0, INT_MAX));
}

}  // namespace

visugrafcet::grid_point visugrafcet::grid_at(int px, int py) const {
  const sheet_geometry g = geometry();
  const int64_t s = g.s;
  return grid_point{grid_coordinate(px + s / 2 + g.h - g.x0, s),
                    grid_coordinate(py + s / 2 + g.v - g.y0, s)};
}

long visugrafcet::link_x_at(int px, int shift) const {
  const sheet_geometry g = geometry();
  return static_cast<long>(clamp_far((px + shift + g.h - g.x0) * LIEN_UNITES_PAR_GRILLE / g.s));
}

long visugrafcet::link_y_at(int py) const {
  const sheet_geometry g = geometry();
  return static_cast<long>(clamp_far((py + g.v - g.y0) * LIEN_UNITES_PAR_GRILLE / g.s));
}

template <class Element>
void visugrafcet::move_to_pointer(Element& element, int px, int py) {
  const grid_point p = grid_at(px, py);
  element.mon_xpos(p.x);
  element.mon_ypos(p.y);
  update_deplacements_liens();
}

void visugrafcet::step_xforms_move(int i, int px, int py) {
  if (scale >= 1 && step_at(i)) move_to_pointer(table_etapes[i], px, py);
}

void visugrafcet::trans_xforms_move(int i, int px, int py) {
  if (scale >= 1 && transition_at(i)) move_to_pointer(table_transitions[i], px, py);
}

void visugrafcet::lien_xforms_move(int i, int px, int py) {
  if (scale < 1 || !link_at(i)) return;
  table_liens[i].update_deplacements(link_x_at(px, scale / 2), link_y_at(py));
}

void visugrafcet::souslien_xforms_move(int i, int sublink, int segment, int px, int py) {
  if (scale < 1 || !link_at(i)) return;
  table_liens[i].update_deplacements_souslien(sublink, segment, link_x_at(px, 0), link_y_at(py));
}
