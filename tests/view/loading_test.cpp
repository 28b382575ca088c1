// Loading a chart file into a view: messages, trace file and the view's state.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/stream_capture.h"
#include "tests/view/view_test_support.h"
#include "view/parse_visugrafcet.h"
#include "view/visugrafcet.h"

namespace {

using mox_test::file_text;
using view_test::scratch_dir;

// The loading driver's result with what it wrote on the error stream.
struct loaded {
  // Owns the view that parse_visugrafcet returns, and stays null when loading fails.
  std::unique_ptr<visugrafcet> view;
  std::string messages;
};

// Captures the error stream for exactly the duration of the parse, so the returned messages hold
// only what this one load printed.
loaded load(const std::string& path) {
  // Must be created before the parse starts, or the opening and error lines printed during parsing
  // would reach the real error stream instead.
  mox_test::stream_capture err;
  loaded result;
  // The unique_ptr takes ownership of the returned pointer, so a view built by the parser is freed
  // when the result goes out of scope.
  result.view.reset(parse_visugrafcet(path));
  // Taken while the capture is still alive, before it is destroyed at the end of the function.
  result.messages = err.take();
  return result;
}

// The smallest chart with a declaration and a step.
const char* const small_chart =
    "Name: M\nInput:\n\"a\": bool\nEndInput:\nOutput:\nEndOutput:\nStep:\nIS: 1 2 3\n"
    "EndStep:\nTransition:\nEndTransition:\nLink:\nEndLinkTable:\nAssertion:\nEndAssertion:\n";

// A path with nothing behind it yields no view, the opening line followed by the not-found line,
// and an emptied trace file.
TEST(Loading, MissingFile) {
  const scratch_dir dir;
  const std::string path = dir.path() + "/absent.gt";
  // A trace left by an earlier run is emptied.
  dir.write("absent.gt.log", "old trace\n");
  const loaded result = load(path);
  EXPECT_EQ(result.view, nullptr);
  EXPECT_EQ(result.messages, "ouverture de " + path + "\nFILE NOT FOUND !\n");
  // file_text would also return empty text for an absent file, so the next check confirms that the
  // trace file exists.
  EXPECT_EQ(file_text(path + ".log"), "");
  EXPECT_TRUE(std::ifstream(path + ".log").good());
}

// A directory opens as a stream but cannot be read: it is refused before
// the scanner starts, as a file that is not there.
TEST(Loading, DirectoryIsRefusedLikeAMissingFile) {
  const scratch_dir dir;
  const std::string path = dir.path() + "/folder.gt";
  // mkdir returns 0 once the directory is created, so a failure here stops the test before
  // loading.
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  const loaded result = load(path);
  EXPECT_EQ(result.view, nullptr);
  EXPECT_EQ(result.messages, "ouverture de " + path + "\nFILE NOT FOUND !\n");
  EXPECT_EQ(file_text(path + ".log"), "");
  EXPECT_TRUE(std::ifstream(path + ".log").good());
}

TEST(Loading, UnparsableChart) {
  const scratch_dir dir;
  // The input list is left open and the next token is STEP, so the parser fails where it expects
  // ENDINPUT or a quoted name.
  const std::string path = dir.write("broken.gt", "Name: M\nInput:\nStep:\n");
  const loaded result = load(path);
  EXPECT_EQ(result.view, nullptr);
  EXPECT_EQ(result.messages, "ouverture de " + path +
                                 "\nsyntax error, unexpected STEP, expecting ENDINPUT or STRING\n"
                                 "ERROR about loading file : " +
                                 path + "\n");
  // The trace holds the reductions made before the error.
  EXPECT_EQ(file_text(path + ".log"), "3 --> M\n5 --> liste inoutput vide\n");
}

// A chart whose action names an output it does not declare is refused by the reader.
TEST(Loading, ChartWithAReferenceOutsideItsTables) {
  const scratch_dir dir;
  std::string text = small_chart;
  // The 9 characters of the initial step's declaration are replaced by the same step carrying an
  // action on "N", which the empty Output table never declares.
  text.replace(text.find("IS: 1 2 3"), 9, "IS: 1 2 3 Action: 4 \"N\" : \"1\" EndAction:");
  const std::string path = dir.write("outside.gt", text);
  const loaded result = load(path);
  EXPECT_EQ(result.view, nullptr);
  const std::string last = "ERROR about loading file : " + path + "\n";
  // Guards the suffix check, because the unsigned subtraction below would wrap if the messages
  // were shorter than the final line.
  ASSERT_GE(result.messages.size(), last.size());
  // Only the final line is fixed; whatever the reader prints before it about the unknown name is
  // left unchecked.
  EXPECT_EQ(result.messages.substr(result.messages.size() - last.size()), last);
}

TEST(Loading, ChartWithItsTrace) {
  const scratch_dir dir;
  const std::string path = dir.write("small.gt", small_chart);
  const loaded result = load(path);
  ASSERT_NE(result.view, nullptr);
  EXPECT_EQ(result.messages, "ouverture de " + path + "\n");
  const visugrafcet& view = *result.view;
  EXPECT_EQ(view.mon_nom_module(), "M");
  EXPECT_EQ(view.nbr_inputs(), 1);
  EXPECT_EQ(view.nom_input(0), "a");
  EXPECT_EQ(view.nbr_etapes(), 1);
  EXPECT_EQ(view.nom_etape(0), "1");
  // Each trace line is a rule number and a note, written as reductions complete, so inner parts
  // come first and the whole chart ("1 --> grafcet cree") comes last.
  EXPECT_EQ(file_text(path + ".log"),
            "3 --> M\n5 --> liste inoutput vide\n7 --> \"a\"\n6 --> input/output bool\n"
            "5,2 --> ajoute inoutput liste\n4 --> definition de la liste des inputs\n"
            "5 --> liste inoutput vide\n8 --> definition de la liste des outputs\n"
            "2 --> entete et table bdd cree\n11 --> generation liste vide d'etapes\n"
            "15 --> etape de type IS\n16,2 --> 1\n13 --> 2\n14 --> 3\n12,2 --> genere etape\n"
            "11,2 --> ajoute etape liste\n10 --> definition table etape\n"
            "25 --> generation liste de transition vide\n24 --> definition table transition\n"
            "35 --> generation liste lien graphiques vide\n"
            "34 --> definition table liens graphiques\n43 --> cree liste assertion vide\n"
            "42 --> definition table des assertions\n9 --> corps cree\n1 --> grafcet cree\n");
}

// A chart of the test data, copied so that its trace is written beside the copy.
TEST(Loading, ChartOfTheTestData) {
  const scratch_dir dir;
  // The chart is copied into the scratch directory so that the trace file is created there instead
  // of in the test data directory.
  const std::string path =
      dir.write("machine.gt", file_text(std::string(MOX_TEST_DATA_DIR) + "/machine.gt"));
  const loaded result = load(path);
  // On failure the captured messages are printed to explain why the chart did not load.
  ASSERT_NE(result.view, nullptr) << result.messages;
  const visugrafcet& view = *result.view;
  EXPECT_EQ(view.nbr_etapes(), 4);
  EXPECT_EQ(view.nbr_transitions(), 3);
  EXPECT_EQ(view.nbr_liens(), 6);
  EXPECT_EQ(view.nbr_assertions(), 2);
  EXPECT_EQ(view.receptivite_transition(1), "capteur * X3");
  EXPECT_EQ(view.max_step_number, 4);
  EXPECT_EQ(view.max_transition_number, 3);
  EXPECT_NE(file_text(path + ".log").find("1 --> grafcet cree\n"), std::string::npos);
}

TEST(ViewState, LargestNumbers) {
  const scratch_dir dir;
  // The steps are numbered 1, 4 and 12 and the transitions 2 and 7, so the expected largest
  // numbers are 12 and 7.
  const std::string path =
      dir.write("numbers.gt",
                "Name: N\nInput:\nEndInput:\nOutput:\nEndOutput:\nStep:\nIS: 1 1 1\nNS: 4 1 3\n"
                "NS: 12 1 5\nEndStep:\nTransition:\n2 1 2 FR: (0) TO: (1) : \"1\",\n"
                "7 1 4 FR: (1) TO: (2) : \"1\"\nEndTransition:\nLink:\nEndLinkTable:\nAssertion:\n"
                "EndAssertion:\n");
  const loaded result = load(path);
  ASSERT_NE(result.view, nullptr) << result.messages;
  EXPECT_EQ(result.view->max_step_number, 12);
  EXPECT_EQ(result.view->max_transition_number, 7);

  // A chart with no steps and no transitions leaves both largest numbers at 0, as they are on
  // construction.
  const loaded empty =
      load(dir.write("empty.gt", file_text(std::string(MOX_TEST_DATA_DIR) + "/vide.gt")));
  ASSERT_NE(empty.view, nullptr) << empty.messages;
  EXPECT_EQ(empty.view->max_step_number, 0);
  EXPECT_EQ(empty.view->max_transition_number, 0);
}

TEST(ViewState, AtConstruction) {
  // A view that was never placed on a window has no sheet, window or toolkit object.
  const visugrafcet view;
  EXPECT_EQ(view.nbr_etapes(), 0);
  EXPECT_EQ(view.background_colour, 49u);
  EXPECT_EQ(view.scale, 30);
  EXPECT_EQ(view.h_offset, 0);
  EXPECT_EQ(view.v_offset, 0);
  EXPECT_EQ(view.sheet, nullptr);
  EXPECT_EQ(view.fl_xforms_objet(), nullptr);
  EXPECT_EQ(view.window, nullptr);
  EXPECT_EQ((std::vector<int>{view.clip.mon_left(), view.clip.mon_top(), view.clip.mon_right(),
                              view.clip.mon_bottom(), view.clip.ma_colour()}),
            (std::vector<int>{0, 0, 0, 0, 56}));
  EXPECT_EQ(view.selection_kind, 0);
  EXPECT_EQ(view.selection_sublink, 0);
  EXPECT_EQ(view.selection_segment, 0);
  EXPECT_EQ(view.link_start_kind, 0);
  EXPECT_EQ(view.link_start_index, 0);
  EXPECT_EQ(view.mode, 1);
  EXPECT_EQ(view.next_is_step, 1);
  EXPECT_EQ(view.max_step_number, 0);
  EXPECT_EQ(view.max_transition_number, 0);
}

// A view without a sheet ignores deactivation instead of following a null pointer.
TEST(ViewState, DeactivatingWithoutASheet) {
  visugrafcet view;
  // Called with a null sheet, which must not crash.
  view.desactivate();
  EXPECT_EQ(view.sheet, nullptr);
}

TEST(ViewState, TextSizeOfEachScale) {
  // Each pair of rows brackets the bounds of one font size: 41 and above give 18, 31 to 40 give
  // 14, 21 to 30 give 12, 16 to 20 give 9, 11 to 15 give 7, and 10 or less give 0.
  const struct {
    int scale, size;
  } table[] = {{51, 18}, {41, 18}, {40, 14}, {31, 14}, {30, 12}, {26, 12}, {25, 12}, {21, 12},
               {20, 9},  {16, 9},  {15, 7},  {11, 7},  {10, 0},  {0, 0},   {-3, 0}};
  for (const auto& row : table) {
    EXPECT_EQ(visugrafcet::scale2font_size(row.scale), row.size) << "scale " << row.scale;
  }
  // The simulator's zoom scales.
  std::vector<int> sizes;
  // The four smallest zoom scales, 2 to 10, give size 0, so no text size is chosen for them.
  for (int s : {2, 5, 8, 10, 15, 20, 25, 30, 40, 50})
    sizes.push_back(visugrafcet::scale2font_size(s));
  EXPECT_EQ(sizes, (std::vector<int>{0, 0, 0, 0, 7, 9, 12, 12, 14, 18}));
}

}  // namespace
