// Checks of the GUI test harness itself.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/gui_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/recording_driver.h"
#include "tests/support/widget_tree.h"

namespace mox_test {
namespace {

TEST(RecordingDriver, RecordsCallsAndRestoresTheDriver) {
  Fl_Graphics_Driver* before = fl_graphics_driver;
  RecordingDriver rec;
  {
    RecordingScope scope(rec);
    fl_color(88);
    fl_line(1, 2, 3, 4);
    fl_push_clip(0, 0, 10, 10);
    fl_rectf(5, 6, 7, 8);
    fl_pop_clip();
    fl_pie(1, 2, 3, 4, 10.5, 20.25);
    fl_font(FL_TIMES, 12);
    fl_line_style(FL_DASH, 2);
  }
  EXPECT_EQ(fl_graphics_driver, before);
  EXPECT_EQ(rec.transcript(),
            "color 88\nline 1 2 3 4\npush_clip 0 0 10 10\nrectf 5 6 7 8\npop_clip\n"
            "pie 1 2 3 4 10.5 20.25\nfont 8 12\nline_style 1 2");
  EXPECT_EQ(rec.lines("line"), std::vector<std::string>{"line 1 2 3 4"});
  EXPECT_EQ(rec.current_color(), 88u);
  EXPECT_EQ(rec.current_font(), FL_TIMES);
  EXPECT_EQ(rec.current_size(), 12);
  EXPECT_EQ(rec.current_line_style(), FL_DASH);
  EXPECT_EQ(rec.clip_depth(), 0);
}

TEST(RecordingDriver, AnswersClipQueriesFromItsOwnStack) {
  RecordingDriver rec;
  RecordingScope scope(rec);
  EXPECT_TRUE(fl_not_clipped(-50, -50, 10, 10));
  fl_push_clip(0, 0, 100, 50);
  fl_push_clip(50, 0, 100, 100);  // intersected: 50, 0, 50, 50
  EXPECT_EQ(rec.clip_depth(), 2);
  EXPECT_FALSE(fl_not_clipped(0, 0, 40, 40));
  EXPECT_TRUE(fl_not_clipped(90, 40, 20, 20));
  int X, Y, W, H;
  EXPECT_TRUE(fl_clip_box(0, 0, 200, 200, X, Y, W, H));
  EXPECT_EQ((std::vector<int>{X, Y, W, H}), (std::vector<int>{50, 0, 50, 50}));
  fl_push_no_clip();
  EXPECT_FALSE(fl_clip_box(0, 0, 200, 200, X, Y, W, H));
  fl_pop_clip();
  fl_pop_clip();
  fl_pop_clip();
  EXPECT_EQ(rec.clip_depth(), 0);
}

TEST(WidgetTree, ListsTheTreeDepthFirst) {
  Fl_Window window(200, 100, "Title");
  Fl_Button button(10, 20, 30, 40, "Go");
  Fl_Box box(FL_UP_BOX, 1, 2, 3, 4, nullptr);
  window.end();
  const std::vector<WidgetRow> rows = widget_rows(window);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(to_string(rows[0]).substr(0, 30), "0 Fl_Window 0 0 200 100 \"Title");
  EXPECT_EQ(to_string(rows[1]),
            "1 Fl_Button 10 20 30 40 \"Go\" box=2 type=0 align=0 font=0 size=14");
  EXPECT_EQ(rows[2].kind, "Fl_Box");
  EXPECT_EQ(rows[2].label, "");
  EXPECT_EQ(rows[2].box, FL_UP_BOX);
  EXPECT_EQ(find_widget(window, "Fl_Button", "Go"), &button);
  EXPECT_EQ(find_widget(window, "Fl_Button", "Stop"), nullptr);
  EXPECT_EQ(find_widget(window, "Fl_Box"), &box);
}

TEST(GuiScript, PressesAButtonWhileTheCodeUnderTestPolls) {
  drain_readqueue();
  Fl_Window window(200, 100, "polled");
  Fl_Button ok(10, 10, 80, 30, "OK");
  window.end();
  window.show();
  GuiScript script(10);
  script.then("press OK", press_in("polled", "OK"));
  script.start();
  Fl_Widget* read = nullptr;
  while (read != &ok && window.shown()) {
    Fl::check();
    read = Fl::readqueue();
  }
  EXPECT_EQ(read, &ok);
  EXPECT_TRUE(script.finished());
  window.hide();
}

TEST(GuiScript, FailsAndHidesWindowsWhenAStepNeverActs) {
  Fl_Window window(200, 100, "stuck");
  window.end();
  window.show();
  EXPECT_NONFATAL_FAILURE(
      {
        GuiScript script(0.3);
        script.then("wait for nothing", wait_until([] { return false; }));
        script.start();
        while (window.shown())
          Fl::wait(0.05);
        EXPECT_TRUE(script.timed_out());
      },
      "GUI script timed out");
  EXPECT_FALSE(window.shown());
}

TEST(GuiScript, EndsTheProcessWhenTheLoopGoesOnAfterItsTimeBound) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        GuiScript script(0.2);
        script.then("wait for nothing", wait_until([] { return false; }));
        script.start();
        for (;;)
          Fl::wait(0.05);  // a loop that no hidden window ends
      },
      ::testing::ExitedWithCode(1), "still looping");
}

// A window that paints itself with a given function.
class PaintedWindow : public Fl_Window {
 public:
  PaintedWindow(int w, int h, void (*paint)()) : Fl_Window(w, h, "painted"), paint_(paint) {}
  void draw() override { paint_(); }

 private:
  void (*paint_)();
};

TEST(Pixels, ReadsBackAWindowAndWritesAPng) {
  PaintedWindow window(60, 40, [] {
    fl_rectf(0, 0, 60, 40, FL_WHITE);
    fl_rectf(10, 5, 20, 10, FL_RED);
  });
  window.end();
  ASSERT_TRUE(show_and_wait(window));
  const Image image = read_window(window);
  ASSERT_EQ(image.w, 60);
  ASSERT_EQ(image.h, 40);
  EXPECT_EQ(image.at(10, 5), rgb_of(FL_RED));
  EXPECT_EQ(image.at(29, 14), rgb_of(FL_RED));
  EXPECT_EQ(image.at(30, 14), rgb_of(FL_WHITE));
  EXPECT_EQ(image.at(10, 15), rgb_of(FL_WHITE));
  const std::string path = save_screenshot(window, "harness_painted");
  ASSERT_FALSE(path.empty());
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 60u * 40u * 3u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  window.hide();
}

}  // namespace
}  // namespace mox_test
