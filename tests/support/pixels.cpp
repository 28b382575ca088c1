/*
 * Reads back a shown window's pixels as an 8-bit RGB image and saves them as PNG. show_and_wait
 * should come first so the window is mapped and drawn; read_window then flushes drawing and syncs
 * with the X server before reading.
 */
#include "tests/support/pixels.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include "examples/png_file.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace mox_test {

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

Rgb rgb_of(Fl_Color c) {
  uchar r = 0, g = 0, b = 0;
  // Resolves the index through the toolkit's colour map into the three channels.
  Fl::get_color(c, r, g, b);
  return {r, g, b};
}

Rgb Image::at(int x, int y) const {
  // Outside the image this gives the default Rgb, black.
  if (x < 0 || y < 0 || x >= w || y >= h) return {};
  // Row-major with 3 bytes a pixel: in a 4-pixel-wide image, (1, 2) starts at (2*4+1)*3 = 27.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
  return {data[i], data[i + 1], data[i + 2]};
}

bool show_and_wait(Fl_Window& window, double seconds) {
  if (!window.shown()) window.show();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    Fl::wait(0.02);
    // A damage() of zero means no redraw is pending, so the window is fully drawn.
    if (window.shown() && window.visible() && !window.damage()) {
      Fl::flush();
      // Waits until the X server has carried out all drawing requests, so the readback sees them.
      XSync(fl_display, False);
      Fl::check();
      return true;
    }
  }
  return false;
}

Image read_window(Fl_Window& window, int x, int y, int w, int h) {
  // A non-positive size selects the whole window from its origin.
  if (w <= 0 || h <= 0) {
    x = 0;
    y = 0;
    w = window.w();
    h = window.h();
  }
  Fl::flush();
  XSync(fl_display, False);
  Image image;
  image.w = w;
  image.h = h;
  image.data.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, 0);
  // fl_read_image reads from the current drawing target, so that must be this window.
  window.make_current();
  fl_read_image(image.data.data(), x, y, w, h);
  return image;
}

bool write_png(const std::string& path, const Image& image) {
  return write_png_rgb(path, image.w, image.h, image.data);
}

std::string save_screenshot(Fl_Window& window, const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  const std::string path =
      (std::filesystem::current_path(ec) / "screenshots" / (name + ".png")).string();
  // A directory that could not be made makes the write fail, which gives the empty string.
  return write_png(path, read_window(window)) ? path : std::string();
}

}  // namespace mox_test
