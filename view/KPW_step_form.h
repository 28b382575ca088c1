// The step form of the chart editor: a step's type, its number and its actions with their
// conditions, edited on a copy of the step.
#ifndef MOX_VIEW_KPW_STEP_FORM_H
#define MOX_VIEW_KPW_STEP_FORM_H

#include <string>
#include <vector>

#include "grafcet/gt_declaration_variables.h"
#include "grafcet/tpen_etape.h"

class Fl_Widget;
class Fl_Window;

class KPW_step_form {
 public:
  // Rows of actions the form shows.
  static constexpr int rows = 15;
  // Type buttons, in their order on the form.
  static constexpr int types = 9;

  // Copies the step and builds the hidden form; parent (may be null) is deactivated while
  // the form runs.
  KPW_step_form(Fl_Window* parent, const tpen_etape& step);
  ~KPW_step_form();
  KPW_step_form(const KPW_step_form&) = delete;
  KPW_step_form& operator=(const KPW_step_form&) = delete;

  // Runs the form over the chart's declared outputs (the inputs are not used). Ok answers 1
  // with the working copy changed: the checked type; the number; the actions rebuilt from
  // the rows in order, an empty condition read as "1". A row whose output name is unchanged
  // keeps its action's output and qualifier (an output with an empty name shows as an empty
  // row, which stays); a row emptied is dropped; a row naming another output takes the last
  // output of that name, with the qualifier P for an event and N for a level. Actions beyond
  // the rows are kept after them. Cancel, a closed window, a number the chart file cannot
  // carry (anything but 0 to 2147483647 in decimal without leading zeros) or an output name
  // that is not declared (each told in a message box) answer 0 and leave the copy
  // unchanged.
  int activation(int nb_inputs, const gt_declaration_variables* inputs, int nb_outputs,
                 const gt_declaration_variables* outputs);

  tpen_etape value() const { return step; }

  Fl_Window* form;
  Fl_Window* parent;
  Fl_Widget* actions_title;
  Fl_Widget* conditions_title;
  Fl_Widget* number_input;
  Fl_Widget* type_title;
  Fl_Widget* type_buttons[types];
  Fl_Widget* ok_button;
  Fl_Widget* cancel_button;
  // The action input of row i at i, its condition input at rows + i.
  Fl_Widget* row_inputs[2 * rows];
  tpen_etape step;

 private:
  void fill(int nb_outputs, const gt_declaration_variables* outputs);
  bool apply(int nb_outputs, const gt_declaration_variables* outputs);

  // The output names the rows showed, one per shown action.
  std::vector<std::string> shown_names;
};

#endif
