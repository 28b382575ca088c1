#include "tests/support/pixels.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace mox_test {

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

Rgb rgb_of(Fl_Color c) {
  uchar r = 0, g = 0, b = 0;
  Fl::get_color(c, r, g, b);
  return {r, g, b};
}

Rgb Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return {};
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
  return {data[i], data[i + 1], data[i + 2]};
}

bool show_and_wait(Fl_Window& window, double seconds) {
  if (!window.shown()) window.show();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    Fl::wait(0.02);
    if (window.shown() && window.visible() && !window.damage()) {
      Fl::flush();
      XSync(fl_display, False);
      Fl::check();
      return true;
    }
  }
  return false;
}

Image read_window(Fl_Window& window, int x, int y, int w, int h) {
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
  window.make_current();
  fl_read_image(image.data.data(), x, y, w, h);
  return image;
}

namespace {

uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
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
  crc = ~crc;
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

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    out.push_back(last ? 1 : 0);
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

bool write_png(const std::string& path, const Image& image) {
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

std::string save_screenshot(Fl_Window& window, const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  const std::string path =
      (std::filesystem::current_path(ec) / "screenshots" / (name + ".png")).string();
  return write_png(path, read_window(window)) ? path : std::string();
}

}  // namespace mox_test
