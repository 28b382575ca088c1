// Sub-links: re-routing when an element or the bar moves.
#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <vector>

#include "grafcet/lien_graphique_elem.h"
#include "grafcet/tpen_etape.h"
#include "grafcet/tpen_transition.h"
#include "gt_test_support.h"

namespace {

// Builds a sub-link from a coordinate list: type 0 is a step and type 1 a transition, as the dump
// test shows, with its direction and element number.
lien_graphique_elem elem(int type, int sens, int ident, std::list<long> c) {
  const tpe_graphique p(&c);
  return lien_graphique_elem(type, sens, ident, &p);
}

TEST(GtSubLink, DefaultsEqualityAndDump) {
  // A default sub-link is a "from step" link with number -1 and no coordinates.
  const lien_graphique_elem d;
  EXPECT_EQ(d.type_of_link(), SOUSLIEN_ETAPE);
  EXPECT_EQ(d.sens_of_link(), SENS_FROM);
  EXPECT_EQ(d.mon_ident(), -1);
  EXPECT_EQ(d.line_nb_coords(), 0);
  const lien_graphique_elem t = elem(1, SENS_TO, 4, {10, 20, 10, 40});
  std::ostringstream os;
  // Each sub-link prints as direction, kind, number and the coordinates in brackets, one per line.
  os << t << elem(1, SENS_FROM, 1, {1, 2, 3, 4}) << elem(0, SENS_TO, 2, {1, 2, 3, 4})
     << elem(0, SENS_FROM, 3, {1, 2, 3, 4});
  EXPECT_EQ(os.str(),
            "to transition: 4 : (10, 20, 10, 40)\n"
            "from transition: 1 : (1, 2, 3, 4)\n"
            "to step: 2 : (1, 2, 3, 4)\n"
            "from step: 3 : (1, 2, 3, 4)\n");
  EXPECT_EQ(t, elem(1, SENS_TO, 4, {10, 20, 10, 40}));
  // Equality looks at the direction and at every coordinate, as this check and the next one show.
  EXPECT_NE(t, elem(1, SENS_FROM, 4, {10, 20, 10, 40}));
  EXPECT_NE(t, elem(1, SENS_TO, 4, {10, 20, 10, 41}));
}

TEST(GtSubLink, DecrementIdentification) {
  lien_graphique_elem s5 = elem(0, SENS_TO, 5, {}), s3 = elem(0, SENS_TO, 3, {}),
                      s2 = elem(0, SENS_TO, 2, {}), t5 = elem(1, SENS_TO, 5, {});
  // With arguments (0, 3), only step sub-links numbered above 3 lose one: 5 becomes 4, while 3, 2
  // and the transition numbered 5 are unchanged.
  for (lien_graphique_elem* e : {&s5, &s3, &s2, &t5})
    e->decrement_identification(0, 3);
  EXPECT_EQ(s5.mon_ident(), 4);
  EXPECT_EQ(s3.mon_ident(), 3);
  EXPECT_EQ(s2.mon_ident(), 2);
  EXPECT_EQ(t5.mon_ident(), 5);
}

// A sub-link of a bar at height 90 and x 100 whose element moves to height y: a straight
// route while the element stays on its side of the bar, otherwise a route round on the
// left (x 80) that turns 20 past the element, with a first leg of 10 from a double bar.
TEST(GtSubLink, ReRoutingWhenTheElementMoves) {
  // One move: the element's new height, the bar kind (1 simple, 0 double) and the route expected
  // after it.
  struct move {
    long y;
    int simple;
    std::list<long> route;
  };
  // Worked row: a "to step" link on a double bar at 90 whose step goes up to 40 leaves the bar
  // down 10 to 100, goes left to 80, up to 20 (20 above the step), right to 100 and down to 40. On
  // a simple bar the route starts at 80 on the bar.
  const struct {
    const char* what;
    int sens;
    std::list<long> route;
    std::vector<move> moves;
  } table[] = {
      {"to a step, above a double bar and back below",
       SENS_TO,
       {100, 90, 100, 140},
       {{40, 0, {100, 90, 100, 100, 80, 100, 80, 20, 100, 20, 100, 40}},
        {160, 0, {100, 90, 100, 160}}}},
      {"to a step, above a simple bar",
       SENS_TO,
       {100, 90, 100, 140},
       {{40, 1, {80, 90, 80, 20, 100, 20, 100, 40}}}},
      {"from a step, below a double bar and back above",
       SENS_FROM,
       {100, 90, 100, 40},
       {{140, 0, {100, 90, 100, 80, 80, 80, 80, 160, 100, 160, 100, 140}},
        {20, 0, {100, 90, 100, 20}}}},
      {"from a step, below a simple bar",
       SENS_FROM,
       {100, 90, 100, 40},
       {{140, 1, {80, 90, 80, 160, 100, 160, 100, 140}}}},
      {"to a step, at the bar's height",
       SENS_TO,
       {100, 90, 100, 140},
       {{90, 1, {100, 90, 100, 90}}}},
      {"from a step, at the bar's height",
       SENS_FROM,
       {100, 90, 100, 40},
       {{90, 1, {80, 90, 80, 110, 100, 110, 100, 90}}}},
      {"to a step, further on its side",
       SENS_TO,
       {100, 90, 100, 140},
       {{150, 0, {100, 90, 100, 150}}}},
      {"a bent route whose element is back on its own side is straightened",
       SENS_TO,
       {100, 90, 100, 100, 80, 100, 80, 120, 100, 120, 100, 140},
       {{130, 0, {100, 90, 100, 130}}}},
  };
  // Each row starts from a fresh sub-link, but its moves are applied in turn, so a second move
  // starts from the route left by the first.
  for (const auto& row : table) {
    lien_graphique_elem e = elem(0, row.sens, 0, row.route);
    for (const move& m : row.moves) {
      // The second argument is the bar kind: 1 for simple, 0 for double.
      e.update_last_y(m.y, m.simple);
      EXPECT_EQ(e.my_line().my_coords(), m.route) << row.what << ", to height " << m.y;
    }
  }
}

TEST(GtSubLink, UnknownDirection) {
  mox_test::stream_capture erreurs;
  // Direction 0 is expected to be rejected, with one message on the captured error stream and the
  // route kept as it was.
  lien_graphique_elem e = elem(0, 0, 0, {100, 90, 100, 140});
  e.update_last_y(40, 0);
  EXPECT_EQ(erreurs.text(), "PROBLEME SUR LIEN\n");
  EXPECT_EQ(e.my_line().my_coords(), (std::list<long>{100, 90, 100, 140}));
}

TEST(GtSubLink, FollowsItsElement) {
  // Grid positions scale by 20 here: step 1 at column 5 and row 7 is the route's end at (100,
  // 140).
  tpen_etape etapes[2] = {tpen_etape(ETAPE_NS, 1, 5, 7, nullptr),
                          tpen_etape(ETAPE_NS, 2, 6, 2, nullptr)};
  tpen_transition transitions[1] = {tpen_transition(5, 4, 1)};
  lien_graphique_elem s = elem(0, SENS_TO, 0, {100, 90, 100, 140});
  // The answer is 0 while the element hasn't moved and 1 once the route has been rewritten.
  EXPECT_EQ(s.update_deplacements(etapes, 2, transitions, 1, 1), 0);
  etapes[0].mon_xpos(6);
  etapes[0].mon_ypos(8);
  EXPECT_EQ(s.update_deplacements(etapes, 2, transitions, 1, 1), 1);
  // After the step moves to (6, 8), the whole straight route shifts to x 120 and ends at 160, that
  // is 6 and 8 times 20.
  EXPECT_EQ(s.my_line().my_coords(), (std::list<long>{120, 90, 120, 160}));
  lien_graphique_elem t = elem(1, SENS_FROM, 0, {100, 90, 100, 80});
  // A transition sub-link looks its element up in the transitions table; row 4 times 20 is the 80
  // it already ends at.
  EXPECT_EQ(t.update_deplacements(etapes, 2, transitions, 1, 1), 0);
  transitions[0].mon_ypos(3);
  EXPECT_EQ(t.update_deplacements(etapes, 2, transitions, 1, 1), 1);
  EXPECT_EQ(t.my_line().my_coords(), (std::list<long>{100, 90, 100, 60}));
}

TEST(GtSubLink, ElementOutsideItsTable) {
  mox_test::stream_capture erreurs;
  // Each of three sub-links refers to an element missing from its table: step 1 of one step,
  // transition 0 of none, and number -1. Each logs the same internal error and answers 0.
  tpen_etape etapes[1];
  lien_graphique_elem s = elem(0, SENS_TO, 1, {100, 90, 100, 140});
  EXPECT_EQ(s.update_deplacements(etapes, 1, nullptr, 0, 1), 0);
  lien_graphique_elem t = elem(1, SENS_TO, 0, {100, 90, 100, 140});
  EXPECT_EQ(t.update_deplacements(etapes, 1, nullptr, 0, 1), 0);
  lien_graphique_elem n = elem(0, SENS_TO, -1, {100, 90, 100, 140});
  EXPECT_EQ(n.update_deplacements(etapes, 1, nullptr, 0, 1), 0);
  const std::string ligne = "internal erreur 1 in lien_graphique_elem::update_deplacements()\n";
  EXPECT_EQ(erreurs.text(), ligne + ligne + ligne);
}

TEST(GtSubLink, FollowsTheBar) {
  lien_graphique_elem s = elem(0, SENS_TO, 0, {100, 90, 100, 140});
  // Here the bar stays at height 90, so nothing changes and the call answers 0; at 100 the first
  // point follows the bar.
  EXPECT_EQ(s.update_deplacements(0L, 90L, 1), 0);
  EXPECT_EQ(s.update_deplacements(0L, 100L, 1), 1);
  EXPECT_EQ(s.my_line().my_coords(), (std::list<long>{100, 100, 100, 140}));
  // The bar moving below the element sends the route round.
  EXPECT_EQ(s.update_deplacements(0L, 160L, 1), 1);
  // With the bar at 160, below the step at 140, the route starts at 80 on the bar and turns at
  // 120, 20 above the step, with no first leg of 10.
  EXPECT_EQ(s.my_line().my_coords(), (std::list<long>{80, 160, 80, 120, 100, 120, 100, 140}));
}

TEST(GtSubLink, DragsASegmentAgainstItsElementsEnd) {
  lien_graphique_elem s =
      elem(0, SENS_TO, 0, {100, 90, 100, 100, 80, 100, 80, 180, 100, 180, 100, 200});
  // Segment 4, counted from 1, is the horizontal leg from (80, 180) to (100, 180). Moving it to
  // 185 moves both of its points.
  EXPECT_EQ(s.update_deplacements(4, 0L, 185L), 1);
  EXPECT_EQ(s.my_line().my_coords(),
            (std::list<long>{100, 90, 100, 100, 80, 100, 80, 185, 100, 185, 100, 200}));
  // A move to 190, 10 short of the step's end at 200, leaves the route at 185, yet the call still
  // answers 1.
  EXPECT_EQ(s.update_deplacements(4, 0L, 190L), 1);
  EXPECT_EQ(s.my_line().my_coords(),
            (std::list<long>{100, 90, 100, 100, 80, 100, 80, 185, 100, 185, 100, 200}));
}

}  // namespace
