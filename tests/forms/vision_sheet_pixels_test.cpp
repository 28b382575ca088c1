// The drawing sheet's clipping, read back from a real window under Xvfb.
#include <gtest/gtest.h>

#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <functional>
#include <utility>

#include "forms/KPL_vision_sheet.h"
#include "tests/support/pixels.h"

namespace mox_test {
namespace {

constexpr Fl_Color kRed = 88;
constexpr Fl_Color kBlue = 216;
constexpr Fl_Color kWhite = 255;

// A window that paints itself white and then draws on a sheet.
class SheetWindow : public Fl_Window {
 public:
  SheetWindow(int w, int h, std::function<void(const KPL_vision_sheet&)> paint)
      : Fl_Window(w, h, "sheet"), paint_(std::move(paint)) {
    end();
  }
  KPL_vision_sheet sheet;
  void draw() override {
    fl_rectf(0, 0, w(), h(), kWhite);
    paint_(sheet);
  }

 private:
  std::function<void(const KPL_vision_sheet&)> paint_;
};

void paint(const KPL_vision_sheet& s) {
  s.kpl_line(-100, 100, 1000, 100, static_cast<int>(kRed));
  s.kpl_rectf(600, 20, 100, 60, kBlue);
  s.kpl_rectbound(100, 200, 200, 120, 95);
  s.kpl_circbound(400, 250, 80, 223);
  s.kpl_drw_String(0, 100, 200, 200, 120, 56, FL_TIMES, 20, "E1 sheet");
  s.kpl_drw_arrow_line(100, 500, 300, 400, 20, 0.4, 56);
  s.kpl_arrowbound(400, 500, 640, 560, kRed);
  s.kpl_break_line(20, 600, 200, 600, 56);
}

TEST(VisionSheetPixels, FiguresAreCutAtTheSheetsRectangle) {
  SheetWindow window(700, 700, paint);
  window.sheet.define(0, 60, 650, 600, 50);
  ASSERT_TRUE(show_and_wait(window));
  const Image image = read_window(window);
  // The line is cut to x from 0 to 649.
  EXPECT_EQ(image.at(0, 100), rgb_of(kRed));
  EXPECT_EQ(image.at(325, 100), rgb_of(kRed));
  EXPECT_EQ(image.at(649, 100), rgb_of(kRed));
  EXPECT_EQ(image.at(650, 100), rgb_of(kWhite));
  EXPECT_EQ(image.at(699, 100), rgb_of(kWhite));
  // The box is cut to y 60 and up, x below 650.
  EXPECT_EQ(image.at(620, 59), rgb_of(kWhite));
  EXPECT_EQ(image.at(620, 60), rgb_of(kBlue));
  EXPECT_EQ(image.at(649, 79), rgb_of(kBlue));
  EXPECT_EQ(image.at(650, 70), rgb_of(kWhite));
  EXPECT_EQ(image.at(620, 80), rgb_of(kWhite));
  // Below the rectangle (y 660 and more) nothing is drawn.
  EXPECT_EQ(image.at(645, 660), rgb_of(kWhite));
  save_screenshot(window, "vision_sheet_clipped");
  window.hide();
}

TEST(VisionSheetPixels, AnEmptySheetDoesNotClip) {
  SheetWindow window(700, 700, paint);
  ASSERT_TRUE(show_and_wait(window));
  const Image image = read_window(window);
  EXPECT_EQ(image.at(650, 100), rgb_of(kRed));
  EXPECT_EQ(image.at(699, 100), rgb_of(kRed));
  EXPECT_EQ(image.at(620, 20), rgb_of(kBlue));
  EXPECT_EQ(image.at(699, 79), rgb_of(kBlue));
  window.hide();
}

}  // namespace
}  // namespace mox_test
