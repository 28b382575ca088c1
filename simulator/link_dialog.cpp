/*
 * Builds the connection form with the forms layer of FLTK, one labelled row of host and port
 * fields per signal, and runs it modally. activation fills the fields from the link table, waits
 * for OK or Cancel, and on OK relinks every row through the table.
 */
#include "simulator/link_dialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include "forms/formspp.h"

namespace {

constexpr double kPollSeconds = 0.02;

void set_label_font(Fl_Widget* widget) {
  fl_set_object_lstyle(widget, FL_TIMES);
  fl_set_object_lsize(widget, 12);
}

}  // namespace

KPW_link_dialog::KPW_link_dialog(const std::list<std::string>& names) {
  // Each row is 20 high, plus 80 for the buttons and headers, so three signals give a form 140
  // high.
  const int height = 20 * static_cast<int>(names.size()) + 80;
  // The coordinates below count from the top left corner of the form.
  const char flip = fl_flip;
  // fl_flip is put back after fl_end_form, so forms built later keep their own coordinate
  // convention.
  fl_flip = 0;
  form_ = fl_bgn_form(FL_NO_BOX, 450, height);
  fl_add_box(FL_UP_BOX, 0, 0, 450, height, "");
  ok_ = fl_add_button(FL_NORMAL_BUTTON, 360, 20, 60, 20, "OK");
  set_label_font(ok_);
  cancel_ = fl_add_button(FL_NORMAL_BUTTON, 20, 20, 60, 20, "Cancel");
  set_label_font(cancel_);
  set_label_font(fl_add_text(FL_NORMAL_TEXT, 120, 40, 150, 20, "machine name"));
  set_label_font(fl_add_text(FL_NORMAL_TEXT, 280, 40, 150, 20, "socket number"));
  int y = 60;
  for (const std::string& name : names) {
    set_label_font(fl_add_Stext(FL_NO_BOX, 10, y, 100, 20, name));
    host_fields_.push_back(fl_add_input(FL_NORMAL_INPUT, 110, y, 150, 20, ""));
    port_fields_.push_back(fl_add_input(FL_NORMAL_INPUT, 270, y, 150, 20, ""));
    y += 20;
  }
  fl_end_form();
  fl_flip = flip;
}

KPW_link_dialog::~KPW_link_dialog() {
  delete form_;
}

void KPW_link_dialog::activation(mox_link_table& table, const mox_link_table::opener& open) {
  fl_set_button(ok_, 0);
  fl_set_button(cancel_, 0);
  // Rows and table entries are matched by position. This holds when both come from the same name
  // list, as they do in mox_link_object.
  for (int i = 0; i < table.size(); ++i) {
    fl_set_Sinput(host_fields_[i], table.host(i));
    fl_set_Sinput(port_fields_[i], std::to_string(table.port(i)));
  }
  fl_show_form(form_, FL_PLACE_MOUSE, FL_TRANSIENT, "mox connection");
  // A bounded wait: objects may be queued by timeouts as well as by events.
  Fl_Widget* pressed = nullptr;
  while (pressed != ok_ && pressed != cancel_) {
    // A window closed from its frame is no longer shown, and that counts as Cancel, so the loop
    // cannot wait forever.
    if (!form_->shown()) {
      pressed = cancel_;
    } else if (!(pressed = Fl::readqueue())) {
      // Waiting at most kPollSeconds lets the loop check the queue and the window again about
      // fifty times a second.
      Fl::wait(kPollSeconds);
    }
  }
  fl_set_button(pressed, 0);
  if (pressed == ok_) {
    for (int i = 0; i < table.size(); ++i) {
      table.relink(i, fl_get_input(host_fields_[i]), parse_port(fl_get_input(port_fields_[i])),
                   open);
    }
  }
  fl_hide_form(form_);
}
