// Links: the bar, the branches' first routes, removal and re-routing.
#include <gtest/gtest.h>

#include <list>
#include <sstream>

#include "grafcet/lien_graphique.h"
#include "grafcet/tpen_etape.h"
#include "grafcet/tpen_transition.h"

namespace {

// The direction given here is 0, because the lien_graphique constructor sets each sub-link's
// direction from the link's kind.
lien_graphique_elem elem(int type, int ident, std::list<long> c) {
  const tpe_graphique p(&c);
  return lien_graphique_elem(type, 0, ident, &p);
}

// k counts sub-links from 1 in list order.
std::list<long> route(const lien_graphique& l, int k) {
  auto it = l.ma_liste_liens_elem().begin();
  std::advance(it, k - 1);
  return it->my_line().my_coords();
}

TEST(GtLink, Defaults) {
  const lien_graphique d;
  // A default link is a convergence with no sub-links.
  EXPECT_EQ(d.suisje_convergence(), 1);
  EXPECT_EQ(d.nombre_sousliens(), 0);
  const std::list<lien_graphique_elem> vide;
  const lien_graphique l(0, &vide);
  EXPECT_EQ(l.mon_x(), 0);
  EXPECT_EQ(l.mon_y(), 0);
  EXPECT_EQ(l.ma_largeur(), 0);
  // With no transition sub-link, the upstream transition is -1.
  EXPECT_EQ(l.trans_amont(), -1);
}

TEST(GtLink, ConstructorSetsDirectionsFromTheKind) {
  const std::list<lien_graphique_elem> l{elem(0, 0, {60, 90, 60, 40}),
                                         elem(1, 0, {100, 90, 100, 120})};
  for (int conv : {1, 0}) {
    const lien_graphique lien(conv, &l);
    for (const lien_graphique_elem& e : lien.ma_liste_liens_elem()) {
      const bool etape = e.type_of_link() == SOUSLIEN_ETAPE;
      // In a convergence, steps lead from and the transition leads to; a divergence reverses both.
      EXPECT_EQ(e.sens_of_link(), (conv == 1) == etape ? SENS_FROM : SENS_TO);
    }
  }
}

TEST(GtLink, BarSpansTheFirstPoints) {
  const std::list<lien_graphique_elem> l{elem(0, 0, {60, 90, 60, 40}),
                                         elem(1, 0, {100, 90, 100, 120}),
                                         elem(0, 1, {140, 90, 140, 40})};
  const lien_graphique lien(1, &l);
  // The bar spans the first points: x 60 to 140 gives a centre of 100 and a width of 80, at the
  // first points' height of 90.
  EXPECT_EQ(lien.mon_x(), 100);
  EXPECT_EQ(lien.ma_largeur(), 80);
  EXPECT_EQ(lien.mon_y(), 90);
  const std::list<lien_graphique_elem> m{elem(0, 0, {60, 90, 60, 40}),
                                         elem(1, 0, {101, 90, 101, 120})};
  const lien_graphique impair(1, &m);
  // An odd span rounds the centre down: 60 and 101 give (161) / 2 = 80 and a width of 41.
  EXPECT_EQ(impair.mon_x(), 80);
  EXPECT_EQ(impair.ma_largeur(), 41);
}

TEST(GtLink, StepAboveTransitionInOneColumn) {
  lien_graphique l;
  // Step 1 is at (5, 3) and transition 2 at (5, 6). Scaled by 20, the transition is at 120 and the
  // step at 60, and the bar goes 10 above the transition, at 110.
  l.add_etape_transition_sublink(1, 5, 3, 2, 5, 6);
  EXPECT_EQ(l.suisje_convergence(), 1);
  EXPECT_EQ(l.mon_y(), 110);
  EXPECT_EQ(l.mon_x(), 100);
  EXPECT_EQ(l.ma_largeur(), 0);
  EXPECT_EQ(route(l, 1), (std::list<long>{100, 110, 100, 120}));
  EXPECT_EQ(route(l, 2), (std::list<long>{100, 110, 100, 60}));
  EXPECT_EQ(l.trans_aval(), 2);
  l.lissage_simple_trait();
  // Smoothing a one-column simple link moves the bar here to 90, halfway between 60 and 120.
  EXPECT_EQ(l.mon_y(), 90);
  EXPECT_EQ(route(l, 1), (std::list<long>{100, 90, 100, 120}));
  EXPECT_EQ(route(l, 2), (std::list<long>{100, 90, 100, 60}));
}

TEST(GtLink, StepBelowItsDownstreamTransitionGoesRound) {
  lien_graphique meme_colonne;
  // The step at row 8 (160) is below the transition at 120. The route goes up 10 to 100, left to
  // 80, down to 180 (20 past the step), right and back up to 160.
  meme_colonne.add_etape_transition_sublink(1, 5, 8, 2, 5, 6);
  EXPECT_EQ(route(meme_colonne, 2),
            (std::list<long>{100, 110, 100, 100, 80, 100, 80, 180, 100, 180, 100, 160}));
  lien_graphique a_droite;
  // With the step in column 9 (x 180), the detour runs at 160, 20 to the left of the step's
  // column.
  a_droite.add_etape_transition_sublink(1, 9, 8, 2, 5, 6);
  EXPECT_EQ(route(a_droite, 2),
            (std::list<long>{100, 110, 100, 100, 160, 100, 160, 180, 180, 180, 180, 160}));
  // A further step below the bar leaves 20 to its own left.
  a_droite.add_etape_transition_sublink(3, 7, 9, 2, 5, 6);
  EXPECT_EQ(route(a_droite, 3),
            (std::list<long>{140, 110, 140, 100, 120, 100, 120, 200, 140, 200, 140, 180}));
  EXPECT_EQ(a_droite.nombre_sousliens(), 3);
}

TEST(GtLink, DivergenceToAStepBelow) {
  lien_graphique l;
  // Transition 0 is at (2, 2), that is (40, 40), and step 3 is at (2, 4), that is (40, 80). In a
  // divergence the bar goes 10 below the transition, at 50.
  l.add_transition_etape_sublink(0, 2, 2, 3, 2, 4);
  EXPECT_EQ(l.suisje_convergence(), 0);
  EXPECT_EQ(l.mon_y(), 50);
  EXPECT_EQ(route(l, 1), (std::list<long>{40, 50, 40, 40}));
  EXPECT_EQ(route(l, 2), (std::list<long>{40, 50, 40, 80}));
  EXPECT_EQ(l.trans_amont(), 0);
  EXPECT_EQ(l.trans_aval(), -1);
  // A step above the transition goes round.
  lien_graphique haut;
  // The transition at row 12 (240) puts the bar at 250, and the step at row 2 (40) lies above it.
  // The route drops 10 to 260, goes left to 80, up to 20 (20 above the step), right, then down to
  // 40.
  haut.add_transition_etape_sublink(0, 5, 12, 0, 5, 2);
  EXPECT_EQ(route(haut, 2),
            (std::list<long>{100, 250, 100, 260, 80, 260, 80, 20, 100, 20, 100, 40}));
}

TEST(GtLink, SimpleDivergenceInAnotherColumnIsNotSmoothed) {
  const std::list<lien_graphique_elem> l{elem(1, 0, {40, 50, 40, 40}),
                                         elem(0, 3, {80, 50, 80, 80})};
  // With elements in columns 40 and 80, the bar is 40 wide and centred at 60; smoothing leaves a
  // two-column link as it is.
  lien_graphique lien(0, &l);
  EXPECT_EQ(lien.ma_largeur(), 40);
  EXPECT_EQ(lien.mon_x(), 60);
  lien.lissage_simple_trait();
  EXPECT_EQ(lien.ma_largeur(), 40);
}

TEST(GtLink, RemovingBranches) {
  lien_graphique l;
  l.add_etape_transition_sublink(1, 3, 3, 2, 5, 6);
  l.add_etape_transition_sublink(4, 7, 3, 2, 5, 6);
  // The copy shows that removing an unknown transition, or using the divergence removal on a
  // convergence, changes nothing.
  const lien_graphique avant = l;
  l.sup_etape_transition_sublink(1, 7);  // another transition
  EXPECT_EQ(l, avant);
  l.sup_transition_etape_sublink(2, 1);  // a divergence removal
  EXPECT_EQ(l, avant);
  // Removing step 1's branch leaves step 4 (x 140) and the transition (x 100), so the bar is
  // re-spanned to centre 120 and width 40.
  l.sup_etape_transition_sublink(1, 2);
  EXPECT_EQ(l.nombre_sousliens(), 2);
  EXPECT_EQ(l.mon_x(), 120);
  EXPECT_EQ(l.ma_largeur(), 40);
  // Removing the last step also removes the transition sub-link, leaving no sub-links and no
  // downstream transition.
  l.sup_etape_transition_sublink(4, 2);
  EXPECT_EQ(l.nombre_sousliens(), 0);
  EXPECT_EQ(l.trans_aval(), -1);
}

TEST(GtLink, LastTransitionSubLinkIsTheTransition) {
  const std::list<lien_graphique_elem> l{elem(1, 3, {0, 0, 0, 0}), elem(1, 5, {0, 0, 0, 0})};
  // With two transition sub-links, both accessors report the last one, 5.
  EXPECT_EQ(lien_graphique(1, &l).trans_aval(), 5);
  EXPECT_EQ(lien_graphique(0, &l).trans_amont(), 5);
}

TEST(GtLink, DecrementIdentification) {
  lien_graphique l;
  l.add_etape_transition_sublink(4, 5, 3, 2, 5, 6);
  // With (0, 1), step numbers above 1 drop by one, so step 4 becomes 3, and the transition stays
  // 2; then (1, 0) lowers transition 2 to 1.
  l.decrement_identification(0, 1);
  EXPECT_EQ(l.ma_liste_liens_elem().back().mon_ident(), 3);
  EXPECT_EQ(l.trans_aval(), 2);
  l.decrement_identification(1, 0);
  EXPECT_EQ(l.trans_aval(), 1);
}

TEST(GtLink, FollowsMovedElements) {
  tpen_etape etapes[1] = {tpen_etape(ETAPE_NS, 1, 5, 3, nullptr)};
  tpen_transition transitions[1] = {tpen_transition(5, 6, 1)};
  lien_graphique l;
  l.add_etape_transition_sublink(0, 5, 3, 0, 5, 6);
  // Nothing moved, but the simple link is straightened on the way.
  EXPECT_EQ(l.update_deplacements(etapes, 1, transitions, 1), 0);
  EXPECT_EQ(l.mon_y(), 90);
  etapes[0].mon_ypos(1);
  // The step moves to row 1 (20), so the bar is re-smoothed to (20 + 120) / 2 = 70.
  EXPECT_EQ(l.update_deplacements(etapes, 1, transitions, 1), 1);
  EXPECT_EQ(l.mon_y(), 70);
  EXPECT_EQ(route(l, 1), (std::list<long>{100, 70, 100, 120}));
  EXPECT_EQ(route(l, 2), (std::list<long>{100, 70, 100, 20}));
}

TEST(GtLink, BarMovesVertically) {
  lien_graphique l;
  l.add_transition_etape_sublink(0, 5, 2, 1, 3, 6);
  l.add_transition_etape_sublink(0, 5, 2, 2, 7, 6);
  // Moving the bar to height 60 moves the first point of every route. Route 1 is the transition at
  // (100, 40), and the steps are at (60, 120) and (140, 120).
  l.update_deplacements(0L, 60L);
  EXPECT_EQ(l.mon_y(), 60);
  EXPECT_EQ(route(l, 1), (std::list<long>{100, 60, 100, 40}));
  EXPECT_EQ(route(l, 2), (std::list<long>{60, 60, 60, 120}));
  EXPECT_EQ(route(l, 3), (std::list<long>{140, 60, 140, 120}));
}

TEST(GtLink, DragsOneSegmentOfOneBranch) {
  lien_graphique l;
  l.add_etape_transition_sublink(1, 5, 8, 2, 5, 6);
  const lien_graphique avant = l;
  // The first argument picks the sub-link, counted from 1, and the second picks a segment.
  // Sub-links 0 and 3 don't exist, so neither call changes the link.
  l.update_deplacements_souslien(0, 1, 0, 0);
  l.update_deplacements_souslien(3, 1, 0, 0);
  EXPECT_EQ(l, avant);
  // The vertical segment on the left moves further left.
  l.update_deplacements_souslien(2, 3, 60, 0);
  EXPECT_EQ(route(l, 2),
            (std::list<long>{100, 110, 100, 100, 60, 100, 60, 180, 100, 180, 100, 160}));
}

TEST(GtLink, Dump) {
  lien_graphique l;
  l.add_etape_transition_sublink(1, 5, 3, 2, 5, 6);
  l.lissage_simple_trait();
  std::ostringstream os;
  os << l;
  // A link prints its centre, height, width and kind, then its sub-links in brackets, separated by
  // commas.
  EXPECT_EQ(os.str(),
            "100 90 0 CONVERGENCE  (to transition: 2 : (100, 90, 100, 120)\n"
            ", from step: 1 : (100, 90, 100, 60)\n)");
}

}  // namespace
