// Drawing of the actions of a step: one row per action right of the step, with a qualifier
// box and an output box, and for a conditional action its condition on a row of its own.
#include <FL/Enumerations.H>

#include "view/chart_pen.h"
#include "view/visugrafcet.h"

// Row r is grid row gy + r. A condition other than "1" takes its own row above its action, and a
// first action with such a condition starts at row -1. Example: conditional, plain, conditional
// gives condition at -1, action at 0, action at 1, condition at 2, action at 3.
void visugrafcet::actions_xforms_draw(int i, unsigned colour) {
  const tpen_etape* step = step_at(i);
  if (!step) return;
  const auto [g, s, gx, gy, xc, yc] = place_of(*step);
  const int64_t xa = g.grid_x(gx + 1);
  const chart_pen p = pen();

  // The stub from the step's right side is drawn only when there is an action.
  if (!step->actions.empty()) p.line(xc + s / 2, yc, xc + (3 * s) / 4, yc, CHART_BLACK);

  int64_t r = 0;
  for (const tpen_action& action : step->actions) {
    const std::string condition = action.ma_condition();
    if (condition != "1") {
      if (r == 0) r = -1;
      const int64_t yr = g.grid_y(gy + r);
      p.text(FL_ALIGN_LEFT, xa, yr - s / 2, s / 2, s, condition);
      p.line(xa + s / 4, yr + s / 2, xa + s / 4, yr + s / 4, CHART_BLACK);
      ++r;
    }
    const int64_t yr = g.grid_y(gy + r);
    p.rectbound(xa, yr - s / 2, s / 2, s, colour);
    // Each qualifier box is joined back to the step's level by a short horizontal and a vertical
    // at xa - s/4.
    p.line(xa, yr, xa - s / 4, yr, CHART_BLACK);
    p.line(xa - s / 4, yr, xa - s / 4, yc, CHART_BLACK);
    p.text(FL_ALIGN_CENTER, xa, yr - s / 2, s / 2, s, action.convert_qualificatif());
    p.rectbound(xa + s / 2, yr - s / 2, 2 * s + s / 2, s, colour);
    if (p.draws_text()) {
      p.text(FL_ALIGN_CENTER, xa + s / 2, yr - s / 2, 2 * s + s / 2, s,
             nom_output(action.mon_ident()));
    }
    ++r;
  }
}

void visugrafcet::actions_xforms_undraw(int i) {
  const tpen_etape* step = step_at(i);
  if (!step) return;
  const auto [g, s, gx, gy, xc, yc] = place_of(*step);
  const int64_t xa = g.grid_x(gx + 1);
  const chart_pen p = pen();
  // Clears one row per action from the step's row, skipping any row not wholly inside the sheet
  // out to the fourth grid column.
  const int64_t rows = static_cast<int64_t>(step->actions.size());
  for (int64_t r = 0; r < rows; ++r) {
    const int64_t yr = g.grid_y(gy + r);
    const bool inside = xa - g.x0 > 0 && yr - s / 2 - g.y0 > 0 &&
                        g.grid_x(gx + 4) - g.x0 < g.width && yr + s / 2 - g.y0 < g.height;
    if (!inside) continue;
    p.rectf(xa, yr - s / 2, s / 2, s, background_colour);
    p.rectf(xa + s / 2, yr - s / 2, 2 * s + s / 2, s, background_colour);
  }
}
