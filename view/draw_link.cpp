// Drawing of a link: its sub-link polylines and its bar, single or double.
#include <vector>

#include "view/chart_pen.h"
#include "view/visugrafcet.h"

namespace {

// A link of at least this many sub-links is a simultaneous convergence or divergence,
// drawn with a double bar.
constexpr int double_bar_sublinks = 3;

}  // namespace

visugrafcet::bar_extent visugrafcet::bar_of(const sheet_geometry& g, const lien_graphique& link) {
  int64_t left = g.bar_left(link.mon_x(), link.ma_largeur());
  int64_t width = g.twentieths(link.ma_largeur());
  if (left < 0) {
    width = left + width;
    left = 0;
  }
  return bar_extent{g.x0 + left, width, g.y0 + g.link_dy(link.mon_y())};
}

void visugrafcet::lien_xforms_draw(int i, int with_sublinks, unsigned colour) {
  const lien_graphique* link = link_at(i);
  if (!link) return;
  if (with_sublinks == 1) {
    for (const lien_graphique_elem& sublink : link->ma_liste_liens_elem()) {
      if (sublink.type_of_link() == SOUSLIEN_TRANSITION) {
        line_xforms_draw(sublink.my_line());
      } else {
        stepline_xforms_draw(sublink.my_line());
      }
    }
  }
  bar_draw(*link, colour, false);
}

void visugrafcet::lien_xforms_undraw(int i) {
  const lien_graphique* link = link_at(i);
  if (link) bar_draw(*link, background_colour, true);
}

// A single bar is a line; a double bar is two lines over a band of the background, and
// erasing it clears a band that starts a quarter of a grid unit further right.
void visugrafcet::bar_draw(const lien_graphique& link, unsigned colour, bool erase) {
  const sheet_geometry g = geometry();
  const int64_t s = g.s;
  const auto [x, width, y] = bar_of(g, link);
  const chart_pen p = pen();
  if (link.nombre_sousliens() < double_bar_sublinks) {
    if (width > 0) p.line(x, y, x + width, y, colour);
    return;
  }
  p.rectf(x - (erase ? s / 4 : s / 2), y - s / 8, width + s, s / 4, background_colour);
  if (erase) return;
  p.line(x - s / 2, y - s / 8, x + width + s / 2, y - s / 8, colour);
  p.line(x - s / 2, y + s / 8, x + width + s / 2, y + s / 8, colour);
}

void visugrafcet::line_xforms_draw(const tpe_graphique& p) {
  polyline_draw(p, false);
}

void visugrafcet::stepline_xforms_draw(const tpe_graphique& p) {
  polyline_draw(p, true);
}

void visugrafcet::polyline_draw(const tpe_graphique& polyline, bool to_step) {
  const std::vector<long> c(polyline.my_coords().begin(), polyline.my_coords().end());
  const size_t points = c.size() / 2;  // a coordinate without its pair is ignored
  const sheet_geometry g = geometry();
  const chart_pen p = pen();
  for (size_t k = 1; k < points; ++k) {
    const long x1 = c[2 * k - 2], y1 = c[2 * k - 1], x2 = c[2 * k], y2 = c[2 * k + 1];
    int64_t end_y = g.link_y(y2);
    if (to_step && k + 1 == points) {
      // The last segment stops at the edge of the step's box.
      const int64_t from = g.link_dy(y1), to = g.link_dy(y2);
      end_y = g.y0 + (from < to ? to - g.s / 2 : to + g.s / 2);
    }
    p.line(g.link_x(x1), g.link_y(y1), g.link_x(x2), end_y, CHART_BLACK);
  }
}
