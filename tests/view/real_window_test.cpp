// A chart of the test data shown in a real window, read back pixel by pixel: the step boxes
// are white, and red or cyan once recoloured, at the places the geometry gives, at two
// scales. Screenshots are kept under screenshots/ in the build directory.
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/pixels.h"
#include "tests/view/view_test_support.h"
#include "view/KPL_feuille.h"
#include "view/visugrafcet.h"

namespace {

using mox_test::Rgb;

const Rgb white{255, 255, 255};
const Rgb red{255, 0, 0};
const Rgb cyan{0, 255, 255};

// Two points inside the box of step i, clear of its marks, its name and its links: right of
// the name on the centre line, and down-left of the name.
void expect_step_colour(const mox_test::Image& image, const visugrafcet& view, int i,
                        const Rgb& colour, int scale) {
  const tpen_etape& step = view.table_etapes[i];
  const int s = scale;
  const int xc = view.sheet->x() + step.mon_xpos() * s;
  const int yc = view.sheet->y() + step.mon_ypos() * s;
  EXPECT_EQ(image.at(xc + s / 2 - 2, yc), colour) << "step " << i << " at scale " << s;
  EXPECT_EQ(image.at(xc - s / 4, yc + s / 4), colour) << "step " << i << " at scale " << s;
}

TEST(RealWindow, StepColoursAtTwoScales) {
  view_test::start_forms();
  const view_test::scratch_dir dir;
  const std::unique_ptr<visugrafcet> view = view_test::load_chart(
      dir, mox_test::file_text(std::string(MOX_TEST_DATA_DIR) + "/machine.gt"));
  ASSERT_TRUE(view);
  ASSERT_EQ(view->nbr_etapes(), 4);

  // Placed as the simulator places its chart: display only, below a 60-pixel band.
  Fl_Window window(650, 660, "chart view");
  window.end();
  view->fl_add_visugrafcet(&window, 0, 60, 650, 600, 50, 0);
  view->desactivate();
  view->change_scale(30);
  ASSERT_TRUE(mox_test::show_and_wait(window));

  for (int s : {30, 50}) {
    view->xforms_redraw(s);
    mox_test::Image image = mox_test::read_window(window);
    for (int i = 0; i < view->nbr_etapes(); ++i)
      expect_step_colour(image, *view, i, white, s);

    // Recoloured as the simulator does after a tick: step 0 active, step 3 just activated.
    window.make_current();
    view->step_xforms_draw(0, CHART_RED);
    view->step_xforms_draw(3, CHART_CYAN);
    image = mox_test::read_window(window);
    expect_step_colour(image, *view, 0, red, s);
    expect_step_colour(image, *view, 1, white, s);
    expect_step_colour(image, *view, 2, white, s);
    expect_step_colour(image, *view, 3, cyan, s);
    EXPECT_FALSE(
        mox_test::save_screenshot(window, "view_machine_scale" + std::to_string(s)).empty());
  }
}

}  // namespace
