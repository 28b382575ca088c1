#ifndef MOX_VIEW_SHEET_GEOMETRY_H
#define MOX_VIEW_SHEET_GEOMETRY_H

#include <cstdint>

// Placement of a chart on its sheet. With the scale s (pixels per grid unit), the sheet's
// corner (x0, y0) in window pixels and the scroll offsets (h, v), the grid point (gx, gy)
// lies at (x0 + gx*s - h, y0 + gy*s - v) and the link point (lx, ly), in twentieths of a
// grid unit, at (x0 + (s*lx)/20 - h, y0 + (s*ly)/20 - v). Divisions truncate toward zero.
//
// Positions are 64-bit and clamped far outside any screen, so that whatever coordinates a
// chart file holds, the arithmetic that follows never overflows.
struct sheet_geometry {
  int64_t s = 0;
  int64_t x0 = 0;
  int64_t y0 = 0;
  int64_t h = 0;
  int64_t v = 0;
  int64_t width = 0;   // of the sheet, pixels
  int64_t height = 0;  // of the sheet, pixels

  // Window x of grid column gx, window y of grid row gy.
  int64_t grid_x(int64_t gx) const;
  int64_t grid_y(int64_t gy) const;

  // (s*l)/20: a length in twentieths of a grid unit as pixels.
  int64_t twentieths(int64_t l) const;

  // Sheet-relative pixels of a link coordinate: (s*lx)/20 - h and (s*ly)/20 - v.
  int64_t link_dx(int64_t lx) const { return twentieths(lx) - h; }
  int64_t link_dy(int64_t ly) const { return twentieths(ly) - v; }

  // Sheet-relative x of the left end of a bar centred on bx and w wide (twentieths):
  // (s*bx - (s*w)/2)/20 - h.
  int64_t bar_left(int64_t bx, int64_t w) const;

  // Window pixels of a link coordinate.
  int64_t link_x(int64_t lx) const { return x0 + link_dx(lx); }
  int64_t link_y(int64_t ly) const { return y0 + link_dy(ly); }
};

// Bound of every position computed by sheet_geometry (about a million screens away).
constexpr int64_t sheet_far = int64_t{1} << 40;

// Clamps v into [-sheet_far, sheet_far].
int64_t clamp_far(int64_t v);

// Clamps a position to an int that the toolkit can add sizes to without overflow.
int to_pixel(int64_t v);

#endif
