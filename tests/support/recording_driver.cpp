/*
 * Records each drawing call that reaches this driver as a DrawOp holding a name, the numbers as
 * doubles, and the text for text calls, all through the single helper add. to_string turns each
 * record into a line that can be compared exactly. Text measures come from the font size alone. A
 * stack of clip boxes is kept next to the records so that clip queries answer as a drawing driver
 * would. RecordingScope installs the driver as the toolkit's current one and puts the previous one
 * back when the scope ends.
 */
#include "tests/support/recording_driver.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace mox_test {

std::string to_string(const DrawOp& op) {
  std::string line = op.name;
  for (double a : op.args) {
    char buf[32];
    // Whole numbers (every int coordinate) in full, others in "%g".
    if (a == std::trunc(a) && std::fabs(a) < 1e15) {
      // The 1e15 bound keeps the cast within long long. For example, 12.0 prints " 12", 0.5 prints
      // " 0.5" and 1e20 prints " 1e+20".
      std::snprintf(buf, sizeof buf, " %lld", static_cast<long long>(a));
    } else {
      std::snprintf(buf, sizeof buf, " %g", a);
    }
    line += buf;
  }
  // Only the two text calls get their text appended. It is quoted as it is, with no escaping of
  // quotes inside it.
  if (op.name == "text" || op.name == "text_angle") line += " \"" + op.text + "\"";
  return line;
}

RecordingDriver::RecordingDriver() = default;

std::vector<std::string> RecordingDriver::lines() const {
  std::vector<std::string> out;
  for (const DrawOp& op : ops_)
    out.push_back(to_string(op));
  return out;
}

std::vector<std::string> RecordingDriver::lines(const std::string& name) const {
  std::vector<std::string> out;
  for (const DrawOp& op : ops_) {
    if (op.name == name) out.push_back(to_string(op));
  }
  return out;
}

std::string RecordingDriver::transcript() const {
  std::string all;
  for (const DrawOp& op : ops_) {
    // The separator goes before every line but the first, so there is no trailing newline, and no
    // records give an empty string.
    if (!all.empty()) all += '\n';
    all += to_string(op);
  }
  return all;
}

void RecordingDriver::add(const char* name, std::vector<double> args, std::string text) {
  ops_.push_back({name, std::move(args), std::move(text)});
}

// Only the count n is used, not the characters. At size 14, n = 3 measures 21.0.
double RecordingDriver::width(const char*, int n) {
  return 0.5 * size() * n;
}
double RecordingDriver::width(unsigned int) {
  return 0.5 * size();
}
// dy = -height puts the top of the box one line above the baseline, which matches descent 0. At
// size 14 with n = 3 this gives dx 0, dy -14, w 21, h 14. At size 13 with n = 1, the width 6.5 is
// truncated to 6.
void RecordingDriver::text_extents(const char* str, int n, int& dx, int& dy, int& w, int& h) {
  dx = 0;
  dy = -height();
  w = static_cast<int>(width(str, n));
  h = height();
}
int RecordingDriver::height() {
  return size();
}
int RecordingDriver::descent() {
  return 0;
}

// Passing the call to the base keeps the stored font and size current. size() and current_font
// read them back, and the text measures depend on them.
void RecordingDriver::font(Fl_Font face, Fl_Fontsize fsize) {
  Fl_Graphics_Driver::font(face, fsize);
  add("font", {double(face), double(fsize)});
}

void RecordingDriver::rect(int x, int y, int w, int h) {
  add("rect", {double(x), double(y), double(w), double(h)});
}
void RecordingDriver::rectf(int x, int y, int w, int h) {
  add("rectf", {double(x), double(y), double(w), double(h)});
}

// Only the style is kept for current_line_style; the dash pattern is neither stored nor recorded.
void RecordingDriver::line_style(int style, int width, char*) {
  line_style_ = style;
  add("line_style", {double(style), double(width)});
}

void RecordingDriver::xyline(int x, int y, int x1) {
  add("xyline", {double(x), double(y), double(x1)});
}
void RecordingDriver::xyline(int x, int y, int x1, int y2) {
  add("xyline", {double(x), double(y), double(x1), double(y2)});
}
void RecordingDriver::xyline(int x, int y, int x1, int y2, int x3) {
  add("xyline", {double(x), double(y), double(x1), double(y2), double(x3)});
}
void RecordingDriver::yxline(int x, int y, int y1) {
  add("yxline", {double(x), double(y), double(y1)});
}
void RecordingDriver::yxline(int x, int y, int y1, int x2) {
  add("yxline", {double(x), double(y), double(y1), double(x2)});
}
void RecordingDriver::yxline(int x, int y, int y1, int x2, int y3) {
  add("yxline", {double(x), double(y), double(y1), double(x2), double(y3)});
}
void RecordingDriver::line(int x, int y, int x1, int y1) {
  add("line", {double(x), double(y), double(x1), double(y1)});
}
void RecordingDriver::line(int x, int y, int x1, int y1, int x2, int y2) {
  add("line", {double(x), double(y), double(x1), double(y1), double(x2), double(y2)});
}

// A negative n gives empty text rather than an invalid length for std::string.
void RecordingDriver::draw(const char* str, int n, int x, int y) {
  add("text", {double(x), double(y)}, std::string(str, std::max(n, 0)));
}
void RecordingDriver::draw(int angle, const char* str, int n, int x, int y) {
  add("text_angle", {double(angle), double(x), double(y)}, std::string(str, std::max(n, 0)));
}
// Right-to-left text is recorded as an ordinary "text" call with the same arguments.
void RecordingDriver::rtl_draw(const char* str, int n, int x, int y) {
  draw(str, n, x, y);
}

// The base keeps the current colour so that current_color can read it back.
void RecordingDriver::color(Fl_Color c) {
  Fl_Graphics_Driver::color(c);
  add("color", {double(c)});
}
// The base receives the packed colour from fl_rgb_color, while the record keeps the three
// components under "rgb".
void RecordingDriver::color(uchar r, uchar g, uchar b) {
  Fl_Graphics_Driver::color(fl_rgb_color(r, g, b));
  add("rgb", {double(r), double(g), double(b)});
}

void RecordingDriver::point(int x, int y) {
  add("point", {double(x), double(y)});
}
void RecordingDriver::loop(int x0, int y0, int x1, int y1, int x2, int y2) {
  add("loop", {double(x0), double(y0), double(x1), double(y1), double(x2), double(y2)});
}
void RecordingDriver::loop(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
  add("loop", {double(x0), double(y0), double(x1), double(y1), double(x2), double(y2), double(x3),
               double(y3)});
}
void RecordingDriver::polygon(int x0, int y0, int x1, int y1, int x2, int y2) {
  add("polygon", {double(x0), double(y0), double(x1), double(y1), double(x2), double(y2)});
}
void RecordingDriver::polygon(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
  add("polygon", {double(x0), double(y0), double(x1), double(y1), double(x2), double(y2),
                  double(x3), double(y3)});
}

void RecordingDriver::begin_points() {
  add("begin_points", {});
}
void RecordingDriver::begin_line() {
  add("begin_line", {});
}
void RecordingDriver::begin_loop() {
  add("begin_loop", {});
}
void RecordingDriver::begin_polygon() {
  add("begin_polygon", {});
}
void RecordingDriver::vertex(double x, double y) {
  add("vertex", {x, y});
}
void RecordingDriver::curve(double X0, double Y0, double X1, double Y1, double X2, double Y2,
                            double X3, double Y3) {
  add("curve", {X0, Y0, X1, Y1, X2, Y2, X3, Y3});
}
void RecordingDriver::circle(double x, double y, double r) {
  add("circle", {x, y, r});
}
void RecordingDriver::arc(double x, double y, double r, double start, double end) {
  add("arc_r", {x, y, r, start, end});
}
void RecordingDriver::arc(int x, int y, int w, int h, double a1, double a2) {
  add("arc", {double(x), double(y), double(w), double(h), a1, a2});
}
void RecordingDriver::pie(int x, int y, int w, int h, double a1, double a2) {
  add("pie", {double(x), double(y), double(w), double(h), a1, a2});
}
void RecordingDriver::end_points() {
  add("end_points", {});
}
void RecordingDriver::end_line() {
  add("end_line", {});
}
void RecordingDriver::end_loop() {
  add("end_loop", {});
}
void RecordingDriver::end_polygon() {
  add("end_polygon", {});
}
void RecordingDriver::begin_complex_polygon() {
  add("begin_complex_polygon", {});
}
void RecordingDriver::gap() {
  add("gap", {});
}
void RecordingDriver::end_complex_polygon() {
  add("end_complex_polygon", {});
}
// This is recorded under the same name as vertex, so transformed and plain vertices look the same
// in the transcript.
void RecordingDriver::transformed_vertex(double xf, double yf) {
  add("vertex", {xf, yf});
}

// The stack stores the effective clip, but the record keeps the box that was asked for. A box
// pushed onto an empty stack, or onto a no-clip, is stored as it is.
void RecordingDriver::push_clip(int x, int y, int w, int h) {
  Box box{x, y, w, h};
  if (!clips_.empty() && clips_.back().w >= 0) {
    // Intersect with the enclosing clip, as the toolkit's clip stack does.
    const Box& outer = clips_.back();
    const int x1 = std::max(x, outer.x), y1 = std::max(y, outer.y);
    const int x2 = std::min(x + w, outer.x + outer.w), y2 = std::min(y + h, outer.y + outer.h);
    // Pushing 5 5 20 20 inside 0 0 10 10 stores 5 5 5 5. Disjoint boxes are clamped to zero width
    // or height, never negative, so they cannot be mistaken for a no-clip entry.
    box = {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
  }
  clips_.push_back(box);
  add("push_clip", {double(x), double(y), double(w), double(h)});
}

// The negative width marks this entry as "no clip" for not_clipped, clip_box and the next
// push_clip.
void RecordingDriver::push_no_clip() {
  clips_.push_back({0, 0, -1, -1});
  add("push_no_clip", {});
}

void RecordingDriver::pop_clip() {
  // An unmatched pop is still recorded, even though the stack depth stays at 0.
  if (!clips_.empty()) clips_.pop_back();
  add("pop_clip", {});
}

int RecordingDriver::not_clipped(int x, int y, int w, int h) {
  // With no clip, or a no-clip on top, everything counts as visible. Otherwise the answer is 1
  // only when the box overlaps the clip. Touching edges do not count: 10 0 5 5 against the clip 0
  // 0 10 10 gives 0.
  if (clips_.empty() || clips_.back().w < 0) return 1;
  const Box& c = clips_.back();
  return x < c.x + c.w && x + w > c.x && y < c.y + c.h && y + h > c.y;
}

int RecordingDriver::clip_box(int x, int y, int w, int h, int& X, int& Y, int& W, int& H) {
  X = x;
  Y = y;
  W = w;
  H = h;
  // The outputs already hold the input box, so with no effective clip the box comes back unchanged
  // with 0. Otherwise the box is cut to the clip, and 1 means it changed. For example, 5 5 20 20
  // against 0 0 10 10 gives 5 5 5 5 and 1, while a box wholly inside gives itself and 0.
  if (clips_.empty() || clips_.back().w < 0) return 0;
  const Box& c = clips_.back();
  const int x1 = std::max(x, c.x), y1 = std::max(y, c.y);
  const int x2 = std::min(x + w, c.x + c.w), y2 = std::min(y + h, c.y + c.h);
  X = x1;
  Y = y1;
  W = std::max(0, x2 - x1);
  H = std::max(0, y2 - y1);
  return X != x || Y != y || W != w || H != h;
}

// Every image call records only its destination box under "image". The data, depth, line size and
// source offsets are dropped, so different images produce the same line.
void RecordingDriver::draw(Fl_RGB_Image*, int XP, int YP, int WP, int HP, int, int) {
  add("image", {double(XP), double(YP), double(WP), double(HP)});
}
void RecordingDriver::draw(Fl_Pixmap*, int XP, int YP, int WP, int HP, int, int) {
  add("image", {double(XP), double(YP), double(WP), double(HP)});
}
void RecordingDriver::draw(Fl_Bitmap*, int XP, int YP, int WP, int HP, int, int) {
  add("image", {double(XP), double(YP), double(WP), double(HP)});
}
void RecordingDriver::draw_image(const uchar*, int X, int Y, int W, int H, int, int) {
  add("image", {double(X), double(Y), double(W), double(H)});
}
void RecordingDriver::draw_image_mono(const uchar*, int X, int Y, int W, int H, int, int) {
  add("image", {double(X), double(Y), double(W), double(H)});
}
void RecordingDriver::draw_image(Fl_Draw_Image_Cb, void*, int X, int Y, int W, int H, int) {
  add("image", {double(X), double(Y), double(W), double(H)});
}
void RecordingDriver::draw_image_mono(Fl_Draw_Image_Cb, void*, int X, int Y, int W, int H, int) {
  add("image", {double(X), double(Y), double(W), double(H)});
}

// The previous driver is read before the swap so the destructor can restore it. Nested scopes
// therefore bring back each driver in turn as they end.
RecordingScope::RecordingScope(RecordingDriver& driver) : previous_(fl_graphics_driver) {
  fl_graphics_driver = &driver;
}

RecordingScope::~RecordingScope() {
  fl_graphics_driver = previous_;
}

}  // namespace mox_test
