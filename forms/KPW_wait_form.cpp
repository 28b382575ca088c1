/*
 * Shows the text centred in a 600 x 60 transient window titled "travail en cours ..." under the
 * mouse. It handles pending events once so the window appears before the caller's work begins; the
 * destructor hides it.
 */
#include "forms/KPW_wait_form.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

KPW_wait_form::KPW_wait_form(const std::string& text) {
  window = fl_bgn_form(FL_NO_BOX, 600, 60);
  new Fl_Box(FL_UP_BOX, 0, 0, 600, 60, "");
  text_object = new Fl_FormsText(FL_NO_BOX, 10, 10, 580, 40);
  text_object->copy_label(text.c_str());
  text_object->align(FL_ALIGN_INSIDE);
  text_object->labelsize(FL_NORMAL_SIZE);
  fl_end_form();
  fl_show_form(window, FL_PLACE_MOUSE, FL_TRANSIENT, "travail en cours ...");
  Fl::check();
}

KPW_wait_form::~KPW_wait_form() {
  window->hide();
}
