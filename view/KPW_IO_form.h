// The signal form of the chart editor: a list of declared inputs or outputs, each a name
// with the type "bool" (a level) or "event" (an impulse).
#ifndef MOX_VIEW_KPW_IO_FORM_H
#define MOX_VIEW_KPW_IO_FORM_H

#include <list>
#include <string>

#include "grafcet/gt_declaration_variables.h"

class Fl_Widget;
class Fl_Window;

class KPW_IO_form {
 public:
  // Builds the hidden form titled title + " monitor" and lists the n declarations of table
  // (none when it is null), one browser line each: the type, a blank and the name. parent
  // (may be null) is deactivated while the form runs.
  KPW_IO_form(Fl_Window* parent, const std::string& title, int n,
              const gt_declaration_variables* table);
  ~KPW_IO_form();
  KPW_IO_form(const KPW_IO_form&) = delete;
  KPW_IO_form& operator=(const KPW_IO_form&) = delete;

  // Runs the form. "add signal" adds the typed name as an event when "Event" is on, else as
  // a level, then empties the field and sets "Event" off; an empty name, or one the list
  // already holds, is refused in a message box and left in the field. "del signal" removes
  // the selected line. "OK" answers 1 with value() holding the lines as declarations, in
  // order (the growing list is written on the error stream after each); "cancel" or a
  // closed window answer 0 with value() empty.
  int activation();

  const std::list<gt_declaration_variables>& value() const { return entries; }

  Fl_Window* form;
  Fl_Window* parent;
  Fl_Widget* browser;
  Fl_Widget* add_button;
  Fl_Widget* del_button;
  Fl_Widget* name_input;
  Fl_Widget* event_button;
  Fl_Widget* ok_button;
  Fl_Widget* cancel_button;

 private:
  void add_signal();

  std::list<gt_declaration_variables> entries;
};

#endif
