/*
 * Wraps the toolkit's forms layer for the editor's dialogs. A form is built with the y flip turned
 * off and restored after, then shown and polled until Ok or Cancel, while its parent window is
 * deactivated. The remaining helpers read inputs and browsers into std::string values, with a null
 * text read as an empty string.
 */
#include "view/editor_dialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

namespace {

// How long the loop sleeps when the queue is empty.
constexpr double poll_seconds = 0.02;

// The forms flip of y coordinates, off while an editor form is built.
char saved_flip = 0;

}  // namespace

Fl_Window* begin_editor_form(int w, int h) {
  // saved_flip holds a single value, so begin and end must pair without nesting; a nested begin
  // would overwrite the flip saved by the outer one.
  saved_flip = fl_flip;
  fl_flip = 0;
  return fl_bgn_form(FL_NO_BOX, w, h);
}

void end_editor_form() {
  fl_end_form();
  fl_flip = saved_flip;
}

bool poll_editor_dialog(Fl_Window* form, const char* title, Fl_Widget* ok, Fl_Widget* cancel,
                        const std::function<void(Fl_Widget*)>& on_other) {
  fl_show_form(form, FL_PLACE_MOUSE, FL_TRANSIENT, title);
  Fl_Widget* object = nullptr;
  while (object != ok && object != cancel) {
    // check handles pending events without blocking; when readqueue yields nothing, the loop
    // sleeps poll_seconds before trying again.
    Fl::check();
    object = Fl::readqueue();
    // Tested before the object read, so a form closed by the user ends the loop as cancel even if
    // an object came out of the queue.
    if (!form->shown()) {
      object = cancel;
    } else if (!object) {
      Fl::wait(poll_seconds);
    } else if (object != ok && object != cancel && on_other) {
      on_other(object);
    }
  }
  // Both buttons are reset so the next showing starts with neither pressed.
  fl_set_button(ok, 0);
  fl_set_button(cancel, 0);
  fl_hide_form(form);
  return object == ok;
}

int run_element_form(Fl_Window* parent, Fl_Window* form, const char* title, Fl_Widget* ok,
                     Fl_Widget* cancel, const std::function<void()>& fill,
                     const std::function<bool()>& apply) {
  deactivate_parent(parent);
  fill();
  // Through &&, apply runs only after Ok; the parent is reactivated on every path.
  const bool taken = poll_editor_dialog(form, title, ok, cancel) && apply();
  activate_parent(parent);
  return taken ? 1 : 0;
}

void deactivate_parent(Fl_Window* parent) {
  if (parent) fl_deactivate_form(parent);
}

void activate_parent(Fl_Window* parent) {
  if (parent) fl_activate_form(parent);
}

void show_editor_message(const std::string& first, const std::string& second,
                         const std::string& third) {
  fl_show_message(first.c_str(), second.c_str(), third.c_str());
}

void set_label_font(Fl_Widget* widget, int font, int size) {
  widget->labelfont(static_cast<Fl_Font>(font));
  widget->labelsize(size);
}

Fl_Widget* add_forms_button(int x, int y, int w, int h, const char* label) {
  Fl_Widget* button = fl_add_button(FL_NORMAL_BUTTON, x, y, w, h, label);
  set_label_font(button, FL_TIMES, 12);
  return button;
}

void show_lines_as_typed(Fl_Widget* browser) {
  static_cast<Fl_Browser*>(browser)->format_char(0);
}

std::string input_text(Fl_Widget* input) {
  const char* text = fl_get_input(input);
  return text ? text : "";
}

std::vector<std::string> browser_lines(Fl_Widget* browser) {
  std::vector<std::string> lines;
  // Browser lines are numbered from 1 to maxline.
  for (int n = 1; n <= fl_get_browser_maxline(browser); ++n) {
    const char* line = fl_get_browser_line(browser, n);
    lines.push_back(line ? line : "");
  }
  return lines;
}

void delete_selected_line(Fl_Widget* browser) {
  const int selected = fl_get_browser(browser);
  if (selected > 0) fl_delete_browser_line(browser, selected);
}
