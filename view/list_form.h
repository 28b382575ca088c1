// The run of the editor's list forms (signals, assertions): a browser of lines with an add
// and a del button, and OK or cancel.
#ifndef MOX_VIEW_LIST_FORM_H
#define MOX_VIEW_LIST_FORM_H

#include <functional>
#include <iostream>
#include <list>
#include <string>

#include "utilities/list_helpers.h"
#include "view/editor_dialog.h"

// The widgets a list form runs with.
struct list_form_widgets {
  Fl_Window* parent;
  Fl_Window* form;
  Fl_Widget* browser;
  Fl_Widget* add_button;
  Fl_Widget* del_button;
  Fl_Widget* ok_button;
  Fl_Widget* cancel_button;
};

// Starts a list form of 590 x 360 over parent: its background, its browser and its add and
// del buttons; the caller adds the rest and then ok_and_cancel.
list_form_widgets begin_list_form(Fl_Window* parent, const char* add_label, const char* del_label);
// Adds the OK and cancel buttons (bold labels at size 12) and closes the form.
void end_list_form(list_form_widgets& widgets);

// Runs the form over its deactivated parent: the add button calls add, del removes the
// selected line. After OK, entries holds every line through entry_of, in order, the
// growing list written on the error stream after each; it is empty otherwise. 1 for OK.
template <class T>
int run_list_form(const list_form_widgets& w, const std::function<void()>& add,
                  const std::function<T(const std::string&)>& entry_of, std::list<T>& entries) {
  deactivate_parent(w.parent);
  const bool ok = poll_editor_dialog(w.form, "", w.ok_button, w.cancel_button, [&](Fl_Widget* o) {
    if (o == w.add_button) add();
    if (o == w.del_button) delete_selected_line(w.browser);
  });
  entries.clear();
  if (ok) {
    for (const std::string& line : browser_lines(w.browser)) {
      entries.push_back(entry_of(line));
      std::cerr << entries << std::endl;
    }
  }
  activate_parent(w.parent);
  return ok ? 1 : 0;
}

#endif
