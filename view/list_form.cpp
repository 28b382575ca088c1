/*
 * Lays out the editor's list forms in two calls around the caller's own widgets. begin_list_form
 * opens a 590 x 360 form with the browser on the right and the add and del buttons at mid-height.
 * end_list_form then adds OK and cancel below them and closes the form.
 */
#include "view/list_form.h"

#include <FL/Fl_Window.H>
#include <FL/forms.H>

list_form_widgets begin_list_form(Fl_Window* parent, const char* add_label, const char* del_label) {
  list_form_widgets w{};
  w.parent = parent;
  w.form = begin_editor_form(590, 360);
  fl_add_box(FL_UP_BOX, 0, 0, 590, 360, "");
  w.browser = fl_add_browser(FL_HOLD_BROWSER, 350, 20, 230, 330, "");
  show_lines_as_typed(w.browser);
  w.add_button = add_forms_button(40, 150, 80, 40, add_label);
  w.del_button = add_forms_button(160, 150, 80, 40, del_label);
  return w;
}

void end_list_form(list_form_widgets& w) {
  w.ok_button = add_forms_button(60, 280, 40, 40, "OK");
  w.cancel_button = add_forms_button(170, 280, 60, 40, "cancel");
  fl_set_object_lstyle(w.ok_button, FL_BOLD);
  fl_set_object_lstyle(w.cancel_button, FL_BOLD);
  end_editor_form();
}
