// The view placed on its sheet widget, and the sheet's event dispatch.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/pixels.h"
#include "tests/support/recording_driver.h"
#include "tests/support/stream_capture.h"
#include "tests/view/view_test_support.h"
#include "view/KPL_feuille.h"
#include "view/visugrafcet.h"

namespace {

using Lines = std::vector<std::string>;

// An empty chart placed as the simulator places its chart.
class Sheet : public testing::Test {
 protected:
  void SetUp() override {
    view_test::start_forms();
    window = std::make_unique<Fl_Window>(650, 660);
    window->end();
    sheet = view.fl_add_visugrafcet(window.get(), 0, 60, 650, 600, 50, 0);
  }

  visugrafcet view;
  std::unique_ptr<Fl_Window> window;
  KPL_feuille* sheet = nullptr;
};

TEST_F(Sheet, StateAfterPlacing) {
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(view.fl_xforms_objet(), sheet);
  EXPECT_EQ(view.sheet, sheet);
  EXPECT_EQ(view.window, window.get());
  EXPECT_EQ(sheet->view, &view);
  EXPECT_EQ(sheet->active, 1);
  EXPECT_EQ(sheet->parent(), window.get());
  EXPECT_EQ(window->children(), 1);
  EXPECT_EQ(sheet->label(), nullptr);
  EXPECT_EQ((std::vector<int>{sheet->x(), sheet->y(), sheet->w(), sheet->h()}),
            (std::vector<int>{0, 60, 650, 600}));
  EXPECT_EQ(view.scale, 0);
  EXPECT_EQ(view.background_colour, 49u);
  EXPECT_EQ((std::vector<int>{view.clip.mon_left(), view.clip.mon_top(), view.clip.mon_right(),
                              view.clip.mon_bottom(), view.clip.ma_colour()}),
            (std::vector<int>{0, 60, 650, 660, 50}));
  // The window is closed for additions again.
  EXPECT_NE(Fl_Group::current(), window.get());
}

TEST_F(Sheet, DeactivatingTheViewDeactivatesItsSheet) {
  view.desactivate();
  EXPECT_EQ(sheet->active, 0);
}

// Which events reach the view, and what the sheet answers.
TEST_F(Sheet, EventDispatch) {
  ASSERT_TRUE(mox_test::show_and_wait(*window));
  const std::string no_editor = "ERROR in KPL_circuit::handle(): no editor linked !\n";
  enum { ANY = -1, NO = 0, YES = 1 };
  const struct {
    int active;
    bool with_view;
    int event;
    int answer;
    int draws;  // whether the chart is drawn; ANY where the editor decides
    std::string error;
  } table[] = {
      {1, true, FL_PUSH, 1, ANY, ""},
      {1, true, FL_RELEASE, 0, ANY, ""},
      {1, true, FL_ENTER, 0, ANY, ""},
      {1, true, FL_DRAG, 0, ANY, ""},
      {1, true, KPL_feuille::redraw_event, 0, YES, ""},
      {1, true, FL_MOVE, 0, NO, ""},
      {1, true, FL_LEAVE, 0, NO, ""},
      {1, true, FL_KEYDOWN, 0, NO, ""},
      {1, false, FL_PUSH, 0, NO, no_editor},
      {1, false, FL_ENTER, 0, NO, no_editor},
      {1, false, KPL_feuille::redraw_event, 0, NO, no_editor},
      {0, true, FL_PUSH, 0, NO, ""},
      {0, true, FL_RELEASE, 0, NO, ""},
      {0, true, FL_ENTER, 0, NO, ""},
      {0, true, FL_DRAG, 0, NO, ""},
      {0, true, KPL_feuille::redraw_event, 0, YES, ""},
      {0, true, FL_MOVE, 0, NO, ""},
      {0, false, KPL_feuille::redraw_event, 0, NO, ""},
      {0, false, FL_PUSH, 0, NO, ""},
  };
  for (const auto& row : table) {
    sheet->active = row.active;
    sheet->view = row.with_view ? &view : nullptr;
    mox_test::RecordingDriver driver;
    mox_test::stream_capture err;
    int answer;
    {
      mox_test::RecordingScope scope(driver);
      answer = sheet->handle(row.event);
    }
    const std::string error = err.take();
    const std::string what = "active " + std::to_string(row.active) +
                             (row.with_view ? ", view" : ", no view") + ", event " +
                             std::to_string(row.event);
    EXPECT_EQ(answer, row.answer) << what;
    EXPECT_EQ(error, row.error) << what;
    if (row.draws == YES) {
      EXPECT_EQ(view_test::figures(driver), Lines{"rectf 0 60 650 600 c49"}) << what;
    } else if (row.draws == NO) {
      EXPECT_TRUE(driver.ops().empty()) << what;
    }
  }
}

// Answering 1 to a press makes the sheet the widget that gets the drag and the release;
// answering 0 to an entry keeps it from becoming the widget below the pointer, so that every
// pointer move over it enters it again.
TEST_F(Sheet, EventsThroughTheToolkit) {
  ASSERT_TRUE(mox_test::show_and_wait(*window));
  Fl::e_x = 100;
  Fl::e_y = 200;
  Fl::handle(FL_MOVE, window.get());
  EXPECT_EQ(Fl::belowmouse(), window.get());
  Fl::handle(FL_PUSH, window.get());
  EXPECT_EQ(Fl::pushed(), sheet);
  Fl::handle(FL_RELEASE, window.get());
  EXPECT_EQ(Fl::pushed(), nullptr);

  view.desactivate();
  Fl::handle(FL_PUSH, window.get());
  EXPECT_NE(Fl::pushed(), sheet);
  Fl::handle(FL_RELEASE, window.get());
}

// The widget's own drawing draws the linked view's chart, and nothing without one.
TEST_F(Sheet, DrawDrawsTheChart) {
  ASSERT_TRUE(mox_test::show_and_wait(*window));
  mox_test::RecordingDriver driver;
  {
    mox_test::RecordingScope scope(driver);
    window->make_current();
    sheet->draw();
    sheet->view = nullptr;
    sheet->draw();
    sheet->view = &view;
  }
  EXPECT_EQ(view_test::figures(driver), Lines{"rectf 0 60 650 600 c49"});
}

TEST_F(Sheet, ZoomScrollAndModeOnlySetTheirFields) {
  view.change_scale(25);
  view.xforms_hslide(1000);
  view.xforms_vslide(500);
  view.change_mode(3);
  EXPECT_EQ(view.scale, 25);
  EXPECT_EQ(view.h_offset, 1000);
  EXPECT_EQ(view.v_offset, 500);
  EXPECT_EQ(view.mode, 3);
}

}  // namespace
