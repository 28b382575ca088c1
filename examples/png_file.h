// Writing an RGB picture as a PNG file.
#ifndef MOX_EXAMPLES_PNG_FILE_H
#define MOX_EXAMPLES_PNG_FILE_H

#include <cstdint>
#include <string>
#include <vector>

// Writes a picture of w x h pixels, rows top to bottom, 3 bytes (red, green,
// blue) a pixel, as an 8-bit RGB PNG file with uncompressed deflate blocks.
// False when the picture is empty, its data shorter than w * h * 3 bytes, or
// the file cannot be written.
bool write_png_rgb(const std::string& path, int w, int h, const std::vector<uint8_t>& data);

#endif
