// The mouse editor on a view whose window is not shown: hit ranges, the pointer's grid
// point, creation, link gestures, moves, deletion, saving and the replacement of the
// chart's tables. Nothing is drawn here; the gestures on a shown sheet are in the GUI tests.
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/stream_capture.h"
#include "tests/view/view_test_support.h"
#include "view/parse_visugrafcet.h"
#include "view/visugrafcet.h"

namespace {

using mox_test::file_text;
using view_test::scratch_dir;

// Steps named 3, 1 and 2; transition number 5 below step 3 leading to steps 1 and 2 through
// a divergence link whose bar is centred on (130, 90) and 60 wide; the route to step 1 goes
// down, right and down again.
const char* const worked_chart =
    "Name: worked\nInput:\n\"a\": bool\nEndInput:\nOutput:\n\"o\": bool\n\"p\": event\n"
    "EndOutput:\nStep:\nNS: 3 5 4 \nNS: 1 6 8 \nNS: 2 9 8 \nEndStep:\nTransition:\n"
    "5 3 2 FR: (0) TO: (1,2)  : \"a\"\nEndTransition:\nLink:\nBeginLink: Div:\n"
    "IdentT: 0 Line: 130 90 130 50 EndLine:\n"
    "IdentS: 1 Line: 100 90 100 300 400 300 400 400 EndLine:\n"
    "IdentS: 2 Line: 160 90 160 140 EndLine:\nEndLink:\nEndLinkTable:\n"
    "Assertion:\nEndAssertion:\n";

// A view placed on a hidden window with the sheet's corner at (100, 50), at scale 37 and
// scrolled by (7, 3).
class Editor : public testing::Test {
 protected:
  void load(const std::string& text) {
    view = view_test::load_chart(dir, text);
    ASSERT_TRUE(view);
    window = std::make_unique<Fl_Window>(800, 700);
    window->end();
    view->fl_add_visugrafcet(window.get(), 100, 50, 600, 600, 50, 37);
    view->xforms_hslide(7);
    view->xforms_vslide(3);
  }
  void SetUp() override { load(worked_chart); }

  // A press and a release at one point after the pointer came there.
  void click(int px, int py) {
    view->motion(px, py);
    view->push(px, py);
    view->release(px, py);
  }
  // A press at one point, a drag to another and the release there.
  void gesture(int x1, int y1, int x2, int y2) {
    view->motion(x1, y1);
    view->push(x1, y1);
    view->drag(x2, y2);
    view->release(x2, y2);
  }

  // A point on the bar of link l.
  int bar_x(int l) const { return 100 + (view->table_liens[l].mon_x() * 37) / 20 - 7; }
  int bar_y(int l) const { return 50 + (view->table_liens[l].mon_y() * 37) / 20 - 3; }

  scratch_dir dir;
  std::unique_ptr<visugrafcet> view;
  std::unique_ptr<Fl_Window> window;
};

TEST_F(Editor, HitRangesOfStepTransitionAndBar) {
  ASSERT_EQ(view->table_liens[0].mon_x(), 130);
  ASSERT_EQ(view->table_liens[0].mon_y(), 90);
  ASSERT_EQ(view->table_liens[0].ma_largeur(), 60);
  const struct {
    int px, py;
    int step, transition, link;  // the answers for step 0, transition 0, link 0
  } table[] = {
      {260, 177, 1, 0, -1}, {296, 213, 1, 0, 0},  {259, 195, 0, 0, -1}, {297, 195, 0, 0, -1},
      {278, 176, 0, 0, -1}, {278, 222, 0, 0, 2},  {192, 112, 0, 1, -1}, {215, 129, 0, 1, -1},
      {191, 121, 0, 0, -1}, {216, 121, 0, 0, -1}, {204, 111, 0, 0, -1}, {204, 130, 0, 0, -1},
      {278, 204, 1, 0, 0},  {387, 221, 0, 0, 0},  {388, 215, 0, 0, -1}, {330, 203, 0, 0, -1},
      {330, 222, 0, 0, -1},
  };
  for (const auto& row : table) {
    const std::string at = std::to_string(row.px) + ", " + std::to_string(row.py);
    EXPECT_EQ(view->step_xforms_highlight(0, row.px, row.py), row.step) << at;
    EXPECT_EQ(view->trans_xforms_highlight(0, row.px, row.py), row.transition) << at;
    int segment = -7;
    EXPECT_EQ(view->lien_xforms_highlight(0, &segment, row.px, row.py), row.link) << at;
    // A bar hit leaves the segment alone; (278, 222) is on the first segment of the route to
    // step 1, the link's second sub-link.
    EXPECT_EQ(segment, row.link == 2 ? 1 : -7) << at;
  }
}

// The route to step 1 runs from (178, 163) down to (178, 552), right to (733, 552) and down
// to (733, 737), relative to the sheet.
TEST_F(Editor, SegmentsOfASubLink) {
  const tpe_graphique& route =
      std::next(view->table_liens[0].ma_liste_liens_elem().begin())->my_line();
  const struct {
    int px, py, segment;
  } table[] = {
      {278, 400, 1},  // on the vertical segment
      {252, 400, 1},  // up to 3/4 unit left of it
      {251, 400, 0},
      {295, 400, 1},
      {296, 400, 0},
      {278, 196, 1},
      {278, 195, 0},
      {278, 520, 1},
      {278, 583, 2},  // near the corner the horizontal segment,
                      // tested last, wins
      {500, 600, 2},  // on the horizontal segment
      {500, 576, 2},
      {500, 575, 0},
      {500, 619, 2},
      {500, 620, 0},
      {815, 600, 0},
      {833, 700, 0},  // the last segment is never hit
  };
  for (const auto& row : table) {
    EXPECT_EQ(view->subline_xforms_highlight(route, row.px, row.py), row.segment)
        << row.px << ", " << row.py;
  }
  int segment = 0;
  EXPECT_EQ(view->lien_xforms_highlight(0, &segment, 500, 600), 2);
  EXPECT_EQ(segment, 2);
  EXPECT_EQ(view->lien_xforms_highlight(0, &segment, 278, 400), 2);
  EXPECT_EQ(segment, 1);

  // A route of one segment, and a slanted segment, are never hit.
  std::list<long> one{100, 90, 100, 300};
  EXPECT_EQ(view->subline_xforms_highlight(tpe_graphique(&one), 278, 400), 0);
  std::list<long> slanted{100, 90, 300, 300, 300, 400};
  EXPECT_EQ(view->subline_xforms_highlight(tpe_graphique(&slanted), 330, 400), 0);
}

// motion selects the last hit in the order links, steps, transitions.
TEST_F(Editor, MotionSelectsWhatLiesUnderThePointer) {
  const struct {
    int px, py, kind, index, sublink, segment;
  } table[] = {
      {278, 195, SELECTION_STEP, 0, 0, 0},    {204, 121, SELECTION_TRANSITION, 0, 0, 0},
      {330, 215, SELECTION_LINK, 0, 0, 0},    {500, 600, SELECTION_LINK, 0, 2, 2},
      {278, 400, SELECTION_LINK, 0, 2, 1},    {280, 210, SELECTION_STEP, 0, 0, 0},
      {650, 120, SELECTION_NONE, -1, -1, -1},
  };
  for (const auto& row : table) {
    view->motion(row.px, row.py);
    const std::string at = std::to_string(row.px) + ", " + std::to_string(row.py);
    EXPECT_EQ(view->selection_kind, row.kind) << at;
    if (row.index >= 0) {
      EXPECT_EQ(view->selection_index, row.index) << at;
    }
    if (row.kind == SELECTION_LINK) {
      EXPECT_EQ(view->selection_sublink, row.sublink) << at;
      if (row.sublink > 0) {
        EXPECT_EQ(view->selection_segment, row.segment) << at;
      }
    }
  }
}

// With an even scale s, a click at X0 - H + 2s + s/2 - 1 is still in column 2, one pixel
// further right in column 3; left of the origin a step stays in column 0.
TEST_F(Editor, GridPointOfAClick) {
  view->change_scale(20);
  const int x0 = 100, y0 = 50, h = 7, v = 3, s = 20;
  const struct {
    int px, py, gx, gy;
  } table[] = {
      {x0 - h + 2 * s + s / 2 - 1, y0 - v + 20 * s, 2, 20},
      {x0 - h + 2 * s + s / 2, y0 - v + 20 * s, 3, 20},
      {x0 - h + 20 * s, y0 - v + 5 * s + s / 2 - 1, 20, 5},
      {x0 - h + 20 * s, y0 - v + 5 * s + s / 2, 20, 6},
      {x0 - h - 5 * s, y0 - v + 20 * s, 0, 20},
  };
  view->change_mode(MODE_MOVE);
  for (const auto& row : table) {
    view->step_xforms_move(0, row.px, row.py);
    EXPECT_EQ(view->table_etapes[0].mon_xpos(), row.gx) << row.px << ", " << row.py;
    EXPECT_EQ(view->table_etapes[0].mon_ypos(), row.gy) << row.px << ", " << row.py;
  }
}

// Clicks on empty sheet create a step, a transition, a step, ... numbered after the largest
// numbers in use (steps 3, transitions 5 here).
TEST_F(Editor, CreationNumbering) {
  ASSERT_EQ(view->max_step_number, 3);
  ASSERT_EQ(view->max_transition_number, 5);
  const int s = 37, x0 = 100 - 7, y0 = 50 - 3;
  click(x0 + 12 * s, y0 + 2 * s);
  click(x0 + 12 * s, y0 + 4 * s);
  click(x0 + 13 * s, y0 + 6 * s);
  ASSERT_EQ(view->nbr_etapes(), 5);
  ASSERT_EQ(view->nbr_transitions(), 2);
  const tpen_etape& four = view->table_etapes[3];
  EXPECT_EQ(four.mon_nom(), "4");
  EXPECT_EQ(four.mon_type(), ETAPE_NS);
  EXPECT_EQ(four.mon_xpos(), 12);
  EXPECT_EQ(four.mon_ypos(), 2);
  EXPECT_TRUE(four.actions.empty());
  const tpen_transition& six = view->table_transitions[1];
  EXPECT_EQ(six.mon_numero_grafcet(), 6);
  EXPECT_EQ(six.ma_receptivite(), "");
  EXPECT_EQ(six.mon_xpos(), 12);
  EXPECT_EQ(six.mon_ypos(), 4);
  EXPECT_EQ(view->table_etapes[4].mon_nom(), "5");
  EXPECT_EQ(view->table_etapes[4].mon_xpos(), 13);
  EXPECT_EQ(view->max_step_number, 5);
  EXPECT_EQ(view->max_transition_number, 6);
  EXPECT_EQ(view->next_is_step, 0);
  // A click on a step or a transition creates nothing.
  view->push(278, 195);
  EXPECT_EQ(view->nbr_etapes(), 5);
}

// A chart whose largest step or transition number is the largest a chart can hold gets new
// elements numbered with the smallest positive number still free, which it can save and read
// back.
TEST_F(Editor, CreationNumberingAtTheTopOfTheRange) {
  load(
      "Name: top\nInput:\nEndInput:\nOutput:\nEndOutput:\nStep:\nNS: 2147483647 5 4 \n"
      "NS: 1 6 8 \nEndStep:\nTransition:\n2147483647 3 2 FR: (0) TO: (1)  : \"1\",\n"
      "1 3 6 FR: (1) TO: (0)  : \"1\"\nEndTransition:\nLink:\nEndLinkTable:\n"
      "Assertion:\nEndAssertion:\n");
  ASSERT_EQ(view->max_step_number, 2147483647);
  ASSERT_EQ(view->max_transition_number, 2147483647);
  for (int row : {2, 4, 6, 8})
    click(100 - 7 + 12 * 37, 50 - 3 + row * 37);
  ASSERT_EQ(view->nbr_etapes(), 4);
  ASSERT_EQ(view->nbr_transitions(), 4);
  EXPECT_EQ(view->table_etapes[2].mon_nom(), "2");
  EXPECT_EQ(view->table_etapes[3].mon_nom(), "3");
  EXPECT_EQ(view->table_transitions[2].mon_numero_grafcet(), 2);
  EXPECT_EQ(view->table_transitions[3].mon_numero_grafcet(), 3);
  EXPECT_EQ(view->max_step_number, 2147483647);
  EXPECT_EQ(view->max_transition_number, 2147483647);
  ASSERT_TRUE(view->sauve(dir / "top", "top"));
  const std::unique_ptr<visugrafcet> back(view_test::load_chart(dir, file_text(dir / "top.gt")));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nbr_etapes(), 4);
  EXPECT_EQ(back->nbr_transitions(), 4);
}

TEST_F(Editor, NothingIsCreatedOrMovedBelowScaleOne) {
  view->change_scale(0);
  click(600, 600);
  EXPECT_EQ(view->nbr_etapes(), 3);
  EXPECT_EQ(view->nbr_transitions(), 1);
  view->step_xforms_move(0, 600, 600);
  view->lien_xforms_move(0, 600, 600);
  EXPECT_EQ(view->table_etapes[0].mon_xpos(), 5);
  EXPECT_EQ(view->table_liens[0].mon_y(), 90);
}

// A press on a step dragged to a transition links the step to it, and the reverse gesture
// links the transition to the step.
TEST_F(Editor, LinkGestures) {
  const int s = 37, x0 = 100 - 7, y0 = 50 - 3;
  click(x0 + 12 * s, y0 + 2 * s);  // step 4, position 3
  click(x0 + 12 * s, y0 + 5 * s);  // transition 6, position 1
  click(x0 + 12 * s, y0 + 8 * s);  // step 5, position 4
  const int links = view->nbr_liens();
  gesture(x0 + 12 * s, y0 + 2 * s, x0 + 12 * s, y0 + 5 * s);
  gesture(x0 + 12 * s, y0 + 5 * s, x0 + 12 * s, y0 + 8 * s);
  EXPECT_EQ(view->table_etapes[3].post, std::set<int>{1});
  EXPECT_EQ(view->table_transitions[1].pre, std::set<int>{3});
  EXPECT_EQ(view->table_transitions[1].post, std::set<int>{4});
  EXPECT_EQ(view->table_etapes[4].pre, std::set<int>{1});
  EXPECT_EQ(view->nbr_liens(), links + 2);
  EXPECT_EQ(view->link_start_kind, SELECTION_NONE);
  // The same gestures again, and one that ends on empty sheet, link nothing.
  gesture(x0 + 12 * s, y0 + 2 * s, x0 + 12 * s, y0 + 5 * s);
  gesture(x0 + 12 * s, y0 + 5 * s, x0 + 12 * s, y0 + 8 * s);
  EXPECT_EQ(view->nbr_liens(), links + 2);
  EXPECT_EQ(view->table_liens[links].nombre_sousliens(), 2);
  EXPECT_EQ(view->table_liens[links + 1].nombre_sousliens(), 2);
  gesture(x0 + 12 * s, y0 + 2 * s, x0 + 15 * s, y0 + 2 * s);
  EXPECT_EQ(view->nbr_liens(), links + 2);
  EXPECT_EQ(view->link_start_kind, SELECTION_NONE);
}

TEST_F(Editor, MovesFollowThePointer) {
  view->change_mode(MODE_MOVE);
  // Step 1 (under the bar) to (6, 12): its route ends there now.
  gesture(100 - 7 + 6 * 37, 50 - 3 + 8 * 37, 100 - 7 + 6 * 37 + 10, 50 - 3 + 12 * 37 - 10);
  EXPECT_EQ(view->table_etapes[1].mon_xpos(), 6);
  EXPECT_EQ(view->table_etapes[1].mon_ypos(), 12);
  const tpe_graphique& route =
      std::next(view->table_liens[0].ma_liste_liens_elem().begin())->my_line();
  EXPECT_EQ(route.last_x(), 120);
  EXPECT_EQ(route.last_y(), 240);
  // The transition to (3, 3).
  gesture(204, 121, 204, 121 + 37);
  EXPECT_EQ(view->table_transitions[0].mon_ypos(), 3);
  // The bar down to the pointer's height: y = ((py + V - Y0) * 20) / s.
  view->motion(bar_x(0) + 20, bar_y(0));
  ASSERT_EQ(view->selection_kind, SELECTION_LINK);
  ASSERT_EQ(view->selection_sublink, 0);
  view->drag(330, 300);
  EXPECT_EQ(view->table_liens[0].mon_y(), ((300 + 3 - 50) * 20) / 37);
}

TEST_F(Editor, DragMovesOneSegmentOfASubLink) {
  view->change_mode(MODE_MOVE);
  view->motion(500, 600);
  ASSERT_EQ(view->selection_sublink, 2);
  ASSERT_EQ(view->selection_segment, 2);
  view->drag(500, 500);
  const std::list<long> coords =
      std::next(view->table_liens[0].ma_liste_liens_elem().begin())->my_line().my_coords();
  // The horizontal segment follows the pointer to y = ((500 + 3 - 50) * 20) / 37 = 244.
  EXPECT_EQ(coords, (std::list<long>{100, 90, 100, 244, 400, 244, 400, 400}));
}

TEST_F(Editor, DeleteStepAndTransition) {
  view->change_mode(MODE_DELETE);
  view->motion(278, 195);
  view->push(278, 195);
  view->release(278, 195);
  EXPECT_EQ(view->selection_kind, SELECTION_NONE);
  ASSERT_EQ(view->nbr_etapes(), 2);
  EXPECT_EQ(view->table_etapes[0].mon_nom(), "1");
  EXPECT_TRUE(view->table_transitions[0].pre.empty());
  EXPECT_EQ(view->table_transitions[0].post, (std::set<int>{0, 1}));
  view->motion(204, 121);
  view->push(204, 121);
  EXPECT_EQ(view->nbr_transitions(), 0);
  EXPECT_EQ(view->nbr_liens(), 0);
  EXPECT_TRUE(view->table_etapes[0].pre.empty());
}

// A link goes through the chart's editing operations: its bar takes every arc, a step's
// sub-link one arc.
TEST_F(Editor, DeleteLinks) {
  view->change_mode(MODE_DELETE);
  view->motion(278, 400);  // the route to step 1
  ASSERT_EQ(view->selection_kind, SELECTION_LINK);
  view->push(278, 400);
  EXPECT_EQ(view->selection_kind, SELECTION_NONE);
  EXPECT_EQ(view->table_transitions[0].post, std::set<int>{2});
  EXPECT_TRUE(view->table_etapes[1].pre.empty());
  ASSERT_EQ(view->nbr_liens(), 1);
  EXPECT_EQ(view->table_liens[0].nombre_sousliens(), 2);

  view->motion(bar_x(0) + 20, bar_y(0));
  ASSERT_EQ(view->selection_kind, SELECTION_LINK) << view->table_liens[0];
  ASSERT_EQ(view->selection_sublink, 0);
  view->push(0, 0);
  EXPECT_EQ(view->nbr_liens(), 0);
  EXPECT_TRUE(view->table_transitions[0].post.empty());
  EXPECT_TRUE(view->table_etapes[2].pre.empty());
}

TEST_F(Editor, SaveNaming) {
  const struct {
    std::string path, name, file, module;
  } table[] = {
      {"plain", "machine.gt", "plain.gt", "machine"},
      {"named.gt", "other", "named.gt", "other"},
      {"dotted.g", "x_gt", "dotted.g.gt", "x_gt"},
  };
  for (const auto& row : table) {
    EXPECT_TRUE(view->sauve(dir / row.path, row.name)) << row.path;
    EXPECT_EQ(view->mon_nom_module(), row.module);
    const std::unique_ptr<visugrafcet> back(view_test::load_chart(dir, file_text(dir / row.file)));
    ASSERT_TRUE(back) << row.file;
    EXPECT_EQ(back->mon_nom_module(), row.module);
    ASSERT_EQ(back->nbr_etapes(), 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_FALSE(back->table_etapes[i] != view->table_etapes[i]);
    EXPECT_FALSE(mox_test::file_exists(dir / (row.file + ".gt")));
  }
}

// New outputs: "o" removed, "p" kept at a new place, "q" added. An action on "o" goes, an
// action on "p" follows it and keeps its qualifier and condition.
TEST_F(Editor, NewOutputsRenumberTheActions) {
  view->table_etapes[0].actions = {tpen_action(0, QUALIFICATIF_N, "1"),
                                   tpen_action(1, QUALIFICATIF_S, "a"),
                                   tpen_action(0, QUALIFICATIF_L, "a")};
  view->table_etapes[1].actions = {tpen_action(1, QUALIFICATIF_P, "1")};
  const std::string q = "q", p = "p";
  view->replace_outputs(
      {gt_declaration_variables("bool", &q), gt_declaration_variables("event", &p)});
  ASSERT_EQ(view->nbr_outputs(), 2);
  EXPECT_EQ(view->nom_output(1), "p");
  EXPECT_EQ(view->table_etapes[0].actions,
            (std::list<tpen_action>{tpen_action(1, QUALIFICATIF_S, "a")}));
  EXPECT_EQ(view->table_etapes[1].actions,
            (std::list<tpen_action>{tpen_action(1, QUALIFICATIF_P, "1")}));
  // A same name with another type is another output.
  view->replace_outputs({gt_declaration_variables("bool", &p)});
  EXPECT_TRUE(view->table_etapes[0].actions.empty());
  // No outputs at all.
  view->replace_outputs({});
  EXPECT_EQ(view->nbr_outputs(), 0);
  EXPECT_EQ(view->ma_table_outputs(), nullptr);
}

TEST_F(Editor, NewInputsAndAssertions) {
  const std::string b = "b";
  view->replace_inputs({gt_declaration_variables("event", &b)});
  ASSERT_EQ(view->nbr_inputs(), 1);
  EXPECT_EQ(view->nom_input(0), "b");
  EXPECT_EQ(view->type_input(0), "event");
  view->replace_assertions({"X1", "not X2"});
  ASSERT_EQ(view->nbr_assertions(), 2);
  EXPECT_EQ(view->assertion_textuelle(1), "not X2");
  view->replace_assertions({});
  EXPECT_EQ(view->nbr_assertions(), 0);
}

}  // namespace
