// Looking at the simulator's window from another program on the same X
// display: finding it by its title, reading its pixels, saving them as a
// PNG picture, and asking it to close.
#ifndef MOX_EXAMPLES_X_WINDOW_H
#define MOX_EXAMPLES_X_WINDOW_H

#include <cstdint>
#include <set>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace mox_example {

// An RGB picture, rows top to bottom, 3 bytes a pixel.
struct rgb_image {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> data;
};

// The viewable top-level windows of the display.
std::set<unsigned long> shown_windows(Display* display);
// The title of a window; empty when it has none.
std::string window_title(Display* display, unsigned long window);
// The first viewable top-level window titled title; 0 when there is none.
unsigned long find_window(Display* display, const std::string& title);
// Asks the window to close, as a window manager's close button does.
void close_window(Display* display, unsigned long window);

// The pixels of the rectangle (x, y, w, h) of a viewable window, which
// must lie on the screen; the whole window when w or h is 0. Empty when it
// cannot be read.
rgb_image read_window(Display* display, unsigned long window, int x = 0, int y = 0, int w = 0,
                      int h = 0);

// Writes the picture as an 8-bit RGB PNG file; false when it cannot.
bool write_png(const std::string& path, const rgb_image& image);

}  // namespace mox_example

#endif
