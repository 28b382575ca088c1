// The chart table: construction, sharing copies and queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>

#include "gt_test_support.h"
#include "utilities/Stringpp.h"

namespace {

// The name is taken by value so that the address handed to the constructor stays valid for the
// call.
gt_declaration_variables decl(const std::string& type, std::string nom) {
  return gt_declaration_variables(type, &nom);
}

// fr lists the upstream step positions and to lists the downstream ones, as the pre and post
// checks below confirm. The receptivity defaults to "1".
tpe_transition trans(int numero, int x, int y, std::list<int> fr, std::list<int> to,
                     std::string r = "1") {
  return tpe_transition(numero, x, y, &fr, &to, &r);
}

// A chart with inputs a (bool) and e (event), outputs o (bool), p (event)
// and q (bool); step 0 feeds transition 0, step 1 feeds transitions 0 and 1.
class GtChart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string nom = "m";
    std::list<gt_declaration_variables> inputs{decl("bool", "a"), decl("event", "e")};
    std::list<gt_declaration_variables> outputs{decl("bool", "o"), decl("event", "p"),
                                                decl("bool", "q")};
    chart.reset(new tpen_fichier(&nom, &inputs, &outputs));
    const std::list<tpen_action> actions{tpen_action(0, QUALIFICATIF_N, "1"),
                                         tpen_action(1, QUALIFICATIF_P, "a"),
                                         tpen_action(2, QUALIFICATIF_S, "1")};
    // The steps are named 2, 7 and 3 at positions 0, 1 and 2. Step 0 is initial, with actions on
    // outputs 0, 1 and 2.
    std::list<tpen_etape> etapes{tpen_etape(ETAPE_IS, 2, 3, 1, &actions),
                                 tpen_etape(ETAPE_NS, 7, 6, 4, nullptr),
                                 tpen_etape(ETAPE_NS, 3, 1, 9, nullptr)};
    // parse_body fills the steps' pre and post sets from each transition's lists, as the algebra
    // test shows, so the steps are installed first.
    chart->parse_etapes(&etapes);
    // Transition 0, numbered 4, leads steps 0 and 1 to step 2. Transition 1, numbered 9, leads
    // step 1 to step 0.
    std::list<tpe_transition> transitions{trans(4, 2, 3, {0, 1}, {2}, "a + X2"),
                                          trans(9, 8, 5, {1}, {0})};
    std::list<lien_graphique> liens;
    std::list<std::string> assertions{"not ( X2 * X7 )"};
    chart->parse_body(&transitions, &liens, &assertions);
  }
  std::unique_ptr<tpen_fichier> chart;
};

TEST(GtChartEmpty, Queries) {
  const tpen_fichier f;
  EXPECT_EQ(f.ident_etape("1"), -1);
  EXPECT_TRUE(f.ens_ident_etapes().empty());
  EXPECT_TRUE(f.ens_ident_transitions().empty());
  EXPECT_EQ(f.identification_numero_etape_max(), 0);
  EXPECT_EQ(f.identification_numero_transition_max(), 0);
  EXPECT_EQ(f.hauteur_max(), 0);
  EXPECT_EQ(f.largueur_max(), 10);
  EXPECT_EQ(f.ident_output("o"), -1);
  EXPECT_EQ(f.nombre_input_bool(), 0);
  EXPECT_TRUE(f.ens_ident_pre_etape(0).empty());
  EXPECT_TRUE(f.ens_ident_post_pre_transitions(0).empty());
  EXPECT_EQ(f.mon_nom_module(), "");
  // A default chart has no step table allocated at all.
  EXPECT_EQ(f.table_etapes, nullptr);
}

TEST_F(GtChart, CountsAndDeclarations) {
  const tpen_fichier& f = *chart;
  EXPECT_EQ(f.mon_nom_module(), "m");
  EXPECT_EQ(f.nbr_inputs(), 2);
  EXPECT_EQ(f.nbr_outputs(), 3);
  EXPECT_EQ(f.nbr_etapes(), 3);
  EXPECT_EQ(f.nbr_transitions(), 2);
  EXPECT_EQ(f.nbr_liens(), 0);
  EXPECT_EQ(f.nbr_assertions(), 1);
  EXPECT_EQ(f.ma_table_inputs()[1].nom(), "e");
  // Inputs are filtered by their type name; an unused type yields an empty set.
  EXPECT_EQ(f.ens_entrees("bool"), std::set<std::string>{"a"});
  EXPECT_TRUE(f.ens_entrees("int").empty());
  EXPECT_EQ(f.nombre_input_bool(), 1);
  EXPECT_EQ(f.nombre_input_ev(), 1);
  // Boolean outputs 0 and 2 count as continuous and event output 1 as impulsive.
  EXPECT_EQ(f.ens_ident_outputs_cont(), (std::set<int>{0, 2}));
  EXPECT_EQ(f.ens_ident_outputs_impuls(), std::set<int>{1});
  EXPECT_EQ(f.liste_outputs_impulsionnelles(), std::list<std::string>{"p"});
  EXPECT_EQ(f.ident_output("q"), 2);
  EXPECT_EQ(f.ident_output("a"), -1);
  // A null name pointer is looked up like an unknown name and yields -1.
  EXPECT_EQ(f.ident_output(static_cast<const char*>(nullptr)), -1);
  EXPECT_TRUE(f.ens_var_internes().empty());
}

TEST_F(GtChart, StepsTransitionsAndActions) {
  const tpen_fichier& f = *chart;
  EXPECT_EQ(f.nom_etape(1), "7");
  EXPECT_EQ(f.num_grafcet_transition(1), 9);
  EXPECT_EQ(f.receptivite_transition(0), "a + X2");
  EXPECT_EQ(f.nbr_actions(0), 3);
  EXPECT_EQ(f.nbr_actions(1), 0);
  // The two-argument form gives the output of action 1 of step 0.
  EXPECT_EQ(f.ident_output(0, 1), 1);
  EXPECT_EQ(f.cond_action(0, 1), "a");
  EXPECT_EQ(f.assertion_textuelle(0), "not ( X2 * X7 )");
  // Output 2 is boolean but its action on step 0 has qualifier S, and it appears in neither
  // per-step set.
  EXPECT_EQ(f.ens_ident_outputs_cont_etape(0), std::set<int>{0});
  EXPECT_EQ(f.ens_ident_outputs_impuls_etape(0), std::set<int>{1});
  EXPECT_TRUE(f.ens_ident_outputs_cont_etape(3).empty());
  EXPECT_TRUE(f.ens_ident_outputs_impuls_etape(-1).empty());
  // The per-step sets are merged over the given positions. Step 1 has no actions and the
  // out-of-range 5 adds nothing.
  EXPECT_EQ(f.ens_ident_outputs_cont_ens_etapes({0, 1, 5}), std::set<int>{0});
}

TEST_F(GtChart, NeutralAnswersWithoutMessage) {
  mox_test::stream_capture erreurs;
  // An action position outside a valid step's list, and any assertion position outside the table,
  // yield "1" without a message. A bad step position in cond_action prints a notice, as the next
  // test shows.
  EXPECT_EQ(chart->cond_action(0, 5), "1");
  EXPECT_EQ(chart->cond_action(0, -1), "1");
  EXPECT_EQ(chart->cond_action(0, INT_MAX), "1");
  EXPECT_EQ(chart->assertion_textuelle(1), "1");
  EXPECT_EQ(chart->assertion_textuelle(-1), "1");
  EXPECT_EQ(erreurs.text(), "");
}

TEST_F(GtChart, PositionsOutsideTheirTable) {
  struct cas {
    const char* requete;
    std::function<std::string(const tpen_fichier&)> appel;
    std::string reponse;
    std::string lignes;
  };
  const std::string P = "PROBLEME DANS L'UTILISATION DE ";
  auto n = [](int v) { return std::to_string(v); };
  // Each failing lookup returns a placeholder: "?" for input and output names and types, "" for
  // step names, receptivities and conditions, and -1 or 0 for numbers. It also prints a notice
  // naming the call.
  const cas table[] = {
      {"nom_input(-1)", [](const tpen_fichier& f) { return f.nom_input(-1); }, "?",
       P + "'nom_input()':\nAUCUNE VARIABLE DE CE TYPE\n"},
      {"nom_input(2)", [](const tpen_fichier& f) { return f.nom_input(2); }, "?",
       P + "'nom_input()':\nAUCUNE VARIABLE DE CE TYPE\n"},
      {"type_input(2)", [](const tpen_fichier& f) { return f.type_input(2); }, "?",
       P + "'type_input()':\nIDENT HORS LIMITE\n"},
      {"nom_output(3)", [](const tpen_fichier& f) { return f.nom_output(3); }, "?",
       P + "'nom_output()':\nIDENT HORS LIMITE\n"},
      {"type_output(-1)", [](const tpen_fichier& f) { return f.type_output(-1); }, "?",
       P + "'type_output()':\nIDENT HORS LIMITE\n"},
      {"nom_etape(3)", [](const tpen_fichier& f) { return f.nom_etape(3); }, "",
       P + "'nom_etape()':\nIDENT 3 DEMANDE\n"},
      {"num_grafcet_transition(2)",
       [&](const tpen_fichier& f) { return n(f.num_grafcet_transition(2)); }, "-1",
       P + "'num_grafcet_transition()':\nIDENT 2 DEMANDE\n"},
      {"receptivite_transition(-4)",
       [](const tpen_fichier& f) { return f.receptivite_transition(-4); }, "",
       P + "'receptivite_transition()':\nIDENT -4 DEMANDE\n"},
      {"ident_output(3, 0)", [&](const tpen_fichier& f) { return n(f.ident_output(3, 0)); }, "0",
       P + "`ident_output(int,int)':\nIDENT ETAPE 3 DEMANDE\n"},
      {"ident_output(0, 5)", [&](const tpen_fichier& f) { return n(f.ident_output(0, 5)); }, "0",
       P + "`ident_output(int,int)':\nIDENT ACTION 5 DEMANDE\n"},
      {"ident_output(0, -1)", [&](const tpen_fichier& f) { return n(f.ident_output(0, -1)); }, "0",
       P + "`ident_output(int,int)':\nIDENT ACTION -1 DEMANDE\n"},
      {"cond_action(-1, 0)", [](const tpen_fichier& f) { return f.cond_action(-1, 0); }, "",
       P + "`cond_action()':\nIDENT ETAPE -1 DEMANDE\n"},
      {"nbr_actions(3)", [&](const tpen_fichier& f) { return n(f.nbr_actions(3)); }, "0",
       P + "`nbr_actions()':\nIDENT ETAPE 3 DEMANDE\n"},
  };
  for (const cas& c : table) {
    // A fresh capture per case keeps each case's message apart.
    mox_test::stream_capture erreurs;
    EXPECT_EQ(c.appel(*chart), c.reponse) << c.requete;
    EXPECT_EQ(erreurs.text(), c.lignes) << c.requete;
  }
}

TEST_F(GtChart, LookupByNameFindsTheFirst) {
  // Step 2 now shares the name "7" with step 1; the lookup returns the lower position.
  chart->table_etapes[2].mon_nom("7");
  EXPECT_EQ(chart->ident_etape("7"), 1);
  EXPECT_EQ(chart->ident_etape("2"), 0);
  EXPECT_EQ(chart->ident_etape("8"), -1);
}

TEST_F(GtChart, UpstreamAndDownstreamAlgebra) {
  const tpen_fichier& f = *chart;
  EXPECT_EQ(f.ens_ident_etapes(), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(f.ens_ident_transitions(), (std::set<int>{0, 1}));
  EXPECT_EQ(f.ens_ident_pre_transition(0), (std::set<int>{0, 1}));
  EXPECT_EQ(f.ens_ident_post_transition(0), std::set<int>{2});
  EXPECT_EQ(f.ens_ident_pre_etape(0), std::set<int>{1});
  EXPECT_EQ(f.ens_ident_post_etape(1), (std::set<int>{0, 1}));
  // Transition 0's upstream steps 0 and 1 feed transitions {0} and {0, 1}, giving {0, 1}.
  // Transition 1's single upstream step 1 also gives {0, 1}.
  EXPECT_EQ(f.ens_ident_post_pre_transitions(0), (std::set<int>{0, 1}));
  EXPECT_EQ(f.ens_ident_post_pre_transitions(1), (std::set<int>{0, 1}));
  EXPECT_EQ(f.ens_ident_pre_tilde_ens_transitions({0}), (std::set<int>{0, 2}));
  EXPECT_EQ(f.ens_ident_post_tilde_ens_transitions({0}), (std::set<int>{1, 2}));
  EXPECT_EQ(f.ens_ident_pre_ens_transitions({0, 1}), (std::set<int>{0, 1}));
  EXPECT_EQ(f.ens_ident_post_ens_transitions({0, 1}), (std::set<int>{0, 2}));
  // Step 0 is reached from transition 1 and step 2 from transition 0, giving {0, 1}. Step 0 feeds
  // transition 0 and step 2 feeds none, giving {0}.
  EXPECT_EQ(f.ens_ident_pre_ens_etapes({0, 2}), (std::set<int>{0, 1}));
  EXPECT_EQ(f.ens_ident_post_ens_etapes({0, 2}), std::set<int>{0});
  // Positions outside the tables contribute nothing.
  EXPECT_TRUE(f.ens_ident_pre_transition(2).empty());
  EXPECT_TRUE(f.ens_ident_post_transition(-1).empty());
  EXPECT_TRUE(f.ens_ident_pre_etape(3).empty());
  EXPECT_TRUE(f.ens_ident_post_etape(-1).empty());
  EXPECT_TRUE(f.ens_ident_post_pre_transitions(7).empty());
  EXPECT_EQ(f.ens_ident_pre_ens_transitions({0, 9}), (std::set<int>{0, 1}));
}

TEST_F(GtChart, ReceptivityCheck) {
  struct cas {
    const char* texte;
    int valide;
  };
  const cas table[] = {
      {"a + X2", 1},   {"( RE2 * not a )", 1},
      {"[ tick ]", 1}, {"FE7 or 1 AND ! 0", 1},
      {"b", 0},        {"a +", 0},
      {"( a", 0},      {"3", 0},
      {"o", 0},        {"X4", 0},
      {"", 0},         {"e and NOT X3", 1},
  };
  for (const cas& c : table) {
    // The capture keeps the checker's trace out of the test output.
    mox_test::stream_capture trace_du_checker;
    EXPECT_EQ(chart->expression_valide(c.texte), c.valide) << c.texte;
  }
}

TEST_F(GtChart, Extent) {
  // The width is the greatest x over steps and transitions plus 10: transition 1 at x 8 gives 18,
  // and an empty chart gives 10. The height is the greatest y with no margin, 9 from step 2.
  EXPECT_EQ(chart->largueur_max(), 18);
  EXPECT_EQ(chart->hauteur_max(), 9);
  EXPECT_EQ(chart->identification_numero_etape_max(), 7);
  EXPECT_EQ(chart->identification_numero_transition_max(), 9);
  // A name is read as a number without validation.
  chart->table_etapes[1].mon_nom("abc");
  // Each name is read with Stol. The other names give 2 and 3, so the maximum is 3 unless "abc"
  // reads larger.
  EXPECT_EQ(chart->identification_numero_etape_max(), std::max(3, static_cast<int>(Stol("abc"))));
  chart->table_etapes[0].mon_xpos(INT_MAX);
  // An x of INT_MAX yields INT_MAX, so adding the margin does not wrap.
  EXPECT_EQ(chart->largueur_max(), INT_MAX);
}

TEST_F(GtChart, CopySharesItsTables) {
  std::unique_ptr<tpen_fichier> copie(new tpen_fichier(*chart));
  // The copy holds the same table pointers as its source, not duplicates.
  EXPECT_EQ(copie->table_etapes.get(), chart->table_etapes.get());
  EXPECT_EQ(copie->ma_table_transitions(), chart->ma_table_transitions());
  EXPECT_EQ(copie->ma_table_inputs(), chart->ma_table_inputs());
  EXPECT_EQ(copie->ma_table_outputs(), chart->ma_table_outputs());
  EXPECT_EQ(copie->ma_table_assertions_textuelle(), chart->ma_table_assertions_textuelle());
  EXPECT_EQ(copie->mon_nom_module(), "m");
  EXPECT_EQ(copie->nbr_etapes(), 3);
  // The copy outlives its source and keeps its tables.
  chart.reset();
  EXPECT_EQ(copie->nom_etape(1), "7");
  // Replacing a table in the copy leaves nothing dangling.
  copie->table_outputs.reset(new gt_declaration_variables[1]);
  copie->nb_outputs = 1;
  EXPECT_EQ(copie->nom_output(0), "?");
}

TEST(GtChartInstallation, NullListsAreEmpty) {
  // Null pointers act as empty lists. Unlike table_etapes on a default chart, the transition table
  // is allocated even with no transitions.
  tpen_fichier f(nullptr, nullptr, nullptr);
  f.parse_etapes(nullptr);
  f.parse_body(nullptr, nullptr, nullptr);
  EXPECT_EQ(f.nbr_etapes(), 0);
  EXPECT_EQ(f.nbr_transitions(), 0);
  EXPECT_NE(f.ma_table_transitions(), nullptr);
  // With nothing read there is nothing to check, so verification reports 1.
  EXPECT_EQ(f.verif_references_lues(), 1);
}

}  // namespace
