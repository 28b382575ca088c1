// Whole-chart drawing.
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include "view/KPL_feuille.h"
#include "view/visugrafcet.h"

// Paints the sheet in the background colour, then links, then each step with its actions in white,
// then transitions, so later figures cover earlier ones.
void visugrafcet::xforms_draw() {
  if (!window || !sheet || !window->shown()) return;
  window->make_current();
  fl_color(background_colour);
  fl_rectf(sheet->x(), sheet->y(), sheet->w(), sheet->h());
  for (int i = 0; i < nbr_liens(); ++i)
    lien_xforms_draw(i, 1, CHART_BLACK);
  for (int i = 0; i < nbr_etapes(); ++i) {
    step_xforms_draw(i, CHART_WHITE);
    actions_xforms_draw(i, CHART_WHITE);
  }
  for (int i = 0; i < nbr_transitions(); ++i)
    trans_xforms_draw(i, CHART_BLACK);
}

void visugrafcet::xforms_redraw(int s) {
  scale = s;
  xforms_draw();
}
