// The message windows of the start-up, their exact texts read in the
// windows themselves, with the start-up run in this process.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "simulator/chart_selector.h"
#include "simulator/mox_main.h"
#include "tests/mox/charts.h"
#include "tests/mox/child_process.h"
#include "tests/support/gui_driver.h"
#include "tests/support/stream_capture.h"
#include "tests/support/test_files.h"

namespace mox_test {
namespace {

// Runs the start-up on argv while a script waits for the message window
// showing text and closes it; the start-up's status.
int start_with_message(std::vector<std::string> args, const std::string& text) {
  // Runs mox_main in this process on args, with a GUI script that waits until a label reading text
  // is shown and then closes the front window, and returns mox_main's status. The script is
  // started before the call so that its steps can act on the windows mox_main opens.
  GuiScript script;
  script.then("the message " + text, wait_until([text] { return shown_label(text); }))
      .then("closing the message", close_front_window());
  // The pointers point into the strings of args, which is taken by value and lives until mox_main
  // returns; the final nullptr ends argv as in a C main and is not counted in argc.
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  script.start();
  const int status = mox_main(static_cast<int>(args.size()), argv.data());
  // False when the message never showed or was not closed; text names the failing message.
  EXPECT_TRUE(script.finished()) << text;
  return status;
}

// A missing chart fails with status 1 before any automaton trace exists: the chart's .gt.log is
// written, but no _mox.log.
TEST(MoxStartupMessages, AMissingChartIsToldBeforeTheAutomatonIsLookedAt) {
  scratch_dir dir;
  const std::string base = dir / "none";
  stream_capture err(std::cerr);
  EXPECT_EQ(start_with_message({"mox", base, "-h"},
                               "file " + base + ".gt not found ! \n or unreadable ..."),
            1);
  EXPECT_EQ(err.take(), "ouverture de " + base + ".gt\nFILE NOT FOUND !\n");
  EXPECT_TRUE(file_exists(base + ".gt.log"));
  EXPECT_FALSE(file_exists(base + "_mox.log"));
}

TEST(MoxStartupMessages, AChartThatDoesNotParse) {
  scratch_dir dir;
  const std::string base = write_chart(dir, "broken", "Name: broken\nInput:\nStep:\n", nullptr);
  stream_capture err(std::cerr);
  EXPECT_EQ(
      start_with_message({"mox", base}, "file " + base + ".gt not found ! \n or unreadable ..."),
      1);
  const std::string text = err.take();
  // rfind from position 0 can only match at the start, so this checks that the output begins with
  // the opening line.
  EXPECT_EQ(text.rfind("ouverture de " + base + ".gt\n", 0), 0u) << text;
  EXPECT_NE(text.find("ERROR about loading file : " + base + ".gt\n"), std::string::npos) << text;
  EXPECT_FALSE(file_exists(base + "_mox.log"));
}

// A readable chart with no automaton file gets status 1 after the opening line alone, and its
// _mox.log is created but left empty.
TEST(MoxStartupMessages, AMissingAutomatonLeavesAnEmptyTrace) {
  scratch_dir dir;
  const std::string base = write_chart(dir, "ring", kRingChart, nullptr);
  stream_capture err(std::cerr);
  EXPECT_EQ(start_with_message({"mox", base}, "file " + base + ".blif not found !"), 1);
  EXPECT_EQ(err.take(), "ouverture de " + base + ".gt\n");
  EXPECT_TRUE(file_exists(base + "_mox.log"));
  EXPECT_EQ(file_text(base + "_mox.log"), "");
}

TEST(MoxStartupMessages, AnAutomatonThatDoesNotParse) {
  scratch_dir dir;
  const std::string base =
      write_chart(dir, "ring", kRingChart, ".model m\n.inputs a\n.latch x\n.end\n");
  stream_capture err(std::cerr);
  EXPECT_EQ(start_with_message({"mox", base}, "parse error in file " + base + ".blif"), 1);
  const std::string text = err.take();
  const std::string told = "second parsing reussi \n";
  // Guards the substr below, which would throw if the output were shorter than the expected
  // ending.
  ASSERT_GE(text.size(), told.size()) << text;
  EXPECT_EQ(text.substr(text.size() - told.size()), told) << text;
  EXPECT_NE(file_text(base + "_mox.log"), "");
}

TEST(MoxStartupMessages, DirectoriesAreToldAsUnreadableChartAndMissingAutomaton) {
  scratch_dir dir;
  const std::string chart_base = write_chart(dir, "chart_dir", nullptr, kRingAutomaton);
  // mkdir succeeds only when nothing is at the path, so this also checks that write_chart, given
  // no chart text, left the .gt path free.
  ASSERT_EQ(mkdir((chart_base + ".gt").c_str(), 0700), 0);
  const std::string blif_base = write_chart(dir, "blif_dir", kRingChart, nullptr);
  ASSERT_EQ(mkdir((blif_base + ".blif").c_str(), 0700), 0);
  stream_capture err(std::cerr);
  EXPECT_EQ(start_with_message({"mox", chart_base},
                               "file " + chart_base + ".gt not found ! \n or unreadable ..."),
            1);
  EXPECT_EQ(start_with_message({"mox", blif_base}, "file " + blif_base + ".blif not found !"), 1);
  // One capture spans both runs; the second run's opening line names blif_base.gt, the chart read
  // before its directory automaton is refused.
  EXPECT_EQ(err.take(), "ouverture de " + chart_base + ".gt\nFILE NOT FOUND !\nouverture de " +
                            blif_base + ".gt\n");
}

// The file selector, run by itself.
bool select_with(const GuiStep& answer, const std::string& message, std::string& base) {
  GuiScript script;
  script.then("answering the file selector", answer);
  // With an empty message no message window is expected, as when the choice is accepted.
  if (!message.empty()) {
    script.then("the message " + message, wait_until([message] { return shown_label(message); }))
        .then("closing the message", close_front_window());
  }
  script.start();
  const bool chosen = select_chart(base);
  EXPECT_TRUE(script.finished()) << message;
  return chosen;
}

TEST(MoxChartSelector, AChosenChartGivesItsBaseName) {
  scratch_dir dir;
  // Choosing dir/ring.gt gives the base dir/ring, with the .gt suffix removed.
  const std::string chart = write_chart(dir, "ring", kRingChart, kRingAutomaton) + ".gt";
  std::string base;
  EXPECT_TRUE(select_with(choose_file("grafcet selection", chart), "", base));
  EXPECT_EQ(base, dir / "ring");
}

TEST(MoxChartSelector, NoChoiceOrAPathWithoutTheChartSuffixIsRefused) {
  scratch_dir dir;
  const std::string other = dir.write("ring.gtz", kRingChart);
  std::string base = "unchanged";
  EXPECT_FALSE(select_with(cancel_file_chooser("grafcet selection"), "\nFILE NOT FOUND!\n", base));
  EXPECT_FALSE(select_with(choose_file("grafcet selection", other),
                           "ERROR IN LOADING FILE:\n" + other + "\n", base));
  EXPECT_EQ(base, "unchanged");
}

}  // namespace
}  // namespace mox_test
