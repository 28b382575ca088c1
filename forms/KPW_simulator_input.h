// A panel to drive an automaton's inputs by hand: one check box per signal,
// a second one that makes the signal sticky, and the buttons GO, INIT and
// QUIT.
#ifndef MOX_FORMS_KPW_SIMULATOR_INPUT_H
#define MOX_FORMS_KPW_SIMULATOR_INPUT_H

#include <list>
#include <string>

class Fl_Check_Browser;
class Fl_Widget;
class Fl_Window;

class KPW_simulator_input {
 public:
  // The panel in a 400 x h window of its own titled "Inputs Pannel", shown
  // under the mouse, above the program's other windows, which keep their
  // input (an output panel pages while check() waits).
  explicit KPW_simulator_input(int h);
  // The panel's widgets, shifted right by x, added to the group `window`
  // being built; the caller closes and shows the window.
  KPW_simulator_input(Fl_Window* window, int x, int h);
  // Hides the window; the widgets stay.
  ~KPW_simulator_input();
  KPW_simulator_input(const KPW_simulator_input&) = delete;
  KPW_simulator_input& operator=(const KPW_simulator_input&) = delete;

  // Adds a signal, neither ticked nor sticky.
  void add(const std::string& name);

  // Waits for a button. QUIT, or the window closed: *quit = 1. INIT: every
  // signal unticked (sticky marks kept), *init = 1, *quit = 0. GO: values
  // (one per signal) get the ticks, 1 or 0; then every signal that is not
  // sticky is unticked; *init = *quit = 0.
  void check(int* init, int* quit, int* values);

  Fl_Window* mon_window() const { return window; }

 private:
  void build(int x, int h);

  Fl_Window* window;
  Fl_Widget* quit_button = nullptr;
  Fl_Widget* go_button = nullptr;
  Fl_Widget* init_button = nullptr;
  Fl_Check_Browser* signal_list = nullptr;
  Fl_Check_Browser* sticky_list = nullptr;
  std::list<std::string> names;
};

#endif
