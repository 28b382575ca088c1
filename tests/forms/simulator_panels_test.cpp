// The stand-alone simulator panels: layouts in their own window and in a
// caller's, the input panel's ticks, sticky marks and buttons, and the
// output panel's pages and coloured value boxes.
#include <gtest/gtest.h>

#include <FL/Fl_Box.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Window.H>

#include <memory>
#include <string>
#include <vector>

#include "forms/KPW_simulator_input.h"
#include "forms/KPW_simulator_output.h"
#include "tests/forms/real_pointer.h"
#include "tests/support/gui_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/programs.h"
#include "tests/support/widget_tree.h"

namespace mox_test {
namespace {

constexpr Fl_Color kBlue = 216;
constexpr Fl_Color kYellow = 95;
constexpr Fl_Color kRed = 88;

// The rows of a window's widgets, its own position left out.
std::vector<std::string> layout(Fl_Window& window) {
  std::vector<std::string> rows;
  for (WidgetRow row : widget_rows(window)) {
    if (row.depth == 0) row.x = row.y = 0;
    rows.push_back(to_string(row));
  }
  return rows;
}

std::string button_row(int x, int y, int w, const char* label) {
  return "1 Fl_Button " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) +
         " 20 \"" + label + "\" box=2 type=0 align=0 font=8 size=12";
}

// A panel keeps its widgets after it goes; the test deletes its window.
template <class Panel>
struct owned {
  template <class... Args>
  explicit owned(Args... args) : panel(std::make_unique<Panel>(args...)) {}
  ~owned() {
    Fl_Window* window = panel->mon_window();
    panel.reset();
    delete window;
  }
  Panel* operator->() { return panel.get(); }
  std::unique_ptr<Panel> panel;
};

// ---- input panel ----

std::vector<std::string> input_rows(int x, int h) {
  const std::string list_h = std::to_string(h - 70);
  return {
      "1 Fl_FormsText " + std::to_string(x + 80) +
          " 10 40 20 \"Signal\" box=0 type=0 align=4 font=0 size=14",
      "1 Fl_FormsText " + std::to_string(x + 280) +
          " 10 40 20 \"Sticky\" box=0 type=0 align=4 font=0 size=14",
      "1 Fl_Check_Browser " + std::to_string(x + 10) + " 30 180 " + list_h +
          " \"\" box=3 type=3 align=2 font=0 size=14",
      "1 Fl_Check_Browser " + std::to_string(x + 210) + " 30 180 " + list_h +
          " \"\" box=3 type=3 align=2 font=0 size=14",
      button_row(x + 180, h - 30, 60, "GO"),
      button_row(x + 10, h - 30, 60, "INIT"),
      button_row(x + 330, h - 30, 60, "QUIT"),
  };
}

TEST(SimulatorInput, LayoutInItsOwnWindow) {
  owned<KPW_simulator_input> panel(300);
  Fl_Window* window = panel->mon_window();
  ASSERT_TRUE(window->shown());
  EXPECT_STREQ(window->label(), "Inputs Pannel");
  std::vector<std::string> expected = {
      "0 Fl_Window 0 0 400 300 \"Inputs Pannel\" box=0 type=240 align=1 font=0 size=14",
      "1 Fl_Box 0 0 400 300 \"\" box=1 type=0 align=0 font=0 size=14"};
  for (const std::string& row : input_rows(0, 300))
    expected.push_back(row);
  EXPECT_EQ(layout(*window), expected);
  panel->add("start");
  panel->add("stop");
  ASSERT_TRUE(show_and_wait(*window));
  save_screenshot(*window, "simulator_input");
}

TEST(SimulatorInput, LayoutInACallersWindow) {
  Fl_Window window(600, 260, "caller");
  KPW_simulator_input panel(&window, 50, 260);
  window.end();
  EXPECT_EQ(panel.mon_window(), &window);
  std::vector<std::string> expected = {
      "0 Fl_Window 0 0 600 260 \"caller\" box=1 type=240 align=1 font=0 size=14"};
  for (const std::string& row : input_rows(50, 260))
    expected.push_back(row);
  EXPECT_EQ(layout(window), expected);
  EXPECT_FALSE(window.shown());
}

// The panel's two lists: signals, then sticky marks.
Fl_Check_Browser* list_at(KPW_simulator_input& panel, int x) {
  Fl_Window* window = panel.mon_window();
  for (int i = 0; i < window->children(); ++i) {
    auto* list = dynamic_cast<Fl_Check_Browser*>(window->child(i));
    if (list && list->x() == x) return list;
  }
  return nullptr;
}

std::vector<int> ticks(Fl_Check_Browser* list) {
  std::vector<int> t;
  for (int n = 1; n <= list->nitems(); ++n)
    t.push_back(list->checked(n));
  return t;
}

// Runs check() while a script acts and then presses `button`.
void check_after(KPW_simulator_input& panel, GuiStep before, const std::string& button, int& init,
                 int& quit, std::vector<int>& values) {
  GuiScript script;
  script.then("panel up", wait_until([&] { return panel.mon_window()->shown(); }))
      .then("act", std::move(before))
      .then("press " + button, press(button));
  script.start();
  panel.check(&init, &quit, values.data());
  EXPECT_TRUE(script.finished()) << button;
}

TEST(SimulatorInput, StickySignalsStayTickedAfterGo) {
  drain_readqueue();
  owned<KPW_simulator_input> panel(300);
  for (const char* name : {"a", "b", "c"})
    panel->add(name);
  Fl_Check_Browser* signals = list_at(*panel.panel, 10);
  Fl_Check_Browser* sticky = list_at(*panel.panel, 210);
  ASSERT_TRUE(signals && sticky);
  EXPECT_EQ(ticks(signals), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(ticks(sticky), (std::vector<int>{0, 0, 0}));
  int init = 7, quit = 7;
  std::vector<int> values(3, 9);
  check_after(*panel.panel, act([&] {
    signals->checked(1, 1);
    signals->checked(2, 1);
    sticky->checked(2, 1);
  }),
              "GO", init, quit, values);
  EXPECT_EQ(values, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(init, 0);
  EXPECT_EQ(quit, 0);
  EXPECT_EQ(ticks(signals), (std::vector<int>{0, 1, 0}));
  check_after(*panel.panel, act([] {}), "GO", init, quit, values);
  EXPECT_EQ(values, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(ticks(signals), (std::vector<int>{0, 1, 0}));

  // INIT unticks every signal and keeps the sticky marks.
  check_after(*panel.panel, act([&] { signals->checked(3, 1); }), "INIT", init, quit, values);
  EXPECT_EQ(init, 1);
  EXPECT_EQ(quit, 0);
  EXPECT_EQ(ticks(signals), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(ticks(sticky), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(values, (std::vector<int>{0, 1, 0}));  // not read on INIT

  // QUIT pressed after some passes: those passes cleared init.
  init = 5;
  check_after(*panel.panel, act([] {}), "QUIT", init, quit, values);
  EXPECT_EQ(quit, 1);
  EXPECT_EQ(init, 0);
  // QUIT seen on the first pass leaves init as it was.
  init = 5;
  quit = 0;
  find_widget(*panel->mon_window(), "Fl_Button", "QUIT")->do_callback();
  panel->check(&init, &quit, values.data());
  EXPECT_EQ(quit, 1);
  EXPECT_EQ(init, 5);
}

TEST(SimulatorInput, ClosingTheWindowEndsTheWaitAsQuit) {
  drain_readqueue();
  owned<KPW_simulator_input> panel(200);
  panel->add("a");
  int init = 0, quit = 0;
  std::vector<int> values(1, 0);
  GuiScript script;
  script.then("close", close_window("Inputs Pannel"));
  script.start();
  panel->check(&init, &quit, values.data());
  EXPECT_TRUE(script.finished());
  EXPECT_FALSE(script.timed_out());
  EXPECT_EQ(quit, 1);
}

TEST(SimulatorInput, TheWindowIsHiddenWhenThePanelGoes) {
  Fl_Window* window = nullptr;
  {
    KPW_simulator_input panel(200);
    window = panel.mon_window();
    EXPECT_TRUE(window->shown());
  }
  EXPECT_FALSE(window->shown());
  EXPECT_EQ(window->children(), 8);  // the widgets stay
  delete window;
}

// ---- output panel ----

Fl_Browser* browser_of(KPW_simulator_output& panel) {
  return static_cast<Fl_Browser*>(find_widget(*panel.mon_window(), "Fl_Browser"));
}

// The value boxes of the rows, in row order.
std::vector<Fl_Box*> boxes_of(KPW_simulator_output& panel) {
  std::vector<Fl_Box*> boxes;
  Fl_Window* window = panel.mon_window();
  for (int i = 0; i < window->children(); ++i) {
    auto* box = dynamic_cast<Fl_Box*>(window->child(i));
    if (box && box->w() == 10 && box->h() == 12) boxes.push_back(box);
  }
  return boxes;
}

// What a page shows: the browser's lines, and the colour of each visible box
// (hidden ones as -1), row by row while there are lines or visible boxes.
struct Page {
  std::vector<std::string> lines;
  std::vector<int> colours;
  bool operator==(const Page& o) const { return lines == o.lines && colours == o.colours; }
};

std::ostream& operator<<(std::ostream& os, const Page& p) {
  os << "[";
  for (const std::string& l : p.lines)
    os << l << " ";
  os << "|";
  for (int c : p.colours)
    os << " " << c;
  return os << "]";
}

Page page_of(KPW_simulator_output& panel) {
  Page page;
  Fl_Browser* browser = browser_of(panel);
  for (int i = 1; i <= browser->size(); ++i)
    page.lines.push_back(browser->text(i));
  for (Fl_Box* box : boxes_of(panel)) {
    if (box->visible()) page.colours.push_back(static_cast<int>(box->color()));
  }
  return page;
}

std::string output_name(int i) {
  return "out" + std::to_string(i);
}

// Outputs first to last - 1, all undefined (red).
Page undefined_outputs(int first, int last) {
  Page page;
  for (int i = first; i < last; ++i) {
    page.lines.push_back(output_name(i));
    page.colours.push_back(kRed);
  }
  return page;
}

TEST(SimulatorOutput, LayoutInItsOwnWindow) {
  owned<KPW_simulator_output> panel(581, "Outputs");
  Fl_Window* window = panel->mon_window();
  ASSERT_TRUE(window->shown());
  EXPECT_EQ(panel->mon_rows(), 31);
  const std::vector<std::string> rows = layout(*window);
  ASSERT_EQ(rows.size(), 5u + 31u);
  const std::vector<std::string> head = {
      "0 Fl_Window 0 0 240 581 \"Outputs\" box=0 type=240 align=1 font=0 size=14",
      "1 Fl_Box 0 0 240 581 \"\" box=1 type=0 align=0 font=0 size=14",
      "1 Fl_Button 70 551 20 20 \"+\" box=2 type=0 align=0 font=8 size=12",
      "1 Fl_Button 30 551 20 20 \"-\" box=2 type=0 align=0 font=8 size=12",
      "1 Fl_Browser 20 30 198 513 \"\" box=3 type=0 align=2 font=0 size=14",
  };
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 5), head);
  EXPECT_EQ(rows[5], "1 Fl_Box 7 34 10 12 \"\" box=1 type=0 align=20 font=8 size=14");
  EXPECT_EQ(rows[35], "1 Fl_Box 7 514 10 12 \"\" box=1 type=0 align=20 font=8 size=14");
  for (Fl_Box* box : boxes_of(*panel.panel))
    EXPECT_FALSE(box->visible());
  EXPECT_EQ(panel->my_plus_button()->label(), std::string("+"));
  EXPECT_EQ(panel->my_moins_button()->label(), std::string("-"));
}

TEST(SimulatorOutput, LayoutInACallersWindow) {
  Fl_Window window(400, 200, "caller");
  std::string title = "Outputs";
  KPW_simulator_output panel(&window, 100, 200, title.c_str());
  window.end();
  title = "changed";  // the panel keeps its own copy of the title
  EXPECT_EQ(panel.mon_rows(), 7);
  const std::vector<std::string> rows = layout(window);
  ASSERT_EQ(rows.size(), 5u + 7u);
  const std::vector<std::string> head = {
      "0 Fl_Window 0 0 400 200 \"caller\" box=1 type=240 align=1 font=0 size=14",
      "1 Fl_FormsText 180 10 40 20 \"Outputs\" box=0 type=0 align=4 font=0 size=14",
      "1 Fl_Button 250 170 20 20 \"+\" box=2 type=0 align=0 font=8 size=12",
      "1 Fl_Button 170 170 20 20 \"-\" box=2 type=0 align=0 font=8 size=12",
      "1 Fl_Browser 120 30 198 132 \"\" box=3 type=0 align=2 font=0 size=14",
  };
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 5), head);
  EXPECT_EQ(rows[11], "1 Fl_Box 107 130 10 12 \"\" box=1 type=0 align=20 font=8 size=14");
  EXPECT_FALSE(window.shown());
}

TEST(SimulatorOutput, AddingMovesOnePageForwardAtMost) {
  owned<KPW_simulator_output> panel(581, "Outputs");
  KPW_simulator_output& p = *panel.panel;
  EXPECT_EQ(page_of(p), Page{});
  p.next_page();
  p.previous_page();
  EXPECT_EQ(page_of(p), Page{});
  for (int i = 0; i < 31; ++i)
    p.add(output_name(i));
  EXPECT_EQ(p.mon_page(), 0);
  EXPECT_EQ(page_of(p), undefined_outputs(0, 31));
  p.add(output_name(31));
  EXPECT_EQ(p.mon_page(), 1);
  EXPECT_EQ(page_of(p), undefined_outputs(31, 32));
  for (int i = 32; i < 70; ++i)
    p.add(output_name(i));
  EXPECT_EQ(p.mon_page(), 2);
  EXPECT_EQ(page_of(p), undefined_outputs(62, 70));
  p.next_page();  // on the last page
  EXPECT_EQ(p.mon_page(), 2);
  EXPECT_EQ(page_of(p), undefined_outputs(62, 70));
  p.my_moins_button()->do_callback();
  p.my_moins_button()->do_callback();
  p.previous_page();  // on the first page
  EXPECT_EQ(p.mon_page(), 0);
  EXPECT_EQ(page_of(p), undefined_outputs(0, 31));
  p.add(output_name(70));
  EXPECT_EQ(p.mon_page(), 1);
  EXPECT_EQ(page_of(p), undefined_outputs(31, 62));
  p.my_plus_button()->do_callback();
  EXPECT_EQ(page_of(p), undefined_outputs(62, 71));
}

TEST(SimulatorOutput, ValueBoxesShowTheValuesInColour) {
  owned<KPW_simulator_output> panel(181, "Values");  // six rows
  KPW_simulator_output& p = *panel.panel;
  ASSERT_EQ(p.mon_rows(), 6);
  for (int i = 0; i < 8; ++i)
    p.add(output_name(i));
  p.previous_page();
  ASSERT_EQ(p.mon_page(), 0);
  const int values[] = {1, 0, 5, 2, 1, 0, 0, 1};
  p.eval(values);
  EXPECT_EQ(page_of(p).colours, (std::vector<int>{kBlue, kYellow, kRed, kRed, kBlue, kYellow}));
  ASSERT_TRUE(show_and_wait(*p.mon_window()));
  Image image = read_window(*p.mon_window());
  const std::vector<Fl_Box*> boxes = boxes_of(p);
  const Fl_Color expected[] = {kBlue, kYellow, kRed, kRed, kBlue, kYellow};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(image.at(boxes[row]->x() + 5, boxes[row]->y() + 6), rgb_of(expected[row])) << row;
  }
  save_screenshot(*p.mon_window(), "simulator_output");
  // The rows of page 1 were hidden: their values are kept for when it shows.
  p.next_page();
  EXPECT_EQ(page_of(p), (Page{{"out6", "out7"}, {kYellow, kBlue}}));
  const int changed[] = {0, 0, 0, 0, 0, 0, 1, 1};
  p.eval(changed);
  EXPECT_EQ(page_of(p).colours, (std::vector<int>{kBlue, kBlue}));
  ASSERT_TRUE(show_and_wait(*p.mon_window()));
  image = read_window(*p.mon_window());
  EXPECT_EQ(image.at(boxes[1]->x() + 5, boxes[1]->y() + 6), rgb_of(kBlue));
  EXPECT_FALSE(boxes[2]->visible());
  EXPECT_EQ(boxes[0]->selection_color(), FL_BLACK);
}

TEST(SimulatorOutput, AnyHeightGivesOneRowAtLeastAndABoundedNumber) {
  const struct {
    int h;
    int rows;
  } cases[] = {{101, 1}, {100, 1}, {60, 1},  {0, 1},
               {-40, 1}, {116, 1}, {117, 2}, {16 * 40000 + 85, 32768}};
  for (const auto& c : cases) {
    Fl_Window window(300, 100);
    KPW_simulator_output panel(&window, 0, c.h, "h");
    window.end();
    EXPECT_EQ(panel.mon_rows(), c.rows) << c.h;
    for (int i = 0; i < 3; ++i)
      panel.add(output_name(i));
    panel.next_page();
    panel.previous_page();
    const int values[] = {1, 0, 1};
    panel.eval(values);
    EXPECT_EQ(panel.mon_page(), c.rows == 1 ? 1 : 0) << c.h;
  }
}

// ---- both panels shown together ----

// One wait of the input panel: a real click on a page button of the output
// panel, which pages at once, then a real click on one of GO, INIT and QUIT,
// which ends the wait.
struct Wait {
  bool forward;
  int page;  // the output panel's page after the click
  const char* button;
  int init, quit;
  std::vector<int> values;
};

void wait_with_real_clicks(KPW_simulator_input& input, KPW_simulator_output& output,
                           const Wait& w) {
  SCOPED_TRACE(w.button);
  Fl_Widget* page_button = w.forward ? output.my_plus_button() : output.my_moins_button();
  Fl_Widget* button = find_widget(*input.mon_window(), "Fl_Button", w.button);
  ASSERT_TRUE(button);
  int init = 7, quit = 7;
  std::vector<int> values(2, 9);
  GuiScript script(10.0);
  script.then("page", click_on(*page_button))
      .then("paged", wait_until([&] { return output.mon_page() == w.page; }))
      .then(w.button, click_on(*button));
  script.start();
  input.check(&init, &quit, values.data());
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(output.mon_page(), w.page);
  EXPECT_EQ(init, w.init);
  EXPECT_EQ(quit, w.quit);
  EXPECT_EQ(values, w.values);
}

const Wait kWaits[] = {
    {false, 0, "GO", 0, 0, {1, 0}},
    {true, 1, "INIT", 1, 0, {9, 9}},
    {false, 0, "QUIT", 0, 1, {9, 9}},
};

// An input panel in a window of its own shown, then an output panel in a
// window of its own: neither is modal (each stays above the program's other
// windows), so while the input panel waits, real clicks page the output
// panel and reach GO, INIT and QUIT.
TEST(SimulatorPanels, BothInTheirOwnWindowsTakeRealClicksTogether) {
  ASSERT_TRUE(on_path("xdotool"));
  drain_readqueue();
  owned<KPW_simulator_input> input(200);
  input->add("a");
  input->add("b");
  owned<KPW_simulator_output> output(181, "Outputs");  // six rows
  for (int i = 0; i < 8; ++i)
    output->add(output_name(i));
  ASSERT_EQ(output->mon_page(), 1);
  for (Fl_Window* window : {input->mon_window(), output->mon_window()}) {
    EXPECT_FALSE(window->modal());
    EXPECT_TRUE(window->non_modal());
  }
  ASSERT_TRUE(place_window(*input->mon_window(), 0, 0));
  ASSERT_TRUE(place_window(*output->mon_window(), 400, 0));
  list_at(*input.panel, 10)->checked(1, 1);
  for (const Wait& w : kWaits)
    wait_with_real_clicks(*input.panel, *output.panel, w);
}

// An output panel inside the caller's window, shown, then an input panel in
// a window of its own: the output panel pages on real clicks while the
// input panel waits.
TEST(SimulatorPanels, AnOutputPanelInTheCallersWindowPagesDuringCheck) {
  ASSERT_TRUE(on_path("xdotool"));
  drain_readqueue();
  Fl_Window caller(240, 181, "caller");
  KPW_simulator_output output(&caller, 0, 181, "Outputs");
  caller.end();
  for (int i = 0; i < 8; ++i)
    output.add(output_name(i));
  caller.show();
  ASSERT_TRUE(show_and_wait(caller));
  owned<KPW_simulator_input> input(200);
  input->add("a");
  input->add("b");
  ASSERT_TRUE(place_window(caller, 400, 0));
  ASSERT_TRUE(place_window(*input->mon_window(), 0, 0));
  list_at(*input.panel, 10)->checked(1, 1);
  for (const Wait& w : kWaits)
    wait_with_real_clicks(*input.panel, output, w);
}

}  // namespace
}  // namespace mox_test
