// Hit testing of the mouse editor: which step, transition, link bar or sub-link segment lies
// under the pointer, each hit painted red at once.
#include <FL/Fl_Window.H>

#include <vector>

#include "view/KPL_feuille.h"
#include "view/chart_pen.h"
#include "view/visugrafcet.h"

// Hit tests still answer when this is false; they only skip the red painting.
bool visugrafcet::on_screen() const {
  return window && sheet && window->shown();
}

// The square has side s around (xc, yc), half-open, with the odd pixel on the right and bottom.
// For s = 31 the test is xc-15 <= px < xc+16, exactly 31 pixels.
int visugrafcet::step_xforms_highlight(int i, int px, int py) {
  const tpen_etape* step = step_at(i);
  if (!step) return 0;
  const auto [g, s, gx, gy, xc, yc] = place_of(*step);
  const bool hit =
      xc - s / 2 <= px && px < xc + s - s / 2 && yc - s / 2 <= py && py < yc + s - s / 2;
  if (hit && on_screen()) step_xforms_draw(i, CHART_RED);
  return hit ? 1 : 0;
}

// A box 2*(s/3) wide and 2*(s/4) high around the transition's point. For s = 30 the test is xt-10
// <= px < xt+10 and yt-7 <= py < yt+7.
int visugrafcet::trans_xforms_highlight(int i, int px, int py) {
  const tpen_transition* transition = transition_at(i);
  if (!transition) return 0;
  const auto [g, s, gx, gy, xt, yt] = place_of(*transition);
  const bool hit = xt - s / 3 <= px && px < xt + s / 3 && yt - s / 4 <= py && py < yt + s / 4;
  if (hit && on_screen()) trans_xforms_draw(i, CHART_RED);
  return hit ? 1 : 0;
}

// Only vertical and horizontal segments can be hit, and never the last one of a polyline
// (it ends in its step or transition), nor one that reaches the sheet's top or left edge.
int visugrafcet::subline_xforms_highlight(const tpe_graphique& polyline, int px, int py) {
  // Coordinates come as x, y pairs; a trailing odd value is ignored. Segment k joins point k-1 to
  // point k, so the loop starts at 1.
  const std::vector<long> c(polyline.my_coords().begin(), polyline.my_coords().end());
  const size_t points = c.size() / 2;
  const sheet_geometry g = geometry();
  const int64_t s = g.s, m = s / 2;
  // The pointer is made sheet-relative, the same frame as link_dx and link_dy, which already
  // subtract the scroll offsets.
  const int64_t mx = px - g.x0, my = py - g.y0;
  const bool draws = on_screen();
  int answer = 0;
  for (size_t k = 1; k < points; ++k) {
    const int64_t x1 = g.link_dx(c[2 * k - 2]), y1 = g.link_dy(c[2 * k - 1]);
    const int64_t x2 = g.link_dx(c[2 * k]), y2 = g.link_dy(c[2 * k + 1]);
    const bool tested = k + 1 < points && x1 > 0 && y1 > 0 && x2 > 0 && y2 > 0;
    if (!tested) continue;
    const int segment = static_cast<int>(k);
    if (x1 == x2) {
      // The pointer must lie strictly between the ends, both shifted up by m, and in a band from
      // 3s/4 left to s/2 right of the line. For y1=100, y2=200, s=30 the test is 85 < my < 185 and
      // x1-22 < mx < x1+15.
      const bool along = (my < y1 - m && y2 - m < my) || (my < y2 - m && y1 - m < my);
      if (along && x1 - (3 * s) / 4 < mx && mx < x1 + m) {
        // Later hits overwrite earlier ones, so the last hit segment is returned. Every hit is
        // painted.
        answer = segment;
        // The red stroke stops m short of each end, from 115 to 185 in the example above.
        const int64_t from = y1 < y2 ? y1 + m : y1 - m, to = y1 < y2 ? y2 - m : y2 + m;
        if (draws) pen().line(g.x0 + x1, g.y0 + from, g.x0 + x1, g.y0 + to, CHART_RED);
      }
    } else if (y1 == y2) {
      const bool along = (mx < x1 - m && x2 - m < mx) || (mx < x2 - m && x1 - m < mx);
      if (along && y1 - (3 * s) / 4 < my && my < y1 + m) {
        answer = segment;
        // Unlike the vertical case, the horizontal segment is painted end to end.
        if (draws) pen().line(g.x0 + x1, g.y0 + y1, g.x0 + x2, g.y0 + y2, CHART_RED);
      }
    }
  }
  return answer;
}

int visugrafcet::lien_xforms_highlight(int i, int* segment, int px, int py) {
  const lien_graphique* link = link_at(i);
  if (!link) return -1;
  const sheet_geometry g = geometry();
  const int64_t s = g.s;
  const int64_t bx = g.link_x(link->mon_x()), by = g.link_y(link->mon_y());
  const int64_t half = g.twentieths(link->ma_largeur()) / 2;  // (w*s)/40
  // The bar is tested first. A bar hit returns 0 without testing sub-links and leaves *segment
  // untouched. For w=40 and s=30, half is 30, so bx-30 <= px < bx+30.
  if (bx - half <= px && px < bx + half && by - s / 4 <= py && py < by + s / 4) {
    if (on_screen()) lien_xforms_draw(i, 0, CHART_RED);
    return 0;
  }
  // o counts sub-links from 1. Every sub-link is tested, so the last hit wins and *segment ends as
  // its segment. With no hit, the answer is -1 and *segment is unchanged.
  int answer = -1, o = 0;
  for (const lien_graphique_elem& sublink : link->ma_liste_liens_elem()) {
    ++o;
    const int hit = subline_xforms_highlight(sublink.my_line(), px, py);
    if (hit == 0) continue;
    if (segment) *segment = hit;
    answer = o;
  }
  return answer;
}

void visugrafcet::xforms_unhighlight() {
  if (on_screen()) {
    switch (selection_kind) {
      case SELECTION_STEP:
        step_xforms_draw(selection_index, CHART_WHITE);
        break;
      case SELECTION_TRANSITION:
        trans_xforms_draw(selection_index, CHART_BLACK);
        break;
      case SELECTION_LINK:
        // The link is redrawn with its sub-links, so segments painted red by the hit test are
        // restored too.
        lien_xforms_draw(selection_index, 1, CHART_BLACK);
        break;
      default:
        break;
    }
  }
  // The selection is dropped even when nothing could be repainted.
  selection_kind = SELECTION_NONE;
}
