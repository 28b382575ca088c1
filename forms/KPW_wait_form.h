// A small window that tells the user that work is going on.
#ifndef MOX_FORMS_KPW_WAIT_FORM_H
#define MOX_FORMS_KPW_WAIT_FORM_H

#include <string>

class Fl_Window;
class Fl_FormsText;

// Shows text centred in a 600 x 60 window titled "travail en cours ..."
// placed under the mouse, from construction until destruction. The window
// is hidden, not deleted, when the form goes.
class KPW_wait_form {
 public:
  explicit KPW_wait_form(const std::string& text);
  ~KPW_wait_form();
  KPW_wait_form(const KPW_wait_form&) = delete;
  KPW_wait_form& operator=(const KPW_wait_form&) = delete;

 private:
  Fl_Window* window;
  Fl_FormsText* text_object;
};

#endif
