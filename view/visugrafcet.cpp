/*
 * Builds chart views and holds what the drawing and editing code shares. That covers placing the
 * sheet widget, the text size for a scale, and the geometry and pen for the current scale, scroll
 * and sheet position. It also gives bounds-checked lookups into the step, transition and link
 * tables.
 */
#include "view/visugrafcet.h"

#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include "view/KPL_feuille.h"
#include "view/chart_pen.h"

visugrafcet::visugrafcet()
    : max_step_number(identification_numero_etape_max()),
      max_transition_number(identification_numero_transition_max()) {}

// The base chart is built first, so the highest step and transition numbers are read from the
// loaded tables.
visugrafcet::visugrafcet(tpen_fichier& chart)
    : tpen_fichier(chart),
      max_step_number(identification_numero_etape_max()),
      max_transition_number(identification_numero_transition_max()) {}

KPL_feuille* visugrafcet::fl_add_visugrafcet(Fl_Window* w, int x, int y, int width, int height,
                                             unsigned colour, int s) {
  window = w;
  sheet = new KPL_feuille(x, y, width, height, nullptr);
  clip.define(x, y, width, height, static_cast<int>(colour));
  fl_addto_form(window);
  fl_add_object(window, sheet);
  // The sheet's back pointer lets its events reach this view's gestures.
  sheet->view = this;
  fl_end_form();
  scale = s;
  return sheet;
}

void visugrafcet::desactivate() {
  if (sheet) sheet->desactivate();
}

// For example, s = 30 gives 12 and s = 16 gives 9. At s = 10 or below the answer is 0 and text is
// left out.
int visugrafcet::scale2font_size(int s) {
  if (s > 40) return 18;
  if (s > 30) return 14;
  if (s > 20) return 12;
  if (s > 15) return 9;
  if (s > 10) return 7;
  return 0;
}

sheet_geometry visugrafcet::geometry() const {
  sheet_geometry g;
  g.s = scale;
  g.h = h_offset;
  g.v = v_offset;
  // Without a sheet, its corner and size stay 0.
  if (sheet) {
    g.x0 = sheet->x();
    g.y0 = sheet->y();
    g.width = sheet->w();
    g.height = sheet->h();
  }
  return g;
}

chart_pen visugrafcet::pen() const {
  return chart_pen(clip, scale2font_size(scale));
}

visugrafcet::element_place visugrafcet::place_at(int64_t gx, int64_t gy) const {
  const sheet_geometry g = geometry();
  return element_place{g, g.s, gx, gy, g.grid_x(gx), g.grid_y(gy)};
}

const tpen_etape* visugrafcet::step_at(int i) const {
  if (i < 0 || i >= nbr_etapes()) return nullptr;
  return &table_etapes[i];
}

const tpen_transition* visugrafcet::transition_at(int i) const {
  if (i < 0 || i >= nbr_transitions()) return nullptr;
  return &table_transitions[i];
}

const lien_graphique* visugrafcet::link_at(int i) const {
  if (i < 0 || i >= nbr_liens()) return nullptr;
  return &table_liens[i];
}
