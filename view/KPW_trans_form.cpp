/*
 * Builds the transition form and runs it through the shared element-form loop. fill splits the
 * copy's receptivity at its last colon into the two inputs. apply runs only after Ok: it checks
 * each non-empty part against the chart, and only when every part passes does it write the joined
 * receptivity back to the copy.
 */
#include "view/KPW_trans_form.h"

#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include <string>

#include "grafcet/gt_norm.h"
#include "view/editor_dialog.h"

namespace {

// Whether the chart takes the part; a part it refuses is told in a message box.
bool accepted(const tpen_fichier& chart, const std::string& part) {
  if (chart.expression_valide(part)) return true;
  show_editor_message(part, "is not a CORRECT EXPRESSION",
                      "(missing operator or undefined variable in the I/O list)");
  return false;
}

}  // namespace

KPW_trans_form::KPW_trans_form(Fl_Window* parent_window, const tpen_transition& edited)
    : parent(parent_window), transition(edited) {
  form = begin_editor_form(520, 150);
  fl_add_box(FL_UP_BOX, 0, 0, 520, 150, "");
  event_input = fl_add_input(FL_NORMAL_INPUT, 50, 20, 200, 30, "Event");
  bool_input = fl_add_input(FL_NORMAL_INPUT, 300, 20, 200, 30, "Bool");
  fl_set_object_lstyle(event_input, FL_BOLD);
  fl_set_object_lstyle(bool_input, FL_BOLD);
  ok_button = fl_add_button(FL_NORMAL_BUTTON, 40, 80, 50, 40, "Ok");
  cancel_button = fl_add_button(FL_NORMAL_BUTTON, 110, 80, 80, 40, "Cancel");
  end_editor_form();
}

KPW_trans_form::~KPW_trans_form() {
  delete form;
}

int KPW_trans_form::activation(const tpen_fichier& chart) {
  return run_element_form(
      parent, form, "TRANSITION CONDITION", ok_button, cancel_button, [this] { fill(); },
      [&] { return apply(chart); });
}

void KPW_trans_form::fill() {
  const std::string r = transition.ma_receptivite();
  const size_t colon = r.rfind(':');
  const bool split = colon != std::string::npos;
  // Example: "e1:a.b" shows "e1" and "a.b"; "x:y:z" shows "x:y" and "z"; "a.b" shows nothing and
  // "a.b".
  fl_set_input(event_input, split ? r.substr(0, colon).c_str() : "");
  fl_set_input(bool_input, split ? r.substr(colon + 1).c_str() : r.c_str());
}

bool KPW_trans_form::apply(const tpen_fichier& chart) {
  const std::string e = input_text(event_input);
  const std::string b = input_text(bool_input);
  bool valid = true;
  std::string receptivity;
  if (!e.empty()) {
    if (accepted(chart, e))
      receptivity = e + ":";
    else
      valid = false;
  }
  // Both parts are checked before returning, so each refused part gets its own message; an
  // accepted event with an empty Bool part gives "e:", and two empty parts give "1".
  if (b.empty()) {
    if (receptivity.empty()) receptivity = "1";
  } else if (accepted(chart, b)) {
    receptivity += b;
  } else {
    valid = false;
  }
  // Nothing is written unless every part passed, so a refusal leaves the copy as it was.
  if (!valid) return false;
  transition.ma_receptivite(receptivity);
  return true;
}
