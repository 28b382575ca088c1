/*
 * Shows one failure message in a modal FLTK window sized to the text, then runs the event loop
 * until the OK button hides the window.
 */
#include "simulator/sock_error.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

namespace {

constexpr int kMargin = 15;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 25;

void close_window(Fl_Widget* button, void*) {
  button->window()->hide();
}

// The message as a label: every '@' doubled, so that none starts a symbol.
std::string label_text(const char* message) {
  // FLTK reads an '@' in a label as the start of a symbol, so "a@b" becomes "a@@b"; a null message
  // gives an empty label.
  std::string text;
  for (const char* c = message; c && *c; ++c) {
    if (*c == '@') text += '@';
    text += *c;
  }
  return text;
}

}  // namespace

void sock_error_window(const char* message) {
  const std::string text = label_text(message);
  // The display must be open before fl_measure can read the font's metrics.
  fl_open_display();
  fl_font(FL_TIMES, 12);
  int text_width = 0;
  int text_height = 0;
  fl_measure(text.c_str(), text_width, text_height);
  // The text width is raised to at least 200, so the window is never narrower than 230 pixels.
  const int width = std::max(text_width, 200) + 2 * kMargin;
  const int height = text_height + 3 * kMargin + kButtonHeight;

  Fl_Window window(width, height, "Sock Error");
  Fl_Box label(kMargin, kMargin, width - 2 * kMargin, text_height, text.c_str());
  label.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_TOP);
  label.labelfont(FL_TIMES);
  label.labelsize(12);
  Fl_Return_Button ok((width - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth,
                      kButtonHeight, "OK");
  ok.labelfont(FL_TIMES);
  ok.labelsize(12);
  ok.callback(close_window);
  window.end();
  window.set_modal();
  window.show();
  while (window.shown())
    Fl::wait();
}
