/*
 * Builds the assertion form from the shared list-form helpers and fills its browser and entries
 * from the caller's table. Running the form goes through run_list_form, with an identity
 * conversion from each browser line back to an assertion text.
 */
#include "view/KPW_ASSERTION_form.h"

#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include "view/editor_dialog.h"
#include "view/list_form.h"

KPW_ASSERTION_form::KPW_ASSERTION_form(Fl_Window* parent_window, const std::string& title, int n,
                                       const std::string* table)
    : parent(parent_window) {
  list_form_widgets w = begin_list_form(parent, "add assertion", "del assertion");
  text_input = fl_add_input(FL_NORMAL_INPUT, 80, 60, 200, 30, "");
  Fl_Widget* title_text = fl_add_text(FL_NORMAL_TEXT, 30, 20, 260, 30, "");
  title_text->copy_label((title + " monitor").c_str());
  fl_set_object_lalign(title_text, FL_ALIGN_INSIDE);
  fl_set_object_lstyle(title_text, FL_BOLD);
  set_label_font(title_text, FL_TIMES, 12);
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
    fl_add_browser_line(browser, table[i].c_str());
  }
}

KPW_ASSERTION_form::~KPW_ASSERTION_form() {
  delete form;
}

int KPW_ASSERTION_form::activation() {
  const list_form_widgets widgets{parent,     form,      browser,      add_button,
                                  del_button, ok_button, cancel_button};
  const auto add = [this] {
    const std::string text = input_text(text_input);
    // An empty field adds nothing and, unlike the signal form, shows no message.
    if (!text.empty()) fl_add_browser_line(browser, text.c_str());
  };
  return run_list_form<std::string>(
      widgets, add, [](const std::string& line) { return line; }, entries);
}
