// The drawing sheet of the chart view: a clip rectangle in window pixels and
// drawing primitives that take their colour per call and are cut at the
// rectangle when it is not empty (right > left and bottom > top).
//
// Each primitive pushes the rectangle on the toolkit's clip stack (when not
// empty), sets its colour, draws through the current graphics driver and pops
// the clip again; the drawing colour stays changed. Colours are the toolkit's
// colour indices (56 black). Draw only while a window is current for drawing.
#ifndef MOX_FORMS_KPL_VISION_SHEET_H
#define MOX_FORMS_KPL_VISION_SHEET_H

#include <string>

class KPL_vision_sheet {
 public:
  // An empty rectangle (no clipping) with colour 56.
  KPL_vision_sheet() = default;

  // The rectangle from (x, y) to (x + w, y + h), and the colour kept with it.
  void define(int x, int y, int w, int h, int colour);
  // The rectangle as define, keeping the colour.
  void resize(int x, int y, int w, int h);

  int mon_left() const { return left; }
  int mon_top() const { return top; }
  int mon_right() const { return right; }
  int mon_bottom() const { return bottom; }
  int ma_colour() const { return colour; }

  void kpl_line(int x1, int y1, int x2, int y2, int colour) const;
  // A dashed line; the solid style is set back afterwards.
  void kpl_dash_line(int x1, int y1, int x2, int y2, int colour) const;
  // Three segments from (x1, y1) to (x2, y2), bent sideways by half the
  // length: a quarter of the way to one side, three quarters to the other.
  void kpl_break_line(int x1, int y1, int x2, int y2, int colour) const;
  void kpl_rect(int x, int y, int w, int h, unsigned colour) const;
  void kpl_rectf(int x, int y, int w, int h, unsigned colour) const;
  // Filled in colour, outlined in black; black stays the current colour.
  void kpl_rectbound(int x, int y, int w, int h, unsigned colour) const;
  // The circle inscribed in the square of side d at (x, y): outline, filled,
  // and filled with a black outline (black stays the current colour).
  void kpl_circ(int x, int y, int d, unsigned colour) const;
  void kpl_circf(int x, int y, int d, unsigned colour) const;
  void kpl_circbound(int x, int y, int d, unsigned colour) const;
  // A filled 40-degree sector opening back along (x1, y1)-(x2, y2), in the
  // box of side twice the segment's length at (x2, y2); black is the current
  // colour afterwards.
  void kpl_arrowbound(int x1, int y1, int x2, int y2, unsigned colour) const;
  // The text in the box x, y, w, h with the toolkit's alignment flags, in
  // that font at that size, symbols enabled. Size before font here, font
  // before size in kpl_drw_String.
  void kpl_drw_text(unsigned align, int x, int y, int w, int h, unsigned colour, int size, int font,
                    const char* text) const;
  void kpl_drw_String(unsigned align, int x, int y, int w, int h, unsigned colour, int font,
                      int size, const std::string& text) const;
  // A line with an arrow head at (x2, y2): two barbs of length barb at the
  // angle theta (radians) from the line.
  void kpl_drw_arrow_line(int x1, int y1, int x2, int y2, int barb, double theta, int colour) const;

 private:
  class clip_guard;

  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int colour = 56;
};

#endif
