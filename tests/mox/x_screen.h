// What a test sees of the X display from outside the program under test:
// its top-level windows, their pixels, and real pointer clicks (through
// xdotool). Every wait is bounded in time.
#ifndef MOX_TESTS_MOX_X_SCREEN_H
#define MOX_TESTS_MOX_X_SCREEN_H

#include <set>
#include <string>

#include "tests/support/pixels.h"

typedef struct _XDisplay Display;

namespace mox_test {

// Time bound of the waits for windows and pixels, in seconds.
constexpr double kWindowWaitSeconds = 10.0;

class x_screen {
 public:
  // Opens the display named by $DISPLAY; the pointer tool writes its
  // output in scratch_dir.
  explicit x_screen(const std::string& scratch_dir);
  ~x_screen();
  x_screen(const x_screen&) = delete;
  x_screen& operator=(const x_screen&) = delete;

  bool open() const { return display_ != nullptr; }

  // The viewable top-level windows.
  std::set<unsigned long> shown_windows();
  std::string title(unsigned long window);
  // The first viewable top-level window titled title (and w x h pixels
  // large, when w is not 0) to appear within the time bound; 0 when none.
  unsigned long wait_window(const std::string& title, int w = 0, int h = 0,
                            double seconds = kWindowWaitSeconds);
  // A viewable top-level window that is not among known, within the time
  // bound; 0 when none.
  unsigned long wait_new_window(const std::set<unsigned long>& known,
                                double seconds = kWindowWaitSeconds);
  // Whether the window stopped being viewable within the time bound.
  bool wait_gone(unsigned long window, double seconds = kWindowWaitSeconds);
  // Asks the window to close, as a window manager's close button does.
  void close(unsigned long window);

  // Pixels of the rectangle (x, y, w, h) of the window (the whole window
  // when w or h is 0); empty when they cannot be read.
  Image read(unsigned long window, int x = 0, int y = 0, int w = 0, int h = 0);
  Rgb pixel(unsigned long window, int x, int y);
  // Whether the pixel shows colour within the time bound.
  bool wait_pixel(unsigned long window, int x, int y, Rgb colour,
                  double seconds = kWindowWaitSeconds);

  // Real clicks (count of them) of the first pointer button at (x, y) of
  // the window.
  bool click(unsigned long window, int x, int y, int count = 1);
  // Real key strokes typing text where the keyboard goes.
  bool type(const std::string& text);
  // Moves the pointer to (x, y) of the screen.
  bool move_pointer(int x, int y);

 private:
  bool size_is(unsigned long window, int w, int h);

  Display* display_ = nullptr;
  std::string scratch_dir_;
};

}  // namespace mox_test

#endif
