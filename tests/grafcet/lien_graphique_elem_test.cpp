// Sub-links: re-routing when an element or the bar moves.
#include <gtest/gtest.h>

#include <list>
#include <sstream>

#include "grafcet/lien_graphique_elem.h"
#include "grafcet/tpen_etape.h"
#include "grafcet/tpen_transition.h"
#include "gt_test_support.h"

namespace {

lien_graphique_elem elem(int type, int sens, int ident, std::list<long> c) {
  const tpe_graphique p(&c);
  return lien_graphique_elem(type, sens, ident, &p);
}

TEST(GtSubLink, DefaultsEqualityAndDump) {
  const lien_graphique_elem d;
  EXPECT_EQ(d.type_of_link(), SOUSLIEN_ETAPE);
  EXPECT_EQ(d.sens_of_link(), SENS_FROM);
  EXPECT_EQ(d.mon_ident(), -1);
  EXPECT_EQ(d.line_nb_coords(), 0);
  const lien_graphique_elem t = elem(1, SENS_TO, 4, {10, 20, 10, 40});
  std::ostringstream os;
  os << t << elem(1, SENS_FROM, 1, {1, 2, 3, 4}) << elem(0, SENS_TO, 2, {1, 2, 3, 4})
     << elem(0, SENS_FROM, 3, {1, 2, 3, 4});
  EXPECT_EQ(os.str(),
            "to transition: 4 : (10, 20, 10, 40)\n"
            "from transition: 1 : (1, 2, 3, 4)\n"
            "to step: 2 : (1, 2, 3, 4)\n"
            "from step: 3 : (1, 2, 3, 4)\n");
  EXPECT_EQ(t, elem(1, SENS_TO, 4, {10, 20, 10, 40}));
  EXPECT_NE(t, elem(1, SENS_FROM, 4, {10, 20, 10, 40}));
  EXPECT_NE(t, elem(1, SENS_TO, 4, {10, 20, 10, 41}));
}

TEST(GtSubLink, DecrementIdentification) {
  lien_graphique_elem s5 = elem(0, SENS_TO, 5, {}), s3 = elem(0, SENS_TO, 3, {}),
                      s2 = elem(0, SENS_TO, 2, {}), t5 = elem(1, SENS_TO, 5, {});
  for (lien_graphique_elem* e : {&s5, &s3, &s2, &t5})
    e->decrement_identification(0, 3);
  EXPECT_EQ(s5.mon_ident(), 4);
  EXPECT_EQ(s3.mon_ident(), 3);
  EXPECT_EQ(s2.mon_ident(), 2);
  EXPECT_EQ(t5.mon_ident(), 5);
}

TEST(GtSubLink, ToStepPassingAboveTheBarGoesRoundOnTheLeft) {
  lien_graphique_elem double_barre = elem(0, SENS_TO, 0, {100, 90, 100, 140});
  double_barre.update_last_y(40, 0);
  EXPECT_EQ(double_barre.my_line().my_coords(),
            (std::list<long>{100, 90, 100, 100, 80, 100, 80, 20, 100, 20, 100, 40}));
  lien_graphique_elem simple = elem(0, SENS_TO, 0, {100, 90, 100, 140});
  simple.update_last_y(40, 1);
  EXPECT_EQ(simple.my_line().my_coords(), (std::list<long>{80, 90, 80, 20, 100, 20, 100, 40}));
  // Back below the bar: a straight route again.
  double_barre.update_last_y(160, 0);
  EXPECT_EQ(double_barre.my_line().my_coords(), (std::list<long>{100, 90, 100, 160}));
}

TEST(GtSubLink, FromStepPassingBelowTheBar) {
  lien_graphique_elem s = elem(0, SENS_FROM, 0, {100, 90, 100, 40});
  s.update_last_y(140, 0);
  EXPECT_EQ(s.my_line().my_coords(),
            (std::list<long>{100, 90, 100, 80, 80, 80, 80, 160, 100, 160, 100, 140}));
  lien_graphique_elem simple = elem(0, SENS_FROM, 0, {100, 90, 100, 40});
  simple.update_last_y(140, 1);
  EXPECT_EQ(simple.my_line().my_coords(), (std::list<long>{80, 90, 80, 160, 100, 160, 100, 140}));
  s.update_last_y(20, 0);
  EXPECT_EQ(s.my_line().my_coords(), (std::list<long>{100, 90, 100, 20}));
}

TEST(GtSubLink, ElementAtTheBarsHeight) {
  lien_graphique_elem to = elem(0, SENS_TO, 0, {100, 90, 100, 140});
  to.update_last_y(90, 1);
  EXPECT_EQ(to.my_line().my_coords(), (std::list<long>{100, 90, 100, 90}));
  lien_graphique_elem from = elem(0, SENS_FROM, 0, {100, 90, 100, 40});
  from.update_last_y(90, 1);
  EXPECT_EQ(from.my_line().my_coords(), (std::list<long>{80, 90, 80, 110, 100, 110, 100, 90}));
}

TEST(GtSubLink, FollowingMovesWithinItsSide) {
  lien_graphique_elem to = elem(0, SENS_TO, 0, {100, 90, 100, 140});
  to.update_last_y(150, 0);
  EXPECT_EQ(to.my_line().my_coords(), (std::list<long>{100, 90, 100, 150}));
  lien_graphique_elem bend =
      elem(0, SENS_TO, 0, {100, 90, 100, 100, 80, 100, 80, 120, 100, 120, 100, 140});
  // A bent route whose element is back on its own side is straightened.
  bend.update_last_y(130, 0);
  EXPECT_EQ(bend.my_line().my_coords(), (std::list<long>{100, 90, 100, 130}));
}

TEST(GtSubLink, UnknownDirection) {
  mox_test::stream_capture erreurs;
  lien_graphique_elem e = elem(0, 0, 0, {100, 90, 100, 140});
  e.update_last_y(40, 0);
  EXPECT_EQ(erreurs.text(), "PROBLEME SUR LIEN\n");
  EXPECT_EQ(e.my_line().my_coords(), (std::list<long>{100, 90, 100, 140}));
}

TEST(GtSubLink, FollowsItsElement) {
  tpen_etape etapes[2] = {tpen_etape(ETAPE_NS, 1, 5, 7, nullptr),
                          tpen_etape(ETAPE_NS, 2, 6, 2, nullptr)};
  tpen_transition transitions[1] = {tpen_transition(5, 4, 1)};
  lien_graphique_elem s = elem(0, SENS_TO, 0, {100, 90, 100, 140});
  EXPECT_EQ(s.update_deplacements(etapes, 2, transitions, 1, 1), 0);
  etapes[0].mon_xpos(6);
  etapes[0].mon_ypos(8);
  EXPECT_EQ(s.update_deplacements(etapes, 2, transitions, 1, 1), 1);
  EXPECT_EQ(s.my_line().my_coords(), (std::list<long>{120, 90, 120, 160}));
  lien_graphique_elem t = elem(1, SENS_FROM, 0, {100, 90, 100, 80});
  EXPECT_EQ(t.update_deplacements(etapes, 2, transitions, 1, 1), 0);
  transitions[0].mon_ypos(3);
  EXPECT_EQ(t.update_deplacements(etapes, 2, transitions, 1, 1), 1);
  EXPECT_EQ(t.my_line().my_coords(), (std::list<long>{100, 90, 100, 60}));
}

TEST(GtSubLink, ElementOutsideItsTable) {
  mox_test::stream_capture erreurs;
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
  EXPECT_EQ(s.update_deplacements(0L, 90L, 1), 0);
  EXPECT_EQ(s.update_deplacements(0L, 100L, 1), 1);
  EXPECT_EQ(s.my_line().my_coords(), (std::list<long>{100, 100, 100, 140}));
  // The bar moving below the element sends the route round.
  EXPECT_EQ(s.update_deplacements(0L, 160L, 1), 1);
  EXPECT_EQ(s.my_line().my_coords(), (std::list<long>{80, 160, 80, 120, 100, 120, 100, 140}));
}

TEST(GtSubLink, DragsASegmentAgainstItsElementsEnd) {
  lien_graphique_elem s =
      elem(0, SENS_TO, 0, {100, 90, 100, 100, 80, 100, 80, 180, 100, 180, 100, 200});
  EXPECT_EQ(s.update_deplacements(4, 0L, 185L), 1);
  EXPECT_EQ(s.my_line().my_coords(),
            (std::list<long>{100, 90, 100, 100, 80, 100, 80, 185, 100, 185, 100, 200}));
  EXPECT_EQ(s.update_deplacements(4, 0L, 190L), 1);
  EXPECT_EQ(s.my_line().my_coords(),
            (std::list<long>{100, 90, 100, 100, 80, 100, 80, 185, 100, 185, 100, 200}));
}

}  // namespace
