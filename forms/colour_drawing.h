// Drawing calls that take their colour as an argument. They draw through the
// toolkit's current graphics driver, do not clip, and leave the drawing
// colour set. Colours are the toolkit's colour indices (56 is black).
#ifndef MOX_FORMS_COLOUR_DRAWING_H
#define MOX_FORMS_COLOUR_DRAWING_H

#include <string>

// Sets the font (font at size) and the colour, then draws text in the box
// x, y, w, h with the alignment, symbols enabled. Size comes before font.
void fl_drw_String(unsigned align, int x, int y, int w, int h, unsigned colour, int size, int font,
                   const std::string& text);

// A filled ellipse inscribed in the box x, y, w, h.
void fl_ovalf(int x, int y, int w, int h, unsigned colour);
void fl_ovalf(int x, int y, int w, int h, int colour);

// A filled circle inscribed in the square of side d whose top-left corner is
// (x, y).
void fl_circf(int x, int y, int d, unsigned colour);
void fl_circf(int x, int y, int d, int colour);

// The box x, y, w, h filled in the colour and outlined in black; black stays
// the current colour.
void fl_rectbound(int x, int y, int w, int h, int colour);
void fl_rectbound(int& x, int& y, int& w, int& h, unsigned& colour);

// A line from (x1, y1) to (x2, y2).
void fl_line(int x1, int y1, int x2, int y2, unsigned colour);

#endif
