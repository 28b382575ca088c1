// The transition form of the chart editor: a transition's receptivity as an event part and
// a Boolean part, edited on a copy of the transition.
#ifndef MOX_VIEW_KPW_TRANS_FORM_H
#define MOX_VIEW_KPW_TRANS_FORM_H

#include "grafcet/tpen_transition.h"

class Fl_Widget;
class Fl_Window;
class tpen_fichier;

class KPW_trans_form {
 public:
  // Copies the transition and builds the hidden form; parent (may be null) is deactivated
  // while the form runs.
  KPW_trans_form(Fl_Window* parent, const tpen_transition& transition);
  ~KPW_trans_form();
  KPW_trans_form(const KPW_trans_form&) = delete;
  KPW_trans_form& operator=(const KPW_trans_form&) = delete;

  // Runs the form: "Event" shows the receptivity up to its last colon, "Bool" what follows
  // (all of it without a colon). Ok answers 1 with the receptivity rebuilt: the event part
  // and a colon when there is one, then the Boolean part; "1" when both are empty. Each
  // part must be an expression over the chart (tpen_fichier::expression_valide). Cancel, a
  // closed window or a part the chart refuses (told in a message box) answer 0 and leave
  // the copy unchanged.
  int activation(const tpen_fichier& chart);

  tpen_transition value() const { return transition; }

  Fl_Window* form;
  Fl_Window* parent;
  Fl_Widget* event_input;
  Fl_Widget* bool_input;
  Fl_Widget* ok_button;
  Fl_Widget* cancel_button;
  tpen_transition transition;

 private:
  void fill();
  bool apply(const tpen_fichier& chart);
};

#endif
