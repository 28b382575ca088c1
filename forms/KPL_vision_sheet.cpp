/*
 * Draws the chart sheet's figures through the toolkit, each inside a clip_guard scope that clips
 * to the sheet's rectangle for that one figure only. Points derived from the caller's coordinates
 * are worked out in 64-bit integers or doubles and narrowed with clamp_int or trunc_int before
 * they reach the toolkit. define and resize only store the rectangle, and every drawing call reads
 * it.
 */
#include "forms/KPL_vision_sheet.h"

#include <FL/fl_draw.H>

#include <climits>
#include <cmath>
#include <cstdint>

#include "forms/colour_drawing.h"
#include "forms/text_in_box.h"

namespace {

// The toolkit's index for black; the outlines drawn in it leave it as the current colour.
constexpr Fl_Color kBlack = 56;
constexpr double kPi = 3.14159265358979323846;

// Coordinates are worked out in 64 bits and brought back into int range, so
// that far-off figures cannot overflow.
int clamp_int(int64_t v) {
  // Example: x = 2147483600 with w = 100 sums to more than INT_MAX in 64 bits and comes back as
  // INT_MAX, not as a wrapped negative value.
  return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

// Truncation toward zero, bounded to int range (NaN gives 0).
int trunc_int(double v) {
  // Checked before the bounds, since NaN compares false with both of them and would otherwise
  // reach the cast.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

// Pushes the sheet's rectangle on the clip stack for one figure when it is
// not empty, and pops it again.
class KPL_vision_sheet::clip_guard {
 public:
  // An empty or inverted rectangle pushes nothing, so the figure is then drawn unclipped; width
  // and height go through 64 bits because right - left can exceed INT_MAX when left is negative.
  explicit clip_guard(const KPL_vision_sheet& sheet)
      : pushed_(sheet.right > sheet.left && sheet.bottom > sheet.top) {
    if (pushed_) {
      fl_push_clip(sheet.left, sheet.top, clamp_int(int64_t{sheet.right} - sheet.left),
                   clamp_int(int64_t{sheet.bottom} - sheet.top));
    }
  }
  // Pops only what the constructor pushed, which keeps the toolkit's clip stack balanced across
  // figures.
  ~clip_guard() {
    if (pushed_) fl_pop_clip();
  }
  // Not copyable, since a copy would pop the same clip a second time.
  clip_guard(const clip_guard&) = delete;
  clip_guard& operator=(const clip_guard&) = delete;

 private:
  bool pushed_;
};

void KPL_vision_sheet::define(int x, int y, int w, int h, int colour) {
  resize(x, y, w, h);
  this->colour = colour;
}

void KPL_vision_sheet::resize(int x, int y, int w, int h) {
  left = x;
  top = y;
  // right and bottom are the exclusive far edges; the clip width and height are taken back from
  // them.
  right = clamp_int(int64_t{x} + w);
  bottom = clamp_int(int64_t{y} + h);
}

void KPL_vision_sheet::kpl_line(int x1, int y1, int x2, int y2, int colour) const {
  const clip_guard clip(*this);
  fl_line(x1, y1, x2, y2, static_cast<unsigned>(colour));
}

void KPL_vision_sheet::kpl_dash_line(int x1, int y1, int x2, int y2, int colour) const {
  const clip_guard clip(*this);
  fl_color(static_cast<Fl_Color>(colour));
  // Setting the style also sets the line width to 0, the default; the solid style is put back
  // after the line so later figures are not dashed.
  fl_line_style(FL_DASH, 0, nullptr);
  fl_line(x1, y1, x2, y2);
  fl_line_style(FL_SOLID, 0, nullptr);
}

void KPL_vision_sheet::kpl_break_line(int x1, int y1, int x2, int y2, int colour) const {
  const int64_t X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
  // Each bend point is a quarter point of the segment moved sideways by half the segment, the two
  // to opposite sides; example: (0,0) to (8,0) gives bends (2,4) and (6,-4). The division
  // truncates toward zero.
  const int px = clamp_int((3 * X1 + X2 + 2 * (Y1 - Y2)) / 4);
  const int py = clamp_int((3 * Y1 + Y2 + 2 * (X2 - X1)) / 4);
  const int qx = clamp_int((X1 + 3 * X2 + 2 * (Y2 - Y1)) / 4);
  const int qy = clamp_int((Y1 + 3 * Y2 + 2 * (X1 - X2)) / 4);
  const clip_guard clip(*this);
  fl_color(static_cast<Fl_Color>(colour));
  fl_line(x1, y1, px, py);
  fl_line(px, py, qx, qy);
  fl_line(qx, qy, x2, y2);
}

void KPL_vision_sheet::kpl_rect(int x, int y, int w, int h, unsigned colour) const {
  const clip_guard clip(*this);
  fl_color(colour);
  fl_rect(x, y, w, h);
}

void KPL_vision_sheet::kpl_rectf(int x, int y, int w, int h, unsigned colour) const {
  const clip_guard clip(*this);
  fl_color(colour);
  fl_rectf(x, y, w, h);
}

void KPL_vision_sheet::kpl_rectbound(int x, int y, int w, int h, unsigned colour) const {
  const clip_guard clip(*this);
  fl_rectbound(x, y, w, h, static_cast<int>(colour));
}

void KPL_vision_sheet::kpl_circ(int x, int y, int d, unsigned colour) const {
  const clip_guard clip(*this);
  fl_color(colour);
  fl_arc(x, y, d, d, 0.0, 360.0);
}

void KPL_vision_sheet::kpl_circf(int x, int y, int d, unsigned colour) const {
  const clip_guard clip(*this);
  fl_circf(x, y, d, colour);
}

void KPL_vision_sheet::kpl_circbound(int x, int y, int d, unsigned colour) const {
  const clip_guard clip(*this);
  fl_circf(x, y, d, colour);
  fl_color(kBlack);
  fl_arc(x, y, d, d, 0.0, 360.0);
}

void KPL_vision_sheet::kpl_arrowbound(int x1, int y1, int x2, int y2, unsigned colour) const {
  // The differences and their squares in double: exact for every length a
  // window can show, and no int overflow for far-off points.
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  // d is twice the segment's length and the side of the pie's box, whose corner is (x2, y2); a is
  // the direction in degrees. Example: (0,0) to (10,0) gives d = 20, a = 0 and a sector from 160
  // to 200 degrees.
  const int d = trunc_int(2 * std::sqrt(dx * dx + dy * dy));
  const float a = static_cast<float>(std::atan2(dy, dx) * 180 / kPi);
  const clip_guard clip(*this);
  fl_color(colour);
  // The sector is centred on 180 - a: screen y grows downward while the toolkit's angles turn
  // counterclockwise, so the direction back toward (x1, y1) is 180 - a.
  fl_pie(x2, y2, d, d, 160 - a, 200 - a);
  fl_color(kBlack);
}

void KPL_vision_sheet::kpl_drw_text(unsigned align, int x, int y, int w, int h, unsigned colour,
                                    int size, int font, const char* text) const {
  const clip_guard clip(*this);
  draw_text_in_box(align, x, y, w, h, colour, size, font, text);
}

void KPL_vision_sheet::kpl_drw_String(unsigned align, int x, int y, int w, int h, unsigned colour,
                                      int font, int size, const std::string& text) const {
  // Only reorders font and size into kpl_drw_text's order; the character pointer is used just for
  // this call.
  kpl_drw_text(align, x, y, w, h, colour, size, font, text.c_str());
}

void KPL_vision_sheet::kpl_drw_arrow_line(int x1, int y1, int x2, int y2, int barb, double theta,
                                          int colour) const {
  const double length = barb;
  const int64_t X2 = x2, Y2 = y2;
  int64_t p1x, p1y, p2x, p2y;
  // A vertical line is handled apart because the slope below would divide by zero; the barbs end k
  // back from the tip and s to either side, back being up when y1 < y2, that is when the line runs
  // down the screen.
  if (x1 == x2) {
    const int s = trunc_int(length * std::sin(theta));
    const int k = trunc_int(length * std::cos(theta));
    const int64_t yb = y1 < y2 ? Y2 - k : Y2 + k;
    p1x = X2 - s;
    p2x = X2 + s;
    p1y = p2y = yb;
  } else {
    // Barbs point back toward (x1, y1): to the left when the line runs
    // rightward, to the right otherwise.
    const int64_t back = x1 < x2 ? -1 : 1;
    // Horizontal line: the barb ends sit k back along the line and s above and below it.
    if (y1 == y2) {
      const int k = trunc_int(length * std::cos(theta));
      const int s = trunc_int(length * std::sin(theta));
      p1x = p2x = X2 + back * k;
      p1y = Y2 - s;
      p2y = Y2 + s;
    } else {
      // atan of the slope lies strictly between -pi/2 and pi/2, so (cos phi, sin phi) always
      // points rightward; back turns it toward (x1, y1), and the two barbs are that direction
      // turned by -theta and +theta.
      const double phi = std::atan((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1));
      p1x = X2 + back * trunc_int(length * std::cos(phi - theta));
      p1y = Y2 + back * trunc_int(length * std::sin(phi - theta));
      p2x = X2 + back * trunc_int(length * std::cos(phi + theta));
      p2y = Y2 + back * trunc_int(length * std::sin(phi + theta));
    }
  }
  const clip_guard clip(*this);
  fl_color(static_cast<Fl_Color>(colour));
  // The barb ends are clamped only here, after the 64-bit offsets from the tip have been added.
  fl_line(clamp_int(p1x), clamp_int(p1y), x2, y2);
  fl_line(clamp_int(p2x), clamp_int(p2y), x2, y2);
  fl_line(x1, y1, x2, y2);
}
