#include "tests/forms/real_pointer.h"

// The test framework comes before the X headers, whose macros clash with it.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <string>

#include "tests/support/programs.h"

namespace mox_test {

namespace {

// The screen position of (x, y) of a shown window, as the X server has it.
bool on_screen(Fl_Window& window, int x, int y, int& screen_x, int& screen_y) {
  if (!window.shown()) return false;
  Window child = 0;
  return XTranslateCoordinates(fl_display, fl_xid(&window), RootWindow(fl_display, fl_screen), x, y,
                               &screen_x, &screen_y, &child) != 0;
}

}  // namespace

bool place_window(Fl_Window& window, int x, int y) {
  window.position(x, y);
  for (int attempt = 0; attempt < 100; ++attempt) {
    Fl::check();
    Fl::flush();
    XSync(fl_display, False);
    int screen_x = 0, screen_y = 0;
    if (on_screen(window, 0, 0, screen_x, screen_y) && screen_x == x && screen_y == y) return true;
    Fl::wait(0.01);
  }
  return false;
}

bool real_click(Fl_Widget& widget) {
  Fl_Window* window = widget.as_window() ? widget.as_window() : widget.window();
  int x = 0, y = 0;
  if (!window ||
      !on_screen(*window, widget.x() + widget.w() / 2, widget.y() + widget.h() / 2, x, y))
    return false;
  return run_program({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"},
                     "/dev/null") == 0;
}

GuiStep click_on(Fl_Widget& widget) {
  return act([&widget] {
    const char* label = widget.label();
    EXPECT_TRUE(real_click(widget)) << "cannot click on " << (label ? label : "a widget");
  });
}

}  // namespace mox_test
