/*
 * Each call sets the toolkit's current colour from its argument and then draws, so the colour
 * stays set for whatever is drawn next; the int and reference overloads only convert the colour
 * and forward to one implementation.
 */
#include "forms/colour_drawing.h"

#include <FL/fl_draw.H>

#include "forms/text_in_box.h"

namespace {
constexpr Fl_Color kBlack = 56;
}  // namespace

void draw_text_in_box(unsigned align, int x, int y, int w, int h, unsigned colour, int size,
                      int font, const char* text) {
  // Font and colour are set even when text is null, so they remain current afterwards.
  fl_font(font, size);
  fl_color(colour);
  if (text) fl_draw(text, x, y, w, h, align, nullptr, 1);
}

void fl_drw_String(unsigned align, int x, int y, int w, int h, unsigned colour, int size, int font,
                   const std::string& text) {
  draw_text_in_box(align, x, y, w, h, colour, size, font, text.c_str());
}

void fl_ovalf(int x, int y, int w, int h, unsigned colour) {
  fl_color(colour);
  // A pie from 0 to 360 degrees covers the whole ellipse.
  fl_pie(x, y, w, h, 0.0, 360.0);
}

void fl_ovalf(int x, int y, int w, int h, int colour) {
  fl_ovalf(x, y, w, h, static_cast<unsigned>(colour));
}

void fl_circf(int x, int y, int d, unsigned colour) {
  fl_ovalf(x, y, d, d, colour);
}

void fl_circf(int x, int y, int d, int colour) {
  fl_ovalf(x, y, d, d, static_cast<unsigned>(colour));
}

void fl_rectbound(int x, int y, int w, int h, int colour) {
  fl_color(static_cast<Fl_Color>(colour));
  fl_rectf(x, y, w, h);
  // The black outline is drawn after the fill, so it lies over the fill's edge.
  fl_color(kBlack);
  fl_rect(x, y, w, h);
}

void fl_rectbound(int& x, int& y, int& w, int& h, unsigned& colour) {
  fl_rectbound(x, y, w, h, static_cast<int>(colour));
}

void fl_line(int x1, int y1, int x2, int y2, unsigned colour) {
  fl_color(colour);
  // This picks the toolkit's colourless four-argument fl_line, not itself.
  fl_line(x1, y1, x2, y2);
}
