/*
 * Builds the input panel with the FLTK forms-compatibility calls, either in a window of its own or
 * in the caller's window. The panel has a signal list and a sticky list side by side, with three
 * buttons below them. add puts each name into names and at the same place in both lists, so list
 * item n, counted from 1, is the (n-1)th name. check polls the event queue until one of its
 * buttons fires or the window goes.
 */
#include "forms/KPW_simulator_input.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include "forms/form_end.h"
#include "forms/formspp.h"

namespace {

Fl_Widget* add_button(int x, int y, const char* label) {
  Fl_Widget* button = fl_add_button(FL_NORMAL_BUTTON, x, y, 60, 20, label);
  button->labelfont(8);
  button->labelsize(12);
  return button;
}

Fl_Check_Browser* add_list(int x, int h) {
  // The list's height of h - 70 leaves room for the titles above it and the buttons at h - 30.
  auto* list = new Fl_Check_Browser(x, 30, 180, h - 70);
  list->type(FL_MULTI_BROWSER);
  list->box(FL_DOWN_BOX);
  return list;
}

}  // namespace

KPW_simulator_input::KPW_simulator_input(int h) {
  window = fl_bgn_form(FL_NO_BOX, 400, h);
  new Fl_Box(FL_FLAT_BOX, 0, 0, 400, h, "");
  build(0, h);
  fl_end_form_as_placed();
  fl_show_form_above(window, "Inputs Pannel");
}

KPW_simulator_input::KPW_simulator_input(Fl_Window* window, int x, int h) : window(window) {
  build(x, h);
}

void KPW_simulator_input::build(int x, int h) {
  fl_add_Stext(FL_NO_BOX, x + 80, 10, 40, 20, "Signal");
  fl_add_Stext(FL_NO_BOX, x + 280, 10, 40, 20, "Sticky");
  signal_list = add_list(x + 10, h);
  sticky_list = add_list(x + 210, h);
  go_button = add_button(x + 180, h - 30, "GO");
  init_button = add_button(x + 10, h - 30, "INIT");
  quit_button = add_button(x + 330, h - 30, "QUIT");
}

KPW_simulator_input::~KPW_simulator_input() {
  if (window) window->hide();
}

void KPW_simulator_input::add(const std::string& name) {
  names.push_back(name);
  signal_list->add(name.c_str());
  sticky_list->add(name.c_str());
}

void KPW_simulator_input::check(int* init, int* quit, int* values) {
  for (;;) {
    // Fl::check handles pending events without waiting, and readqueue gives back the widget that
    // fired, if any. Anything other than the three buttons simply loops again.
    Fl::check();
    Fl_Widget* object = Fl::readqueue();
    // A null window, or one no longer shown, counts as QUIT.
    if (object == quit_button || !window || !window->shown()) {
      *quit = 1;
      return;
    }
    *quit = 0;
    if (object == init_button) {
      signal_list->check_none();
      *init = 1;
      return;
    }
    *init = 0;
    if (object == go_button) {
      const int count = static_cast<int>(names.size());
      // Check-browser items are numbered from 1.
      for (int n = 1; n <= count; ++n) {
        values[n - 1] = signal_list->checked(n) ? 1 : 0;
        // A signal that is not sticky is unticked after it is read, so the next GO sees it as 0
        // unless it is ticked again.
        if (!sticky_list->checked(n)) signal_list->checked(n, 0);
      }
      return;
    }
  }
}
