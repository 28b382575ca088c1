// The sheet widget on which a chart view draws and through which it receives the mouse.
#ifndef MOX_VIEW_KPL_FEUILLE_H
#define MOX_VIEW_KPL_FEUILLE_H

#include <FL/Fl_Widget.H>

class visugrafcet;

class KPL_feuille : public Fl_Widget {
 public:
  // The event that asks the sheet to redraw its chart.
  static constexpr int redraw_event = 100;

  KPL_feuille(int x, int y, int w, int h, const char* label);

  // Draws the linked view's chart; nothing without a view.
  void draw() override;

  // An active sheet hands presses, releases, drags and pointer moves to its view's editor
  // and answers 1 to a press only, so that the drag and the release that follow come to it
  // while a pointer move keeps reaching it as an entry. Every sheet with a view redraws it
  // on redraw_event. An active sheet without a view reports each event on the error stream.
  int handle(int event) override;

  // Makes the sheet display-only: from now on only redraw_event reaches the view.
  void desactivate() { active = 0; }

  int active = 1;  // 0: display only
  visugrafcet* view = nullptr;
};

#endif
