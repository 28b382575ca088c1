// Drawing of a step: its box, the marks of its type and its name.
#include <FL/Enumerations.H>

#include "view/chart_pen.h"
#include "view/visugrafcet.h"

namespace {

// Box of a step centred on (xc, yc) at scale s.
struct step_box {
  const chart_pen& pen;
  int64_t xc, yc, s;

  void line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
    pen.line(x1, y1, x2, y2, CHART_BLACK);
  }

  // Inner rectangle of an initial step.
  void initial() const {
    pen.rect(xc + s / 8 - s / 2, yc + s / 8 - s / 2, s - s / 4, s - s / 4, CHART_BLACK);
  }
  // Line a quarter of the way down the box.
  void quarter_line() const {
    line(xc - s / 2, yc + s / 4 - s / 2, xc + s - s / 2 - 1, yc + s / 4 - s / 2);
  }
  // Line three quarters of the way down.
  void three_quarter_line() const {
    line(xc - s / 2, yc + (3 * s) / 4 - s / 2, xc + s - s / 2 - 1, yc + (3 * s) / 4 - s / 2);
  }
  // The four cut corners of an encapsulated step.
  void corner_cuts() const {
    line(xc - s / 2, yc + s / 4 - s / 2, xc + s / 4 - s / 2, yc - s / 2);
    line(xc - s / 2, yc + (3 * s) / 4 - s / 2, xc + s / 4 - s / 2, yc + s / 2 - 1);
    line(xc + s / 2 - 1, yc + s / 4 - s / 2, xc + s / 2 - s / 4 - 1, yc - s / 2);
    line(xc + s / 2 - 1, yc + (3 * s) / 4 - s / 2, xc + s / 2 - s / 4 - 1, yc + s / 2 - 1);
  }
  // The crossed stroke left of a step that starts an encapsulation.
  void side_mark() const {
    line(xc - (3 * s) / 2, yc - s / 4, xc + s / 4 - (3 * s) / 2, yc + s / 4);
    line(xc + s / 4 - (3 * s) / 2, yc - s / 4, xc - (3 * s) / 2, yc + s / 4);
    line(xc + s / 4 - (3 * s) / 2 - (3 * s) / 8, yc, xc - s - s / 8, yc);
  }

  void marks(int type) const {
    switch (type) {
      case ETAPE_IS:
        initial();
        break;
      case ETAPE_MS:
        quarter_line();
        three_quarter_line();
        break;
      case ETAPE_BMS:
        quarter_line();
        break;
      case ETAPE_EMS:
        three_quarter_line();
        break;
      case ETAPE_ES:
        corner_cuts();
        break;
      case ETAPE_EIS:
        corner_cuts();
        initial();
        break;
      case ETAPE_SES:
        side_mark();
        break;
      case ETAPE_SEIS:
        side_mark();
        initial();
        break;
      default:  // a normal step, or a type without marks
        break;
    }
  }
};

}  // namespace

void visugrafcet::step_xforms_draw(int i, unsigned colour) {
  const tpen_etape* step = step_at(i);
  if (!step) return;
  const auto [g, s, gx, gy, xc, yc] = place_of(*step);
  const chart_pen p = pen();
  p.rectbound(xc - s / 2, yc - s / 2, s, s, colour);
  step_box{p, xc, yc, s}.marks(step->mon_type());
  p.text(FL_ALIGN_CENTER, xc - s / 2, yc - s / 2, s, s, step->mon_nom());
}

void visugrafcet::step_xforms_undraw(int i) {
  const tpen_etape* step = step_at(i);
  if (!step) return;
  const auto [g, s, gx, gy, xc, yc] = place_of(*step);
  pen().rectf(xc - s / 2, yc - s / 2, s + s / 16, s + s / 16, background_colour);
}
