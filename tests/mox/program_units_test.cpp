// The start-up checks of the main window and the colours of the steps,
// on small charts and automata read by the program's own readers.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/blif_load.h"
#include "simulator/startup_checks.h"
#include "simulator/step_colours.h"
#include "tests/mox/charts.h"
#include "tests/support/test_files.h"
#include "view/chart_colours.h"
#include "view/parse_visugrafcet.h"
#include "view/visugrafcet.h"

namespace mox_test {
namespace {

// load writes the chart and its automaton into dir, parses the view and loads the automaton,
// tracing into "chart_mox.log". Each load replaces both members, so a test may load a second pair
// of files.
class ProgramUnits : public testing::Test {
 protected:
  void load(const char* chart, const char* automaton_text) {
    const std::string base = write_chart(dir, "chart", chart, automaton_text);
    view.reset(parse_visugrafcet(base + ".gt"));
    ASSERT_TRUE(view);
    std::ofstream trace(base + "_mox.log");
    // blif_load returns 0 on success and fills automaton.
    ASSERT_EQ(blif_load(base + ".blif", trace, automaton), 0);
    ASSERT_TRUE(automaton);
  }

  // A value array with the named variables at 1, every other at 0.
  std::vector<int> values_with(const std::vector<std::string>& ones) const {
    // Sized as the sum of the automaton's counts, with the state variables counted twice;
    // ident_associe gives each name's index, and at() throws instead of writing out of range.
    std::vector<int> values(
        static_cast<size_t>(automaton->nb_state_vars() * 2 + automaton->nb_inputs() +
                            automaton->nb_outputs() + automaton->nb_locals()),
        0);
    for (const std::string& name : ones)
      values.at(static_cast<size_t>(automaton->ident_associe(name))) = 1;
    return values;
  }

  scratch_dir dir;
  std::unique_ptr<visugrafcet> view;
  std::unique_ptr<b_automaton> automaton;
};

// r is an event input, listed in events, and z is a Boolean input. ghost has no automaton input,
// so it gets -1 in bools and a warning. names keeps the boxes in chart order.
TEST_F(ProgramUnits, InputBoxesFeedTheAutomatonInputOfTheirName) {
  load(kColourChart, kColourAutomaton);
  std::ostringstream err;
  const chart_input_boxes boxes = map_chart_inputs(*view, *automaton, err);
  // Automaton inputs in name order: r = 0, z = 1.
  EXPECT_EQ(boxes.events, std::vector<int>({0}));
  EXPECT_EQ(boxes.bools, std::vector<int>({1, -1}));
  EXPECT_EQ(boxes.names, std::list<std::string>({"r", "z", "ghost"}));
  EXPECT_EQ(err.str(), "WARNING:\n  input ghost doesn't exist in blif file\n");
}

// Each state variable without a step of the same name in the chart gets one warning line: X7 in
// the colour chart, T in the ring chart.
TEST_F(ProgramUnits, StateVariablesWithoutStepAreReported) {
  load(kColourChart, kColourAutomaton);
  std::ostringstream err;
  check_chart_steps(*view, *automaton, err);
  EXPECT_EQ(err.str(), "WARNING:\n  step X7 doesn't exist in gt file\n");

  load(kRingChart, kRingAutomaton);
  err.str("");
  check_chart_steps(*view, *automaton, err);
  EXPECT_EQ(err.str(), "WARNING:\n  step T doesn't exist in gt file\n");
}

// The variables of a loop are joined by ", " on a single line. The ring chart has no loop and
// writes nothing.
TEST_F(ProgramUnits, CombinationalLoopsAreNamedOnOneLine) {
  load(kLoopChart, kLoopAutomaton);
  std::ostringstream err;
  warn_combinational_loops(*automaton, automaton->sort(), err);
  EXPECT_EQ(err.str(), "WARNING: combinational loop found, variables concerned: l1, l2\n");

  load(kRingChart, kRingAutomaton);
  err.str("");
  warn_combinational_loops(*automaton, automaton->sort(), err);
  EXPECT_EQ(err.str(), "");
}

// EXPORTED_ZX<n> colours step n red and EXPORTED_RE<n> colours it cyan; when both are 1, red wins,
// as with steps 2 and 3. Variables with other names, such as X1, colour nothing.
TEST_F(ProgramUnits, StepColoursFromTheStepOutputs) {
  load(kRingChart, kRingAutomaton);
  const unsigned W = CHART_WHITE, R = CHART_RED, C = CHART_CYAN;
  const struct {
    std::vector<std::string> ones;
    std::vector<unsigned> colours;
  } cases[] = {
      {{}, {W, W, W}},
      {{"EXPORTED_ZX1"}, {R, W, W}},
      {{"EXPORTED_RE2"}, {W, C, W}},
      {{"EXPORTED_RE3", "EXPORTED_ZX3"}, {W, W, R}},
      {{"EXPORTED_ZX1", "EXPORTED_RE2", "EXPORTED_ZX2", "EXPORTED_RE3"}, {R, R, C}},
      {{"toggle", "copy", "X1", "NX2"}, {W, W, W}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.ones));
    EXPECT_EQ(step_colours(*view, *automaton, values_with(c.ones).data()), c.colours);
  }
}

TEST_F(ProgramUnits, StepOutputsOfStepsTheChartLacksAreSkipped) {
  load(kColourChart, kColourAutomaton);
  // The colour chart has two steps and no step 9, so EXPORTED_ZX9 is skipped and only step 2 turns
  // red.
  EXPECT_EQ(step_colours(*view, *automaton, values_with({"EXPORTED_ZX9", "EXPORTED_ZX2"}).data()),
            std::vector<unsigned>({CHART_WHITE, CHART_RED}));
}

}  // namespace
}  // namespace mox_test
