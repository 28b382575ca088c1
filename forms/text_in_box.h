// Text drawing shared by the forms layer's text calls (not a public header).
#ifndef MOX_FORMS_TEXT_IN_BOX_H
#define MOX_FORMS_TEXT_IN_BOX_H

// Sets the font (font at size) and the colour, then draws text in the box
// x, y, w, h with the alignment, symbols enabled and no image. A null text
// draws nothing.
void draw_text_in_box(unsigned align, int x, int y, int w, int h, unsigned colour, int size,
                      int font, const char* text);

#endif
