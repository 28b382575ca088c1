// The drawing calls that take their colour, checked call by call with the
// recording driver, and once on a real window.
#include <gtest/gtest.h>

#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <functional>
#include <ostream>
#include <string>

#include "forms/colour_drawing.h"
#include "tests/support/pixels.h"
#include "tests/support/recording_driver.h"

namespace mox_test {
namespace {

struct DrawCase {
  const char* name;
  std::function<void()> draw;
  const char* transcript;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.name;
}

class ColourDrawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ColourDrawing, DrawsInItsColourWithoutClipping) {
  RecordingDriver rec;
  {
    RecordingScope scope(rec);
    GetParam().draw();
  }
  EXPECT_EQ(rec.transcript(), GetParam().transcript);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourDrawing,
    ::testing::Values(
        DrawCase{"ovalf_unsigned", [] { fl_ovalf(1, 2, 30, 40, 88u); },
                 "color 88\npie 1 2 30 40 0 360"},
        DrawCase{"ovalf_int", [] { fl_ovalf(1, 2, 30, 40, 95); }, "color 95\npie 1 2 30 40 0 360"},
        DrawCase{"circf_unsigned", [] { fl_circf(5, 6, 20, 216u); },
                 "color 216\npie 5 6 20 20 0 360"},
        DrawCase{"circf_int", [] { fl_circf(5, 6, 20, 223); }, "color 223\npie 5 6 20 20 0 360"},
        DrawCase{"rectbound", [] { fl_rectbound(10, 10, 20, 20, 88); },
                 "color 88\nrectf 10 10 20 20\ncolor 56\nrect 10 10 20 20"},
        DrawCase{"rectbound_references",
                 [] {
                   int x = 10, y = 11, w = 12, h = 13;
                   unsigned colour = 95;
                   fl_rectbound(x, y, w, h, colour);
                 },
                 "color 95\nrectf 10 11 12 13\ncolor 56\nrect 10 11 12 13"},
        DrawCase{"line", [] { fl_line(1, 2, 300, 400, 216u); }, "color 216\nline 1 2 300 400"},
        DrawCase{"drw_String",
                 [] { fl_drw_String(FL_ALIGN_LEFT, 10, 20, 100, 30, 56, 12, 8, "ab"); },
                 "font 8 12\ncolor 56\ntext 10 41 \"ab\""},
        DrawCase{"drw_String_empty", [] { fl_drw_String(0, 0, 0, 10, 10, 88, 14, 0, ""); },
                 "font 0 14\ncolor 88"}));

TEST(ColourDrawing, RectboundLeavesBlackAsTheCurrentColour) {
  RecordingDriver rec;
  RecordingScope scope(rec);
  fl_rectbound(10, 10, 20, 20, 88);
  EXPECT_EQ(rec.current_color(), 56u);
  fl_line(0, 0, 1, 1, 95u);
  EXPECT_EQ(rec.current_color(), 95u);
}

// A window that paints itself white and then runs a drawing.
class Canvas : public Fl_Window {
 public:
  Canvas(int w, int h, std::function<void()> paint)
      : Fl_Window(w, h, "canvas"), paint_(std::move(paint)) {
    end();
  }
  void draw() override {
    fl_rectf(0, 0, w(), h(), FL_WHITE);
    paint_();
  }

 private:
  std::function<void()> paint_;
};

TEST(ColourDrawing, RectboundShowsARedSquareWithABlackOutline) {
  Canvas canvas(60, 60, [] { fl_rectbound(10, 10, 20, 20, 88); });
  ASSERT_TRUE(show_and_wait(canvas));
  const Image image = read_window(canvas);
  for (int d = 0; d < 20; ++d) {
    EXPECT_EQ(image.at(10 + d, 10), rgb_of(56)) << d;
    EXPECT_EQ(image.at(10 + d, 29), rgb_of(56)) << d;
    EXPECT_EQ(image.at(10, 10 + d), rgb_of(56)) << d;
    EXPECT_EQ(image.at(29, 10 + d), rgb_of(56)) << d;
  }
  EXPECT_EQ(image.at(11, 11), rgb_of(88));
  EXPECT_EQ(image.at(20, 20), rgb_of(88));
  EXPECT_EQ(image.at(28, 28), rgb_of(88));
  EXPECT_EQ(image.at(30, 30), rgb_of(FL_WHITE));
  EXPECT_EQ(image.at(9, 20), rgb_of(FL_WHITE));
  canvas.hide();
}

}  // namespace
}  // namespace mox_test
