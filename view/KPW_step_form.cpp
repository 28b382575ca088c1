/*
 * Edits one chart step: its number, its type chosen with radio buttons, and up to rows actions,
 * each shown as an output name beside its condition. fill copies the held step into the widgets
 * and records in shown_names the name each shown row started with. apply reads the widgets back
 * into a copy, pairing each shown row with its action through shown_names. It replaces step only
 * when every field was accepted.
 */
#include "view/KPW_step_form.h"

#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include <list>

#include "view/editor_dialog.h"

namespace {

// Labels of the type buttons and the step types they stand for.
const char* const type_labels[KPW_step_form::types] = {"N", "I",  "M",  "Bm", "Em",
                                                       "E", "Ei", "Se", "Sei"};
// Parallel to type_labels: button b stands for type_codes[b].
const int type_codes[KPW_step_form::types] = {ETAPE_NS, ETAPE_IS,  ETAPE_MS,  ETAPE_BMS, ETAPE_EMS,
                                              ETAPE_ES, ETAPE_EIS, ETAPE_SES, ETAPE_SEIS};

Fl_Widget* add_title(int x, int y, int w, int h, const char* label) {
  Fl_Widget* title = fl_add_text(FL_NORMAL_TEXT, x, y, w, h, label);
  fl_set_object_lalign(title, FL_ALIGN_INSIDE);
  fl_set_object_lstyle(title, FL_BOLD);
  return title;
}

}  // namespace

KPW_step_form::KPW_step_form(Fl_Window* parent_window, const tpen_etape& edited)
    : parent(parent_window), step(edited) {
  form = begin_editor_form(590, 470);
  fl_add_box(FL_UP_BOX, 0, 0, 590, 470, "");
  actions_title = add_title(80, 60, 80, 20, "Actions");
  conditions_title = add_title(380, 60, 100, 20, "Action Conditions");
  type_title = add_title(30, 25, 50, 20, "Type");
  number_input = fl_add_input(FL_NORMAL_INPUT, 470, 20, 60, 30, "Number:");
  fl_set_object_lstyle(number_input, FL_BOLD);
  // The group makes the type buttons mutually exclusive radio buttons.
  fl_bgn_group();
  for (int b = 0; b < types; ++b)
    type_buttons[b] = fl_add_button(FL_RADIO_BUTTON, 80 + 30 * b, 20, 30, 30, type_labels[b]);
  fl_end_group();
  for (int i = 0; i < rows; ++i) {
    // row_inputs holds the rows name fields first, then the rows condition fields, so fields i and
    // rows + i make up row i.
    row_inputs[i] = fl_add_input(FL_NORMAL_INPUT, 20, 90 + 20 * i, 260, 20, "");
    row_inputs[rows + i] = fl_add_input(FL_NORMAL_INPUT, 310, 90 + 20 * i, 260, 20, "");
  }
  ok_button = fl_add_button(FL_NORMAL_BUTTON, 40, 410, 50, 40, "Ok");
  cancel_button = fl_add_button(FL_NORMAL_BUTTON, 110, 410, 80, 40, "Cancel");
  // Steps into the editor form's construction; the widgets added since begin_editor_form belong to
  // form.
  end_editor_form();
}

KPW_step_form::~KPW_step_form() {
  delete form;
}

int KPW_step_form::activation(int, const gt_declaration_variables*, int nb_outputs,
                              const gt_declaration_variables* outputs) {
  // A null outputs table counts as no outputs, so fill shows every name empty and apply finds no
  // new name.
  if (!outputs) nb_outputs = 0;
  return run_element_form(
      parent, form, "", ok_button, cancel_button, [&] { fill(nb_outputs, outputs); },
      [&] { return apply(nb_outputs, outputs); });
}

void KPW_step_form::fill(int nb_outputs, const gt_declaration_variables* outputs) {
  fl_set_input(number_input, step.mon_nom().c_str());
  for (int b = 0; b < types; ++b)
    fl_set_button(type_buttons[b], step.mon_type() == type_codes[b] ? 1 : 0);
  shown_names.clear();
  for (const tpen_action& action : step.actions) {
    // Only the first rows actions are shown. shown_names gets one entry per shown action, empty
    // when its ident falls outside the outputs table.
    if (static_cast<int>(shown_names.size()) == rows) break;
    const int output = action.mon_ident();
    shown_names.push_back(output >= 0 && output < nb_outputs ? outputs[output].nom() : "");
  }
  auto action = step.actions.begin();
  for (int i = 0; i < rows; ++i) {
    const bool shown = i < static_cast<int>(shown_names.size());
    fl_set_input(row_inputs[i], shown ? shown_names[static_cast<size_t>(i)].c_str() : "");
    // The shown rows come first, so action walks step.actions in order and stops after the last
    // shown one.
    fl_set_input(row_inputs[rows + i], shown ? (action++)->ma_condition().c_str() : "");
  }
}

bool KPW_step_form::apply(int nb_outputs, const gt_declaration_variables* outputs) {
  // Changes go to a copy, so a refused field leaves step untouched.
  tpen_etape edited = step;
  bool valid = true;
  // If no type button is set, the step keeps its type.
  for (int b = 0; b < types; ++b) {
    if (fl_get_button(type_buttons[b])) edited.mon_type(type_codes[b]);
  }
  const std::string number = input_text(number_input);
  // Only a number the chart file carries as it is: no leading zero, no
  // more than an int holds.
  if (tpen_etape::nom_valide(number)) {
    edited.mon_nom(number);
  } else {
    show_editor_message(number, "is not a STEP NUMBER",
                        "(decimal digits only): step left unchanged !");
    valid = false;
  }
  std::list<tpen_action> actions;
  auto before = step.actions.cbegin();
  for (int i = 0; i < rows; ++i) {
    const bool shown = i < static_cast<int>(shown_names.size());
    // before advances on the same rows as in fill, so original is the action that row i showed.
    const tpen_action* original = shown ? &*before++ : nullptr;
    const std::string name = input_text(row_inputs[i]);
    std::string condition = input_text(row_inputs[rows + i]);
    // An empty condition is stored as "1".
    if (condition.empty()) condition = "1";
    // An unchanged row keeps its action, also one whose output has an empty
    // name and so shows as an empty row.
    if (original && name == shown_names[static_cast<size_t>(i)]) {
      actions.emplace_back(original->mon_ident(), original->mon_qualificatif(), condition);
      continue;
    }
    // A row whose shown name was cleared drops its action; an empty new row adds nothing.
    if (name.empty()) continue;
    int match = -1, qualifier = QUALIFICATIF_N;
    // The last output with that name wins; an event output gets qualifier P, any other N.
    for (int k = 0; k < nb_outputs; ++k) {
      if (outputs[k].nom() != name) continue;
      match = k;
      qualifier = outputs[k].typev() == "event" ? QUALIFICATIF_P : QUALIFICATIF_N;
    }
    if (match < 0) {
      show_editor_message(name, "", "NOT FOUND in outputs table: step left unchanged !");
      valid = false;
      continue;
    }
    actions.emplace_back(match, qualifier, condition);
  }
  // The actions the rows could not show stay as they were.
  actions.insert(actions.end(), before, step.actions.cend());
  // Each refused field has already shown its own message, so step keeps its previous value.
  if (!valid) return false;
  // swap installs the rebuilt list without copying it.
  edited.actions.swap(actions);
  step = edited;
  return true;
}
