// The .gt reader: parse trace, installation of the chart and the reader's
// own refusals.
#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <set>
#include <string>

#include "gt_test_support.h"

namespace {

// Tail of a chart with empty Step, Transition, Link and Assertion sections. A test appends it to a
// header it writes itself, so only the Name, Input and Output parts vary.
const std::string VIDE_APRES_ENTETE =
    "Step: EndStep: Transition: EndTransition: Link: EndLinkTable: Assertion: EndAssertion:";

// Builds a whole chart text from the sections a test varies, with the input list always empty.
// With the defaults, chart("IS: 1 2 3") is one step with no transitions, links or outputs, and
// every section keyword is still present.
std::string chart(const std::string& steps, const std::string& transitions = "",
                  const std::string& liens = "", const std::string& outputs = "") {
  return "Name: M Input: EndInput: Output: " + outputs + " EndOutput: Step: " + steps +
         " EndStep: Transition: " + transitions + " EndTransition: Link: " + liens +
         " EndLinkTable: Assertion: EndAssertion:";
}

// Flattened x,y list of one sub-link's polyline, so it can be compared with a brace-initialised
// list.
std::list<long> coords(const lien_graphique_elem& e) {
  return e.my_line().my_coords();
}

// The trace is checked in full, so any change in reduction order or wording fails here. The same
// numbers show the step layout: "IS: 1 2 3" gives "16,2 --> 1", "13 --> 2" and "14 --> 3", which
// become name "1", x 2 and y 3.
TEST(GtReader, FifteenLineExampleGivesItsTrace) {
  const lecture_gt l = lire_gt(donnees("minimal.gt"));
  ASSERT_EQ(l.resultat, 0);
  EXPECT_EQ(l.erreurs, "");
  EXPECT_EQ(l.trace,
            "3 --> M\n"
            "5 --> liste inoutput vide\n"
            "7 --> \"a\"\n"
            "6 --> input/output bool\n"
            "5,2 --> ajoute inoutput liste\n"
            "4 --> definition de la liste des inputs\n"
            "5 --> liste inoutput vide\n"
            "8 --> definition de la liste des outputs\n"
            "2 --> entete et table bdd cree\n"
            "11 --> generation liste vide d'etapes\n"
            "15 --> etape de type IS\n"
            "16,2 --> 1\n"
            "13 --> 2\n"
            "14 --> 3\n"
            "12,2 --> genere etape\n"
            "11,2 --> ajoute etape liste\n"
            "10 --> definition table etape\n"
            "25 --> generation liste de transition vide\n"
            "24 --> definition table transition\n"
            "35 --> generation liste lien graphiques vide\n"
            "34 --> definition table liens graphiques\n"
            "43 --> cree liste assertion vide\n"
            "42 --> definition table des assertions\n"
            "9 --> corps cree\n"
            "1 --> grafcet cree\n");
  // The chart is dereferenced only after the ASSERT on a zero result, so a failed read stops the
  // test before this point.
  const tpen_fichier& f = *l.chart;
  EXPECT_EQ(f.mon_nom_module(), "M");
  ASSERT_EQ(f.nbr_inputs(), 1);
  EXPECT_EQ(f.nom_input(0), "a");
  EXPECT_EQ(f.type_input(0), "bool");
  EXPECT_EQ(f.nbr_outputs(), 0);
  // With no outputs, the output table pointer stays null rather than pointing to an empty array.
  EXPECT_EQ(f.ma_table_outputs(), nullptr);
  ASSERT_EQ(f.nbr_etapes(), 1);
  EXPECT_EQ(f.table_etapes[0].mon_type(), ETAPE_IS);
  EXPECT_EQ(f.table_etapes[0].mon_nom(), "1");
  EXPECT_EQ(f.table_etapes[0].mon_xpos(), 2);
  EXPECT_EQ(f.table_etapes[0].mon_ypos(), 3);
}

// Uses each construct once. The leading comma before the transition and the two-element TO list
// "[0,0]" are accepted. The trace shows how a polyline is built: for "1 2 3 4 5 6", four "41 -->
// coordonnee" reductions build the list from the first two points. Then each further point adds
// two "41,2 --> lcoordonnee" lines and one "40,2 --> add couple liste".
TEST(GtReader, TraceOfEveryConstruct) {
  const lecture_gt l = lire_gt(
      "Name: M Input: EndInput: Output: \"o\": event EndOutput:\n"
      "Step: NS: 2 1 1 Action: 0 \"P\" : \"1\" EndAction: EndStep:\n"
      "Transition: , 7 1 2 FR: (0) TO: [0,0] : \"x\" EndTransition:\n"
      "Link: BeginLink: Div: IdentT: 0 Line: 20 50 20 40 EndLine:\n"
      "IdentS: 0 Line: 1 2 3 4 5 6 EndLine: EndLink: EndLinkTable:\n"
      "Assertion: \"a\", \"b\" EndAssertion:");
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  EXPECT_EQ(l.trace,
            "3 --> M\n"
            "5 --> liste inoutput vide\n"
            "4 --> definition de la liste des inputs\n"
            "5 --> liste inoutput vide\n"
            "7 --> \"o\"\n"
            "6,2 --> input/output event\n"
            "5,2 --> ajoute inoutput liste\n"
            "8 --> definition de la liste des outputs\n"
            "2 --> entete et table bdd cree\n"
            "11 --> generation liste vide d'etapes\n"
            "15,2 --> etape de type NS\n"
            "16,2 --> 2\n"
            "13 --> 1\n"
            "14 --> 1\n"
            "17 --> generation liste vide d'actions associee\n"
            "19 --> 0\n"
            "19,2 --> \"P\"\n"
            "20 --> \"1\"\n"
            "18 --> reconnaissance action associee\n"
            "17,2 --> ajoute action liste (actions associees)\n"
            "12 --> genere etape\n"
            "11,2 --> ajoute etape liste\n"
            "10 --> definition table etape\n"
            "25 --> generation liste de transition vide\n"
            "27 --> 7\n"
            "28 --> 1\n"
            "29 --> 2\n"
            "16,2 --> 0\n"
            "32,2 --> creation etape sous-liste\n"
            "30,3 --> inclue sous-liste etapes\n"
            "16,2 --> 0\n"
            "32,2 --> creation etape sous-liste\n"
            "16,2 --> 0\n"
            "32 --> ajoute etape sous-liste\n"
            "31,3 --> inclue sous-liste etapes\n"
            "20 --> \"x\"\n"
            "26 --> genere transition avec receptivite\n"
            "25,3 --> ajoute transition liste\n"
            "24 --> definition table transition\n"
            "35 --> generation liste lien graphiques vide\n"
            "27 --> 0\n"
            "41 -->  coordonnee\n"
            "41 -->  coordonnee\n"
            "41 -->  coordonnee\n"
            "41 -->  coordonnee\n"
            "40 --> generation liste couple entier vide\n"
            "39 --> genere graphique\n"
            "38,2 --> genere lien graphique elementaire\n"
            "37 --> generation liste lien graphiques elem\n"
            "16,2 --> 0\n"
            "41 -->  coordonnee\n"
            "41 -->  coordonnee\n"
            "41 -->  coordonnee\n"
            "41 -->  coordonnee\n"
            "40 --> generation liste couple entier vide\n"
            "41,2 -->  lcoordonnee\n"
            "41,2 -->  lcoordonnee\n"
            "40,2 --> add couple liste\n"
            "39 --> genere graphique\n"
            "38 --> genere lien graphique elementaire\n"
            "37,2 --> ajoute lien elem liste\n"
            "36,2 --> genere lien graphique de divergence\n"
            "35,2 --> ajoute lien liste\n"
            "34 --> definition table liens graphiques\n"
            "20 --> \"a\"\n"
            "44 --> assertion\n"
            "43,2 --> cree liste assertion\n"
            "20 --> \"b\"\n"
            "44 --> assertion\n"
            "43,3 --> ajoute assertion liste\n"
            "42 --> definition table des assertions\n"
            "9 --> corps cree\n"
            "1 --> grafcet cree\n");
}

// Installs the sample chart and checks each table. Steps and transitions point at each other
// through their pre and post sets. For example, transition 0 has post {1, 2}, so steps 1 and 2
// each list transition 0 as pre. Transition 2 has post {0}, and step 0 has pre {2}.
TEST(GtReader, InstallsACompleteChart) {
  const lecture_gt l = lire_gt(donnees("machine.gt"));
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  EXPECT_EQ(l.erreurs, "");
  const tpen_fichier& f = *l.chart;
  EXPECT_EQ(f.mon_nom_module(), "machine");

  ASSERT_EQ(f.nbr_inputs(), 3);
  // Inputs are grouped by their type name. Two Boolean inputs plus one event input account for the
  // three inputs.
  EXPECT_EQ(f.ens_entrees("bool"), (std::set<std::string>{"capteur", "depart"}));
  EXPECT_EQ(f.ens_entrees("event"), (std::set<std::string>{"arret"}));
  EXPECT_EQ(f.nombre_input_bool(), 2);
  EXPECT_EQ(f.nombre_input_ev(), 1);
  ASSERT_EQ(f.nbr_outputs(), 3);
  EXPECT_EQ(f.nom_output(0), "moteur");
  EXPECT_EQ(f.type_output(2), "event");
  EXPECT_EQ(f.liste_outputs_impulsionnelles(), std::list<std::string>{"bip"});

  ASSERT_EQ(f.nbr_etapes(), 4);
  const tpen_etape* e = f.table_etapes.get();
  EXPECT_EQ(e[0].mon_type(), ETAPE_IS);
  EXPECT_EQ(e[3].mon_type(), ETAPE_NS);
  EXPECT_EQ(f.nom_etape(1), "2");
  EXPECT_EQ(e[2].mon_xpos(), 7);
  EXPECT_EQ(e[2].mon_ypos(), 6);
  // Actions keep file order and compare as (output index, qualifier code, condition text). Step 1
  // drives output 0 with N and output 2 with P.
  EXPECT_EQ(e[1].actions, (std::list<tpen_action>{tpen_action(0, QUALIFICATIF_N, "1"),
                                                  tpen_action(2, QUALIFICATIF_P, "1")}));
  EXPECT_EQ(f.cond_action(2, 0), "capteur");
  EXPECT_TRUE(e[3].actions.empty());
  // Outputs of steps 0 to 2 give the set {0, 1}. Step 1's P action on output 2, the event output,
  // makes {2} its impulse set.
  EXPECT_EQ(f.ens_ident_outputs_cont_ens_etapes({0, 1, 2}), (std::set<int>{0, 1}));
  EXPECT_EQ(f.ens_ident_outputs_impuls_etape(1), std::set<int>{2});

  ASSERT_EQ(f.nbr_transitions(), 3);
  const tpen_transition* t = f.ma_table_transitions();
  EXPECT_EQ(t[1].mon_numero_grafcet(), 2);
  EXPECT_EQ(t[1].mon_xpos(), 5);
  EXPECT_EQ(t[1].mon_ypos(), 8);
  EXPECT_EQ(f.receptivite_transition(1), "capteur * X3");
  EXPECT_EQ(t[0].pre, std::set<int>{0});
  EXPECT_EQ(t[0].post, (std::set<int>{1, 2}));
  EXPECT_EQ(t[1].pre, (std::set<int>{1, 2}));
  EXPECT_EQ(t[2].post, std::set<int>{0});
  EXPECT_EQ(e[0].pre, std::set<int>{2});
  EXPECT_EQ(e[0].post, std::set<int>{0});
  EXPECT_EQ(e[1].pre, std::set<int>{0});
  EXPECT_EQ(e[1].post, std::set<int>{1});
  // The receptivity string read from the file, with the step variable X3, passes the chart's own
  // expression check with result 1.
  EXPECT_EQ(f.expression_valide(f.receptivite_transition(1)), 1);

  // A divergence link stores its bar's left x, y and width. Its sub-links point TO steps and FROM
  // the transition; the convergence below reverses both directions.
  ASSERT_EQ(f.nbr_liens(), 6);
  const lien_graphique* liens = f.table_liens.get();
  // Divergence of transition 0 into steps 1 and 2: a double bar.
  EXPECT_EQ(liens[1].suisje_convergence(), 0);
  EXPECT_EQ(liens[1].trans_amont(), 0);
  EXPECT_EQ(liens[1].mon_x(), 100);
  EXPECT_EQ(liens[1].mon_y(), 90);
  EXPECT_EQ(liens[1].ma_largeur(), 80);
  ASSERT_EQ(liens[1].nombre_sousliens(), 3);
  for (const lien_graphique_elem& s : liens[1].ma_liste_liens_elem())
    EXPECT_EQ(s.sens_of_link(), s.type_of_link() == SOUSLIEN_ETAPE ? SENS_TO : SENS_FROM);
  // Convergence of steps 1 and 2 into transition 1.
  EXPECT_EQ(liens[2].trans_aval(), 1);
  EXPECT_EQ(liens[2].mon_y(), 150);
  EXPECT_EQ(liens[2].ma_largeur(), 80);
  for (const lien_graphique_elem& s : liens[2].ma_liste_liens_elem())
    EXPECT_EQ(s.sens_of_link(), s.type_of_link() == SOUSLIEN_ETAPE ? SENS_FROM : SENS_TO);
  // A simple link in one column is a straight line without a bar.
  EXPECT_EQ(liens[0].mon_x(), 100);
  EXPECT_EQ(liens[0].mon_y(), 60);
  EXPECT_EQ(liens[0].ma_largeur(), 0);
  // The return link goes round on the left and keeps its route.
  EXPECT_EQ(liens[5].trans_amont(), 2);
  // The 12 values are 6 points. The route goes down from (100,250) to 260, left to x 80, up to 20,
  // right to 100 and down to 40.
  EXPECT_EQ(coords(liens[5].ma_liste_liens_elem().back()),
            (std::list<long>{100, 250, 100, 260, 80, 260, 80, 20, 100, 20, 100, 40}));

  ASSERT_EQ(f.nbr_assertions(), 2);
  EXPECT_EQ(f.assertion_textuelle(0), "not ( X1 * X4 )");
  EXPECT_EQ(f.assertion_textuelle(1), "1");
}

// The degenerate chart leaves every table pointer null except the transition table. That table is
// allocated even with zero transitions, so code must test counts, not pointers.
TEST(GtReader, SmallestChartHasNullTablesButAnAllocatedTransitionTable) {
  const lecture_gt l = lire_gt(donnees("vide.gt"));
  ASSERT_EQ(l.resultat, 0);
  const tpen_fichier& f = *l.chart;
  EXPECT_EQ(f.nbr_etapes(), 0);
  EXPECT_EQ(f.table_etapes, nullptr);
  EXPECT_EQ(f.nbr_transitions(), 0);
  EXPECT_NE(f.ma_table_transitions(), nullptr);
  EXPECT_EQ(f.nbr_liens(), 0);
  EXPECT_EQ(f.table_liens, nullptr);
  EXPECT_EQ(f.nbr_assertions(), 0);
  EXPECT_EQ(f.ma_table_assertions_textuelle(), nullptr);
  EXPECT_EQ(f.ma_table_inputs(), nullptr);
  EXPECT_EQ(f.ma_table_outputs(), nullptr);
}

// The module name is a single token, so one that starts with a digit is accepted.
TEST(GtReader, ModuleNameIsAWord) {
  const lecture_gt l = lire_gt("Name: 1a Input: EndInput: Output: EndOutput: " + VIDE_APRES_ENTETE);
  ASSERT_EQ(l.resultat, 0);
  EXPECT_EQ(l.chart->mon_nom_module(), "1a");
}

// On a byte no token matches, here '-', the reader echoes the byte raw with no newline, stops and
// returns 1. Only the name reduction before it appears.
TEST(GtReader, UnknownBytesAreEchoedIntoTheTrace) {
  const lecture_gt l = lire_gt("Name: M-2");
  EXPECT_EQ(l.resultat, 1);
  EXPECT_EQ(l.trace, "3 --> M\n-");
  // A carriage return of a line end lands in the trace as well.
  const lecture_gt cr = lire_gt(chart("IS: 7 1 1\r\n"));
  ASSERT_EQ(cr.resultat, 0);
  EXPECT_NE(cr.trace.find("14 --> 1\n\r12,2 --> genere etape\n"), std::string::npos);
}

// Passing 0 as the trace flag suppresses all reduction lines. Unmatched bytes such as '%' and ';'
// are still echoed, and the chart is still read.
TEST(GtReader, TraceFlagZeroWritesOnlyEchoedBytes) {
  const lecture_gt l = lire_gt(chart("IS: 1 2 3 % ;"), 0);
  ASSERT_EQ(l.resultat, 0);
  EXPECT_EQ(l.trace, "%;");
}

// The step number is read as an integer and its printed value becomes the name, so "07" gives "7".
// In "-1", the '-' is echoed as an unknown byte and the number read is 1.
TEST(GtReader, StepNumberBecomesItsName) {
  const lecture_gt zero = lire_gt(chart("IS: 07 2 3"));
  ASSERT_EQ(zero.resultat, 0);
  EXPECT_EQ(zero.chart->nom_etape(0), "7");
  const lecture_gt moins = lire_gt(chart("IS: -1 2 3"));
  ASSERT_EQ(moins.resultat, 0);
  EXPECT_EQ(moins.chart->nom_etape(0), "1");
  EXPECT_NE(moins.trace.find("etape de type IS\n-16,2 --> 1\n"), std::string::npos);
}

// The nine step keywords get type codes 1 to 9 in the order written. Their trace alternatives run
// 1 to 5, and the last five kinds all share alternative 5.
TEST(GtReader, StepTypes) {
  const lecture_gt l =
      lire_gt(chart("IS: 1 0 0 NS: 2 0 0 MS: 3 0 0 BMS: 4 0 0 EMS: 5 0 0 ES: 6 0 0 EIS: 7 0 0 "
                    "SES: 8 0 0 SEIS: 9 0 0"));
  ASSERT_EQ(l.resultat, 0);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(l.chart->table_etapes[i].mon_type(), i + 1);
  for (const char* ligne :
       {"15 --> etape de type IS\n", "15,2 --> etape de type NS\n", "15,3 --> etape de type MS\n",
        "15,4 --> etape de type BMS\n", "15,5 --> etape de type EMS\n",
        "15,5 --> etape de type ES\n", "15,5 --> etape de type EIS\n",
        "15,5 --> etape de type SES\n", "15,5 --> etape de type SEIS\n"})
    EXPECT_NE(l.trace.find(ligne), std::string::npos) << ligne;
}

TEST(GtReader, EmptyActionList) {
  const lecture_gt l = lire_gt(chart("IS: 1 2 3 Action: EndAction:"));
  ASSERT_EQ(l.resultat, 0);
  EXPECT_TRUE(l.chart->table_etapes[0].actions.empty());
}

// Each quoted qualifier maps to its code. An unknown one, including an empty string or " N" with a
// space, is reported on the error stream and replaced by N, and the result stays 0. The output "o"
// is declared so that output 0 in the action exists.
TEST(GtReader, Qualifiers) {
  struct cas {
    const char* qualificatif;
    int code;
    std::string message;
  };
  const cas table[] = {
      {"N", QUALIFICATIF_N, ""},
      {"R", QUALIFICATIF_R, ""},
      {"S", QUALIFICATIF_S, ""},
      {"P", QUALIFICATIF_P, ""},
      {"L", QUALIFICATIF_L, ""},
      {"D", QUALIFICATIF_D, ""},
      {"SD", QUALIFICATIF_SD, ""},
      {"DS", QUALIFICATIF_DS, ""},
      {"SL", QUALIFICATIF_SL, ""},
      {"VIDE", QUALIFICATIF_VIDE, ""},
      {"X", QUALIFICATIF_N, "type : X non encore implemente !\n remplace par : N\n"},
      {"", QUALIFICATIF_N, "type :  non encore implemente !\n remplace par : N\n"},
      {" N", QUALIFICATIF_N, "type :  N non encore implemente !\n remplace par : N\n"},
  };
  for (const cas& c : table) {
    const lecture_gt l = lire_gt(
        chart(std::string("IS: 1 2 3 Action: 0 \"") + c.qualificatif + "\" : \"x\" EndAction:", "",
              "", "\"o\": bool"));
    ASSERT_EQ(l.resultat, 0) << c.qualificatif;
    EXPECT_EQ(l.erreurs, c.message) << c.qualificatif;
    ASSERT_EQ(l.chart->nbr_actions(0), 1);
    EXPECT_EQ(l.chart->table_etapes[0].actions.front(), tpen_action(0, c.code, "x"));
  }
}

// Empty FR and TO lists are accepted. A comma may also come before the first transition and the
// first assertion.
TEST(GtReader, LeadingCommaAfterAnEmptyList) {
  const lecture_gt l = lire_gt(
      "Name: M Input: EndInput: Output: EndOutput: Step: EndStep: "
      "Transition: , 1 2 3 FR: TO: : \"x\" EndTransition: Link: EndLinkTable: "
      "Assertion: , \"a\" EndAssertion:");
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  EXPECT_EQ(l.chart->nbr_transitions(), 1);
  EXPECT_EQ(l.chart->nbr_assertions(), 1);
}

// Opening and closing brackets need not match in kind. "(0]" reads the same as "[0]".
TEST(GtReader, BracketKindsAreInterchangeable) {
  for (const char* fr : {"[0]", "(0]", "[0)"}) {
    const lecture_gt l =
        lire_gt(chart("NS: 1 0 0", std::string("1 1 1 FR: ") + fr + " TO: : \"x\""));
    ASSERT_EQ(l.resultat, 0) << fr;
    EXPECT_EQ(l.chart->table_transitions[0].pre, std::set<int>{0});
  }
}

// TO: (5) names a step past the two-step table. It is dropped without any message, so the
// transition's post set and step 1's pre set stay empty. FR: (0) is still linked both ways.
TEST(GtReader, StepPositionsOutsideTheTableAreDropped) {
  const lecture_gt l = lire_gt(chart("NS: 1 0 0 NS: 2 0 0", "1 2 4 FR: (0) TO: (5) : \"x\""));
  ASSERT_EQ(l.resultat, 0);
  EXPECT_EQ(l.erreurs, "");
  const tpen_fichier& f = *l.chart;
  EXPECT_EQ(f.table_transitions[0].pre, std::set<int>{0});
  EXPECT_TRUE(f.table_transitions[0].post.empty());
  EXPECT_EQ(f.table_etapes[0].post, std::set<int>{0});
  EXPECT_TRUE(f.table_etapes[1].pre.empty());
}

// Each sub-link keeps exactly the coordinates written, whether 2 points or 3.
TEST(GtReader, PolylinesOfTwoAndThreePoints) {
  const std::string deux = "IdentS: 0 Line: 1 2 3 4 EndLine:";
  const std::string trois = "IdentS: 0 Line: 1 2 3 4 5 6 EndLine:";
  const lecture_gt l =
      lire_gt(chart("NS: 1 0 0", "", "BeginLink: Conv: " + deux + " " + trois + " EndLink:"));
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  const std::list<lien_graphique_elem>& s = l.chart->table_liens[0].ma_liste_liens_elem();
  EXPECT_EQ(coords(s.front()), (std::list<long>{1, 2, 3, 4}));
  EXPECT_EQ(coords(s.back()), (std::list<long>{1, 2, 3, 4, 5, 6}));
}

// Each case has one index past the end of its table. The message counts links from 1 ("link 2" is
// the second link) and names a step by its number (12), not its position.
TEST(GtReader, RefusesReferencesOutsideTheTables) {
  struct cas {
    std::string texte;
    std::string message;
  };
  const cas table[] = {
      {chart("NS: 1 0 0", "", "BeginLink: Conv: IdentS: 1 Line: 0 0 0 20 EndLine: EndLink:"),
       "IdentS: 1 in link 1 refers to no step (the chart has 1)\n"},
      {chart("NS: 1 0 0", "1 0 1 FR: TO: : \"x\"",
             "BeginLink: Div: IdentT: 0 Line: 0 30 0 20 EndLine: EndLink: "
             "BeginLink: Div: IdentT: 3 Line: 0 30 0 20 EndLine: EndLink:"),
       "IdentT: 3 in link 2 refers to no transition (the chart has 1)\n"},
      {chart("NS: 12 0 0 Action: 0 \"N\" : \"1\" 1 \"N\" : \"1\" EndAction:", "", "",
             "\"o\": bool"),
       "output 1 in an action of step 12 refers to no output (the chart has 1)\n"},
  };
  // Such a reference sets the result to 1 only after the whole text has been read, unlike a syntax
  // error, which stops the read.
  for (const cas& c : table) {
    const lecture_gt l = lire_gt(c.texte);
    EXPECT_EQ(l.resultat, 1) << c.texte;
    EXPECT_EQ(l.erreurs, c.message);
    // The whole text was read: the trace ends with the last reduction.
    EXPECT_NE(l.trace.find("1 --> grafcet cree\n"), std::string::npos);
  }
}

// INT_MAX is still a valid step number and becomes its name. One more, 2147483648 in the x
// position, is a syntax error raised before rule 13, which reduces the x value, appears in the
// trace. An overlong coordinate padded with zeros is refused the same way.
TEST(GtReader, RefusesNumbersBeyondTheRangeOfInt) {
  const std::string max = std::to_string(INT_MAX);
  const lecture_gt ok = lire_gt(chart("NS: " + max + " 0 0"));
  ASSERT_EQ(ok.resultat, 0);
  EXPECT_EQ(ok.chart->nom_etape(0), max);
  const lecture_gt trop = lire_gt(chart("NS: 1 2147483648 0"));
  EXPECT_EQ(trop.resultat, 1);
  EXPECT_EQ(trop.erreurs, "syntax error, number out of range: 2147483648\n");
  EXPECT_EQ(trop.trace.find("13 -->"), std::string::npos);
  const lecture_gt long_nombre =
      lire_gt(chart("", "",
                    "BeginLink: Conv: IdentS: 0 Line: 1 2 3 4 5 "
                    "000000000000000000000000000000099999999999999999999 EndLine: EndLink:"));
  EXPECT_EQ(long_nombre.resultat, 1);
  EXPECT_NE(long_nombre.erreurs.find("number out of range"), std::string::npos);
}

// Constructing a parser points the global pgt_parser at it, with null lexer and result. A newer
// parser takes over the global. Destroying it resets the global to null, not to the older parser.
TEST(GtReader, ParserInUseAndHooks) {
  class_gt_parser premier;
  EXPECT_EQ(pgt_parser, &premier);
  EXPECT_EQ(premier.lexer, nullptr);
  EXPECT_EQ(premier.result, nullptr);
  {
    class_gt_parser second;
    EXPECT_EQ(pgt_parser, &second);
  }
  EXPECT_EQ(pgt_parser, nullptr);
  // Without a scanner the input is empty.
  std::ostringstream trace;
  mox_test::stream_capture erreurs;
  // With no lexer set, the parse sees end of input at once, reports that NAME was expected on the
  // error stream and returns 1.
  EXPECT_EQ(premier.parse(trace, 1), 1);
  EXPECT_EQ(erreurs.text(), "syntax error, unexpected $end, expecting NAME\n");
}

// Trace lines are "rule,alternative --> text". Alternative 1 is written without the comma part,
// while 0 and 2 are written. A zero flag writes nothing.
TEST(GtReader, TraceLineFormat) {
  std::ostringstream os;
  gt_debuger_law(16, 2, "1", 1, os);
  gt_debuger_law(9, 1, "corps cree", 1, os);
  gt_debuger_law(9, 1, "corps cree", 0, os);
  gt_debuger_law(5, 0, "x", 1, os);
  EXPECT_EQ(os.str(), "16,2 --> 1\n9 --> corps cree\n5,0 --> x\n");
}

// Token codes without a name of their own, and codes out of range such as 0, -1 or 305, all map to
// "OTHER".
TEST(GtReader, TokenNames) {
  EXPECT_EQ(type_lexeme(258), "I_S");
  EXPECT_EQ(type_lexeme(262), "E_M_S");
  for (int code : {263, 264, 265, 266, 293, 294, 257, 305, 0, -1})
    EXPECT_EQ(type_lexeme(code), "OTHER");
  EXPECT_EQ(type_lexeme(267), "DEUX_POINTS");
  EXPECT_EQ(type_lexeme(292), "BEGINLINK");
  EXPECT_EQ(type_lexeme(295), "ENDLINK");
  EXPECT_EQ(type_lexeme(300), "NUMBER");
  EXPECT_EQ(type_lexeme(304), "EVENT");
}

// Drives scanner and parser by hand. The scanner reads the file and echoes into the same stream
// the trace goes to. The lexer must be set before parse. The test takes ownership of result, and
// closes the trace so the file can be reread.
TEST(GtReader, ReadsFromAFileWithItsTraceBeside) {
  const std::string chemin = std::string(MOX_BINARY_DIR) + "/tests/grafcet/trace_machine.gt.log";
  std::ifstream in(std::string(MOX_TEST_DATA_DIR) + "/machine.gt");
  std::fstream trace(chemin, std::ios::out | std::ios::trunc);
  gtFlexLexer scanner(&in, &trace);
  class_gt_parser parser;
  parser.lexer = &scanner;
  ASSERT_EQ(parser.parse(trace, 1), 0);
  std::unique_ptr<tpen_fichier> chart(parser.result);
  trace.close();
  std::ifstream relu(chemin);
  std::string premiere;
  std::getline(relu, premiere);
  EXPECT_EQ(premiere, "3 --> machine");
  EXPECT_EQ(chart->nbr_etapes(), 4);
}

}  // namespace
