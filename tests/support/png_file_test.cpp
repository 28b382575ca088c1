#include "examples/png_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace {

TEST(PngFile, WritesSignatureHeaderAndChunksOfARedPixel) {
  const mox_test::scratch_dir dir;
  const std::string path = dir / "red.png";
  ASSERT_TRUE(write_png_rgb(path, 1, 1, {255, 0, 0}));
  const std::string bytes = mox_test::file_text(path);
  // Signature, IHDR (13 bytes: 1 x 1, 8-bit RGB) with its CRC, then one
  // stored deflate block of the filter byte and the pixel, then IEND.
  const std::string expected(
      "\x89PNG\r\n\x1a\n"
      "\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90\x77\x53\xde"
      "\0\0\0\x0fIDAT\x78\x01\x01\x04\0\xfb\xff\0\xff\0\0\x03\x01\x01\0\x8d\x1d\xe5\x82"
      "\0\0\0\0IEND\xae\x42\x60\x82",
      8 + 25 + 27 + 12);
  EXPECT_EQ(bytes, expected);
}

TEST(PngFile, RefusesEmptyOrShortPicturesAndUnwritablePaths) {
  const mox_test::scratch_dir dir;
  EXPECT_FALSE(write_png_rgb(dir / "a.png", 0, 1, {}));
  EXPECT_FALSE(write_png_rgb(dir / "b.png", 2, 1, {1, 2, 3}));
  EXPECT_FALSE(mox_test::file_exists(dir / "b.png"));
  EXPECT_FALSE(write_png_rgb(dir / "missing/c.png", 1, 1, {1, 2, 3}));
}

}  // namespace
