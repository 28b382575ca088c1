// The chart drawing, checked call by call through a recording graphics driver with the
// worked placement: scale 37, sheet corner (100, 50), scroll offsets 7 and 3.
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/pixels.h"
#include "tests/support/recording_driver.h"
#include "tests/view/view_test_support.h"
#include "view/KPL_feuille.h"
#include "view/visugrafcet.h"

namespace {

using Lines = std::vector<std::string>;
using view_test::figures;
using view_test::figures_named;

// Every step at grid point (5, 4); step n is named n + 1.
const char* const worked_chart = R"(Name: worked
Input:
"a" : bool
"go" : event
EndInput:
Output:
"lamp" : bool
"beep" : event
EndOutput:
Step:
IS: 1 5 4
NS: 2 5 4
MS: 3 5 4
BMS: 4 5 4
EMS: 5 5 4
ES: 6 5 4
EIS: 7 5 4
SES: 8 5 4
SEIS: 9 5 4
NS: 10 5 4 Action: 0 "N" : "1" EndAction:
NS: 11 5 4 Action: 0 "N" : "a" EndAction:
NS: 12 5 4 Action: 0 "N" : "1" 1 "P" : "go" EndAction:
EndStep:
Transition:
1 3 2 FR: (0) TO: (1) : "a"
EndTransition:
Link:
BeginLink: Conv:
IdentT: 0 Line: 100 90 100 120 EndLine:
IdentS: 0 Line: 160 90 160 60 EndLine:
EndLink:
BeginLink: Conv:
IdentT: 0 Line: 130 90 130 120 EndLine:
IdentS: 0 Line: 100 90 100 60 EndLine:
IdentS: 1 Line: 160 90 160 60 EndLine:
EndLink:
EndLinkTable:
Assertion:
EndAssertion:
)";

class WorkedDrawing : public testing::Test {
 protected:
  void SetUp() override {
    view_test::start_forms();
    view = view_test::load_chart(dir, worked_chart);
    ASSERT_TRUE(view);
    window = std::make_unique<Fl_Window>(800, 700);
    window->end();
    view->fl_add_visugrafcet(window.get(), 100, 50, 650, 600, 50, 37);
    view->xforms_hslide(7);
    view->xforms_vslide(3);
  }

  // The figures drawn by `draw`.
  template <class Draw>
  Lines drawn(Draw draw) {
    mox_test::RecordingDriver driver;
    {
      mox_test::RecordingScope scope(driver);
      draw();
    }
    EXPECT_EQ(driver.clip_depth(), 0);
    return figures(driver);
  }

  view_test::scratch_dir dir;
  std::unique_ptr<visugrafcet> view;
  std::unique_ptr<Fl_Window> window;
};

// Step boxes, the marks of each type and the names.
TEST_F(WorkedDrawing, StepsOfEveryType) {
  const Lines box = {"rectf 260 177 37 37 c255", "rect 260 177 37 37 c56"};
  const Lines initial = {"rect 264 181 28 28 c56"};
  const Lines quarter = {"line 260 186 296 186 c56"};
  const Lines three_quarters = {"line 260 204 296 204 c56"};
  const Lines corners = {"line 260 186 269 177 c56", "line 260 204 269 212 c56",
                         "line 295 186 286 177 c56", "line 295 204 286 212 c56"};
  const Lines side = {"line 223 186 232 204 c56", "line 232 186 223 204 c56",
                      "line 219 195 237 195 c56"};
  const auto join = [](std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
      all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // A one-digit name, centred in the box.
  const auto name = [](const std::string& n) {
    return Lines{"text 275 202 \"" + n + "\" c56 f8 s14"};
  };
  const struct {
    int step;
    Lines expected;
  } table[] = {
      {0, join({box, initial, name("1")})},                  // IS
      {1, join({box, name("2")})},                           // NS
      {2, join({box, quarter, three_quarters, name("3")})},  // MS
      {3, join({box, quarter, name("4")})},                  // BMS
      {4, join({box, three_quarters, name("5")})},           // EMS
      {5, join({box, corners, name("6")})},                  // ES
      {6, join({box, corners, initial, name("7")})},         // EIS
      {7, join({box, side, name("8")})},                     // SES
      {8, join({box, side, initial, name("9")})},            // SEIS
  };
  for (const auto& row : table) {
    EXPECT_EQ(drawn([&] { view->step_xforms_draw(row.step, 255); }), row.expected)
        << "step " << row.step;
  }
}

TEST_F(WorkedDrawing, StepInAnotherColourAndErased) {
  EXPECT_EQ(drawn([&] { view->step_xforms_draw(1, 88); }),
            (Lines{"rectf 260 177 37 37 c88", "rect 260 177 37 37 c56",
                   "text 275 202 \"2\" c56 f8 s14"}));
  EXPECT_EQ(drawn([&] { view->step_xforms_undraw(1); }), (Lines{"rectf 260 177 39 39 c49"}));
}

TEST_F(WorkedDrawing, StepOfUnknownTypeHasNoMarks) {
  view->table_etapes[1].mon_type(12);
  EXPECT_EQ(drawn([&] { view->step_xforms_draw(1, 255); }),
            (Lines{"rectf 260 177 37 37 c255", "rect 260 177 37 37 c56",
                   "text 275 202 \"2\" c56 f8 s14"}));
}

TEST_F(WorkedDrawing, UnconditionalAction) {
  EXPECT_EQ(drawn([&] { view->actions_xforms_draw(9, 255); }),
            (Lines{"line 296 195 305 195 c56", "rectf 315 177 18 37 c255", "rect 315 177 18 37 c56",
                   "line 315 195 306 195 c56", "line 306 195 306 195 c56",
                   "text 320 202 \"N\" c56 f8 s14", "rectf 333 177 92 37 c255",
                   "rect 333 177 92 37 c56", "text 365 202 \"lamp\" c56 f8 s14"}));
}

// A conditional first action writes its condition on the row above the step and keeps its
// boxes on the step's row.
TEST_F(WorkedDrawing, ConditionalFirstAction) {
  EXPECT_EQ(drawn([&] { view->actions_xforms_draw(10, 88); }),
            (Lines{"line 296 195 305 195 c56", "text 315 165 \"a\" c56 f8 s14",
                   "line 324 176 324 167 c56", "rectf 315 177 18 37 c88", "rect 315 177 18 37 c56",
                   "line 315 195 306 195 c56", "line 306 195 306 195 c56",
                   "text 320 202 \"N\" c56 f8 s14", "rectf 333 177 92 37 c88",
                   "rect 333 177 92 37 c56", "text 365 202 \"lamp\" c56 f8 s14"}));
}

// After an unconditional first action, a conditional one takes row 1 for its condition and
// row 2 for its boxes.
TEST_F(WorkedDrawing, ConditionalSecondAction) {
  const Lines all = drawn([&] { view->actions_xforms_draw(11, 255); });
  const Lines second(all.begin() + 9, all.end());
  EXPECT_EQ(second, (Lines{"text 315 239 \"go\" c56 f8 s14", "line 324 250 324 241 c56",
                           "rectf 315 251 18 37 c255", "rect 315 251 18 37 c56",
                           "line 315 269 306 269 c56", "line 306 269 306 195 c56",
                           "text 320 276 \"P\" c56 f8 s14", "rectf 333 251 92 37 c255",
                           "rect 333 251 92 37 c56", "text 365 276 \"beep\" c56 f8 s14"}));
}

TEST_F(WorkedDrawing, StepWithoutActionsDrawsNoConnector) {
  EXPECT_TRUE(drawn([&] { view->actions_xforms_draw(0, 255); }).empty());
}

TEST_F(WorkedDrawing, ActionsErasedRowByRowInsideTheSheet) {
  EXPECT_EQ(drawn([&] { view->actions_xforms_undraw(11); }),
            (Lines{"rectf 315 177 18 37 c49", "rectf 333 177 92 37 c49", "rectf 315 214 18 37 c49",
                   "rectf 333 214 92 37 c49"}));
  // Scrolled so far right that the rows start left of the sheet: nothing is erased.
  view->xforms_hslide(300);
  EXPECT_TRUE(drawn([&] { view->actions_xforms_undraw(11); }).empty());
}

TEST_F(WorkedDrawing, TransitionDrawnAndErased) {
  EXPECT_EQ(drawn([&] { view->trans_xforms_draw(0, 88); }),
            (Lines{"rectf 192 118 24 6 c88", "text 231 128 \"a\" c56 f8 s14",
                   "text 165 128 \"(1)\" c56 f8 s14"}));
  EXPECT_EQ(drawn([&] { view->trans_xforms_undraw(0); }),
            (Lines{"rectf 192 118 24 6 c49", "rectf 231 103 222 37 c49"}));
}

TEST_F(WorkedDrawing, SingleBarDrawnAndErased) {
  EXPECT_EQ(drawn([&] { view->lien_xforms_draw(0, 0, 88); }), (Lines{"line 278 213 389 213 c88"}));
  EXPECT_EQ(drawn([&] { view->lien_xforms_undraw(0); }), (Lines{"line 278 213 389 213 c49"}));
}

TEST_F(WorkedDrawing, DoubleBarDrawnAndErased) {
  EXPECT_EQ(
      drawn([&] { view->lien_xforms_draw(1, 0, 56); }),
      (Lines{"rectf 260 209 148 9 c49", "line 260 209 407 209 c56", "line 260 217 407 217 c56"}));
  EXPECT_EQ(drawn([&] { view->lien_xforms_undraw(1); }), (Lines{"rectf 269 209 148 9 c49"}));
}

// Sub-links come first and stay black whatever the bar's colour.
TEST_F(WorkedDrawing, LinkWithItsSublinks) {
  EXPECT_EQ(
      drawn([&] { view->lien_xforms_draw(0, 1, 88); }),
      (Lines{"line 278 213 278 269 c56", "line 389 213 389 176 c56", "line 278 213 389 213 c88"}));
}

TEST_F(WorkedDrawing, BarCutAtTheSheetsLeftEdge) {
  std::list<lien_graphique_elem> sublinks;
  const std::list<long> to_transition = {-20, 90, -20, 120};
  const std::list<long> to_step = {40, 90, 40, 60};
  const tpe_graphique first(&to_transition);
  const tpe_graphique second(&to_step);
  sublinks.emplace_back(SOUSLIEN_TRANSITION, 0, 0, &first);
  sublinks.emplace_back(SOUSLIEN_ETAPE, 0, 0, &second);
  const lien_graphique link(1, &sublinks);
  ASSERT_EQ(link.mon_x(), 10);
  ASSERT_EQ(link.ma_largeur(), 60);
  view->table_liens = gt_table<lien_graphique>(new lien_graphique[1]{link});
  view->nb_liens = 1;
  EXPECT_EQ(drawn([&] { view->lien_xforms_draw(0, 0, 56); }), (Lines{"line 100 213 167 213 c56"}));
  // Cut to nothing: no line at all.
  view->xforms_hslide(7 + 70);
  EXPECT_TRUE(drawn([&] { view->lien_xforms_draw(0, 0, 56); }).empty());
}

TEST_F(WorkedDrawing, SublinkPolylines) {
  const auto polyline = [](std::list<long> coords) { return tpe_graphique(&coords); };
  const struct {
    std::list<long> coords;
    bool to_step;
    Lines expected;
  } table[] = {
      {{200, 100, 200, 300}, false, {"line 463 232 463 602 c56"}},
      {{200, 100, 200, 300}, true, {"line 463 232 463 584 c56"}},
      {{200, 300, 200, 100}, true, {"line 463 602 463 250 c56"}},
      {{200, 100, 400, 100}, true, {"line 463 232 833 250 c56"}},
      // Only the last segment stops at the step's box.
      {{200, 100, 200, 300, 400, 300, 400, 400},
       true,
       {"line 463 232 463 602 c56", "line 463 602 833 602 c56", "line 833 602 833 769 c56"}},
      // A single point, or a coordinate without its pair, draws nothing more.
      {{200, 100}, false, {}},
      {{200, 100, 200, 300, 400}, false, {"line 463 232 463 602 c56"}},
      {{}, true, {}},
  };
  for (const auto& row : table) {
    const tpe_graphique p = polyline(row.coords);
    EXPECT_EQ(drawn([&] {
                if (row.to_step) {
                  view->stepline_xforms_draw(p);
                } else {
                  view->line_xforms_draw(p);
                }
              }),
              row.expected)
        << p;
  }
}

// Every figure is cut at the sheet: the clip box is pushed around each one.
TEST_F(WorkedDrawing, FiguresAreClippedToTheSheet) {
  mox_test::RecordingDriver driver;
  {
    mox_test::RecordingScope scope(driver);
    view->step_xforms_draw(0, 255);
  }
  EXPECT_EQ(driver.lines("push_clip"),
            Lines(3, "push_clip 100 50 650 600"));  // box, inner rectangle, name
  EXPECT_EQ(driver.lines("pop_clip").size(), 3u);
}

TEST_F(WorkedDrawing, PositionsOutsideTheTablesDrawNothing) {
  const int steps = view->nbr_etapes();
  const int transitions = view->nbr_transitions();
  const int links = view->nbr_liens();
  EXPECT_TRUE(drawn([&] {
                for (int i : {-1, steps, 1 << 30}) {
                  view->step_xforms_draw(i, 255);
                  view->step_xforms_undraw(i);
                  view->actions_xforms_draw(i, 255);
                  view->actions_xforms_undraw(i);
                }
                for (int i : {-1, transitions}) {
                  view->trans_xforms_draw(i, 56);
                  view->trans_xforms_undraw(i);
                }
                for (int i : {-1, links}) {
                  view->lien_xforms_draw(i, 1, 56);
                  view->lien_xforms_undraw(i);
                }
              }).empty());
}

// At a scale of 10 or less no text is drawn at all.
TEST_F(WorkedDrawing, NoTextAtSmallScales) {
  for (int s : {10, 2, 0, -5}) {
    view->change_scale(s);
    const Lines all = drawn([&] {
      for (int i = 0; i < view->nbr_etapes(); ++i) {
        view->step_xforms_draw(i, 255);
        view->actions_xforms_draw(i, 255);
        view->actions_xforms_undraw(i);
      }
      view->trans_xforms_draw(0, 56);
      view->trans_xforms_undraw(0);
      view->lien_xforms_draw(1, 1, 56);
    });
    EXPECT_FALSE(all.empty());
    EXPECT_TRUE(figures_named(all, "text").empty()) << "scale " << s;
  }
  view->change_scale(10);
  EXPECT_EQ(drawn([&] { view->trans_xforms_undraw(0); }),
            (Lines{"rectf 120 67 6 1 c49"}));  // no receptivity band to erase
}

// Coordinates far beyond any screen, as a chart file may hold them, are drawn without
// overflow.
TEST_F(WorkedDrawing, HugeCoordinatesDoNotOverflow) {
  view->table_etapes[0].mon_xpos(2147483647);
  view->table_etapes[0].mon_ypos(-2147483647 - 1);
  view->change_scale(2147483647);
  view->xforms_hslide(-2147483647 - 1);
  const std::list<long> far = {9223372036854775807L, -9223372036854775807L - 1, 0, 1};
  const tpe_graphique p(&far);
  EXPECT_FALSE(drawn([&] {
                 view->step_xforms_draw(0, 255);
                 view->actions_xforms_undraw(11);
                 view->lien_xforms_draw(1, 1, 56);
                 view->stepline_xforms_draw(p);
               }).empty());
}

// The whole chart: the sheet's background, then the links, the steps with their actions
// and the transitions, in table order.
TEST_F(WorkedDrawing, WholeChart) {
  ASSERT_TRUE(mox_test::show_and_wait(*window));
  Lines expected = {"rectf 100 50 650 600 c49"};
  const auto append = [&](const Lines& part) {
    expected.insert(expected.end(), part.begin(), part.end());
  };
  for (int i = 0; i < view->nbr_liens(); ++i)
    append(drawn([&] { view->lien_xforms_draw(i, 1, 56); }));
  for (int i = 0; i < view->nbr_etapes(); ++i) {
    append(drawn([&] { view->step_xforms_draw(i, 255); }));
    append(drawn([&] { view->actions_xforms_draw(i, 255); }));
  }
  append(drawn([&] { view->trans_xforms_draw(0, 56); }));
  EXPECT_EQ(drawn([&] { view->xforms_draw(); }), expected);

  // A redraw at another scale draws the same chart at that scale.
  view->change_scale(20);
  const Lines at_20 = drawn([&] { view->xforms_draw(); });
  view->change_scale(37);
  EXPECT_EQ(drawn([&] { view->xforms_redraw(20); }), at_20);
  EXPECT_EQ(view->scale, 20);
  EXPECT_NE(at_20, expected);
}

// Without a shown window there is nothing to draw on.
TEST_F(WorkedDrawing, WholeChartNeedsAShownWindow) {
  EXPECT_TRUE(drawn([&] { view->xforms_redraw(30); }).empty());
  EXPECT_EQ(view->scale, 30);
  visugrafcet unplaced;
  EXPECT_TRUE(drawn([&] { unplaced.xforms_draw(); }).empty());
}

// Zoom and scroll draw nothing by themselves; the next redraw shows them.
TEST_F(WorkedDrawing, ZoomAndScrollMovePositions) {
  EXPECT_TRUE(drawn([&] {
                view->change_scale(20);
                view->xforms_hslide(40);
                view->xforms_vslide(30);
              }).empty());
  // Step at (5, 4): centre (100 + 100 - 40, 50 + 80 - 30) = (160, 100); text size 9.
  EXPECT_EQ(
      drawn([&] { view->step_xforms_draw(1, 255); }),
      (Lines{"rectf 150 90 20 20 c255", "rect 150 90 20 20 c56", "text 157 104 \"2\" c56 f8 s9"}));
  // Transition at (3, 2): centre (120, 60).
  EXPECT_EQ(figures_named(drawn([&] { view->trans_xforms_draw(0, 56); }), "rectf"),
            (Lines{"rectf 114 59 13 3 c56"}));
  // Bar centre (130, 90), width 60 in twentieths: from x 100 + 130 - 30 - 40 = 160, y 110.
  EXPECT_EQ(drawn([&] { view->lien_xforms_draw(0, 0, 56); }), (Lines{"line 160 110 220 110 c56"}));
}

}  // namespace
