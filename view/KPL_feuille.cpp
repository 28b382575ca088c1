/*
 * Relays FLTK events on the sheet to the linked chart view. Draws and redraw requests go to its
 * drawing method, and, while the sheet is active, mouse events go to its editing handlers.
 */
#include "view/KPL_feuille.h"

#include <FL/Fl.H>

#include <iostream>

#include "view/visugrafcet.h"

KPL_feuille::KPL_feuille(int x, int y, int w, int h, const char* label)
    : Fl_Widget(x, y, w, h, label) {}

void KPL_feuille::draw() {
  if (view) view->xforms_draw();
}

int KPL_feuille::handle(int event) {
  const int x = Fl::event_x();
  const int y = Fl::event_y();
  // An inactive sheet still honours redraw_event but consumes no event.
  if (!active) {
    if (event == redraw_event && view) view->xforms_draw();
    return 0;
  }
  if (!view) {
    std::cerr << "ERROR in KPL_circuit::handle(): no editor linked !" << std::endl;
    return 0;
  }
  switch (event) {
    case FL_PUSH:
      view->push(x, y);
      return 1;
    case FL_RELEASE:
      view->release(x, y);
      return 0;
    case FL_ENTER:
      view->motion(x, y);
      return 0;
    case FL_DRAG:
      view->drag(x, y);
      return 0;
    case redraw_event:
      view->xforms_draw();
      return 0;
    default:
      return 0;
  }
}
