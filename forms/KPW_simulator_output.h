// A panel that shows output values: the output names a page at a time, each
// with a small box coloured by its value (blue 216 for 1, yellow 95 for 0,
// red 88 for undefined), and "-" and "+" buttons that page back and forward
// through their callbacks.
#ifndef MOX_FORMS_KPW_SIMULATOR_OUTPUT_H
#define MOX_FORMS_KPW_SIMULATOR_OUTPUT_H

#include <list>
#include <string>
#include <vector>

class Fl_Box;
class Fl_Browser;
class Fl_Widget;
class Fl_Window;

class KPW_simulator_output {
 public:
  // The panel in a 240 x h window of its own titled `title`, shown under the
  // mouse, above the program's other windows, which keep their input. A
  // page has (h - 85) / 16 rows, at least one.
  KPW_simulator_output(int h, const char* title);
  // The panel's widgets, shifted right by x, added to the group `window`
  // being built, with a copy of `title` above the list; the caller closes
  // and shows the window.
  KPW_simulator_output(Fl_Window* window, int x, int h, const char* title);
  // Hides the window; the widgets stay.
  ~KPW_simulator_output();
  KPW_simulator_output(const KPW_simulator_output&) = delete;
  KPW_simulator_output& operator=(const KPW_simulator_output&) = delete;

  // Adds an output, undefined (2), and moves at most one page forward
  // towards the page it stands on.
  void add(const std::string& name);
  // Takes one value per output (1 true, 0 false, any other undefined) and
  // recolours the boxes on screen.
  void eval(const int* values);
  // One page forward or back when there is one; the page is shown again in
  // any case.
  void next_page();
  void previous_page();
  Fl_Widget* my_plus_button() const { return plus_button; }
  Fl_Widget* my_moins_button() const { return moins_button; }
  // Does nothing: the page buttons act through their callbacks.
  void check() {}
  // Colours the box of row `row` of the page shown from its output's value.
  void internal_colorise(int row);

  Fl_Window* mon_window() const { return window; }
  int mon_page() const { return page; }
  int mon_rows() const { return rows; }
  int mon_count() const { return count; }

 private:
  void add_page_buttons(int plus_x, int minus_x, int h);
  void add_list(int h);
  void hide_rows();
  void fill_page();

  Fl_Window* window;
  int x_offset;
  std::vector<std::string> names;
  int count = 0;
  int page = 0;
  int rows = 1;
  std::list<std::string> name_list;
  std::vector<Fl_Box*> row_boxes;
  Fl_Browser* browser = nullptr;
  Fl_Widget* plus_button = nullptr;
  Fl_Widget* moins_button = nullptr;
  std::vector<int> values;
};

// Button callbacks; the user data is the panel.
void KPW_simulator_output_callback_plus(Fl_Widget*, void* panel);
void KPW_simulator_output_callback_moins(Fl_Widget*, void* panel);

#endif
