// The chart view: a chart with what it takes to show it on a sheet widget (scale, scroll
// offsets, background, clip box) and to edit it with the mouse (selection and mode).
#ifndef MOX_VIEW_VISUGRAFCET_H
#define MOX_VIEW_VISUGRAFCET_H

#include <cstdint>
#include <list>
#include <string>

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

  // Mouse gestures on an active sheet, in window coordinates, acting by the mode: 1 creates
  // a step or a transition on empty sheet and links a step to a transition (or back) by a
  // press on one and a release on the other; 2 opens the step or transition form of what
  // lies under the pointer; 3 moves it with the pointer; 4 deletes it. motion selects what
  // lies under the pointer and paints it red. Editing needs a scale of at least 1: at a
  // smaller scale nothing is created or moved.
  void push(int px, int py);
  void release(int px, int py);
  void motion(int px, int py);
  void drag(int px, int py);

  // Hit tests at the pointer; what is hit is painted red at once when the window is shown.
  // Step i, transition i: 1 for a hit, else 0.
  int step_xforms_highlight(int i, int px, int py);
  int trans_xforms_highlight(int i, int px, int py);
  // The 1-based number of the last hit segment of the polyline, 0 for none; the last
  // segment and a polyline of a single segment are never hit.
  int subline_xforms_highlight(const tpe_graphique& p, int px, int py);
  // Link i: 0 for its bar, else the 1-based number of the last hit sub-link (its segment is
  // stored through segment), else -1.
  int lien_xforms_highlight(int i, int* segment, int px, int py);
  // Paints the selection in its normal colours and selects nothing.
  void xforms_unhighlight();

  // Moves an element to the pointer: a step or transition to the nearest grid point (never
  // left of or above the sheet's origin) with every link re-routed, a link's bar to the
  // pointer's height, one segment of a sub-link to the pointer.
  void step_xforms_move(int i, int px, int py);
  void trans_xforms_move(int i, int px, int py);
  void lien_xforms_move(int i, int px, int py);
  void souslien_xforms_move(int i, int sublink, int segment, int px, int py);

  // Writes the chart to path (".gt" appended unless it ends so) with name, less a final
  // ".gt", as its module name. A failed write is shown in a message box, keeps the module
  // name and answers false.
  bool sauve(const std::string& path, const std::string& name);

  // The declared inputs, declared outputs and assertions edited in their forms; Ok replaces
  // the table (and redraws).
  void inputs_handling();
  void outputs_handling();
  void assertions_handling();
  // Replace a table by a list. New outputs renumber the steps' actions: an action follows
  // its output (same type and name) to its new position and goes with it when it is gone.
  void replace_inputs(const std::list<gt_declaration_variables>& inputs);
  void replace_outputs(const std::list<gt_declaration_variables>& outputs);
  void replace_assertions(const std::list<std::string>& assertions);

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
  // Whether the view's window is shown, so that the editor may draw.
  bool on_screen() const;
  // The grid point nearest to the pointer, clamped to the sheet's origin and to an int.
  struct grid_point {
    int x, y;
  };
  grid_point grid_at(int px, int py) const;
  // A pointer position as link coordinates (twentieths of a grid unit), shifted by shift
  // pixels to the right.
  long link_x_at(int px, int shift) const;
  long link_y_at(int py) const;
  // Moves a step or a transition to the grid point nearest the pointer and re-routes the
  // links.
  template <class Element>
  void move_to_pointer(Element& element, int px, int py);

  // Parts of the gestures.
  // Selects the last step, else the last transition, under the pointer (links are not
  // tested), painting each hit red.
  void select_step_or_transition(int px, int py);
  void create_at(int px, int py);
  void edit_selection();
  void delete_selection();
  // Removes the arcs of link l through the chart's editing operations: every arc for its
  // bar or its transition's sub-link, one arc for a step's sub-link. false when the link
  // leads to no transition, and then nothing changes.
  bool delete_link(int l, int sublink);
  void end_link_gesture();
  void drag_selection(int px, int py);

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
