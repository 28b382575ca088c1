/*
 * Builds the signal form and runs it through run_list_form. The browser holds each declaration as
 * its type, a blank and its name, and declaration_of parses such lines back into declarations.
 * add_signal checks a new name against the lines currently in the browser, so duplicates are
 * refused before OK is pressed.
 */
#include "view/KPW_IO_form.h"

#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include "view/editor_dialog.h"
#include "view/list_form.h"

namespace {

const std::string event_type = "event";
const std::string bool_type = "bool";

std::string line_of(const gt_declaration_variables& d) {
  return d.typev() + " " + d.nom();
}

// A browser line back as a declaration: "event " or "bool " and the name.
gt_declaration_variables declaration_of(const std::string& line) {
  // Only the first four characters decide the type. An event line's name starts after "event " (6
  // characters), any other line's after "bool " (5). So "event x" gives the name "x", and a line
  // no longer than its prefix gives an empty name.
  const bool event = line.compare(0, 4, "even") == 0;
  const size_t start = event ? 6 : 5;
  const std::string name = line.size() > start ? line.substr(start) : "";
  return gt_declaration_variables(event ? event_type : bool_type, &name);
}

}  // namespace

KPW_IO_form::KPW_IO_form(Fl_Window* parent_window, const std::string& title, int n,
                         const gt_declaration_variables* table)
    : parent(parent_window) {
  list_form_widgets w = begin_list_form(parent, "add signal", "del signal");
  name_input = fl_add_input(FL_NORMAL_INPUT, 80, 60, 200, 30, "");
  set_label_font(name_input, FL_TIMES, 12);
  event_button = fl_add_button(FL_PUSH_BUTTON, 20, 60, 50, 30, "Event");
  set_label_font(event_button, FL_TIMES, 12);
  Fl_Widget* title_text = fl_add_text(FL_NORMAL_TEXT, 30, 20, 260, 30, "");
  title_text->copy_label((title + " monitor").c_str());
  set_label_font(title_text, FL_TIMES, 12);
  fl_set_object_lalign(title_text, FL_ALIGN_INSIDE);
  fl_set_object_lstyle(title_text, FL_BOLD);
  end_list_form(w);
  form = w.form;
  browser = w.browser;
  add_button = w.add_button;
  del_button = w.del_button;
  ok_button = w.ok_button;
  cancel_button = w.cancel_button;
  fl_clear_browser(browser);
  // A null table counts as empty whatever n says.
  for (int i = 0; table && i < n; ++i) {
    entries.push_back(table[i]);
    fl_add_browser_line(browser, line_of(table[i]).c_str());
  }
}

KPW_IO_form::~KPW_IO_form() {
  delete form;
}

int KPW_IO_form::activation() {
  const list_form_widgets widgets{parent,     form,      browser,      add_button,
                                  del_button, ok_button, cancel_button};
  return run_list_form<gt_declaration_variables>(
      widgets, [this] { add_signal(); }, declaration_of, entries);
}

void KPW_IO_form::add_signal() {
  const std::string name = input_text(name_input);
  if (name.empty()) {
    show_editor_message("", "a signal needs a NAME: nothing added", "");
    return;
  }
  // Compares against the browser rather than entries, so additions and deletions made in this run
  // of the form are already counted.
  for (const std::string& line : browser_lines(browser)) {
    if (declaration_of(line).nom() == name) {
      show_editor_message(name, "is already declared: nothing added", "");
      return;
    }
  }
  const bool event = fl_get_button(event_button) != 0;
  fl_add_browser_line(browser, ((event ? event_type : bool_type) + " " + name).c_str());
  // The field is cleared and "Event" reset only after a successful add; a refused name stays in
  // the field to be corrected.
  fl_set_input(name_input, "");
  fl_set_button(event_button, 0);
}
