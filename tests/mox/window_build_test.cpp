// The main window as its constructor builds it, before it is shown: its
// widgets, its check boxes and the warnings of the start-up checks.
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/blif_load.h"
#include "simulator/mox_interface.h"
#include "tests/mox/charts.h"
#include "tests/support/stream_capture.h"
#include "tests/support/widget_tree.h"
#include "view/parse_visugrafcet.h"
#include "view/visugrafcet.h"

namespace mox_test {
namespace {

// Builds KPW_mox on the colours chart and its automaton without showing it. It then checks the
// start-up warnings, the exact child widgets in order and the contents of both check-box lists.
TEST(MoxWindowBuild, WidgetsCheckBoxesAndWarnings) {
  scratch_dir dir;
  std::string base = write_chart(dir, "colours", kColourChart, kColourAutomaton);
  const std::unique_ptr<visugrafcet> view(parse_visugrafcet(base + ".gt"));
  ASSERT_TRUE(view);
  // The trace must be open before blif_load, which writes to it; 0 means the automaton loaded.
  std::ofstream trace(base + "_mox.log");
  std::unique_ptr<b_automaton> automaton;
  ASSERT_EQ(blif_load(base + ".blif", trace, automaton), 0);

  // argv entries are char*, so the program name sits in a writable array instead of a string
  // literal.
  char program[] = "mox";
  char* argv[] = {program, nullptr};
  stream_capture err(std::cerr);
  // The version argument shows up in the title row below as "mox  Grafcet Simulator  v.3.2.0".
  const KPW_mox window(1, argv, base, view.get(), automaton.get(), 0, "3.2.0");
  EXPECT_EQ(err.take(),
            "WARNING:\n  step X7 doesn't exist in gt file\n"
            "WARNING:\n  input ghost doesn't exist in blif file\n");

  std::vector<std::string> rows;
  for (const WidgetRow& row : widget_rows(*window.form()))
    rows.push_back(to_string(row));
  const std::vector<std::string> expected = {
      R"(0 Fl_Window 0 0 940 680 "" box=1 type=240 align=1 font=0 size=14)",
      R"(1 Fl_Slider 650 60 20 600 "" box=1 type=4 align=2 font=0 size=14)",
      R"(1 Fl_Slider 0 660 650 20 "" box=1 type=5 align=2 font=0 size=14)",
      R"(1 Fl_Button 850 20 60 20 "Quit" box=2 type=0 align=0 font=8 size=12)",
      R"(1 Fl_Button 590 20 110 20 "Inputs Connection" box=2 type=0 align=0 font=8 size=12)",
      R"(1 Fl_Button 720 20 110 20 "Outputs Connection" box=2 type=0 align=0 font=8 size=12)",
      R"(1 Fl_Button 50 20 20 20 "-" box=2 type=0 align=0 font=8 size=12)",
      R"(1 Fl_Button 80 20 20 20 "+" box=2 type=0 align=0 font=8 size=12)",
      R"(1 Fl_FormsText 325 16 180 30 "mox  Grafcet Simulator  v.3.2.0" box=0 type=0 align=16 font=8 size=14)",
      R"(1 Fl_FormsText 720 60 40 20 "Events" box=0 type=0 align=4 font=8 size=12)",
      R"(1 Fl_FormsText 850 60 40 20 "Bools" box=0 type=0 align=4 font=8 size=12)",
      R"(1 Fl_Check_Browser 680 80 120 540 "" box=0 type=3 align=2 font=0 size=14)",
      R"(1 Fl_Check_Browser 810 80 120 540 "" box=0 type=3 align=2 font=0 size=14)",
      R"(1 Fl_Button 810 640 120 20 "GO" box=2 type=0 align=0 font=8 size=12)",
      R"(1 Fl_Button 680 640 120 20 "INIT" box=2 type=0 align=0 font=8 size=12)",
      R"(1 KPL_feuille 0 60 650 600 "" box=0 type=0 align=0 font=0 size=14)",
  };
  // Vector equality compares row by row, so the order of the children is checked too.
  EXPECT_EQ(rows, expected);

  // The inputs in chart order, events and Booleans apart, all unchecked.
  const auto items = [](Fl_Widget* list) {
    std::vector<std::string> texts;
    // Anything but a check browser yields no texts; items are numbered from 1, as in
    // Fl_Check_Browser.
    auto* browser = dynamic_cast<Fl_Check_Browser*>(list);
    if (!browser) return texts;
    for (int i = 1; i <= browser->nitems(); ++i) {
      texts.push_back(browser->text(i));
      EXPECT_EQ(browser->checked(i), 0) << browser->text(i);
    }
    return texts;
  };
  // find_widget gives the first check browser in the tree, the Events list at x 680, which holds
  // r.
  EXPECT_EQ(items(find_widget(*window.form(), "Fl_Check_Browser")),
            std::vector<std::string>({"r"}));
  // Counting from 0 in the row order above (two sliders, five buttons, three texts, the Events
  // list), child 11 is the Bools list at x 810. ghost is listed even though a warning says the
  // blif file lacks it.
  EXPECT_EQ(items(window.form()->child(11)), std::vector<std::string>({"z", "ghost"}));
  // Construction alone does not show the window.
  EXPECT_FALSE(window.form()->shown());
}

}  // namespace
}  // namespace mox_test
