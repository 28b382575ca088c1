/*
 * Forwards each figure to the clip box's drawing calls after converting every position and size
 * with to_pixel. Only text can be skipped, when the text size is 0, and text is always drawn in
 * black in the Times face whatever the caller's colour.
 */
#include "view/chart_pen.h"

#include <FL/Enumerations.H>

#include "forms/KPL_vision_sheet.h"
#include "view/chart_colours.h"
#include "view/sheet_geometry.h"

void chart_pen::line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, unsigned colour) const {
  clip_.kpl_line(to_pixel(x1), to_pixel(y1), to_pixel(x2), to_pixel(y2), static_cast<int>(colour));
}

void chart_pen::rect(int64_t x, int64_t y, int64_t w, int64_t h, unsigned colour) const {
  clip_.kpl_rect(to_pixel(x), to_pixel(y), to_pixel(w), to_pixel(h), colour);
}

void chart_pen::rectf(int64_t x, int64_t y, int64_t w, int64_t h, unsigned colour) const {
  clip_.kpl_rectf(to_pixel(x), to_pixel(y), to_pixel(w), to_pixel(h), colour);
}

void chart_pen::rectbound(int64_t x, int64_t y, int64_t w, int64_t h, unsigned colour) const {
  clip_.kpl_rectbound(to_pixel(x), to_pixel(y), to_pixel(w), to_pixel(h), colour);
}

void chart_pen::text(unsigned align, int64_t x, int64_t y, int64_t w, int64_t h,
                     const std::string& text) const {
  // Callers may call text at any scale; at text size 0 it returns before converting anything.
  if (!draws_text()) return;
  clip_.kpl_drw_String(align, to_pixel(x), to_pixel(y), to_pixel(w), to_pixel(h), CHART_BLACK,
                       FL_TIMES, text_size_, text);
}
