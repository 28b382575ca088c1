// Reads back what a real window shows (under Xvfb), for pixel checks and
// screenshots kept as test artefacts.
#ifndef MOX_TESTS_SUPPORT_PIXELS_H
#define MOX_TESTS_SUPPORT_PIXELS_H

#include <FL/Enumerations.H>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class Fl_Window;

namespace mox_test {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& os, const Rgb& c);

// The colour the toolkit shows for a colour index (or an RGB Fl_Color).
Rgb rgb_of(Fl_Color c);

// An RGB image, rows top to bottom, 3 bytes a pixel.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> data;
  // The pixel at (x, y); black outside the image.
  Rgb at(int x, int y) const;
};

// Shows `window` (when it is not shown yet) and processes events until it
// is mapped and fully drawn, for at most `seconds`; returns whether it is.
bool show_and_wait(Fl_Window& window, double seconds = 5.0);

// Flushes pending drawing and reads back the window's pixels in window
// coordinates (the whole window when w or h is 0).
Image read_window(Fl_Window& window, int x = 0, int y = 0, int w = 0, int h = 0);

// Writes `image` as an 8-bit RGB PNG; false when the file cannot be written.
bool write_png(const std::string& path, const Image& image);

// Reads back `window` and writes it as "<dir>/<name>.png" where <dir> is
// "screenshots" under the current directory (created when missing);
// returns the path written, or an empty string on failure.
std::string save_screenshot(Fl_Window& window, const std::string& name);

}  // namespace mox_test

#endif
