// Editing of a chart: appends, arcs with their link branches, removals
// with renumbering, re-routing.
#include <gtest/gtest.h>

#include "gt_test_support.h"

namespace {

// A chart of steps named 1, 2, ... at grid (2, 1), (4, 1), ... and
// transitions numbered 1, 2, ... at grid (2, 2), (4, 2), ...
tpen_fichier chart(int nb_etapes, int nb_transitions) {
  tpen_fichier f;
  for (int i = 0; i < nb_etapes; ++i)
    f.add_fin_etape(tpen_etape(ETAPE_NS, i + 1, 2 + 2 * i, 1, nullptr));
  for (int i = 0; i < nb_transitions; ++i)
    f.add_fin_transition(tpen_transition(2 + 2 * i, 2, i + 1));
  return f;
}

// Each branch of a link as "S<ident>" or "T<ident>".
std::string branches(const lien_graphique& l) {
  std::string r;
  for (const lien_graphique_elem& e : l.ma_liste_liens_elem())
    r += (r.empty() ? "" : " ") + std::string(e.type_of_link() == SOUSLIEN_TRANSITION ? "T" : "S") +
         std::to_string(e.mon_ident());
  return r;
}

std::string liens(const tpen_fichier& f) {
  std::string r;
  for (int l = 0; l < f.nbr_liens(); ++l)
    r += std::string(l ? " | " : "") + (f.table_liens[l].suisje_convergence() ? "conv " : "div ") +
         branches(f.table_liens[l]);
  return r;
}

// The copy is taken before the append, and afterwards the two step tables differ. An append
// therefore builds a new table for f instead of growing one that both charts point to.
TEST(GtEdition, AppendsReplaceTheTableOfThisChartOnly) {
  tpen_fichier f = chart(1, 0);
  const tpen_fichier copie(f);
  f.add_fin_etape(tpen_etape(ETAPE_IS, 9, 0, 0, nullptr));
  EXPECT_EQ(f.nbr_etapes(), 2);
  EXPECT_EQ(f.nom_etape(1), "9");
  EXPECT_EQ(copie.nbr_etapes(), 1);
  EXPECT_NE(copie.table_etapes, f.table_etapes);
  // The last argument of tpen_transition is the number that num_grafcet_transition reports, here
  // 3.
  f.add_fin_transition(tpen_transition(1, 2, 3));
  EXPECT_EQ(f.nbr_transitions(), 1);
  EXPECT_EQ(f.num_grafcet_transition(0), 3);
}

// A step-to-transition arc goes into the convergence link of its transition, and a
// transition-to-step arc goes into the divergence link. Each link lists its transition branch
// first, then its step branches in the order they were joined.
TEST(GtEdition, JoiningBuildsOneLinkOfEachKindPerTransition) {
  tpen_fichier f = chart(2, 1);
  f.add_etape_transition_link(0, 0);
  ASSERT_EQ(f.nbr_liens(), 1);
  EXPECT_EQ(liens(f), "conv T0 S0");
  EXPECT_EQ(f.table_etapes[0].post, std::set<int>{0});
  EXPECT_EQ(f.table_transitions[0].pre, std::set<int>{0});
  // The first routes: transition (40, 30)-(40, 40), step (40, 30)-(40, 20).
  EXPECT_EQ(f.table_liens[0].ma_liste_liens_elem().front().my_line(),
            (tpe_graphique{40, 30, 40, 40}));
  // These values show one grid unit as 20. Step 0 at grid (2, 1) sits at (40, 20) and transition 0
  // at grid (2, 2) sits at (40, 40). Both branches start from the midpoint y = 30 between them.
  EXPECT_EQ(f.table_liens[0].ma_liste_liens_elem().back().my_line(),
            (tpe_graphique{40, 30, 40, 20}));

  // A second step feeding the same transition becomes another branch of the existing convergence
  // link rather than a new link.
  f.add_etape_transition_link(1, 0);
  EXPECT_EQ(liens(f), "conv T0 S0 S1");
  // The reverse arc opens a separate divergence link, appended after the convergence link.
  f.add_transition_etape_link(0, 1);
  EXPECT_EQ(liens(f), "conv T0 S0 S1 | div T0 S1");
  EXPECT_EQ(f.table_etapes[1].pre, std::set<int>{0});
  EXPECT_EQ(f.table_transitions[0].post, std::set<int>{1});

  // Joining twice keeps the sets and adds a branch.
  f.add_etape_transition_link(0, 0);
  EXPECT_EQ(liens(f), "conv T0 S0 S1 S0 | div T0 S1");
  // The set still holds one entry per step: 0 from the first join and 1 from the second.
  EXPECT_EQ(f.table_transitions[0].pre, (std::set<int>{0, 1}));

  // Out of range: nothing, silently.
  mox_test::stream_capture erreurs;
  // Transition 1 and step 2 do not exist, and -1 is below every table. The add_ calls return
  // without touching the links and without printing, unlike the sup_ calls further down.
  f.add_etape_transition_link(0, 1);
  f.add_transition_etape_link(-1, 0);
  f.add_etape_transition_link(2, 0);
  EXPECT_EQ(liens(f), "conv T0 S0 S1 S0 | div T0 S1");
  EXPECT_EQ(erreurs.text(), "");
}

TEST(GtEdition, RemovingTheOnlyArcDropsItsLink) {
  tpen_fichier f = chart(2, 2);
  f.add_etape_transition_link(0, 0);
  f.add_etape_transition_link(1, 1);
  f.add_transition_etape_link(1, 0);
  ASSERT_EQ(liens(f), "conv T0 S0 | conv T1 S1 | div T1 S0");
  // Removing an arc takes away its step branch. Once only the transition branch is left, the whole
  // link goes and the later links shift down one position.
  f.sup_etape_transition_link(0, 0);
  EXPECT_EQ(liens(f), "conv T1 S1 | div T1 S0");
  EXPECT_TRUE(f.table_etapes[0].post.empty());
  EXPECT_TRUE(f.table_transitions[0].pre.empty());
  f.sup_transition_etape_link(1, 0);
  EXPECT_EQ(liens(f), "conv T1 S1");
  EXPECT_TRUE(f.table_etapes[0].pre.empty());

  mox_test::stream_capture erreurs;
  // Step 2 and step position -1 are out of range. Each call prints one line naming itself, matched
  // exactly here, and leaves the links alone.
  f.sup_etape_transition_link(2, 0);
  f.sup_transition_etape_link(0, -1);
  EXPECT_EQ(erreurs.text(),
            "ERROR in tpen_fichier::sup_etape_transition_link(): OUT OF RAGE\n"
            "ERROR in tpen_fichier::sup_transition_etape_link(): out of range\n");
  EXPECT_EQ(liens(f), "conv T1 S1");
}

// The two branchless links sit next to each other, so dropping the first moves the second into its
// position. Both must still be gone after the one removal.
TEST(GtEdition, OneScanDropsEveryConvergenceLinkWithoutItsTransition) {
  tpen_fichier f = chart(2, 2);
  f.add_etape_transition_link(0, 0);
  f.add_etape_transition_link(1, 1);
  f.add_etape_transition_link(0, 1);
  // Two convergence links without a transition at positions 2 and 3.
  ajoute_lien(f, lien_graphique());
  ajoute_lien(f, lien_graphique());
  ASSERT_EQ(f.nbr_liens(), 4);
  // This leaves link 1 as "conv T1 S0" and also sweeps out both links that have no transition
  // branch.
  f.sup_etape_transition_link(1, 1);
  EXPECT_EQ(liens(f), "conv T0 S0 | conv T1 S0");
}

TEST(GtEdition, RemovingAStepRenumbersWhatFollows) {
  tpen_fichier f = chart(5, 2);
  f.add_etape_transition_link(3, 0);
  f.add_etape_transition_link(4, 0);
  f.add_transition_etape_link(0, 1);
  f.add_transition_etape_link(1, 4);
  f.add_etape_transition_link(2, 1);
  ASSERT_EQ(liens(f), "conv T0 S3 S4 | div T0 S1 | div T1 S4 | conv T1 S2");
  // Step 2 was the only branch of "conv T1 S2" besides T1, so that link goes. Steps 3 and 4 become
  // 2 and 3 in every branch and set, while their names "4" and "5" stay.
  f.sup_etape(2);
  EXPECT_EQ(f.nbr_etapes(), 4);
  EXPECT_EQ(f.nom_etape(2), "4");
  EXPECT_EQ(f.nom_etape(3), "5");
  EXPECT_EQ(liens(f), "conv T0 S2 S3 | div T0 S1 | div T1 S3");
  EXPECT_EQ(f.table_transitions[0].pre, (std::set<int>{2, 3}));
  EXPECT_EQ(f.table_transitions[0].post, (std::set<int>{1}));
  // Transition 1 loses its only upstream step, so its pre set is empty.
  EXPECT_EQ(f.table_transitions[1].pre, std::set<int>{});
  EXPECT_EQ(f.table_transitions[1].post, (std::set<int>{3}));
  // The old step 4, now at position 3, keeps post {0}. Renumbering touches the step table as well
  // as the transitions' sets.
  EXPECT_EQ(f.table_etapes[3].post, (std::set<int>{0}));

  // A step with arcs both ways loses its branches; a link left with its
  // transition alone disappears.
  f.sup_etape(3);
  // Old step 4 was in "conv T0" and alone with T1 in "div T1". Only the first link survives, with
  // S2.
  EXPECT_EQ(liens(f), "conv T0 S2 | div T0 S1");
  EXPECT_EQ(f.table_transitions[1].post, std::set<int>{});

  mox_test::stream_capture erreurs;
  // Valid positions are 0 to nbr_etapes() - 1. Both bounds print, and the count stays 3.
  f.sup_etape(-1);
  f.sup_etape(f.nbr_etapes());
  EXPECT_EQ(erreurs.text(),
            "ERROR in tpen_fichier::sup_etape: out of range\n"
            "ERROR in tpen_fichier::sup_etape: out of range\n");
  EXPECT_EQ(f.nbr_etapes(), 3);
}

TEST(GtEdition, RemovingATransitionRenumbersWhatFollows) {
  tpen_fichier f = chart(3, 3);
  f.add_etape_transition_link(0, 0);
  f.add_transition_etape_link(0, 1);
  f.add_etape_transition_link(1, 2);
  f.add_transition_etape_link(2, 2);
  // Transition 1 has no arcs, so no link goes. Transition 2 moves to position 1 and keeps its
  // number 3, and its links and the steps' sets now name 1.
  f.sup_transition(1);
  EXPECT_EQ(f.nbr_transitions(), 2);
  EXPECT_EQ(f.num_grafcet_transition(1), 3);
  EXPECT_EQ(liens(f), "conv T0 S0 | div T0 S1 | conv T1 S1 | div T1 S2");
  EXPECT_EQ(f.table_etapes[1].post, std::set<int>{1});
  EXPECT_EQ(f.table_etapes[2].pre, std::set<int>{1});
  // Both links of transition 0 go, step 0 loses its post entry and step 1 its pre entry, and the
  // remaining links renumber to T0.
  f.sup_transition(0);
  EXPECT_EQ(liens(f), "conv T0 S1 | div T0 S2");
  EXPECT_TRUE(f.table_etapes[0].post.empty());
  EXPECT_TRUE(f.table_etapes[1].pre.empty());

  mox_test::stream_capture erreurs;
  // After two removals one transition is left, so position 1 is out of range.
  f.sup_transition(1);
  EXPECT_EQ(erreurs.text(), "ERROR in tpen_fichier::sup_transition: out of range\n");
}

// Links read from a file need not match the arcs: removing an element
// still leaves no branch naming it, nor naming another element by mistake.
TEST(GtEdition, RemovalsLeaveNoStalePosition) {
  // Three steps and two transitions, whose FR and TO lists are empty, so no step has an arc. The
  // first link is a convergence with branches S0, S1, T0 in that order. The second is a divergence
  // with T1 and S2.
  const lecture_gt l = lire_gt(
      "Name: M Input: EndInput: Output: EndOutput: Step: NS: 1 2 1 NS: 2 4 1 NS: 3 6 1 EndStep: "
      "Transition: 1 2 2 FR: TO: : \"a\", 2 4 2 FR: TO: : \"b\" EndTransition: Link: "
      "BeginLink: Conv: IdentS: 0 Line: 40 30 40 20 EndLine: IdentS: 1 Line: 80 30 80 20 "
      "EndLine: IdentT: 0 Line: 60 30 60 40 EndLine: EndLink: "
      "BeginLink: Div: IdentT: 1 Line: 80 50 80 40 EndLine: IdentS: 2 Line: 120 50 120 60 "
      "EndLine: EndLink: EndLinkTable: Assertion: EndAssertion:");
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  tpen_fichier& f = *l.chart;
  // Branch S1 leaves the first link, S2 renumbers to S1 in the second, and the first link keeps
  // its read order with the transition branch last.
  f.sup_etape(1);
  EXPECT_EQ(liens(f), "conv S0 T0 | div T1 S1");
  // With T0 gone the first link holds only S0 and is dropped, and T1 becomes T0.
  f.sup_transition(0);
  EXPECT_EQ(liens(f), "div T0 S1");
  // The divergence link is left with its transition branch alone, so it goes and the table prints
  // as "".
  f.sup_etape(1);
  EXPECT_EQ(liens(f), "");
}

TEST(GtEdition, ProvidedNotAndReRouting) {
  tpen_fichier f = chart(1, 1);
  f.add_etape_transition_link(0, 0);
  mox_test::stream_capture erreurs;
  f.add_fin_action(tpen_action());
  f.sup_action(0);
  // Only the valid position 0 prints a notice; -1 and 1 print nothing. No call removes the link,
  // as the count of 1 shows.
  f.sup_lien(0);
  f.sup_lien(-1);
  f.sup_lien(1);
  EXPECT_EQ(erreurs.text(),
            "tpen_fichier::add_fin_action(tpen_action & action) a refaire !\n"
            "tpen_fichier::sup_action(int num) a refaire !\n"
            " tpen_fichier::sup_lien(int numlien) a faire !\n");
  EXPECT_EQ(f.nbr_liens(), 1);

  f.table_etapes[0].mon_xpos(4);
  f.table_etapes[0].mon_ypos(1);
  // Step 0 moves to grid (4, 1) while transition 0 stays at x 40. The step branch now ends at (80,
  // 20), which is 4 × 20 and 1 × 20. The link spans x 40 to 80: mon_x is the midpoint 60 and the
  // width is 40.
  f.update_deplacements_liens();
  const lien_graphique_elem& branche = f.table_liens[0].ma_liste_liens_elem().back();
  EXPECT_EQ(branche.last_x(), 80);
  EXPECT_EQ(branche.last_y(), 20);
  EXPECT_EQ(f.table_liens[0].mon_x(), 60);
  EXPECT_EQ(f.table_liens[0].ma_largeur(), 40);
}

}  // namespace
