// The mouse editor on a shown sheet: pointer gestures sent as X events to the window, which
// create, link and save a chart read back the same, highlights in red, and what the editor tells in
// message boxes or runs in its forms.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/gui_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/stream_capture.h"
#include "tests/view/view_test_support.h"
#include "view/KPL_feuille.h"
#include "view/parse_visugrafcet.h"
#include "view/visugrafcet.h"

// After the test headers: Xlib's None and Bool macros clash with GoogleTest's names.
#include <FL/x.H>
#ifdef None
#undef None
#endif
#ifdef Bool
#undef Bool
#endif

namespace {

using mox_test::act;
using mox_test::GuiScript;
using mox_test::GuiStep;
using mox_test::press;
using mox_test::wait_until;

constexpr int scale = 30;
constexpr int sheet_top = 60;

// Window pixels of grid point (gx, gy) on the sheet, unscrolled.
int px_of(int gx) {
  return gx * scale;
}
int py_of(int gy) {
  return sheet_top + gy * scale;
}

// A chart view on an active sheet in a shown window, placed as the simulator places its
// chart, at scale 30.
class EditorOnScreen : public testing::Test {
 protected:
  void SetUp() override {
    view_test::start_forms();
    mox_test::drain_readqueue();
  }
  void place(std::unique_ptr<visugrafcet> chart) {
    view = std::move(chart);
    window = std::make_unique<Fl_Window>(650, 660, "chart editor");
    window->end();
    view->fl_add_visugrafcet(window.get(), 0, sheet_top, 650, 600, 50, 0);
    view->change_scale(scale);
    ASSERT_TRUE(mox_test::show_and_wait(*window));
  }
  void TearDown() override {
    if (window) window->hide();
  }

  // Sends the window a pointer event of the X protocol at window pixels (x, y), as the X
  // server sends a real one, and lets the toolkit handle it. held: the first button is down.
  void x_event(int type, int x, int y, bool held) {
    XEvent event{};
    event.type = type;
    XButtonEvent& b = event.xbutton;  // motion events share its first fields
    b.display = fl_display;
    b.window = fl_xid(window.get());
    b.root = RootWindow(fl_display, fl_screen);
    b.time = ++x_time;
    b.x = x;
    b.y = y;
    Window child = 0;
    XTranslateCoordinates(fl_display, b.window, b.root, x, y, &b.x_root, &b.y_root, &child);
    b.same_screen = True;
    b.state = held ? Button1Mask : 0;
    if (type == MotionNotify) {
      event.xmotion.is_hint = NotifyNormal;
    } else {
      b.button = Button1;
    }
    XSendEvent(fl_display, b.window, False, NoEventMask, &event);
    // The event is handled before the next one is sent: the toolkit delivers a pointer move
    // only once the events queued with it are handled, as it would for a fast hand.
    XSync(fl_display, False);
    Fl::check();
  }
  bool settle(const std::function<bool()>& done) { return mox_test::pump_until(done, 5.0); }
  // The pointer moved to grid point (gx, gy), then pressed and released there.
  bool click(int gx, int gy, const std::function<bool()>& done) {
    x_event(MotionNotify, px_of(gx), py_of(gy), false);
    x_event(ButtonPress, px_of(gx), py_of(gy), false);
    x_event(ButtonRelease, px_of(gx), py_of(gy), true);
    return settle(done);
  }
  // A press at one grid point, a drag to another and the release there.
  bool drag(int gx1, int gy1, int gx2, int gy2, const std::function<bool()>& done) {
    x_event(MotionNotify, px_of(gx1), py_of(gy1), false);
    x_event(ButtonPress, px_of(gx1), py_of(gy1), false);
    x_event(MotionNotify, (px_of(gx1) + px_of(gx2)) / 2, (py_of(gy1) + py_of(gy2)) / 2, true);
    x_event(MotionNotify, px_of(gx2), py_of(gy2), true);
    x_event(ButtonRelease, px_of(gx2), py_of(gy2), true);
    return settle(done);
  }

  unsigned long x_time = 1;
  view_test::scratch_dir dir;
  std::unique_ptr<visugrafcet> view;
  std::unique_ptr<Fl_Window> window;
};

// The chart's tables as its text dump gives them, up to the links, whose routes the reader
// lays out again.
std::string tables(const tpen_fichier& chart) {
  std::ostringstream text;
  chart.put(text);
  return text.str().substr(0, text.str().find("LIENS GRAPHIQUES"));
}

// What a link joins: its kind, then each branch's kind and element.
std::vector<int> branches(const lien_graphique& link) {
  std::vector<int> joined = {link.suisje_convergence()};
  for (const lien_graphique_elem& e : link.ma_liste_liens_elem()) {
    joined.push_back(e.type_of_link());
    joined.push_back(e.mon_ident());
  }
  return joined;
}

// Two steps and a transition made with the mouse, linked, saved and read back.
TEST_F(EditorOnScreen, CreateLinkSaveAndReload) {
  place(std::make_unique<visugrafcet>());
  view->nom_module = "edited";
  ASSERT_TRUE(click(4, 3, [&] { return view->nbr_etapes() == 1; }));
  ASSERT_TRUE(click(4, 5, [&] { return view->nbr_transitions() == 1; }));
  ASSERT_TRUE(click(4, 7, [&] { return view->nbr_etapes() == 2; }));
  EXPECT_EQ(view->table_etapes[0].mon_nom(), "1");
  EXPECT_EQ(view->table_etapes[1].mon_nom(), "2");
  EXPECT_EQ(view->table_transitions[0].mon_numero_grafcet(), 1);

  // A step box is white at rest and red under the pointer.
  const mox_test::Rgb white{255, 255, 255}, red{255, 0, 0};
  x_event(MotionNotify, px_of(10), py_of(10), false);
  ASSERT_TRUE(settle([&] { return view->selection_kind == SELECTION_NONE; }));
  EXPECT_EQ(mox_test::read_window(*window).at(px_of(4) - 10, py_of(7) + 10), white);
  x_event(MotionNotify, px_of(4) + 5, py_of(7), false);
  ASSERT_TRUE(settle([&] { return view->selection_kind == SELECTION_STEP; }));
  EXPECT_EQ(mox_test::read_window(*window).at(px_of(4) - 10, py_of(7) + 10), red);

  ASSERT_TRUE(drag(4, 3, 4, 5, [&] { return view->nbr_liens() == 1; }));
  ASSERT_TRUE(drag(4, 5, 4, 7, [&] { return view->nbr_liens() == 2; }));
  EXPECT_EQ(view->table_transitions[0].pre, std::set<int>{0});
  EXPECT_EQ(view->table_transitions[0].post, std::set<int>{1});
  mox_test::save_screenshot(*window, "editor_two_steps_linked");

  ASSERT_TRUE(view->sauve(dir / "edited", "edited.gt"));
  const std::unique_ptr<visugrafcet> back =
      view_test::load_chart(dir, mox_test::file_text(dir / "edited.gt"));
  ASSERT_TRUE(back);
  EXPECT_EQ(tables(*back), tables(*view));
  ASSERT_EQ(back->nbr_liens(), 2);
  for (int l = 0; l < 2; ++l)
    EXPECT_EQ(branches(back->table_liens[l]), branches(view->table_liens[l])) << l;
}

// A press on a step released on a step (or a plain click on one) is refused in a message
// box; so is transition to transition. The chart does not change.
TEST_F(EditorOnScreen, ForbiddenLinks) {
  place(std::make_unique<visugrafcet>());
  view->push(px_of(2), py_of(2));
  view->push(px_of(2), py_of(4));
  view->push(px_of(6), py_of(2));
  view->push(px_of(6), py_of(4));
  ASSERT_EQ(view->nbr_etapes(), 2);
  ASSERT_EQ(view->nbr_transitions(), 2);
  const struct {
    int x1, y1, x2, y2;
    std::string message;
  } table[] = {
      {2, 2, 6, 2, "STEP to STEP\nFORBIDDEN\n"},
      {2, 4, 6, 4, "TRANSITION to TRANSITION\nFORBIDDEN\n"},
      {2, 2, 2, 2, "STEP to STEP\nFORBIDDEN\n"},
  };
  for (const auto& c : table) {
    view->motion(px_of(c.x1), py_of(c.y1));
    view->push(px_of(c.x1), py_of(c.y1));
    view->drag(px_of(c.x2), py_of(c.y2));
    GuiScript script;
    script.then("message", wait_until([&] { return mox_test::shown_label(c.message); }))
        .then("close", press("Close"));
    script.start();
    view->release(px_of(c.x2), py_of(c.y2));
    EXPECT_TRUE(script.finished()) << c.message;
    EXPECT_EQ(view->nbr_liens(), 0);
    EXPECT_EQ(view->link_start_kind, SELECTION_NONE);
  }
}

const char* const machine_path = MOX_TEST_DATA_DIR "/machine.gt";

// Mode 2: a press on a step or a transition opens its form, and Ok puts the result back.
TEST_F(EditorOnScreen, PropertiesThroughTheForms) {
  place(view_test::load_chart(dir, mox_test::file_text(machine_path)));
  view->change_mode(MODE_PROPERTIES);
  const tpen_etape& step = view->table_etapes[1];  // step 2 at (3, 6)
  view->motion(px_of(step.mon_xpos()), py_of(step.mon_ypos()));
  ASSERT_EQ(view->selection_kind, SELECTION_STEP);
  GuiScript script;
  script.then("step form", wait_until([] { return mox_test::shown_label("Action Conditions"); }))
      .then("renumber", act([] {
              Fl_Window* form = Fl::first_window();
              for (int i = 0; i < form->children(); ++i) {
                Fl_Widget* w = form->child(i);
                if (w->label() && std::string(w->label()) == "Number:")
                  static_cast<Fl_Input_*>(w)->value("40");
              }
            }))
      .then("ok", press("Ok"));
  script.start();
  view->push(0, 0);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(view->table_etapes[1].mon_nom(), "40");
  EXPECT_EQ(view->max_step_number, 40);
  EXPECT_EQ(view->table_etapes[1].actions.size(), 2u);

  const tpen_transition& transition = view->table_transitions[2];
  view->motion(px_of(transition.mon_xpos()), py_of(transition.mon_ypos()));
  ASSERT_EQ(view->selection_kind, SELECTION_TRANSITION);
  GuiScript again;
  again
      .then("transition form",
            wait_until([] { return mox_test::shown_window("TRANSITION CONDITION") != nullptr; }))
      .then("condition", act([] {
              Fl_Window* form = mox_test::shown_window("TRANSITION CONDITION");
              static_cast<Fl_Input_*>(form->child(1))->value("arret");
              static_cast<Fl_Input_*>(form->child(2))->value("depart * X4");
            }))
      .then("ok", press("Ok"));
  again.start();
  mox_test::stream_capture err;
  view->push(0, 0);
  EXPECT_TRUE(again.finished());
  EXPECT_EQ(view->table_transitions[2].ma_receptivite(), "arret:depart * X4");
}

// The outputs edited in their form: removing "moteur" drops its actions and renumbers the
// others; Cancel in the input and assertion forms changes nothing.
TEST_F(EditorOnScreen, TablesThroughTheForms) {
  place(view_test::load_chart(dir, mox_test::file_text(machine_path)));
  GuiScript script;
  script.then("outputs form", wait_until([] { return mox_test::shown_label("OUTPUTS monitor"); }))
      .then("select moteur", act([] {
              Fl_Window* form = Fl::first_window();
              for (int i = 0; i < form->children(); ++i) {
                if (auto* b = dynamic_cast<Fl_Browser*>(form->child(i))) b->select(1);
              }
            }))
      .then("del", press("del signal"))
      .then("read", mox_test::pressed_is_read())
      .then("ok", press("OK"));
  script.start();
  {
    mox_test::stream_capture err;
    view->outputs_handling();
  }
  EXPECT_TRUE(script.finished());
  ASSERT_EQ(view->nbr_outputs(), 2);
  EXPECT_EQ(view->nom_output(0), "voyant");
  EXPECT_EQ(view->table_etapes[0].actions,
            (std::list<tpen_action>{tpen_action(0, QUALIFICATIF_N, "1")}));
  EXPECT_EQ(view->table_etapes[1].actions,
            (std::list<tpen_action>{tpen_action(1, QUALIFICATIF_P, "1")}));
  EXPECT_TRUE(view->table_etapes[2].actions.empty());

  for (const std::string title : {"INPUTS monitor", "ASSERTIONS monitor"}) {
    GuiScript cancel;
    cancel.then("form", wait_until([title] { return mox_test::shown_label(title); }))
        .then("cancel", press("cancel"));
    cancel.start();
    if (title == "INPUTS monitor")
      view->inputs_handling();
    else
      view->assertions_handling();
    EXPECT_TRUE(cancel.finished());
  }
  EXPECT_EQ(view->nbr_inputs(), 3);
  EXPECT_EQ(view->nbr_assertions(), 2);
}

// A save the writer refuses is told, answers false and keeps the module name; no file.
TEST_F(EditorOnScreen, FailedSaveIsTold) {
  place(view_test::load_chart(dir, mox_test::file_text(machine_path)));
  const std::string file = dir / "bad.gt";
  const std::string message = "chart not saved to " + file +
                              ": the module name \"123\" is not a .gt word (letters, digits and "
                              "\"_\", not only digits, not a keyword)";
  GuiScript script;
  script.then("message", wait_until([&] { return mox_test::shown_label(message); }))
      .then("close", press("Close"));
  script.start();
  mox_test::stream_capture err;
  EXPECT_FALSE(view->sauve(dir / "bad", "123"));
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(err.take(), message + "\n");
  EXPECT_EQ(view->mon_nom_module(), "machine");
  EXPECT_FALSE(mox_test::file_exists(file));
}

// A link that leads to no transition cannot go through the editing operations: it stays,
// and the user is told.
TEST_F(EditorOnScreen, LinkWithoutTransitionStaysAndIsTold) {
  place(view_test::load_chart(dir, mox_test::file_text(machine_path)));
  std::list<long> route{100, 60, 100, 40};
  const tpe_graphique line(&route);
  std::list<lien_graphique_elem> branches{lien_graphique_elem(SOUSLIEN_ETAPE, 0, 0, &line)};
  view->table_liens[0] = lien_graphique(1, &branches);
  view->change_mode(MODE_DELETE);
  view->selection_kind = SELECTION_LINK;
  view->selection_index = 0;
  view->selection_sublink = 0;
  GuiScript script;
  script
      .then("message", wait_until([] {
              return mox_test::shown_label("LINK NOT REMOVED:\nit leads to no transition\n");
            }))
      .then("close", press("Close"));
  script.start();
  view->push(0, 0);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(view->nbr_liens(), 6);
  EXPECT_EQ(view->selection_kind, SELECTION_NONE);
}

}  // namespace
