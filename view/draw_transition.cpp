// Drawing of a transition: its bar, its receptivity on the right and its number on the
// left.
#include <FL/Enumerations.H>

#include <cstdint>

#include "utilities/Stringpp.h"
#include "view/chart_pen.h"
#include "view/visugrafcet.h"

void visugrafcet::trans_xforms_draw(int i, unsigned colour) {
  const tpen_transition* transition = transition_at(i);
  if (!transition) return;
  const auto [g, s, gx, gy, xt, yt] = place_of(*transition);
  const chart_pen p = pen();
  // The bar is a filled rectangle centred on the transition's point, two thirds of a grid unit
  // wide and a sixth high.
  p.rectf(xt - s / 3, yt - s / 12, (2 * s) / 3, s / 6, colour);
  if (!p.draws_text()) return;
  p.text(FL_ALIGN_LEFT, xt + (3 * s) / 4, yt - s / 2, 4 * s, s, receptivite_transition(i));
  const uint32_t number = static_cast<uint32_t>(num_grafcet_transition(i));
  // The number, in parentheses, is right-aligned in a one-unit box a grid unit and a half left of
  // the point.
  p.text(FL_ALIGN_RIGHT, xt - (6 * s) / 4, yt - s / 2, s, s, "(" + unslong2S(number) + ")");
}

void visugrafcet::trans_xforms_undraw(int i) {
  const tpen_transition* transition = transition_at(i);
  if (!transition) return;
  const auto [g, s, gx, gy, xt, yt] = place_of(*transition);
  const chart_pen p = pen();
  p.rectf(xt - s / 3, yt - s / 12, (2 * s) / 3, s / 6, background_colour);
  // The cleared band is six grid units wide, wider than the four-unit box the receptivity is drawn
  // in.
  if (p.draws_text()) p.rectf(xt + (3 * s) / 4, yt - s / 2, 6 * s, s, background_colour);
}
