// The chart view: a chart with what it takes to show it on a sheet widget (scale, scroll
// offsets, background, clip box) and to edit it with the mouse (selection and mode).
#ifndef MOX_VIEW_VISUGRAFCET_H
#define MOX_VIEW_VISUGRAFCET_H

#include <cstdint>

#include "forms/KPL_vision_sheet.h"
#include "grafcet/gt_norm.h"
#include "view/chart_colours.h"
#include "view/sheet_geometry.h"

class Fl_Window;
class KPL_feuille;
class chart_pen;

// What the editor has selected.
enum : int { SELECTION_NONE = 0, SELECTION_STEP = 1, SELECTION_TRANSITION = 2, SELECTION_LINK = 3 };

// Editor modes.
enum : int { MODE_CREATE_LINK = 1, MODE_PROPERTIES = 2, MODE_MOVE = 3, MODE_DELETE = 4 };

class visugrafcet : public tpen_fichier {
 public:
  // An empty chart.
  visugrafcet();
  // A view of the chart, whose tables it takes over (the chart is not used afterwards).
  explicit visugrafcet(tpen_fichier& chart);

  // Places the view's sheet widget in the window at (x, y), w x h pixels, and sets the
  // clip box to that rectangle and the scale to the last argument. Returns the sheet.
  KPL_feuille* fl_add_visugrafcet(Fl_Window* window, int x, int y, int w, int h, unsigned colour,
                                  int scale);
  KPL_feuille* fl_xforms_objet() const { return sheet; }

  // Zoom, scrolling and mode; none of them draws.
  void change_scale(int s) { scale = s; }
  void xforms_hslide(int v) { h_offset = v; }
  void xforms_vslide(int v) { v_offset = v; }
  void change_mode(int m) { mode = m; }

  // Makes the sheet display-only for good.
  void desactivate();

  // Text size for a scale; 0 means that no text is drawn.
  static int scale2font_size(int s);

  // Whole chart: background, links, steps with their actions, transitions. Needs the
  // view's window to be shown; draws nothing otherwise.
  void xforms_draw();
  // Sets the scale and redraws the whole chart.
  void xforms_redraw(int s);

  // Element drawing, into the current window. i is a 0-based table position; a position
  // outside its table draws nothing.
  void step_xforms_draw(int i, unsigned colour);
  void step_xforms_undraw(int i);
  void actions_xforms_draw(int i, unsigned colour);
  void actions_xforms_undraw(int i);
  void trans_xforms_draw(int i, unsigned colour);
  void trans_xforms_undraw(int i);
  void lien_xforms_draw(int i, int with_sublinks, unsigned colour);
  void lien_xforms_undraw(int i);
  // One sub-link polyline, leading to a transition or to a step.
  void line_xforms_draw(const tpe_graphique& p);
  void stepline_xforms_draw(const tpe_graphique& p);

  // Mouse gestures on an active sheet, in window coordinates.
  void push(int px, int py);
  void release(int px, int py);
  void motion(int px, int py);
  void drag(int px, int py);

  unsigned background_colour = CHART_GREY;
  int scale = 30;
  int h_offset = 0;
  int v_offset = 0;
  KPL_feuille* sheet = nullptr;
  Fl_Window* window = nullptr;
  KPL_vision_sheet clip;
  int selection_kind = SELECTION_NONE;
  int selection_index = 0;
  int selection_sublink = 0;
  int selection_segment = 0;
  int link_start_kind = SELECTION_NONE;
  int link_start_index = 0;
  int mode = MODE_CREATE_LINK;
  int next_is_step = 1;
  int max_step_number = 0;
  int max_transition_number = 0;

 private:
  // Placement of the chart at the current scale, scroll offsets and sheet position.
  sheet_geometry geometry() const;
  chart_pen pen() const;

  // The element at a table position, null outside the table.
  const tpen_etape* step_at(int i) const;
  const tpen_transition* transition_at(int i) const;
  const lien_graphique* link_at(int i) const;

  // Where a step or a transition stands, which every operation that draws or erases it
  // starts from: the chart's placement g, its scale s, and the window pixels (x, y) of the
  // element's grid point (gx, gy).
  struct element_place {
    sheet_geometry g;
    int64_t s;
    int64_t gx, gy;
    int64_t x, y;
  };
  template <class Element>
  element_place place_of(const Element& element) const {
    return place_at(element.mon_xpos(), element.mon_ypos());
  }
  element_place place_at(int64_t gx, int64_t gy) const;

  // Bar of a link in window coordinates: left end, width and height; the left end is cut
  // at the sheet's left edge.
  struct bar_extent {
    int64_t x;
    int64_t width;
    int64_t y;
  };
  static bar_extent bar_of(const sheet_geometry& g, const lien_graphique& link);
  // Draws the bar of a link in colour, or erases it.
  void bar_draw(const lien_graphique& link, unsigned colour, bool erase);

  void polyline_draw(const tpe_graphique& p, bool to_step);
};

#endif
