// The drawing sheet's primitives, call by call, with the recording driver.
#include <gtest/gtest.h>

#include <FL/fl_draw.H>

#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "forms/KPL_vision_sheet.h"
#include "tests/support/recording_driver.h"

namespace mox_test {
namespace {

// The recorded calls of one drawing on a sheet.
std::string recorded(const std::function<void(RecordingDriver&)>& draw) {
  // The recording driver lives outside the scope, so its transcript can still be read after the
  // scope object is destroyed at the closing brace.
  RecordingDriver rec;
  {
    // The drawing runs only while this scope object lives, and the inner braces end that lifetime
    // before the transcript is taken.
    RecordingScope scope(rec);
    draw(rec);
    // The check runs after the drawing, so any figure that pushes a clip must pop it before it
    // returns.
    EXPECT_EQ(rec.clip_depth(), 0) << "the clip stack is left as found";
  }
  return rec.transcript();
}

// This overload is for drawings that never touch the driver. It wraps them in a lambda that
// ignores the driver and calls the other overload.
std::string recorded(const std::function<void()>& draw) {
  return recorded([&](RecordingDriver&) { draw(); });
}

// A fresh sheet has a zero rectangle and colour 56. The edge getters give right and bottom as
// sums, not widths.
TEST(VisionSheet, StartsEmptyWithBlackAndDefinesItsRectangle) {
  KPL_vision_sheet sheet;
  EXPECT_EQ(sheet.mon_left(), 0);
  EXPECT_EQ(sheet.mon_top(), 0);
  EXPECT_EQ(sheet.mon_right(), 0);
  EXPECT_EQ(sheet.mon_bottom(), 0);
  EXPECT_EQ(sheet.ma_colour(), 56);

  // The arguments of define are left, top, width, height and colour, so right is 0 + 650 = 650 and
  // bottom is 60 + 600 = 660.
  sheet.define(0, 60, 650, 600, 50);
  EXPECT_EQ(sheet.mon_left(), 0);
  EXPECT_EQ(sheet.mon_top(), 60);
  EXPECT_EQ(sheet.mon_right(), 650);
  EXPECT_EQ(sheet.mon_bottom(), 660);
  EXPECT_EQ(sheet.ma_colour(), 50);

  // resize takes the same four rectangle values but leaves the colour at 50. Right is 5 + 7 = 12
  // and bottom is 6 + 8 = 14.
  sheet.resize(5, 6, 7, 8);
  EXPECT_EQ(sheet.mon_left(), 5);
  EXPECT_EQ(sheet.mon_top(), 6);
  EXPECT_EQ(sheet.mon_right(), 12);
  EXPECT_EQ(sheet.mon_bottom(), 14);
  EXPECT_EQ(sheet.ma_colour(), 50);

  // A copy carries both the rectangle and the colour.
  const KPL_vision_sheet copy = sheet;
  EXPECT_EQ(copy.mon_right(), 12);
  EXPECT_EQ(copy.ma_colour(), 50);
}

TEST(VisionSheet, ClipsEveryFigureToItsRectangle) {
  KPL_vision_sheet sheet;
  sheet.define(0, 60, 650, 600, 50);
  // The clip is pushed with the width and height given to define, not with right and bottom. The
  // line's coordinates are passed on unchanged and are left to the clip, and the clip is popped
  // after the figure.
  EXPECT_EQ(recorded([&] { sheet.kpl_line(-100, 100, 1000, 100, 88); }),
            "push_clip 0 60 650 600\ncolor 88\nline -100 100 1000 100\npop_clip");
}

// Each case is a rectangle for define; the case named "fresh" skips define altogether.
struct EmptyCase {
  const char* name;
  int x, y, w, h;
};

// Makes gtest print the case name in test output instead of the struct's bytes.
void PrintTo(const EmptyCase& c, std::ostream* os) {
  *os << c.name;
}

class EmptySheet : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptySheet, DrawsWithoutClipping) {
  KPL_vision_sheet sheet;
  const EmptyCase& c = GetParam();
  // The names are const char*, so the comparison goes through std::string to compare text and not
  // pointers.
  if (c.name != std::string("fresh")) sheet.define(c.x, c.y, c.w, c.h, 56);
  // A zero or negative width or height gives no push_clip or pop_clip at all; only the colour and
  // the figure are recorded.
  EXPECT_EQ(recorded([&] { sheet.kpl_rectf(1, 2, 3, 4, 95); }), "color 95\nrectf 1 2 3 4");
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptySheet,
                         ::testing::Values(EmptyCase{"fresh", 0, 0, 0, 0},
                                           EmptyCase{"zero_width", 10, 10, 0, 50},
                                           EmptyCase{"negative_width", 10, 10, -5, 50},
                                           EmptyCase{"zero_height", 10, 10, 50, 0},
                                           EmptyCase{"negative_height", 10, 10, 50, -1}));

// Pairs a drawing with the exact calls expected inside the clip. The test adds the push and pop
// lines itself.
struct PrimitiveCase {
  const char* name;
  std::function<void(const KPL_vision_sheet&)> draw;
  const char* figure;  // the calls between the clip's push and pop
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) {
  *os << c.name;
}

class SheetPrimitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(SheetPrimitive, DrawsItsFigureInsideTheClip) {
  KPL_vision_sheet sheet;
  // Every case shares this rectangle, so each transcript starts with "push_clip 10 20 300 200".
  sheet.define(10, 20, 300, 200, 56);
  EXPECT_EQ(recorded([&] { GetParam().draw(sheet); }),
            std::string("push_clip 10 20 300 200\n") + GetParam().figure + "\npop_clip");
}

// Worked cases: a break line from (0,0) to (40,0) is drawn as three segments bending at (10,20)
// and (30,-20). rectbound and circbound fill in the given colour, then outline in 56. In
// arrowbound from (0,0) to (30,40), the pie box side 100 is twice the length 50 of (30,40). Its
// 40-degree span is centred on 126.87 degrees. Arrow heads are two lines ending at the tip, drawn
// before the shaft; for (0,0) to (100,0) they start at (92,-4) and (92,4).
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetPrimitive,
    ::testing::Values(
        PrimitiveCase{"line", [](const KPL_vision_sheet& s) { s.kpl_line(1, 2, 3, 4, 88); },
                      "color 88\nline 1 2 3 4"},
        PrimitiveCase{"dash_line",
                      [](const KPL_vision_sheet& s) { s.kpl_dash_line(1, 2, 3, 4, 216); },
                      "color 216\nline_style 1 0\nline 1 2 3 4\nline_style 0 0"},
        PrimitiveCase{"break_line",
                      [](const KPL_vision_sheet& s) { s.kpl_break_line(0, 0, 40, 0, 56); },
                      "color 56\nline 0 0 10 20\nline 10 20 30 -20\nline 30 -20 40 0"},
        PrimitiveCase{"break_line_short",
                      [](const KPL_vision_sheet& s) { s.kpl_break_line(0, 0, 2, 1, 56); },
                      "color 56\nline 0 0 0 1\nline 0 1 2 0\nline 2 0 2 1"},
        PrimitiveCase{"rect", [](const KPL_vision_sheet& s) { s.kpl_rect(5, 6, 7, 8, 95); },
                      "color 95\nrect 5 6 7 8"},
        PrimitiveCase{"rectf", [](const KPL_vision_sheet& s) { s.kpl_rectf(5, 6, 7, 8, 255); },
                      "color 255\nrectf 5 6 7 8"},
        PrimitiveCase{"rectbound",
                      [](const KPL_vision_sheet& s) { s.kpl_rectbound(5, 6, 7, 8, 223); },
                      "color 223\nrectf 5 6 7 8\ncolor 56\nrect 5 6 7 8"},
        PrimitiveCase{"circ", [](const KPL_vision_sheet& s) { s.kpl_circ(5, 6, 9, 88); },
                      "color 88\narc 5 6 9 9 0 360"},
        PrimitiveCase{"circf", [](const KPL_vision_sheet& s) { s.kpl_circf(5, 6, 9, 88); },
                      "color 88\npie 5 6 9 9 0 360"},
        PrimitiveCase{"circbound", [](const KPL_vision_sheet& s) { s.kpl_circbound(5, 6, 9, 88); },
                      "color 88\npie 5 6 9 9 0 360\ncolor 56\narc 5 6 9 9 0 360"},
        PrimitiveCase{"arrowbound",
                      [](const KPL_vision_sheet& s) { s.kpl_arrowbound(0, 0, 30, 40, 88); },
                      "color 88\npie 30 40 100 100 106.87 146.87\ncolor 56"},
        PrimitiveCase{"arrowbound_leftward",
                      [](const KPL_vision_sheet& s) { s.kpl_arrowbound(10, 0, 0, 0, 88); },
                      "color 88\npie 0 0 20 20 -20 20\ncolor 56"},
        PrimitiveCase{
            "arrow_line_right",
            [](const KPL_vision_sheet& s) { s.kpl_drw_arrow_line(0, 0, 100, 0, 10, 0.5, 56); },
            "color 56\nline 92 -4 100 0\nline 92 4 100 0\nline 0 0 100 0"},
        PrimitiveCase{
            "arrow_line_down",
            [](const KPL_vision_sheet& s) { s.kpl_drw_arrow_line(0, 0, 0, 100, 10, 0.5, 56); },
            "color 56\nline -4 92 0 100\nline 4 92 0 100\nline 0 0 0 100"},
        PrimitiveCase{
            "arrow_line_up",
            [](const KPL_vision_sheet& s) { s.kpl_drw_arrow_line(0, 100, 0, 0, 10, 0.5, 56); },
            "color 56\nline -4 8 0 0\nline 4 8 0 0\nline 0 100 0 0"},
        PrimitiveCase{
            "arrow_line_left",
            [](const KPL_vision_sheet& s) { s.kpl_drw_arrow_line(100, 0, 0, 0, 10, 0.5, 56); },
            "color 56\nline 8 -4 0 0\nline 8 4 0 0\nline 100 0 0 0"},
        PrimitiveCase{
            "arrow_line_slanted",
            [](const KPL_vision_sheet& s) { s.kpl_drw_arrow_line(0, 0, 100, 100, 10, 0.5, 56); },
            "color 56\nline 91 98 100 100\nline 98 91 100 100\nline 0 0 100 100"},
        PrimitiveCase{
            "arrow_line_slanted_back",
            [](const KPL_vision_sheet& s) { s.kpl_drw_arrow_line(100, 100, 0, 0, 10, 0.5, 56); },
            "color 56\nline 9 2 0 0\nline 2 9 0 0\nline 100 100 0 0"},
        PrimitiveCase{"drw_text",
                      [](const KPL_vision_sheet& s) {
                        // kpl_drw_text takes the size before the font, so 12 and 8 here record as
                        // "font 8 12".
                        s.kpl_drw_text(FL_ALIGN_LEFT, 10, 20, 100, 30, 56, 12, 8, "X1");
                      },
                      "font 8 12\ncolor 56\ntext 10 41 \"X1\""}));

// kpl_drw_String takes the font before the size; with those two swapped it must record the same
// calls as kpl_drw_text for each of alignments 0, 4 and 8.
TEST(VisionSheet, DrwStringDrawsWhatDrwTextDrawsWithSizeAndFontSwapped) {
  KPL_vision_sheet sheet;
  sheet.define(0, 0, 500, 500, 56);
  for (unsigned align : {0u, 4u, 8u}) {
    const std::string by_string =
        recorded([&] { sheet.kpl_drw_String(align, 20, 30, 120, 40, 56, 8, 12, "E12 %d @"); });
    const std::string by_text =
        recorded([&] { sheet.kpl_drw_text(align, 20, 30, 120, 40, 56, 12, 8, "E12 %d @"); });
    EXPECT_EQ(by_string, by_text) << "align " << align;
    EXPECT_NE(by_string.find("font 8 12\n"), std::string::npos) << by_string;
  }
}

// No define is called, so nothing is clipped. The style is read between the two calls, which shows
// that kpl_dash_line itself sets the style back to FL_SOLID.
TEST(VisionSheet, ALineAfterADashedLineIsSolid) {
  KPL_vision_sheet sheet;
  int style_at_line = -1;
  recorded([&](RecordingDriver& rec) {
    sheet.kpl_dash_line(0, 0, 10, 10, 56);
    style_at_line = rec.current_line_style();
    sheet.kpl_line(0, 0, 10, 10, 56);
  });
  EXPECT_EQ(style_at_line, FL_SOLID);
}

// After a plain figure the colour stays the figure's 88. After circbound and arrowbound it is left
// at 56, the outline colour, not the sheet's 95.
TEST(VisionSheet, LeavesTheDrawingColourSet) {
  KPL_vision_sheet sheet;
  sheet.define(0, 0, 100, 100, 95);
  recorded([&](RecordingDriver& rec) {
    sheet.kpl_rect(1, 1, 5, 5, 88);
    EXPECT_EQ(rec.current_color(), 88u);
    sheet.kpl_circbound(1, 1, 5, 88);
    EXPECT_EQ(rec.current_color(), 56u);
    sheet.kpl_arrowbound(0, 0, 3, 4, 216);
    EXPECT_EQ(rec.current_color(), 56u);
  });
}

TEST(VisionSheet, FarOffFiguresDoNotOverflow) {
  KPL_vision_sheet sheet;
  // The right edge would be (INT_MAX - 10) + INT_MAX, which does not fit an int. The sheet keeps
  // it at INT_MAX, and the bottom is INT_MIN + INT_MAX = -1.
  sheet.define(INT_MAX - 10, INT_MIN, INT_MAX, INT_MAX, 56);
  EXPECT_EQ(sheet.mon_right(), INT_MAX);
  EXPECT_EQ(sheet.mon_bottom(), -1);
  // The arrow's pie box is held at INT_MAX in all four values rather than wrapping around.
  const std::string arrow =
      recorded([&] { sheet.kpl_arrowbound(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 88); });
  EXPECT_NE(arrow.find("pie 2147483647 2147483647 2147483647 2147483647 "), std::string::npos)
      << arrow;
  // The first segment of the break line still starts at the given start point.
  const std::string broken =
      recorded([&] { sheet.kpl_break_line(INT_MIN, INT_MAX, INT_MAX, INT_MIN, 88); });
  EXPECT_NE(broken.find("line -2147483648 2147483647 "), std::string::npos) << broken;
  // With a head length of INT_MAX, the shaft is still recorded with its given end points.
  const std::string arrowed = recorded(
      [&] { sheet.kpl_drw_arrow_line(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 3.0, 88); });
  EXPECT_NE(arrowed.find("line -2147483648 -2147483648 2147483647 2147483647"), std::string::npos)
      << arrowed;
}

}  // namespace
}  // namespace mox_test
