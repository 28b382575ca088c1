// The print filter's PDF as a reader sees it: rendered by pdftoppm and read
// back by pdftotext (poppler-utils), with its text and rules where the
// layout puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/KPW_afficheur_filtre_impression.h"
#include "tests/support/test_files.h"

namespace mox_test {
namespace {

// A grey-level image read from a binary PPM (P6) as pdftoppm writes it.
struct Grey {
  int w = 0, h = 0;
  std::vector<int> level;  // mean of the three channels, rows top to bottom
  int at(int x, int y) const { return level[static_cast<size_t>(y * w + x)]; }
  // Whether some pixel of the box [x0, x1] x [y0, y1] is dark.
  bool dark_in(int x0, int y0, int x1, int y1) const {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (at(x, y) < 128) return true;
      }
    }
    return false;
  }
};

Grey read_ppm(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int max = 0;
  Grey image;
  file >> magic >> image.w >> image.h >> max;
  file.get();
  if (magic != "P6" || max != 255) return {};
  std::vector<unsigned char> rgb(static_cast<size_t>(image.w * image.h * 3));
  file.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  for (size_t i = 0; i + 2 < rgb.size(); i += 3)
    image.level.push_back((rgb[i] + rgb[i + 1] + rgb[i + 2]) / 3);
  return image;
}

int run(const std::string& command) {
  return std::system(command.c_str());
}

TEST(PdfRendering, TheTextAndRulesShowWhereTheLayoutPutsThem) {
  scratch_dir dir;
  const std::vector<std::string> lines = {"#C T10 T20 T ", "Name# Value", "#T",
                                          "C:\\dir (x)# a\\b"};
  KPW_afficheur_filtre_impression filter(lines.data(), static_cast<int>(lines.size()));
  const std::string pdf = dir / "doc.pdf";
  {
    std::fstream out(pdf, std::ios::out | std::ios::trunc);
    filter.imprime_pdf(out);
  }
  // At 72 dots an inch one pixel is one point, and row r is 792 - r points
  // up from the page's bottom.
  ASSERT_EQ(run("pdftoppm -r 72 -aa no -aaVector no " + pdf + " " + (dir / "page") + " 2> " +
                (dir / "errors.txt")),
            0);
  EXPECT_EQ(file_text(dir / "errors.txt"), "");
  const Grey page = read_ppm(dir / "page-1.ppm");
  ASSERT_EQ(page.w, 612);
  ASSERT_EQ(page.h, 792);
  // "Name" and "Value" on the base line 770 (row 22), 7 points high.
  EXPECT_TRUE(page.dark_in(45, 15, 65, 22));
  EXPECT_TRUE(page.dark_in(95, 15, 115, 22));
  EXPECT_FALSE(page.dark_in(70, 12, 88, 28));  // between the two fields
  // The rule line at 760 (row 32) from 40 to 190.
  for (int x : {45, 100, 185})
    EXPECT_TRUE(page.dark_in(x, 31, x, 33)) << x;
  // The column rules at 40, 90 and 190 from 750 up to 780 (rows 12 to 42).
  for (int x : {40, 90, 190})
    EXPECT_TRUE(page.dark_in(x - 1, 15, x + 1, 15)) << x;
  EXPECT_FALSE(page.dark_in(200, 0, 611, 791));
  EXPECT_FALSE(page.dark_in(0, 60, 611, 791));

  ASSERT_EQ(run("pdftotext -layout " + pdf + " " + (dir / "text.txt")), 0);
  const std::string text = file_text(dir / "text.txt");
  EXPECT_NE(text.find("Name"), std::string::npos) << text;
  EXPECT_NE(text.find("Value"), std::string::npos) << text;
  // Brackets are left out, backslashes kept as they were written.
  EXPECT_NE(text.find("C:\\dir x"), std::string::npos) << text;
  EXPECT_NE(text.find("a\\b"), std::string::npos) << text;

  // A picture to look at, kept with the other screenshots.
  std::filesystem::create_directories("screenshots");
  EXPECT_EQ(run("pdftoppm -png -r 150 -singlefile -x 0 -y 0 -W 500 -H 200 " + pdf +
                " screenshots/print_filter_pdf"),
            0);
}

}  // namespace
}  // namespace mox_test
