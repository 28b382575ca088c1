// A graphics driver that records drawing calls instead of drawing, swapped in
// for the toolkit's current driver around the code under test, so that what
// is drawn can be compared exactly.
#ifndef MOX_TESTS_SUPPORT_RECORDING_DRIVER_H
#define MOX_TESTS_SUPPORT_RECORDING_DRIVER_H

#include <FL/Fl_Device.H>

// The toolkit's device header brings in Xlib, whose None and Bool macros
// clash with GoogleTest's names.
#ifdef None
#undef None
#endif
#ifdef Bool
#undef Bool
#endif

#include <string>
#include <vector>

namespace mox_test {

// One recorded call. `name` is the call, `args` its numbers in the toolkit's
// order, `text` the drawn text (for "text" only).
//   color c | rgb r g b | font face size | line_style style width
//   line x y x1 y1 | line x y x1 y1 x2 y2 | xyline ... | yxline ...
//   rect x y w h | rectf x y w h | point x y
//   loop/polygon x0 y0 x1 y1 x2 y2 [x3 y3]
//   arc x y w h a1 a2 | pie x y w h a1 a2 | circle x y r | arc_r x y r a1 a2
//   begin_points | begin_line | begin_loop | begin_polygon | begin_complex_polygon
//   vertex x y | curve x0 y0 x1 y1 x2 y2 x3 y3 | gap
//   end_points | end_line | end_loop | end_polygon | end_complex_polygon
//   push_clip x y w h | push_no_clip | pop_clip
//   text x y "string" | text_angle angle x y "string" | image x y w h
struct DrawOp {
  std::string name;
  std::vector<double> args;
  std::string text;
};

// The call as one line: its name, then its numbers separated by blanks
// (whole numbers in full, others with "%g"), then a quoted text when it has
// one.
std::string to_string(const DrawOp& op);

class RecordingDriver : public Fl_Graphics_Driver {
 public:
  RecordingDriver();

  const std::vector<DrawOp>& ops() const { return ops_; }
  // Every recorded call, one line each (to_string).
  std::vector<std::string> lines() const;
  // Only the recorded calls named `name`.
  std::vector<std::string> lines(const std::string& name) const;
  // The lines joined with "\n".
  std::string transcript() const;
  void clear() { ops_.clear(); }

  // The state the recorded calls left.
  Fl_Color current_color() { return Fl_Graphics_Driver::color(); }
  Fl_Font current_font() { return Fl_Graphics_Driver::font(); }
  Fl_Fontsize current_size() { return size(); }
  int current_line_style() const { return line_style_; }
  // Depth of the clip stack (pushes less pops).
  int clip_depth() const { return static_cast<int>(clips_.size()); }

  // Text measures: every character is half the font size wide, a line is
  // the font size high, so that text placement is reproducible.
  double width(const char* str, int n) override;
  double width(unsigned int c) override;
  void text_extents(const char* str, int n, int& dx, int& dy, int& w, int& h) override;
  int height() override;
  int descent() override;
  void font(Fl_Font face, Fl_Fontsize fsize) override;

 protected:
  void rect(int x, int y, int w, int h) override;
  void rectf(int x, int y, int w, int h) override;
  void line_style(int style, int width = 0, char* dashes = nullptr) override;
  void xyline(int x, int y, int x1) override;
  void xyline(int x, int y, int x1, int y2) override;
  void xyline(int x, int y, int x1, int y2, int x3) override;
  void yxline(int x, int y, int y1) override;
  void yxline(int x, int y, int y1, int x2) override;
  void yxline(int x, int y, int y1, int x2, int y3) override;
  void line(int x, int y, int x1, int y1) override;
  void line(int x, int y, int x1, int y1, int x2, int y2) override;
  void draw(const char* str, int n, int x, int y) override;
  void draw(int angle, const char* str, int n, int x, int y) override;
  void rtl_draw(const char* str, int n, int x, int y) override;
  void color(Fl_Color c) override;
  void color(uchar r, uchar g, uchar b) override;
  void point(int x, int y) override;
  void loop(int x0, int y0, int x1, int y1, int x2, int y2) override;
  void loop(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) override;
  void polygon(int x0, int y0, int x1, int y1, int x2, int y2) override;
  void polygon(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) override;
  void begin_points() override;
  void begin_line() override;
  void begin_loop() override;
  void begin_polygon() override;
  void vertex(double x, double y) override;
  void curve(double X0, double Y0, double X1, double Y1, double X2, double Y2, double X3,
             double Y3) override;
  void circle(double x, double y, double r) override;
  void arc(double x, double y, double r, double start, double end) override;
  void arc(int x, int y, int w, int h, double a1, double a2) override;
  void pie(int x, int y, int w, int h, double a1, double a2) override;
  void end_points() override;
  void end_line() override;
  void end_loop() override;
  void end_polygon() override;
  void begin_complex_polygon() override;
  void gap() override;
  void end_complex_polygon() override;
  void transformed_vertex(double xf, double yf) override;
  void push_clip(int x, int y, int w, int h) override;
  int clip_box(int x, int y, int w, int h, int& X, int& Y, int& W, int& H) override;
  int not_clipped(int x, int y, int w, int h) override;
  void push_no_clip() override;
  void pop_clip() override;
  void draw(Fl_RGB_Image* rgb, int XP, int YP, int WP, int HP, int cx, int cy) override;
  void draw(Fl_Pixmap* pxm, int XP, int YP, int WP, int HP, int cx, int cy) override;
  void draw(Fl_Bitmap* bm, int XP, int YP, int WP, int HP, int cx, int cy) override;
  void draw_image(const uchar* buf, int X, int Y, int W, int H, int D = 3, int L = 0) override;
  void draw_image_mono(const uchar* buf, int X, int Y, int W, int H, int D = 1, int L = 0) override;
  void draw_image(Fl_Draw_Image_Cb cb, void* data, int X, int Y, int W, int H, int D = 3) override;
  void draw_image_mono(Fl_Draw_Image_Cb cb, void* data, int X, int Y, int W, int H,
                       int D = 1) override;

 private:
  struct Box {
    int x, y, w, h;
  };
  void add(const char* name, std::vector<double> args, std::string text = std::string());

  std::vector<DrawOp> ops_;
  std::vector<Box> clips_;  // a pushed "no clip" is an empty-sized box with w < 0
  int line_style_ = 0;
};

// Makes `driver` the toolkit's current graphics driver for its lifetime and
// puts the previous one back on destruction.
class RecordingScope {
 public:
  explicit RecordingScope(RecordingDriver& driver);
  ~RecordingScope();
  RecordingScope(const RecordingScope&) = delete;
  RecordingScope& operator=(const RecordingScope&) = delete;

 private:
  Fl_Graphics_Driver* previous_;
};

}  // namespace mox_test

#endif
