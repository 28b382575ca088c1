/*
 * Shows output values a page at a time. The names and values vectors and count run in parallel,
 * and page p shows outputs p*rows to p*rows + rows - 1. row_boxes[i] is the coloured box beside
 * browser line i. add and the page moves each hide every box and call fill_page, which rebuilds
 * the browser and shows and colours a box only for rows that hold an output. eval replaces the
 * values and recolours the shown boxes. The "+" and "-" callbacks take the panel as user data.
 */
#include "forms/KPW_simulator_output.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include <algorithm>

#include "forms/form_end.h"
#include "forms/formspp.h"

namespace {

// These are indices into FLTK's colour map.
constexpr Fl_Color kTrueColour = 216;
constexpr Fl_Color kFalseColour = 95;
constexpr Fl_Color kUndefinedColour = 88;
// Rows a page may hold, whatever the panel's height.
constexpr int kMaxRows = 32768;

// Rows of a panel h pixels high: one at least, so that paging never
// divides by zero.
int rows_for_height(int h) {
  // For example, h = 245 gives (245 - 85) / 16 = 10 rows, and h = 90 gives 0, which the clamp
  // raises to 1.
  return std::clamp((h - 85) / 16, 1, kMaxRows);
}

}  // namespace

void KPW_simulator_output_callback_plus(Fl_Widget*, void* panel) {
  static_cast<KPW_simulator_output*>(panel)->next_page();
}

void KPW_simulator_output_callback_moins(Fl_Widget*, void* panel) {
  static_cast<KPW_simulator_output*>(panel)->previous_page();
}

KPW_simulator_output::KPW_simulator_output(int h, const char* title) : x_offset(0) {
  window = fl_bgn_form(FL_NO_BOX, 240, h);
  new Fl_Box(FL_FLAT_BOX, 0, 0, 240, h, "");
  add_page_buttons(70, 30, h);
  add_list(h);
  fl_end_form_as_placed();
  fl_show_form_above(window, title);
}

KPW_simulator_output::KPW_simulator_output(Fl_Window* window, int x, int h, const char* title)
    : window(window), x_offset(x) {
  fl_add_Stext(FL_NO_BOX, x + 80, 10, 40, 20, title ? title : "");
  // Minus sits left of plus. In the panel's own window they sit at x 30 and 70; here they sit at x
  // + 70 and x + 150.
  add_page_buttons(x + 150, x + 70, h);
  add_list(h);
}

void KPW_simulator_output::add_page_buttons(int plus_x, int minus_x, int h) {
  plus_button = fl_add_button(FL_NORMAL_BUTTON, plus_x, h - 30, 20, 20, "+");
  moins_button = fl_add_button(FL_NORMAL_BUTTON, minus_x, h - 30, 20, 20, "-");
  for (Fl_Widget* button : {plus_button, moins_button}) {
    button->labelfont(8);
    button->labelsize(12);
  }
  plus_button->callback(KPW_simulator_output_callback_plus, this);
  moins_button->callback(KPW_simulator_output_callback_moins, this);
}

// The browser and one hidden value box per row.
void KPW_simulator_output::add_list(int h) {
  page = 0;
  rows = rows_for_height(h);
  browser = new Fl_Browser(x_offset + 20, 30, 198, h - 68);
  browser->box(FL_DOWN_BOX);
  row_boxes.resize(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    // There is one box every 16 pixels down from y 34, the same step that rows_for_height divides
    // by.
    auto* box = new Fl_Box(FL_FLAT_BOX, x_offset + 7, 34 + 16 * i, 10, 12, "");
    box->labelfont(8);
    box->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT);
    box->hide();
    row_boxes[static_cast<size_t>(i)] = box;
  }
}

KPW_simulator_output::~KPW_simulator_output() {
  if (window) window->hide();
}

void KPW_simulator_output::hide_rows() {
  for (Fl_Box* box : row_boxes)
    box->hide();
}

void KPW_simulator_output::fill_page() {
  browser->clear();
  for (int i = 0; i < rows; ++i) {
    // k is the output on row i of the page shown; the loop stops at the last output.
    const long k = static_cast<long>(page) * rows + i;
    if (k >= count) break;
    browser->add(names[static_cast<size_t>(k)].c_str());
    internal_colorise(i);
    row_boxes[static_cast<size_t>(i)]->show();
  }
}

void KPW_simulator_output::add(const std::string& name) {
  name_list.push_back(name);
  names.push_back(name);
  values.push_back(2);
  // This is the page the new output lands on. With rows 10 and count 10, it is page 1.
  const int new_page = count / rows;
  ++count;
  hide_rows();
  if (page < new_page) ++page;
  fill_page();
}

void KPW_simulator_output::next_page() {
  const int last = count > 0 ? (count - 1) / rows : 0;
  hide_rows();
  browser->clear();
  if (page < last) ++page;
  fill_page();
}

void KPW_simulator_output::previous_page() {
  hide_rows();
  if (page > 0) --page;
  fill_page();
}

void KPW_simulator_output::eval(const int* new_values) {
  // Exactly count values are read, one per output added so far.
  std::copy(new_values, new_values + count, values.begin());
  for (int i = 0; i < rows; ++i) {
    // Only boxes on the page shown are visible, so any others keep their colour until fill_page
    // colours them.
    if (row_boxes[static_cast<size_t>(i)]->visible_r()) internal_colorise(i);
  }
}

void KPW_simulator_output::internal_colorise(int row) {
  if (row < 0 || row >= rows) return;
  const long k = static_cast<long>(page) * rows + row;
  // Rows past the last output on the last page are left alone.
  if (k >= count) return;
  const int v = values[static_cast<size_t>(k)];
  const Fl_Color colour = v == 1 ? kTrueColour : v == 0 ? kFalseColour : kUndefinedColour;
  Fl_Box* box = row_boxes[static_cast<size_t>(row)];
  // An unchanged colour needs no redraw.
  if (box->color() == colour) return;
  box->color(colour);
  box->selection_color(FL_BLACK);
  box->redraw();
}
