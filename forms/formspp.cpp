#include "forms/formspp.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Input_.H>
#include <FL/forms.H>

// The toolkit copies every text handed over here (input values, browser
// lines, copied labels), so the caller's string may go at once.

void fl_set_Sinput(Fl_Widget* input, const std::string& text) {
  static_cast<Fl_Input_*>(input)->value(text.c_str());
}

Fl_Widget* fl_add_Stext(Fl_Boxtype box, int x, int y, int w, int h, const std::string& text) {
  auto* object = new Fl_FormsText(box, x, y, w, h);
  object->align(FL_ALIGN_LEFT);
  object->copy_label(text.c_str());
  return object;
}

void fl_add_browser_Sline(Fl_Widget* browser, const std::string& text) {
  static_cast<Fl_Browser*>(browser)->add(text.c_str());
}

void fl_replace_browser_Sline(Fl_Widget* browser, int n, const std::string& text) {
  auto* b = static_cast<Fl_Browser*>(browser);
  if (n < 1 || n > b->size()) return;
  b->text(n, text.c_str());
}

void fl_set_object_Slabel(Fl_Widget* widget, const std::string& text, int n) {
  if (n >= 0 && static_cast<size_t>(n) < text.size()) {
    widget->copy_label(text.substr(0, static_cast<size_t>(n)).c_str());
  } else {
    widget->copy_label(text.c_str());
  }
}
