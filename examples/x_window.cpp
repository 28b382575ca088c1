#include "examples/x_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <fstream>

namespace mox_example {

namespace {

// A channel of a pixel value, under its mask, as 0 to 255.
uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1))
    ++shift;
  const unsigned long max = mask >> shift;
  return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

uint32_t crc32(const uint8_t* p, size_t n) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i)
    crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<uint8_t>(v >> shift));
}

void put_chunk(std::ofstream& file, const char* type, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> chunk;
  put_u32(chunk, static_cast<uint32_t>(body.size()));
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  put_u32(chunk, crc32(chunk.data() + 4, chunk.size() - 4));
  file.write(reinterpret_cast<const char*>(chunk.data()),
             static_cast<std::streamsize>(chunk.size()));
}

// The bytes as a zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    out.push_back(pos + n == raw.size() ? 1 : 0);
    out.push_back(static_cast<uint8_t>(n & 0xFF));
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.push_back(static_cast<uint8_t>(~n & 0xFF));
    out.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
               raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put_u32(out, (b << 16) | a);
  return out;
}

}  // namespace

std::set<unsigned long> shown_windows(Display* display) {
  std::set<unsigned long> shown;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return shown;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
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
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

unsigned long find_window(Display* display, const std::string& title) {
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
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

rgb_image read_window(Display* display, unsigned long window, int x, int y, int w, int h) {
  rgb_image image;
  if (w <= 0 || h <= 0) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return image;
    x = 0;
    y = 0;
    w = attributes.width;
    h = attributes.height;
  }
  XSync(display, False);
  XImage* pixels = XGetImage(display, window, x, y, static_cast<unsigned>(w),
                             static_cast<unsigned>(h), AllPlanes, ZPixmap);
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
  if (image.w <= 0 || image.h <= 0) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  file.write(reinterpret_cast<const char*>(signature), sizeof signature);
  std::vector<uint8_t> header;
  put_u32(header, static_cast<uint32_t>(image.w));
  put_u32(header, static_cast<uint32_t>(image.h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  put_chunk(file, "IHDR", header);
  std::vector<uint8_t> raw;
  const size_t row = static_cast<size_t>(image.w) * 3;
  raw.reserve((row + 1) * static_cast<size_t>(image.h));
  for (int y = 0; y < image.h; ++y) {
    raw.push_back(0);  // no filter
    const auto begin =
        image.data.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
    raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
  }
  put_chunk(file, "IDAT", zlib_stored(raw));
  put_chunk(file, "IEND", {});
  file.close();
  return static_cast<bool>(file);
}

}  // namespace mox_example
