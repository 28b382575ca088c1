// The real program's main window without a controlling service: GO, INIT,
// Quit, the zoom buttons and the check boxes clicked for real, the steps'
// colours read from the window's pixels.
#include <gtest/gtest.h>

#include <string>

#include "tests/mox/charts.h"
#include "tests/mox/program_run.h"
#include "tests/mox/window_layout.h"
#include "tests/simulator/tcp_peer.h"

namespace mox_test {
namespace {

class MoxWindow : public testing::Test {
 protected:
  // Starts mox on the chart and waits for its main window.
  void start(const char* chart, const char* automaton) {
    run.start({write_chart(dir, "chart", chart, automaton)});
    window = run.wait_main_window();
    ASSERT_NE(window, 0ul) << run.process().err();
  }

  void click(point p) { ASSERT_TRUE(run.click(p)); }
  void expect_colour(point p, Rgb colour) { EXPECT_TRUE(run.shows(p, colour)); }

  void quit() {
    click(kQuit);
    EXPECT_EQ(run.wait_end(), 0) << run.process().err();
    EXPECT_TRUE(run.screen().wait_gone(window));
  }

  scratch_dir dir;
  program_run run{dir};
  unsigned long window = 0;
};

TEST_F(MoxWindow, CheckBoxesAndGoColourTheSteps) {
  start(kColourChart, kColourAutomaton);
  const point step1 = in_step(3, 3);
  const point step2 = in_step(3, 8);
  // The first tick runs at once.
  expect_colour(step2, kRed);
  expect_colour(step1, kWhite);

  // An event is 1 during one tick: activated only, the step is cyan.
  click(kFirstEvent);
  click(kGo);
  expect_colour(step1, kCyan);
  click(kGo);
  expect_colour(step1, kWhite);

  // A Boolean keeps its value from tick to tick: active, the step is red.
  click(kFirstBool);
  click(kGo);
  expect_colour(step1, kRed);
  expect_colour(step2, kWhite);
  click(kFirstEvent);
  click(kGo);
  click(kGo);
  expect_colour(step1, kRed);
  click(kFirstBool);
  click(kGo);
  expect_colour(step1, kWhite);
  expect_colour(step2, kRed);
  quit();

  const std::string err = run.process().err();
  EXPECT_NE(err.find("WARNING:\n  step X7 doesn't exist in gt file\n"), std::string::npos) << err;
  EXPECT_NE(err.find("WARNING:\n  input ghost doesn't exist in blif file\n"), std::string::npos)
      << err;
}

TEST_F(MoxWindow, ZoomRedrawsTheChartWithTheStepsColours) {
  start(kColourChart, kColourAutomaton);
  expect_colour(in_step(3, 8), kRed);
  click(kFirstBool);
  click(kGo);
  expect_colour(in_step(3, 3), kRed);
  click(kZoomIn);
  expect_colour(in_step(3, 3, 40), kRed);
  expect_colour(in_step(3, 8, 40), kWhite);
  click(kZoomOut);
  click(kZoomOut);
  expect_colour(in_step(3, 3, 25), kRed);
  expect_colour(in_step(3, 8, 25), kWhite);
  quit();
}

TEST_F(MoxWindow, InitRestartsFromTheInitialSituation) {
  start(kRingChart, kRingAutomaton);
  const point step1 = in_step(3, 2);
  const point step2 = in_step(3, 6);
  const point step3 = in_step(3, 10);
  // The first tick runs at once and leaves the initial step 1.
  expect_colour(step2, kRed);
  expect_colour(step1, kWhite);
  click(kGo);
  expect_colour(step3, kRed);
  expect_colour(step2, kWhite);
  // From step 3 a plain tick would go back to step 1.
  click(kInit);
  expect_colour(step2, kRed);
  expect_colour(step3, kWhite);
  expect_colour(step1, kWhite);
  quit();
}

TEST_F(MoxWindow, AnOutputLinkedByHandInItsDialog) {
  tcp_listener peer;
  start(kRingChart, kRingAutomaton);
  expect_colour(in_step(3, 6), kRed);
  click(kOutputsConnection);
  const unsigned long dialog = run.screen().wait_window("mox connection");
  ASSERT_NE(dialog, 0ul);
  // Row 0 is the output "toggle"; its host stays "localhost".
  const point port = dialog_port(0);
  ASSERT_TRUE(run.screen().click(dialog, port.x, port.y, 2));
  ASSERT_TRUE(run.screen().type(std::to_string(peer.port())));
  ASSERT_TRUE(run.screen().click(dialog, kDialogOk.x, kDialogOk.y));
  EXPECT_TRUE(run.screen().wait_gone(dialog));

  // The new link first learns the value sent last (1 after the first tick).
  peer_connection toggle = peer.accept();
  ASSERT_TRUE(toggle.valid());
  EXPECT_EQ(toggle.receive(12), "initial_set\n");
  click(kGo);
  EXPECT_EQ(toggle.receive(6), "reset\n");
  click(kGo);
  EXPECT_EQ(toggle.receive(4), "set\n");
  quit();
  EXPECT_EQ(toggle.receive_available(), "");
  EXPECT_TRUE(toggle.closed_by_other_side());
}

TEST_F(MoxWindow, ClosingTheWindowQuitsAndLoopsAreReported) {
  start(kLoopChart, kLoopAutomaton);
  run.screen().close(window);
  EXPECT_EQ(run.wait_end(), 0);
  const std::string err = run.process().err();
  EXPECT_NE(err.find("WARNING: combinational loop found, variables concerned: l1, l2\n"),
            std::string::npos)
      << err;
}

TEST_F(MoxWindow, ATickThatCannotBeEvaluatedEndsWithStatus1) {
  start(kUndeclaredInputChart, kUndeclaredInputAutomaton);
  const unsigned long message = run.wait_new_window(window);
  ASSERT_NE(message, 0ul) << run.process().err();
  run.screen().close(message);
  EXPECT_EQ(run.wait_end(), 1);
  const std::string err = run.process().err();
  const std::string told = "evaluation impossible \n";
  EXPECT_EQ(err.substr(err.size() - std::min(err.size(), told.size())), told) << err;
}

}  // namespace
}  // namespace mox_test
