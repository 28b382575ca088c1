// PostScript drawing of a chart and its text dump.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "gt_test_support.h"
#include "tests/support/test_files.h"

namespace {

// The drawing of f with a = 10, without its prologue, and what went to
// std::cout and std::cerr.
struct dessin {
  // ecrit is what put_postscripts returned; prologue holds up to 31 leading lines of the file and
  // corps the rest.
  bool ecrit = false;
  std::vector<std::string> prologue;
  std::string corps;
  std::string sortie;
  std::string erreurs;
};

// put_postscripts is given the path without extension and writes chart.ps beside it.
dessin dessine(const tpen_fichier& f, float a = 10) {
  mox_test::scratch_dir dir;
  dessin d;
  {
    // std::cout is captured apart from the default stream so that the printed file name and the
    // errors are checked separately.
    mox_test::stream_capture sortie(std::cout), erreurs;
    d.ecrit = f.put_postscripts(dir / "chart", a);
    d.sortie = sortie.text();
    d.erreurs = erreurs.text();
  }
  const std::string tout = mox_test::file_text(dir / "chart.ps");
  std::size_t debut = 0;
  // At most 31 lines are split off the front. If the file is shorter, corps holds whatever follows
  // the last newline.
  for (std::size_t fin; d.prologue.size() < 31 && (fin = tout.find('\n', debut)) != tout.npos;
       debut = fin + 1)
    d.prologue.push_back(tout.substr(debut, fin - debut));
  d.corps = tout.substr(debut);
  return d;
}

gt_declaration_variables output(const std::string& nom) {
  return gt_declaration_variables(std::string("bool"), &nom);
}

// The outputs give the actions' output positions a name to draw.
tpen_fichier chart_avec_outputs(std::list<gt_declaration_variables> outputs) {
  const std::string module = "m";
  return tpen_fichier(&module, nullptr, &outputs);
}

TEST(GtPostScript, EmptyChartIsThePrologueAndShowpage) {
  mox_test::scratch_dir dir;
  const dessin d = dessine(tpen_fichier());
  ASSERT_TRUE(d.ecrit) << d.erreurs;
  ASSERT_EQ(d.prologue.size(), 31u);
  EXPECT_EQ(d.prologue[0], "%!PS-Adobe-2.0");
  EXPECT_EQ(d.prologue[1], "%%BoundingBox 0 0 70 100");
  EXPECT_EQ(d.prologue[2], "35 -50 translate");
  EXPECT_EQ(d.prologue[3], "2.8346 2.8346 scale");
  EXPECT_EQ(d.prologue[4], "/a 10 def");
  EXPECT_EQ(d.prologue[5], "/epaisseur a 20 div  def");
  EXPECT_EQ(d.prologue[17],
            "/trace_etape {translate_coord_etape moveto currentpoint carre ecrit_chiffre} def ");
  EXPECT_EQ(d.prologue[28], "/trace_trait {moveto lineto stroke} def");
  EXPECT_EQ(d.prologue[30],
            "/trace_simple_barre {epaisseur add dup 2 div 4 3 roll exch sub 3 1 roll 3 1 roll "
            "moveto 0 rlineto stroke} def");
  // With nothing to draw, the body is only showpage.
  EXPECT_EQ(d.corps, "showpage\n");
  // The written path is echoed on std::cout and ends in chart.ps.
  EXPECT_EQ(d.sortie.substr(d.sortie.size() - 9), "chart.ps\n");
  // The scale a is written into the prologue as given.
  EXPECT_EQ(dessine(tpen_fichier(), 2.5f).prologue[4], "/a 2.5 def");
}

TEST(GtPostScript, StepWithActionsAndTransition) {
  tpen_fichier f = chart_avec_outputs({output("M1"), output("M2")});
  const std::list<tpen_action> actions{tpen_action(0, QUALIFICATIF_N, "1"),
                                       tpen_action(1, QUALIFICATIF_S, "x")};
  f.add_fin_etape(tpen_etape(ETAPE_IS, 4, 2, 3, &actions));
  f.add_fin_etape(tpen_etape(ETAPE_NS, 12, 5, 0, nullptr));
  tpen_transition t(2, 4, 1);
  t.ma_receptivite("x");
  f.add_fin_transition(t);
  const dessin d = dessine(f);
  // Grid coordinates are left to PostScript as multiples of a, with y counted down from 297. Step
  // 4 at grid (2, 3) is drawn at 2a, 297 − 3a. A condition of "1" draws nothing, while "x" follows
  // its action on the same row, 2a below the first. The transition is drawn last with its number
  // in parentheses.
  EXPECT_EQ(d.corps,
            "4 a 2 mul 297 a 3 mul sub trace_etape_initiale\n"
            "a 2 mul 297 a 3 mul sub lien_direct\n"
            "(M1) (N) a 2 mul  297 a 3 mul sub  trace_action\n"
            "(M2) (S) a 2 mul  297 a 3 mul sub 2 a mul sub trace_action\n"
            "(x) a 2 mul  297 a 3 mul sub a 2 mul sub addcondition\n"
            "2 a mul 297 3 a  mul sub 2 lien_decale\n"
            "12 a 5 mul 297 a 0 mul sub trace_etape\n"
            "(x) ((1)) 2 a mul 297 4 a mul sub texte_transition\n"
            "showpage\n");
}

// Step numbers from 100 on are converted into the string of the third
// procedure: every number a step may carry must fit it (cvs would stop the
// drawing with a rangecheck from 1000 on otherwise).
TEST(GtPostScript, LongStepNumbersFitTheirString) {
  tpen_fichier f = chart_avec_outputs({});
  f.add_fin_etape(tpen_etape(ETAPE_NS, 1000, 1, 2, nullptr));
  f.add_fin_etape(tpen_etape(ETAPE_NS, 2147483647, 3, 4, nullptr));
  const dessin d = dessine(f);
  EXPECT_EQ(d.corps,
            "1000 a 1 mul 297 a 2 mul sub trace_etape\n"
            "2147483647 a 3 mul 297 a 4 mul sub trace_etape\n"
            "showpage\n");
  ASSERT_EQ(d.prologue.size(), 31u);
  // A string of 16 characters holds every int step number, including the ten digits of 2147483647.
  EXPECT_EQ(d.prologue[15],
            "/etape_centaine {3 1 roll moveto a 1 5 div mul a 0.35 mul rmoveto /ch 16 string def "
            "ch cvs taille_reduite}def");
}

TEST(GtPostScript, FirstActionWithACondition) {
  tpen_fichier f = chart_avec_outputs({output("A"), output("B")});
  const std::list<tpen_action> actions{tpen_action(0, QUALIFICATIF_D, "c"),
                                       tpen_action(1, QUALIFICATIF_N, "1")};
  f.add_fin_etape(tpen_etape(ETAPE_NS, 1, 1, 1, &actions));
  // A condition on the first action is drawn at that action's row, before the second action.
  EXPECT_EQ(dessine(f).corps,
            "1 a 1 mul 297 a 1 mul sub trace_etape\n"
            "a 1 mul 297 a 1 mul sub lien_direct\n"
            "(A) (D) a 1 mul  297 a 1 mul sub  trace_action\n"
            "(c) a 1 mul  297 a 1 mul sub addcondition\n"
            "(B) (N) a 1 mul  297 a 1 mul sub 1 a mul sub trace_action\n"
            "1 a mul 297 1 a  mul sub 1 lien_decale\n"
            "showpage\n");
}

// Texts of the chart cannot break out of their PostScript strings, and a
// step name reaches PostScript as a number only.
TEST(GtPostScript, TextsAreEscaped) {
  // Parentheses in an output name are escaped with a backslash and a backslash is doubled. Control
  // and non-ASCII bytes become three-digit octal escapes. The step named "3 erasepage" reaches the
  // drawing as the number 3 alone.
  tpen_fichier f = chart_avec_outputs({output("o) show (x")});
  const std::list<tpen_action> actions{tpen_action(0, QUALIFICATIF_N, "a\\b\n\x7f\xe9")};
  tpen_etape e(ETAPE_NS, 0, 1, 1, &actions);
  e.mon_nom("3 erasepage");
  f.add_fin_etape(e);
  tpen_transition t(1, 2, 1);
  t.ma_receptivite("(a) * b)");
  f.add_fin_transition(t);
  EXPECT_EQ(dessine(f).corps,
            "3 a 1 mul 297 a 1 mul sub trace_etape\n"
            "a 1 mul 297 a 1 mul sub lien_direct\n"
            "(o\\) show \\(x) (N) a 1 mul  297 a 1 mul sub  trace_action\n"
            "(a\\\\b\\012\\177\\351) a 1 mul  297 a 1 mul sub addcondition\n"
            "(\\(a\\) * b\\)) ((1)) 1 a mul 297 2 a mul sub texte_transition\n"
            "showpage\n");
}

// Each pair gives a branch type and its route; conv selects convergence when 1.
lien_graphique lien(int conv, const std::vector<std::pair<int, tpe_graphique>>& branches) {
  std::list<lien_graphique_elem> l;
  for (const auto& [type, route] : branches)
    l.emplace_back(type, 0, 0, &route);
  return lien_graphique(conv, &l);
}

// The link is drawn in an otherwise empty chart, and the trailing showpage is cut off.
std::string dessin_lien(const lien_graphique& l) {
  tpen_fichier f;
  ajoute_lien(f, l);
  const std::string corps = dessine(f).corps;
  return corps.substr(0, corps.size() - std::string("showpage\n").size());
}

TEST(GtPostScript, Links) {
  const int T = SOUSLIEN_TRANSITION, S = SOUSLIEN_ETAPE;
  // Straight: one line for both branches.
  EXPECT_EQ(dessin_lien(lien(1, {{T, {100, 90, 100, 120}}, {S, {100, 90, 100, 60}}})),
            "5 a mul 297 6 a mul sub 5 a mul 297 3 a mul a 2 div add sub trace_trait\n");
  // Two branches with a bar.
  EXPECT_EQ(dessin_lien(lien(1, {{S, {100, 90, 100, 60}}, {T, {140, 90, 140, 120}}})),
            "6 a mul 297 4.5 a mul sub 2 a mul trace_simple_barre\n"
            "5 a mul  297 a 4.5 mul sub moveto\n"
            "5 a mul  297 a 3 mul a 2 div add sub lineto\n"
            "stroke\n"
            "7 a mul  297 a 4.5 mul sub moveto\n"
            "7 a mul  297 a 6 mul sub lineto\n"
            "stroke\n");
  // Two branches without a bar but with a detour: the routes only; a
  // point back at the bar's height starts a new piece of path.
  EXPECT_EQ(dessin_lien(lien(
                0, {{T, {40, 50, 40, 40}}, {S, {40, 50, 40, 60, 20, 60, 20, 50, 40, 50, 40, 30}}})),
            "2 a mul  297 a 2.5 mul sub moveto\n"
            "2 a mul  297 a 2 mul sub lineto\n"
            "stroke\n"
            "2 a mul  297 a 2.5 mul sub moveto\n"
            "2 a mul  297 a 3 mul sub lineto\n"
            "1 a mul  297 a 3 mul sub lineto\n"
            "1 a mul  297 a 2.5 mul sub moveto\n"
            "2 a mul  297 a 2.5 mul sub moveto\n"
            "2 a mul  297 a 1.5 mul a 2 div add sub lineto\n"
            "stroke\n");
  // Three branches: the double bar.
  EXPECT_EQ(dessin_lien(lien(
                1, {{S, {60, 90, 60, 60}}, {S, {140, 90, 140, 70}}, {T, {100, 90, 100, 120}}})),
            "5 a mul 297 4.5 a mul sub 4 a mul trace_double_barre\n"
            "3 a mul  297 a 4.5 mul a 8 div  sub sub  moveto\n"
            "3 a mul  297 a 3 mul a 2 div  add sub lineto\n"
            "stroke\n"
            "7 a mul  297 a 4.5 mul a 8 div  sub sub  moveto\n"
            "7 a mul  297 a 3.5 mul a 2 div  add sub lineto\n"
            "stroke\n"
            "5 a mul  297 a 4.5 mul a 8 div  add sub  moveto\n"
            "5 a mul  297 a 6 mul sub lineto\n"
            "stroke\n");
}

TEST(GtPostScript, FileThatCannotBeWrittenIsReported) {
  mox_test::scratch_dir dir;
  const std::string nom = dir / "missing/chart";
  std::string erreur;
  mox_test::stream_capture sortie(std::cout), erreurs;
  // The directory "missing" does not exist, so no file can be made. The path is still echoed
  // first.
  EXPECT_FALSE(tpen_fichier().put_postscripts(nom, 10, &erreur));
  EXPECT_EQ(sortie.text(), nom + ".ps\n");
  EXPECT_EQ(erreur, "drawing not written to " + nom +
                        ".ps: cannot create a temporary file beside " + nom +
                        ".ps: No such file or directory");
  // The same text that is returned through erreur is printed to std::cerr with a newline.
  EXPECT_EQ(erreurs.text(), erreur + "\n");
}

TEST(GtTextDump, WholeChart) {
  const std::string module = "m", a = "a", o = "o";
  std::list<gt_declaration_variables> inputs{gt_declaration_variables(std::string("bool"), &a)};
  std::list<gt_declaration_variables> outputs{gt_declaration_variables(std::string("event"), &o)};
  tpen_fichier f(&module, &inputs, &outputs);
  std::list<std::string> assertions{"x"};
  f.parse_body(nullptr, nullptr, &assertions);
  const std::list<tpen_action> actions{tpen_action(0, QUALIFICATIF_P, "1")};
  f.add_fin_etape(tpen_etape(ETAPE_IS, 1, 2, 1, &actions));
  tpen_transition t(2, 2, 1);
  t.ma_receptivite("a");
  f.add_fin_transition(t);
  // The arc shows up both in the sets, POST={0} and PRE={0}, and in the single convergence link at
  // the end of the dump.
  f.add_etape_transition_link(0, 0);
  std::ostringstream os;
  f.put(os);
  EXPECT_EQ(os.str(),
            "  NOM MODULE : m\n\n"
            "  NB INPUTS : 1\n\n  TABLE DES INPUTS\n  n  variables : type\n  0 a : bool\n\n"
            "  NB OUTPUTS : 1\n\n  TABLE DES OUTPUTS\n  n  variables : type\n  0 o : event\n\n"
            "  NB ASSERTIONS : 1\n\n  TABLE DES ASSERTIONS\n  n  bdd \n  0 x\n\n"
            "  NB ETAPES : 1\n\n  TABLE DES ETAPES \n"
            "  n   type        nom    actions associees  transitions associees\n"
            "  0 IS 1 (0 4 1)  PRE={}  POST={0}\n\n"
            "  NB TRANSITIONS : 1\n\n  TABLE DES TRANSITIONS\n"
            "  n nom gardee receptivite   etapes associees\n"
            "  0 1 \"a\"   PRE={0}  POST={}\n\n"
            " ENSEMBLE DES IDENTIFICATEURS DES CONDITIONS EXTERNES\n{}\n\n"
            " ENSEMBLE DES IDENTIFICATEURS DES EVENEMENTS EXTERNES\n{}\n\n"
            " ENSEMBLE DES IDENTIFICATEURS DES CONDITIONS INTERNES\n{}\n\n"
            " ENSEMBLE DES IDENTIFICATEURS DES EVENEMENTS INTERNES\n{}\n\n\n"
            "LIENS GRAPHIQUES 1\n"
            "40 30 0 CONVERGENCE  (to transition: 0 : (40, 30, 40, 40)\n"
            ", from step: 0 : (40, 30, 40, 20)\n)\n");

  std::ostringstream vide;
  // A chart with no declarations still prints every heading, with empty tables and sets, and ends
  // with a count of zero links.
  tpen_fichier(&module, nullptr, nullptr).put(vide);
  const std::string debut =
      "  NOM MODULE : m\n\n  NB INPUTS : 0\n\n  TABLE DES INPUTS\n  n  variables : type\n\n  NB "
      "OUTPUTS";
  const std::string fin = "{}\n\n\nLIENS GRAPHIQUES 0\n";
  EXPECT_EQ(vide.str().substr(0, debut.size()), debut);
  EXPECT_EQ(vide.str().substr(vide.str().size() - fin.size()), fin);
}

}  // namespace
