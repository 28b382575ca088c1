/*
 * Lets one program work with another program's window on the same X display. shown_windows lists
 * the viewable InputOutput children of the root window. find_window picks the one whose name
 * equals a title, using window_title. close_window sends it a WM_DELETE_WINDOW client message.
 * read_window copies a rectangle of its pixels into an RGB picture, converting each pixel through
 * channel with the image's own colour masks, and write_png saves that picture.
 */
#include "examples/x_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "examples/png_file.h"

namespace mox_example {

namespace {

// A channel of a pixel value, under its mask, as 0 to 255.
uint8_t channel(unsigned long pixel, unsigned long mask) {
  // A zero mask would leave the shift loop below without a set bit to stop at, so it yields 0 at
  // once.
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1))
    ++shift;
  // With a 16-bit red mask 0xF800, shift is 11 and max is 31, so red bits 16 scale to 16 * 255 /
  // 31 = 131 and 31 to 255.
  const unsigned long max = mask >> shift;
  return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

std::set<unsigned long> shown_windows(Display* display) {
  std::set<unsigned long> shown;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // When the tree cannot be queried the result is empty, and no children list was allocated to
  // free.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return shown;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    // Windows whose attributes cannot be read are skipped like unmapped ones; InputOutput leaves
    // out input-only windows, which have no pixels to read.
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && attributes.c_class == InputOutput)
      shown.insert(children[i]);
  }
  if (children) XFree(children);
  return shown;
}

std::string window_title(Display* display, unsigned long window) {
  std::string title;
  char* name = nullptr;
  // The name is only copied and freed when the call succeeds and actually returned one.
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

unsigned long find_window(Display* display, const std::string& title) {
  // The set is ordered by window id, so among equal titles the lowest id wins.
  for (unsigned long w : shown_windows(display)) {
    if (window_title(display, w) == title) return w;
  }
  return 0;
}

void close_window(Display* display, unsigned long window) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  // The protocol atom goes in the first data word and the timestamp in the second, the 32-bit
  // client message layout that close buttons send.
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  // The flush puts the request on the wire now, since nothing else may send the output buffer.
  XFlush(display);
}

rgb_image read_window(Display* display, unsigned long window, int x, int y, int w, int h) {
  rgb_image image;
  // A non-positive width or height selects the whole window from its own origin, ignoring x and y.
  if (w <= 0 || h <= 0) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return image;
    x = 0;
    y = 0;
    w = attributes.width;
    h = attributes.height;
  }
  // Syncing first lets requests already queued on this connection be processed before the pixels
  // are read.
  XSync(display, False);
  XImage* pixels = XGetImage(display, window, x, y, static_cast<unsigned>(w),
                             static_cast<unsigned>(h), AllPlanes, ZPixmap);
  // A failed read leaves w and h at 0 and data empty.
  if (!pixels) return image;
  image.w = w;
  image.h = h;
  image.data.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) {
      const unsigned long p = XGetPixel(pixels, column, row);
      image.data.push_back(channel(p, pixels->red_mask));
      image.data.push_back(channel(p, pixels->green_mask));
      image.data.push_back(channel(p, pixels->blue_mask));
    }
  }
  XDestroyImage(pixels);
  return image;
}

bool write_png(const std::string& path, const rgb_image& image) {
  return write_png_rgb(path, image.w, image.h, image.data);
}

}  // namespace mox_example
