// The .gt writer: exact texts, refusals of what the reader could not give
// back, the file's safe replacement, and save/reload round trips.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gt_save_support.h"
#include "gt_test_support.h"
#include "tests/support/test_files.h"

namespace {

// Renders the chart through the stream form of put_gt, keeping only the steps and transitions
// whose indices are in the two sets, under the module name given. The tests use this text as the
// reference for what a file save must hold.
std::string texte_gt(const tpen_fichier& f, const std::string& nom, const std::set<int>& etapes,
                     const std::set<int>& transitions) {
  std::ostringstream os;
  f.put_gt(os, nom, etapes, transitions);
  return os.str();
}

// The whole chart under its own module name, with every step and transition kept; the round trips
// compare against this text.
std::string texte_gt(const tpen_fichier& f) {
  return texte_gt(f, f.mon_nom_module(), f.ens_ident_etapes(), f.ens_ident_transitions());
}

// Works for any element that has put_gt(std::ostream&): declarations, actions, steps, transitions,
// routes, branches and links.
template <class T>
std::string texte(const T& element) {
  std::ostringstream os;
  element.put_gt(os);
  return os.str();
}

// The helper takes the step number before the coordinates, in the order the chart text uses. The
// action list is passed by address to the constructor, so the default {} gives a step without
// actions.
tpen_etape etape(int type, int numero, int x, int y, std::list<tpen_action> actions = {}) {
  return tpen_etape(type, numero, x, y, &actions);
}

// The constructor takes x and y before the number, while this helper takes the number first, as
// the text writes it. The receptivity is set afterwards.
tpen_transition transition(int numero, int x, int y, const std::string& receptivite) {
  tpen_transition t(x, y, numero);
  t.ma_receptivite(receptivite);
  return t;
}

// Compares every table of two charts; a link is compared with the link the
// reader rebuilds from its branches (the bar is not stored in the file).
void compare_tables(const tpen_fichier& lu, const tpen_fichier& f, const std::string& contexte) {
  // Each failure below then carries the context, which in the random round trip is the seed and
  // the whole saved text.
  SCOPED_TRACE(contexte);
  EXPECT_EQ(lu.mon_nom_module(), f.mon_nom_module());
  // Counts are asserted before each loop so that indexing stays inside the table that was read
  // back.
  ASSERT_EQ(lu.nbr_inputs(), f.nbr_inputs());
  for (int i = 0; i < f.nbr_inputs(); ++i)
    EXPECT_EQ(lu.table_inputs[i], f.table_inputs[i]) << "input " << i;
  ASSERT_EQ(lu.nbr_outputs(), f.nbr_outputs());
  for (int i = 0; i < f.nbr_outputs(); ++i)
    EXPECT_EQ(lu.table_outputs[i], f.table_outputs[i]) << "output " << i;
  ASSERT_EQ(lu.nbr_etapes(), f.nbr_etapes());
  for (int i = 0; i < f.nbr_etapes(); ++i)
    EXPECT_FALSE(lu.table_etapes[i] != f.table_etapes[i])
        << "step " << i << ": " << lu.table_etapes[i] << " / " << f.table_etapes[i];
  ASSERT_EQ(lu.nbr_transitions(), f.nbr_transitions());
  for (int i = 0; i < f.nbr_transitions(); ++i) {
    const tpen_transition &a = lu.table_transitions[i], &b = f.table_transitions[i];
    EXPECT_EQ(a.mon_numero_grafcet(), b.mon_numero_grafcet()) << "transition " << i;
    EXPECT_EQ(a.mon_xpos(), b.mon_xpos()) << "transition " << i;
    EXPECT_EQ(a.mon_ypos(), b.mon_ypos()) << "transition " << i;
    EXPECT_EQ(a.ma_receptivite(), b.ma_receptivite()) << "transition " << i;
    EXPECT_EQ(a.pre, b.pre) << "transition " << i;
    EXPECT_EQ(a.post, b.post) << "transition " << i;
  }
  ASSERT_EQ(lu.nbr_liens(), f.nbr_liens());
  for (int l = 0; l < f.nbr_liens(); ++l) {
    const lien_graphique& b = f.table_liens[l];
    // The expected link is built with the same constructor from the original's convergence flag
    // and branches. Anything that constructor derives is therefore derived the same way on both
    // sides.
    const lien_graphique attendu(b.suisje_convergence(), &b.ma_liste_liens_elem());
    EXPECT_EQ(lu.table_liens[l], attendu)
        << "link " << l << ": " << lu.table_liens[l] << " / " << attendu;
  }
  ASSERT_EQ(lu.nbr_assertions(), f.nbr_assertions());
  for (int i = 0; i < f.nbr_assertions(); ++i)
    EXPECT_EQ(lu.table_assertions[i], f.table_assertions[i]) << "assertion " << i;
}

// Every section header and end marker is written even when the section is empty. The Transition
// section has an extra blank line and EndAssertion: is followed by two blanks; a change of layout
// breaks this exact text.
TEST(GtWriter, EmptyChartLineByLine) {
  const tpen_fichier vide;
  EXPECT_EQ(texte_gt(vide, "M", {}, {}),
            "Name: M\n\nInput:\nEndInput:\n\nOutput:\nEndOutput:\n\nStep:\nEndStep:\n\n"
            "Transition:\n\nEndTransition:\n\nLink:\nEndLinkTable:\n\nAssertion:\n"
            "EndAssertion:  \n\n");
  // And the reader reads it back as the empty chart.
  const lecture_gt l = lire_gt(texte_gt(vide, "M", {}, {}));
  // Result 0 means the reader accepted the text.
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  EXPECT_EQ(l.chart->nbr_etapes(), 0);
}

TEST(GtWriter, ElementTexts) {
  const std::string bool_ = "bool";
  const std::string a = "a";
  // A declaration is written as its quoted name, a colon, then its type.
  EXPECT_EQ(texte(gt_declaration_variables(bool_, &a)), "\"a\": bool");
  // An action is written as its output index, its quoted qualifier name, a colon, and its quoted
  // condition.
  EXPECT_EQ(texte(tpen_action(0, QUALIFICATIF_N, "1")), "0 \"N\" : \"1\"");
  EXPECT_EQ(texte(tpen_action(3, QUALIFICATIF_SD, "x * y")), "3 \"SD\" : \"x * y\"");
  EXPECT_EQ(texte(etape(ETAPE_IS, 1, 2, 1, {tpen_action(0, QUALIFICATIF_N, "1")})),
            "IS: 1 2 1 \nAction:\n0 \"N\" : \"1\"\nEndAction:");
  EXPECT_EQ(texte(etape(ETAPE_SEIS, 12, 0, 7)), "SEIS: 12 0 7 ");

  tpen_transition t = transition(1, 2, 3, "a");
  t.pre = {0};
  t.post = {1};
  // Number, x, y, then the FR and TO lists of step indices. Two blanks come before the colon, and
  // the receptivity is quoted.
  EXPECT_EQ(texte(t), "1 2 3 FR: (0) TO: (1)  : \"a\"");
  t.pre = {};
  t.post = {};
  EXPECT_EQ(texte(t), "1 2 3 FR: TO:  : \"a\"");
  t.pre = {4, 0, 2};
  // The list {4, 0, 2} comes out as (0,2,4), so the written order is ascending whatever order the
  // field holds.
  EXPECT_EQ(texte(t), "1 2 3 FR: (0,2,4) TO:  : \"a\"");

  // Six coordinates are three points; negative values are written as they stand.
  const tpe_graphique route{100, 90, 100, -20, 40, -20};
  EXPECT_EQ(texte(route), "Line: 100 90 100 -20 40 -20 EndLine:");
  EXPECT_EQ(texte(lien_graphique_elem(SOUSLIEN_ETAPE, SENS_TO, 3, &route)),
            "IdentS: 3 Line: 100 90 100 -20 40 -20 EndLine:");

  const tpe_graphique vers_t{100, 110, 100, 120}, vers_e{100, 110, 100, 60};
  const std::list<lien_graphique_elem> branches{
      lien_graphique_elem(SOUSLIEN_ETAPE, 0, 1, &vers_e),
      lien_graphique_elem(SOUSLIEN_TRANSITION, 0, 2, &vers_t)};
  // Both branches are written as starting at 100 90, though the routes given start at 100 110. The
  // first point of each route is therefore taken from the link, not from the branch. Flag 1 gives
  // Conv:.
  EXPECT_EQ(texte(lien_graphique(1, &branches)),
            "BeginLink: Conv:\nIdentS: 1 Line: 100 90 100 60 EndLine:\n"
            "IdentT: 2 Line: 100 90 100 120 EndLine:\nEndLink:");
  // Flag 0 gives Div:. The 17 characters cover the header and the first letter of the first branch
  // line.
  EXPECT_EQ(texte(lien_graphique(0, &branches)).substr(0, 17), "BeginLink: Div:\nI");
}

TEST(GtWriter, KeptStepsRenumberTheTransitions) {
  // Flag 1 keeps a step and 0 drops it. renum_conserv_step answers how many kept steps come before
  // the index. For 2 only step 0 is kept before it, giving 1; for 3, steps 0 and 2 give 2.
  const int flags[] = {1, 0, 1, 1};
  EXPECT_EQ(tpen_transition::renum_conserv_step(0, 4, flags), 0);
  EXPECT_EQ(tpen_transition::renum_conserv_step(2, 4, flags), 1);
  EXPECT_EQ(tpen_transition::renum_conserv_step(3, 4, flags), 2);
  // A negative index answers 0.
  EXPECT_EQ(tpen_transition::renum_conserv_step(-3, 4, flags), 0);
  mox_test::stream_capture erreurs;
  // An index equal to the count is out of range: it comes back unchanged and one message goes to
  // std::cerr.
  EXPECT_EQ(tpen_transition::renum_conserv_step(4, 4, flags), 4);
  EXPECT_EQ(erreurs.text(),
            "internal error in ``tpen_transition::renum_conserv_step()''\nident out of range ! \n");

  // Saving steps {0, 2} of three: the transition from step 2 to step 0.
  tpen_fichier f;
  // The three steps are named 1, 2 and 3, at y equal to the name.
  for (int n : {1, 2, 3})
    f.add_fin_etape(etape(ETAPE_NS, n, 0, n));
  f.add_fin_transition(transition(1, 0, 0, "x"));
  // Two arcs: from step index 2 into transition 0, and from transition 0 to step index 0.
  f.add_etape_transition_link(2, 0);
  f.add_transition_etape_link(0, 0);
  // Keeping steps {0, 2} drops the step named 2. Index 2 becomes 1, so the transition reads FR:
  // (1) TO: (0).
  const std::string t = texte_gt(f, "M", {0, 2}, {0});
  EXPECT_NE(t.find("Step:\nNS: 1 0 1 \nNS: 3 0 3 \nEndStep:"), std::string::npos) << t;
  EXPECT_NE(t.find("\n1 0 0 FR: (1) TO: (0)  : \"x\"\nEndTransition:"), std::string::npos) << t;
  // The links follow the written steps.
  const lecture_gt l = lire_gt(t);
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  // The reader builds one link per arc. The last branch of each names the renumbered step it
  // reaches.
  ASSERT_EQ(l.chart->nbr_liens(), 2);
  EXPECT_EQ(l.chart->table_liens[0].ma_liste_liens_elem().back().mon_ident(), 1);
  EXPECT_EQ(l.chart->table_liens[1].ma_liste_liens_elem().back().mon_ident(), 0);

  // An arc to a step that is not written is left out, and so is its
  // branch; a link whose transition is not written goes altogether.
  const std::string sans_0 = texte_gt(f, "M", {1, 2}, {0});
  EXPECT_NE(sans_0.find("\n1 0 0 FR: (1) TO:  : \"x\"\n"), std::string::npos) << sans_0;
  const lecture_gt l0 = lire_gt(sans_0);
  ASSERT_EQ(l0.resultat, 0) << l0.erreurs;
  EXPECT_EQ(l0.chart->nbr_liens(), 1);
  // With no transitions kept, neither transitions nor links are written.
  const lecture_gt lt = lire_gt(texte_gt(f, "M", {0, 1, 2}, {}));
  ASSERT_EQ(lt.resultat, 0) << lt.erreurs;
  EXPECT_EQ(lt.chart->nbr_transitions(), 0);
  EXPECT_EQ(lt.chart->nbr_liens(), 0);
}

TEST(GtWriter, TransitionListAndAssertions) {
  tpen_fichier f;
  std::list<std::string> assertions{"a * b", "not c"};
  // Only the assertion list is given; the input and output lists are passed as null.
  f.parse_body(nullptr, nullptr, &assertions);
  f.add_fin_transition(transition(1, 2, 3, "a"));
  f.add_fin_transition(transition(2, 2, 5, "b"));
  // Items of a list are separated by ",\n", and the last item has no comma.
  const std::string t = texte_gt(f, "M", {}, {0, 1});
  // Transitions are written even without steps.
  EXPECT_NE(t.find("Transition:\n1 2 3 FR: TO:  : \"a\",\n2 2 5 FR: TO:  : \"b\"\n"
                   "EndTransition:\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("Assertion:\n\"a * b\",\n\"not c\"\nEndAssertion:  \n\n"), std::string::npos)
      << t;
}

TEST(GtWriter, MachineFixtureIsWrittenBackAsItStands) {
  // The fixture was laid out the way the writer lays out text, so reading it and writing it back
  // must give the same bytes.
  const std::string original = donnees("machine.gt");
  const lecture_gt l = lire_gt(original);
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  EXPECT_EQ(texte_gt(*l.chart), original);
}

// A file of every step type and qualifier, with a route through negative
// coordinates: read without a message and written back as it stands.
TEST(GtWriter, EveryTypeQualifierAndNegativeRoute) {
  const std::string original = donnees("tout.gt");
  const lecture_gt l = lire_gt(original);
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  // Nothing at all went to std::cerr.
  EXPECT_EQ(l.erreurs, "");
  // A byte the lexer only echoes shows up in the trace as a line starting with "-", as the later
  // test shows. Here every minus sign was taken as part of a number.
  EXPECT_EQ(l.trace.find("\n-"), std::string::npos);
  std::vector<int> codes;
  // The actions of the first two steps together hold every qualifier code from 1 to 10, in file
  // order.
  for (int i : {0, 1})
    for (const tpen_action& a : l.chart->table_etapes[i].actions)
      codes.push_back(a.mon_qualificatif());
  EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Steps 0 to 8 carry the step types 1 to 9, one each.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(l.chart->table_etapes[i].mon_type(), i + 1);
  // The last branch of link 3 takes its route through negative x values.
  EXPECT_EQ(l.chart->table_liens[3].ma_liste_liens_elem().back().my_line(),
            (tpe_graphique{20, 130, 20, 140, -20, 140, -20, 0, 40, 0, 40, 20}));
  EXPECT_EQ(texte_gt(*l.chart), original);
}

// A chart holding one of everything the writer must refuse, and the
// message it gives.
TEST(GtWriter, RefusesWhatTheReaderWouldNotGiveBack) {
  struct cas {
    const char* nom;
    std::function<void(tpen_fichier&)> abime;
    std::string module;
    std::string message;
  };
  const auto receptivite = [](const std::string& r) {
    return [r](tpen_fichier& f) { f.table_transitions[0].ma_receptivite(r); };
  };
  // Each case starts from a chart that verif_gt accepts and breaks one thing in it. `module` is
  // the name passed to verif_gt, and `message` is a part of the answer it must give.
  const cas table[] = {
      {"module name with a dash", [](tpen_fichier&) {}, "my-chart",
       "the module name \"my-chart\" is not a .gt word (letters, digits and \"_\", not only "
       "digits, not a keyword)"},
      {"module name of digits", [](tpen_fichier&) {}, "12", "the module name \"12\""},
      {"module name that is a keyword", [](tpen_fichier&) {}, "event", "the module name \"event\""},
      {"empty module name", [](tpen_fichier&) {}, "", "the module name \"\""},
      {"dash", receptivite("a - b"), "M",
       "the receptivity of transition 0 holds the character -, which a .gt file cannot carry"},
      {"slash", receptivite("a/b"), "M", "holds the character /"},
      {"at sign", receptivite("a@b"), "M", "holds the character @"},
      {"caret", receptivite("a^b"), "M", "holds the character ^"},
      {"bar", receptivite("a|b"), "M", "holds the character |"},
      {"double quote", receptivite("\"a\""), "M", "holds the character \""},
      {"line end", receptivite("a\nb"), "M", "holds the byte 10"},
      {"byte above 127", receptivite("\xe9"), "M", "holds the byte 233"},
      {"input name",
       [](tpen_fichier& f) {
         // The input name holds a "/", which the writer refuses in names as well as in
         // receptivities.
         const std::string n = "x/y";
         f.table_inputs[0] = gt_declaration_variables(std::string("bool"), &n);
       },
       "M", "the name of input 0 holds the character /"},
      {"output type",
       [](tpen_fichier& f) {
         const std::string n = "o";
         f.table_outputs[0] = gt_declaration_variables(std::string("?"), &n);
       },
       "M", "the type of output 0 is \"?\", neither bool nor event"},
      {"condition",
       [](tpen_fichier& f) { f.table_etapes[0].actions = {tpen_action(0, QUALIFICATIF_N, "-")}; },
       "M", "the condition of action 0 of step 0 holds the character -"},
      {"qualifier code",
       [](tpen_fichier& f) { f.table_etapes[0].actions = {tpen_action(0, 11, "1")}; }, "M",
       "the qualifier of action 0 of step 0 is 11, not a qualifier code"},
      {"action without output",
       [](tpen_fichier& f) { f.table_etapes[0].actions = {tpen_action(1, 1, "1")}; }, "M",
       "action 0 of step 0 drives output 1, which the chart does not have"},
      {"step type", [](tpen_fichier& f) { f.table_etapes[0].mon_type(0); }, "M",
       "the type of step 0 is 0, not a step type"},
      {"step name", [](tpen_fichier& f) { f.table_etapes[0].mon_nom("07"); }, "M",
       "the name of step 0 is \"07\", not a number from 0 to 2147483647"},
      {"step name beyond int", [](tpen_fichier& f) { f.table_etapes[0].mon_nom("2147483648"); },
       "M", "the name of step 0 is \"2147483648\""},
      {"negative step x", [](tpen_fichier& f) { f.table_etapes[0].mon_xpos(-1); }, "M",
       "the x of step 0 is -1, not a number from 0 to 2147483647"},
      {"negative transition number",
       [](tpen_fichier& f) { f.table_transitions[0].mon_numero_grafcet(-2); }, "M",
       "the number of transition 0 is -2"},
      {"assertion",
       [](tpen_fichier& f) {
         // The assertion count and the table are set together, since the writer reads
         // nb_assertions entries.
         std::list<std::string> a{"ok", "a|b"};
         f.nb_assertions = 2;
         f.table_assertions = gt_table_from_list(a);
       },
       "M", "assertion 1 holds the character |"},
      {"short route",
       [](tpen_fichier& f) {
         // Three coordinates are an odd count, less than the two points a route needs.
         const tpe_graphique r{1, 2, 3};
         const std::list<lien_graphique_elem> b{lien_graphique_elem(SOUSLIEN_TRANSITION, 0, 0, &r)};
         f.table_liens[0] = lien_graphique(1, &b);
       },
       "M", "a route of link 0 has 3 coordinates, not two points or more"},
      {"arc to no step", [](tpen_fichier& f) { f.table_transitions[0].post = {5}; }, "M",
       "transition 0 leads to step 5, which the chart does not have"},
      {"arc from a negative step",
       [](tpen_fichier& f) {
         // A negative index is refused, like one beyond the last step.
         f.table_transitions[0].pre = {0, -1};
       },
       "M", "transition 0 comes from step -1, which the chart does not have"},
      {"branch to no step",
       [](tpen_fichier& f) {
         const tpe_graphique r{1, 2, 3, 4};
         const std::list<lien_graphique_elem> b{lien_graphique_elem(SOUSLIEN_ETAPE, 0, 5, &r)};
         f.table_liens[0] = lien_graphique(1, &b);
       },
       "M", "a route of link 0 ends at step 5, which the chart does not have"},
  };
  // A fresh chart is built for each case: one bool input "i", one bool output "o", one initial
  // step, and one transition reading "i", with an arc from step 0 into it.
  for (const cas& c : table) {
    const std::string n = "i", o = "o";
    std::list<gt_declaration_variables> inputs{gt_declaration_variables(std::string("bool"), &n)};
    std::list<gt_declaration_variables> outputs{gt_declaration_variables(std::string("bool"), &o)};
    const std::string module = "M";
    tpen_fichier f(&module, &inputs, &outputs);
    f.add_fin_etape(etape(ETAPE_IS, 1, 1, 1));
    f.add_fin_transition(transition(1, 1, 2, "i"));
    f.add_etape_transition_link(0, 0);
    // Checking the intact chart first shows that the message comes from the damage alone.
    ASSERT_EQ(f.verif_gt("M", f.ens_ident_etapes(), f.ens_ident_transitions()), "") << c.nom;
    c.abime(f);
    const std::string raison =
        f.verif_gt(c.module, f.ens_ident_etapes(), f.ens_ident_transitions());
    // A find rather than equality lets a case give only the start of its message.
    EXPECT_NE(raison.find(c.message), std::string::npos) << c.nom << ": " << raison;
  }
}

TEST(GtWriter, FileIsReplacedWholeOrNotAtAll) {
  mox_test::scratch_dir dir;
  tpen_fichier f;
  f.add_fin_etape(etape(ETAPE_IS, 1, 2, 1));
  const std::string chemin = dir / "chart.gt";
  const std::string ancien = dir.write("chart.gt", "old chart");
  // A mode set before the save must still be there after the file has been replaced.
  chmod(chemin.c_str(), 0640);

  std::string erreur;
  ASSERT_TRUE(f.put_gt(chemin, "M", {0}, {}, &erreur)) << erreur;
  EXPECT_EQ(mox_test::file_text(chemin), texte_gt(f, "M", {0}, {}));
  struct stat info;
  ASSERT_EQ(stat(chemin.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  // A refused chart leaves the file as it was, with one line on std::cerr.
  const std::string avant = mox_test::file_text(chemin);
  {
    // A refused save puts the same text it returns in erreur on std::cerr, as one line.
    mox_test::stream_capture cerr;
    EXPECT_FALSE(f.put_gt(chemin, "bad-name", {0}, {}, &erreur));
    EXPECT_EQ(cerr.text(), erreur + "\n");
  }
  // rfind with position 0 checks that erreur starts with this prefix.
  EXPECT_EQ(erreur.rfind("chart not saved to " + chemin + ": the module name", 0), 0u) << erreur;
  EXPECT_EQ(mox_test::file_text(chemin), avant);

  // A file that cannot be written is reported; nothing is left behind.
  const std::string absent = dir / "no/such/dir/chart.gt";
  {
    mox_test::stream_capture cerr;
    // The temporary file is made beside the target, so a missing folder fails at that step. The
    // system's error text ends the message.
    EXPECT_FALSE(f.put_gt(absent, "M", {0}, {}, &erreur));
  }
  EXPECT_EQ(erreur, "chart not saved to " + absent + ": cannot create a temporary file beside " +
                        absent + ": No such file or directory");
  const std::string repertoire = dir / "a_directory.gt";
  std::filesystem::create_directory(repertoire);
  {
    mox_test::stream_capture cerr;
    // A folder in the target's place is refused before anything is renamed over it.
    EXPECT_FALSE(f.put_gt(repertoire, "M", {0}, {}, &erreur));
  }
  EXPECT_EQ(erreur, "chart not saved to " + repertoire + ": cannot replace " + repertoire +
                        ": not a regular file");
  int fichiers = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
    ++fichiers;
  // Only the two entries made by the test remain, so neither failure left a temporary file behind.
  EXPECT_EQ(fichiers, 2);  // chart.gt and the directory
  EXPECT_NE(ancien, "");
}

// A chart saved through a symbolic link replaces the file the link names;
// the link stays a link, unless it leads nowhere.
TEST(GtWriter, SavingThroughALinkReplacesTheFileItNames) {
  mox_test::scratch_dir dir;
  tpen_fichier f;
  f.add_fin_etape(etape(ETAPE_IS, 1, 2, 1));
  const std::string cible = dir.write("chart.gt", "old chart");
  const std::string lien = dir / "link.gt";
  // The link target is relative, so it resolves inside the scratch folder.
  ASSERT_EQ(symlink("chart.gt", lien.c_str()), 0);

  std::string erreur;
  ASSERT_TRUE(f.put_gt(lien, "M", {0}, {}, &erreur)) << erreur;
  struct stat info;
  // lstat reports the link itself, not the file it names.
  ASSERT_EQ(lstat(lien.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(mox_test::file_text(cible), texte_gt(f, "M", {0}, {}));
  int fichiers = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
    ++fichiers;
  // Two entries show that no temporary file was left and that the link was not turned into a file.
  EXPECT_EQ(fichiers, 2);  // the file and its link

  // A link that leads nowhere is replaced by the chart itself.
  const std::string pendant = dir / "dangling.gt";
  // The link names a path in a folder that does not exist.
  ASSERT_EQ(symlink("nowhere/chart.gt", pendant.c_str()), 0);
  ASSERT_TRUE(f.put_gt(pendant, "M", {0}, {}, &erreur)) << erreur;
  ASSERT_EQ(lstat(pendant.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(mox_test::file_text(pendant), texte_gt(f, "M", {0}, {}));
}

// A transition with an arc to a step the chart does not hold is not saved:
// one line names it, and the file stays as it was.
TEST(GtWriter, AnArcToAMissingStepIsNotSaved) {
  mox_test::scratch_dir dir;
  tpen_fichier f;
  f.add_fin_etape(etape(ETAPE_IS, 1, 2, 1));
  f.add_fin_transition(transition(1, 2, 2, "1"));
  // Step index 3 does not exist, since the chart has a single step.
  f.table_transitions[0].pre = {3};
  const std::string chemin = dir.write("chart.gt", "old chart");
  std::string erreur;
  mox_test::stream_capture erreurs;
  // The transition is among those kept, so its arc is checked and the save is refused.
  EXPECT_FALSE(f.put_gt(chemin, "M", {0}, {0}, &erreur));
  EXPECT_EQ(erreur, "chart not saved to " + chemin +
                        ": transition 0 comes from step 3, which the chart does not have");
  EXPECT_EQ(erreurs.text(), erreur + "\n");
  EXPECT_EQ(mox_test::file_text(chemin), "old chart");
}

// A FIFO, or a link to one, in the target's place is refused: nothing is
// renamed over it and nothing is left beside it.
TEST(GtWriter, OnlyARegularFileIsReplaced) {
  tpen_fichier f;
  f.add_fin_etape(etape(ETAPE_IS, 1, 2, 1));
  // Each writer is tried with the FIFO as the target itself and through a link to it. The drawing
  // writer appends ".ps", so the names carry the suffix.
  for (const ecrivain& e : ecrivains) {
    for (const bool par_un_lien : {false, true}) {
      SCOPED_TRACE(std::string(e.message) + (par_un_lien ? " through a link" : ""));
      mox_test::scratch_dir dir;
      const std::string fifo = dir / (std::string("fifo") + e.suffixe);
      ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
      const std::string nom = dir / (par_un_lien ? "link" : "fifo");
      const std::string cible = nom + e.suffixe;
      if (par_un_lien) {
        ASSERT_EQ(symlink(fifo.c_str(), cible.c_str()), 0);
      }
      const std::set<std::string> avant = entrees(dir.path());
      std::string erreur;
      {
        // std::cout is captured as well, to keep whatever goes there out of the test's output.
        mox_test::stream_capture sortie(std::cout), erreurs;
        EXPECT_FALSE(e.ecrit(f, nom, &erreur));
        EXPECT_EQ(erreurs.text(), erreur + "\n");
      }
      // The message names the target as given, then the resolved path of the FIFO found behind it.
      EXPECT_EQ(erreur, e.message + cible + ": cannot replace " +
                            std::filesystem::canonical(fifo).string() + ": not a regular file");
      struct stat info;
      ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
      EXPECT_TRUE(S_ISFIFO(info.st_mode));
      ASSERT_EQ(lstat(cible.c_str(), &info), 0);
      EXPECT_EQ(S_ISLNK(info.st_mode), par_un_lien);
      // The same entries before and after mean nothing was created, renamed or removed.
      EXPECT_EQ(entrees(dir.path()), avant);
    }
  }
}

// A name as long as the file system takes is saved (the temporary name is
// a short one of its own), and reads back; one character more is refused
// by the system. Other hard links to the replaced file keep its old text.
TEST(GtWriter, TheLongestNameIsSaved) {
  tpen_fichier f;
  f.add_fin_etape(etape(ETAPE_IS, 1, 2, 1));
  for (const ecrivain& e : ecrivains) {
    SCOPED_TRACE(e.message);
    mox_test::scratch_dir dir;
    // _PC_NAME_MAX is the longest file name this folder takes. The base name is shortened by the
    // suffix so that the final name is exactly that long.
    const long longueur = pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(longueur, 20);
    const std::string suffixe = e.suffixe;
    const std::string nom =
        dir / std::string(static_cast<std::size_t>(longueur) - suffixe.size(), 'c');
    const std::string cible = nom + suffixe;
    // write takes a name relative to the folder, so the folder prefix and its slash are cut off.
    const std::string ancien = dir.write(cible.substr(dir.path().size() + 1), "old text");
    const std::string autre = dir / "other";
    // A second hard link to the old file: if the writer wrote into that file in place, `autre`
    // would show the new text.
    ASSERT_EQ(link(ancien.c_str(), autre.c_str()), 0);
    std::string erreur;
    {
      mox_test::stream_capture sortie(std::cout), erreurs;
      ASSERT_TRUE(e.ecrit(f, nom, &erreur)) << erreur;
      EXPECT_EQ(erreurs.text(), "");
    }
    EXPECT_NE(mox_test::file_text(cible), "old text");
    EXPECT_EQ(mox_test::file_text(autre), "old text");
    // Only the target and the hard link remain, so no temporary file is left.
    EXPECT_EQ(entrees(dir.path()).size(), 2u);
    if (suffixe.empty()) {
      const lecture_gt lu = lire_gt(mox_test::file_text(cible));
      ASSERT_EQ(lu.resultat, 0) << lu.erreurs;
      EXPECT_EQ(lu.chart->nbr_etapes(), 1);
    }
    {
      mox_test::stream_capture sortie(std::cout), erreurs;
      // One character past the limit: the system refuses the name, and its error text is passed on
      // in erreur.
      EXPECT_FALSE(e.ecrit(f, nom + "c", &erreur));
    }
    EXPECT_NE(erreur.find("File name too long"), std::string::npos) << erreur;
    EXPECT_EQ(entrees(dir.path()).size(), 2u);
  }
}

// What the reader takes back from the writer: negative link coordinates,
// only inside a route.
TEST(GtWriter, ReaderTakesNegativeCoordinatesInsideRoutesOnly) {
  // Builds a whole chart text with one step and one link whose single branch has the route given.
  // Words are separated by single blanks.
  const auto chart = [](const std::string& route, const std::string& etape = "IS: 1 2 3") {
    return "Name: M Input: EndInput: Output: EndOutput: Step: " + etape +
           " EndStep: Transition: EndTransition: Link: BeginLink: Conv: IdentS: 0 " + route +
           " EndLink: EndLinkTable: Assertion: EndAssertion:";
  };
  // -2147483648, the smallest int, is taken as a coordinate.
  const lecture_gt l = lire_gt(chart("Line: -20 5 -3 4 -2147483648 0 EndLine:"));
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  EXPECT_EQ(l.chart->table_liens[0].ma_liste_liens_elem().front().my_line().my_coords(),
            (std::list<long>{-20, 5, -3, 4, -2147483648L, 0}));
  EXPECT_EQ(l.trace.find("\n-"), std::string::npos);

  // A minus sign apart from its digits is still an echoed byte.
  const lecture_gt apart = lire_gt(chart("Line: - 20 5 3 4 EndLine:"));
  ASSERT_EQ(apart.resultat, 0) << apart.erreurs;
  EXPECT_EQ(apart.chart->table_liens[0].ma_liste_liens_elem().front().my_line().first_x(), 20);
  EXPECT_NE(apart.trace.find("\n-41 --> "), std::string::npos) << apart.trace;

  // Outside a route, before or after it, "-" stays an echoed byte.
  const lecture_gt dehors =
      lire_gt(chart("Line: 1 2 3 4 EndLine: IdentS: -0 Line: 1 2 3 4 EndLine:", "IS: -1 2 3"));
  ASSERT_EQ(dehors.resultat, 0) << dehors.erreurs;
  EXPECT_EQ(dehors.chart->nom_etape(0), "1");
  EXPECT_NE(dehors.trace.find("\n-16,2 --> 1\n"), std::string::npos);
  EXPECT_NE(dehors.trace.find("\n-16,2 --> 0\n"), std::string::npos);

  // One below the smallest int makes the parse fail, with this one line.
  const lecture_gt hors = lire_gt(chart("Line: -2147483649 5 3 4 EndLine:"));
  EXPECT_EQ(hors.resultat, 1);
  EXPECT_EQ(hors.erreurs, "syntax error, number out of range: -2147483649\n");
}

// Save/reload over random charts: every table comes back the same.
class chart_aleatoire {
 public:
  // The seed fixes the whole chart, so a failing seed gives the same chart again on every run.
  explicit chart_aleatoire(unsigned graine) : hasard_(graine) {}

  std::unique_ptr<tpen_fichier> fabrique() {
    std::list<gt_declaration_variables> inputs, outputs;
    // Zero to three inputs and zero to four outputs, each with a random name and type.
    for (int i = entier(0, 3); i > 0; --i)
      inputs.push_back(declaration());
    for (int i = entier(0, 4); i > 0; --i)
      outputs.push_back(declaration());
    const std::string module = "chart_" + std::to_string(entier(0, 99));
    auto f = std::make_unique<tpen_fichier>(&module, &inputs, &outputs);
    const int nb_etapes = entier(0, 8), nb_transitions = entier(0, 6);
    for (int i = 0; i < nb_etapes; ++i) {
      std::list<tpen_action> actions;
      // Actions are made only when the chart has outputs, each driving an existing output index.
      // The condition is "1" two times in three.
      for (int a = f->nbr_outputs() ? entier(0, 3) : 0; a > 0; --a)
        actions.emplace_back(entier(0, f->nbr_outputs() - 1), entier(1, 10),
                             entier(0, 2) ? "1" : texte_libre());
      // Types 1 to 9, names 0 to 30 (so two steps may share a name), and coordinates 0 to 12, none
      // negative.
      f->add_fin_etape(etape(entier(1, 9), entier(0, 30), entier(0, 12), entier(0, 12), actions));
    }
    for (int i = 0; i < nb_transitions; ++i)
      f->add_fin_transition(transition(entier(0, 20), entier(0, 12), entier(0, 12), texte_libre()));
    if (nb_etapes && nb_transitions) {
      // Up to twelve arcs, each in a random direction; the same arc may be drawn twice.
      for (int arcs = entier(0, 12); arcs > 0; --arcs) {
        const int s = entier(0, nb_etapes - 1), t = entier(0, nb_transitions - 1);
        if (entier(0, 1))
          f->add_etape_transition_link(s, t);
        else
          f->add_transition_etape_link(t, s);
      }
      // Elements move and the links follow, often through detours.
      for (int i = 0; i < nb_etapes; ++i)
        if (entier(0, 2) == 0) f->table_etapes[i].mon_ypos(entier(0, 12));
      f->update_deplacements_liens();
    }
    // Links of any shape, as a file may hold them, with negative
    // coordinates.
    for (int l = entier(0, 2); l > 0 && nb_etapes && nb_transitions; --l) {
      std::list<lien_graphique_elem> branches;
      for (int b = entier(1, 4); b > 0; --b) {
        const bool vers_transition = entier(0, 3) == 0;
        std::list<long> route;
        // 2 * entier(2, 5) gives 4, 6, 8 or 10 coordinates: two to five points, each in -400..400.
        for (int c = 2 * entier(2, 5); c > 0; --c)
          route.push_back(entier(-400, 400));
        const tpe_graphique g(&route);
        branches.emplace_back(vers_transition ? SOUSLIEN_TRANSITION : SOUSLIEN_ETAPE, 0,
                              entier(0, (vers_transition ? nb_transitions : nb_etapes) - 1), &g);
      }
      ajoute_lien(*f, lien_graphique(entier(0, 1), &branches));
    }
    std::list<std::string> assertions;
    for (int a = entier(0, 3); a > 0; --a)
      assertions.push_back(texte_libre());
    // The count is set with the table, which the writer reads up to nb_assertions.
    f->nb_assertions = static_cast<int>(assertions.size());
    f->table_assertions = gt_table_from_list(assertions);
    return f;
  }

 private:
  // Both bounds are included. Only hasard_ keeps state, so the sequence of calls fixes the chart.
  int entier(int min, int max) { return std::uniform_int_distribution<int>(min, max)(hasard_); }

  // Any text a .gt string carries, blanks, brackets and quotes of other
  // kinds included.
  std::string texte_libre() {
    // None of these characters is one verif_gt refuses in a string. The text may be empty, so
    // empty names and conditions occur too.
    static const std::string permis = " !#$%&'()*+,.0123456789:;<=>?ABCXYZ[\\]_`abcxyz{}~";
    std::string t;
    for (int n = entier(0, 12); n > 0; --n)
      t += permis[entier(0, int(permis.size()) - 1)];
    return t;
  }

  // A random name with the type bool or event, the two types verif_gt accepts.
  gt_declaration_variables declaration() {
    const std::string nom = texte_libre();
    return gt_declaration_variables(std::string(entier(0, 1) ? "bool" : "event"), &nom);
  }

  std::mt19937 hasard_;
};

TEST(GtWriter, SaveAndReloadGiveTheSameTables) {
  // Each of the 300 charts must be accepted by verif_gt, read back without messages, give the same
  // tables, and write back the same text.
  for (unsigned graine = 1; graine <= 300; ++graine) {
    chart_aleatoire fabrique(graine);
    const std::unique_ptr<tpen_fichier> f = fabrique.fabrique();
    const std::set<int> etapes = f->ens_ident_etapes(), transitions = f->ens_ident_transitions();
    ASSERT_EQ(f->verif_gt(f->mon_nom_module(), etapes, transitions), "") << "seed " << graine;
    const std::string texte = texte_gt(*f);
    const lecture_gt l = lire_gt(texte);
    ASSERT_EQ(l.resultat, 0) << "seed " << graine << "\n" << l.erreurs << "\n" << texte;
    EXPECT_EQ(l.erreurs, "") << "seed " << graine;
    compare_tables(*l.chart, *f, "seed " + std::to_string(graine) + "\n" + texte);
    // What was read back is written back unchanged.
    EXPECT_EQ(texte_gt(*l.chart), texte) << "seed " << graine;
    // Stops after the first failing seed.
    if (HasFailure()) break;
  }
}

TEST(GtWriter, SavedFileReadsBack) {
  mox_test::scratch_dir dir;
  // Unlike the loop above, this save goes through the file writer and the text is read back from
  // disk.
  chart_aleatoire fabrique(7);
  const std::unique_ptr<tpen_fichier> f = fabrique.fabrique();
  const std::string chemin = dir / "saved.gt";
  ASSERT_TRUE(
      f->put_gt(chemin, f->mon_nom_module(), f->ens_ident_etapes(), f->ens_ident_transitions()));
  const lecture_gt l = lire_gt(mox_test::file_text(chemin));
  ASSERT_EQ(l.resultat, 0) << l.erreurs;
  compare_tables(*l.chart, *f, "file");
}

// Saving over a file of someone else's: the owner and the group stay. Root
// replaces the file, and its mode stays whole; anyone else writes into the
// file itself, and must be one who may write it: the mode stays, less the
// set-user-id and set-group-id bits, which the system drops when another
// writes into a file. Both files of the chart model are saved so. The
// saved chart reads back equal.
TEST(GtWriter, SavingKeepsTheOwnerAndGroup) {
  // Giving a file to another owner and taking another identity both need root.
  if (geteuid() != 0) GTEST_SKIP() << "taking another identity and giving files away needs root";
  constexpr uid_t kProprietaire = 1234, kAutre = 9999;
  constexpr gid_t kGroupe = 5678, kGroupeAutre = 9999;
  const struct {
    const char* qui;
    std::vector<gid_t> groupes;  // the saver's (uid kAutre); none for root itself
    mode_t avant;
    bool sauve;  // the save is made
    mode_t apres;
  } cas[] = {
      {"a member of the group", {kGroupeAutre, kGroupe}, 0664, true, 0664},
      {"a member, set-id bits", {kGroupeAutre, kGroupe}, 06775, true, 0775},
      {"one outside the group who may write", {kGroupeAutre}, 0666, true, 0666},
      {"one outside the group who may not", {kGroupeAutre}, 02664, false, 02664},
      {"root", {}, 0664, true, 0664},
      {"root, set-id bits", {}, 06775, true, 06775},
  };
  // Each case and writer gets its own chart, from seed 21 on.
  unsigned graine = 20;
  for (const auto& c : cas) {
    for (const ecrivain& e : ecrivains_du_chart) {
      SCOPED_TRACE(std::string(c.qui) + (*e.suffixe ? ", drawing" : ", chart"));
      const std::unique_ptr<tpen_fichier> f = chart_aleatoire(++graine).fabrique();
      // The saver may write in the folder.
      dossier_commun dir;
      if (dir.path().empty()) GTEST_SKIP() << kHorsDAtteinte;
      mox_test::scratch_dir reference;
      const std::string nom = dir / "shared";
      // The target is owned by kProprietaire and group kGroupe, with the mode the case starts
      // from.
      const std::string cible = dir.write(std::string("shared") + e.suffixe, "old text");
      ASSERT_EQ(chown(cible.c_str(), kProprietaire, kGroupe), 0);
      ASSERT_EQ(chmod(cible.c_str(), c.avant), 0);
      // The child takes uid kAutre with the case's groups, or stays root when the list is empty.
      // Its output is captured inside the child, and erreur is null.
      EXPECT_EQ(sauve_en_tant_que(kAutre, c.groupes,
                                  [&] {
                                    mox_test::stream_capture sortie(std::cout), erreurs;
                                    return e.ecrit(*f, nom, nullptr);
                                  }),
                c.sauve);
      struct stat info;
      ASSERT_EQ(stat(cible.c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, kProprietaire);
      EXPECT_EQ(info.st_gid, kGroupe);
      // Printed in octal, so a failure shows the mode as the table writes it.
      EXPECT_EQ(info.st_mode & 07777, c.apres) << std::oct << (info.st_mode & 07777);
      // One entry, whether or not the save was made, so no temporary file is left behind.
      EXPECT_EQ(entrees(dir.path()).size(), 1u);
      if (!c.sauve) {
        EXPECT_EQ(mox_test::file_text(cible), "old text");
        continue;
      }
      // What was saved is what a new file gets.
      {
        mox_test::stream_capture sortie(std::cout);
        // The same chart is written as a new file in a folder of its own. Its bytes must match the
        // saved target.
        ASSERT_TRUE(e.ecrit(*f, reference / "new", nullptr));
      }
      EXPECT_EQ(mox_test::file_text(cible),
                mox_test::file_text(reference / (std::string("new") + e.suffixe)));
      // Only the chart file is read back; the drawing is compared as bytes only.
      if (*e.suffixe == '\0') {
        const lecture_gt lu = lire_gt(mox_test::file_text(cible));
        ASSERT_EQ(lu.resultat, 0) << lu.erreurs;
        compare_tables(*lu.chart, *f, "saved");
      }
    }
  }
}

}  // namespace
