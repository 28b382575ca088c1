/*
 * fl_flip is cleared only for this fl_end_form call and then restored, so later forms keep their
 * own setting.
 */
#include "forms/form_end.h"

#include <FL/Fl_Window.H>
#include <FL/forms.H>

void fl_end_form_as_placed() {
  const char flip = fl_flip;
  fl_flip = 0;
  fl_end_form();
  fl_flip = flip;
}

void fl_show_form_above(Fl_Window* form, const char* title) {
  form->label(title);
  form->hotspot(form);
  form->set_non_modal();
  form->show();
}
