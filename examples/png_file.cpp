/*
 * Writes an 8-bit RGB PNG file without a compression library: write_png_rgb writes the signature,
 * an IHDR chunk, one IDAT chunk and an empty IEND. Each scanline gets a zero filter byte in front,
 * and all scanlines are wrapped as a zlib stream of stored deflate blocks. put_chunk frames each
 * body with its length, type and the CRC-32 that PNG chunks carry.
 */
#include "examples/png_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>

namespace {

uint32_t crc32(const uint8_t* p, size_t n) {
  // The table is built once, on the first call, as a function-local static.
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
  // The CRC covers type and body but not the length, hence the skip of 4 bytes.
  put_u32(chunk, crc32(chunk.data() + 4, chunk.size() - 4));
  file.write(reinterpret_cast<const char*>(chunk.data()),
             static_cast<std::streamsize>(chunk.size()));
}

// The bytes as a zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t pos = 0;
  do {
    // A stored block holds at most 65535 bytes: 200000 raw bytes give blocks of 65535, 65535,
    // 65535 and 3395, only the last flagged final; the do-while still writes one empty final block
    // for empty input.
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    out.push_back(pos + n == raw.size() ? 1 : 0);
    out.push_back(static_cast<uint8_t>(n & 0xFF));
    out.push_back(static_cast<uint8_t>(n >> 8));
    // The block length is followed by its ones' complement, both low byte first.
    out.push_back(static_cast<uint8_t>(~n & 0xFF));
    out.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
               raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes, written big-endian after the blocks.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put_u32(out, (b << 16) | a);
  return out;
}

}  // namespace

bool write_png_rgb(const std::string& path, int w, int h, const std::vector<uint8_t>& data) {
  if (w <= 0 || h <= 0) return false;
  const size_t row = static_cast<size_t>(w) * 3;
  // Dividing rather than multiplying avoids overflow in w * h * 3; bytes past the last row are
  // ignored.
  if (data.size() / row < static_cast<size_t>(h)) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  file.write(reinterpret_cast<const char*>(signature), sizeof signature);
  std::vector<uint8_t> header;
  put_u32(header, static_cast<uint32_t>(w));
  put_u32(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  put_chunk(file, "IHDR", header);
  std::vector<uint8_t> raw;
  // Each row is one byte longer for its filter byte.
  raw.reserve((row + 1) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // no filter
    const auto begin = data.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
    raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
  }
  put_chunk(file, "IDAT", zlib_stored(raw));
  put_chunk(file, "IEND", {});
  file.close();
  // Closing flushes the stream, so a failed write shows in its state here.
  return static_cast<bool>(file);
}
