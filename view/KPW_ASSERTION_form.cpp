#include "view/KPW_ASSERTION_form.h"

#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include "view/editor_dialog.h"
#include "view/list_form.h"

KPW_ASSERTION_form::KPW_ASSERTION_form(Fl_Window* parent_window, const std::string& title, int n,
                                       const std::string* table)
    : parent(parent_window) {
  form = begin_editor_form(590, 360);
  fl_add_box(FL_UP_BOX, 0, 0, 590, 360, "");
  browser = fl_add_browser(FL_HOLD_BROWSER, 350, 20, 230, 330, "");
  show_lines_as_typed(browser);
  add_button = add_forms_button(40, 150, 80, 40, "add assertion");
  del_button = add_forms_button(160, 150, 80, 40, "del assertion");
  text_input = fl_add_input(FL_NORMAL_INPUT, 80, 60, 200, 30, "");
  Fl_Widget* title_text = fl_add_text(FL_NORMAL_TEXT, 30, 20, 260, 30, "");
  title_text->copy_label((title + " monitor").c_str());
  fl_set_object_lalign(title_text, FL_ALIGN_INSIDE);
  fl_set_object_lstyle(title_text, FL_BOLD);
  set_label_font(title_text, FL_TIMES, 12);
  ok_button = add_forms_button(60, 280, 40, 40, "OK");
  fl_set_object_lstyle(ok_button, FL_BOLD);
  cancel_button = add_forms_button(170, 280, 60, 40, "cancel");
  fl_set_object_lstyle(cancel_button, FL_BOLD);
  end_editor_form();
  fl_clear_browser(browser);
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
    if (!text.empty()) fl_add_browser_line(browser, text.c_str());
  };
  return run_list_form<std::string>(
      widgets, add, [](const std::string& line) { return line; }, entries);
}
