// The assertion form of the chart editor: the list of a chart's assertion texts.
#ifndef MOX_VIEW_KPW_ASSERTION_FORM_H
#define MOX_VIEW_KPW_ASSERTION_FORM_H

#include <list>
#include <string>

class Fl_Widget;
class Fl_Window;

class KPW_ASSERTION_form {
 public:
  // Builds the hidden form titled title + " monitor" and lists the n texts of table (none
  // when it is null), one browser line each. parent (may be null) is deactivated while the
  // form runs.
  KPW_ASSERTION_form(Fl_Window* parent, const std::string& title, int n, const std::string* table);
  ~KPW_ASSERTION_form();
  KPW_ASSERTION_form(const KPW_ASSERTION_form&) = delete;
  KPW_ASSERTION_form& operator=(const KPW_ASSERTION_form&) = delete;

  // Runs the form. "add assertion" adds the typed text, when there is one, and leaves it in
  // the field; "del assertion" removes the selected line. "OK" answers 1 with value()
  // holding the lines in order (the growing list is written on the error stream after
  // each); "cancel" or a closed window answer 0 with value() empty.
  int activation();

  const std::list<std::string>& value() const { return entries; }

  Fl_Window* form;
  Fl_Window* parent;
  Fl_Widget* browser;
  Fl_Widget* text_input;
  Fl_Widget* add_button;
  Fl_Widget* del_button;
  Fl_Widget* ok_button;
  Fl_Widget* cancel_button;

 private:
  std::list<std::string> entries;
};

#endif
