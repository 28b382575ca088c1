/*
 * Implements x_screen on the display named by $DISPLAY. Window lists, titles, closing and pixel
 * reads go through the mox_example X helpers. Pointer moves, clicks and typing run xdotool as a
 * child process, bounded by kWindowWaitSeconds. Each wait_ method polls every 20 ms until its
 * condition holds or its deadline passes. shown_windows, title, size_is, read, close and click
 * first check that the display opened; if it did not, they return an empty value or false, or do
 * nothing.
 */
#include "tests/mox/x_screen.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>
#include <utility>

#include "examples/x_window.h"
#include "tests/mox/child_process.h"

namespace mox_test {

namespace {

using clock_type = std::chrono::steady_clock;

// Windows vanish while a test looks at them: their errors are ignored.
int ignore_error(Display*, XErrorEvent*) {
  // Xlib ignores the return value; installing this handler keeps a failed request on a window that
  // has already gone from ending the test process, as the default handler would.
  return 0;
}

// Converts seconds, possibly fractional, to the steady clock's tick: 0.5 gives now plus 500 ms.
clock_type::time_point deadline(double seconds) {
  return clock_type::now() +
         std::chrono::duration_cast<clock_type::duration>(std::chrono::duration<double>(seconds));
}

void pause_a_little() {
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace

x_screen::x_screen(const std::string& scratch_dir)
    : display_(XOpenDisplay(nullptr)), scratch_dir_(scratch_dir) {
  XSetErrorHandler(ignore_error);
}

x_screen::~x_screen() {
  if (display_) XCloseDisplay(display_);
}

std::set<unsigned long> x_screen::shown_windows() {
  if (!display_) return {};
  return mox_example::shown_windows(display_);
}

std::string x_screen::title(unsigned long window) {
  if (!display_) return "";
  return mox_example::window_title(display_, window);
}

unsigned long x_screen::wait_window(const std::string& wanted, int w, int h, double seconds) {
  const auto end = deadline(seconds);
  // The do-while looks at least once, even when seconds is 0 or the deadline has already passed.
  do {
    for (unsigned long window : shown_windows()) {
      if (title(window) == wanted && (w == 0 || size_is(window, w, h))) return window;
    }
    pause_a_little();
  } while (clock_type::now() < end);
  return 0;
}

unsigned long x_screen::wait_new_window(const std::set<unsigned long>& known, double seconds) {
  const auto end = deadline(seconds);
  do {
    for (unsigned long w : shown_windows()) {
      if (!known.count(w)) return w;
    }
    pause_a_little();
  } while (clock_type::now() < end);
  return 0;
}

bool x_screen::size_is(unsigned long window, int w, int h) {
  XWindowAttributes attributes;
  // XGetWindowAttributes returns 0 on failure, so a window that has vanished never has the wanted
  // size.
  return display_ && XGetWindowAttributes(display_, window, &attributes) && attributes.width == w &&
         attributes.height == h;
}

bool x_screen::wait_gone(unsigned long window, double seconds) {
  const auto end = deadline(seconds);
  do {
    if (!shown_windows().count(window)) return true;
    pause_a_little();
  } while (clock_type::now() < end);
  return false;
}

void x_screen::close(unsigned long window) {
  if (display_) mox_example::close_window(display_, window);
}

Image x_screen::read(unsigned long window, int x, int y, int w, int h) {
  Image image;
  if (!display_) return image;
  mox_example::rgb_image pixels = mox_example::read_window(display_, window, x, y, w, h);
  image.w = pixels.w;
  image.h = pixels.h;
  image.data = std::move(pixels.data);
  return image;
}

Rgb x_screen::pixel(unsigned long window, int x, int y) {
  return read(window, x, y, 1, 1).at(0, 0);
}

bool x_screen::wait_pixel(unsigned long window, int x, int y, Rgb colour, double seconds) {
  const auto end = deadline(seconds);
  do {
    if (pixel(window, x, y) == colour) return true;
    pause_a_little();
  } while (clock_type::now() < end);
  return false;
}

bool x_screen::move_pointer(int x, int y) {
  const run_result moved = run({"xdotool", "mousemove", std::to_string(x), std::to_string(y)},
                               scratch_dir_, kWindowWaitSeconds);
  return moved.status == 0;
}

bool x_screen::click(unsigned long window, int x, int y, int count) {
  if (!display_) return false;
  int screen_x = 0, screen_y = 0;
  Window child = 0;
  // xdotool moves the pointer in screen coordinates, so the point is first translated from the
  // window to the root window: (10, 20) in a window at (100, 50) becomes (110, 70).
  if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &screen_x,
                             &screen_y, &child))
    return false;
  const run_result clicked =
      run({"xdotool", "mousemove", std::to_string(screen_x), std::to_string(screen_y), "click",
           "--repeat", std::to_string(count), "1"},
          scratch_dir_, kWindowWaitSeconds);
  return clicked.status == 0;
}

bool x_screen::type(const std::string& text) {
  return run({"xdotool", "type", text}, scratch_dir_, kWindowWaitSeconds).status == 0;
}

}  // namespace mox_test
