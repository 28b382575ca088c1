// Start-up failures of the real program: what it tells on its error
// stream, the trace files it leaves, its status, and the message window it
// shows, which the test closes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/mox/charts.h"
#include "tests/mox/program_run.h"
#include "tests/simulator/tcp_peer.h"

namespace mox_test {
namespace {

// Also false when end is longer than text.
bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Runs mox on base with args; when a message window is expected, waits for
// it and closes it. The program's status.
int run_to_failure(program_run& run, const std::vector<std::string>& args, bool window) {
  // window is false for a failure that ends the program before any window opens.
  run.start(args);
  if (window) {
    // Returns 0 when no new window appears in time; the window is closed so the program can go on
    // to its end.
    const unsigned long message = run.wait_new_window();
    EXPECT_NE(message, 0ul) << "no message window";
    if (message) run.screen().close(message);
  }
  return run.wait_end();
}

// A directory where a file should be opens but cannot be read: it is
// refused before any scanning, as a file that is not there.
const bool kDirectoryInstead[] = {false, true};

// "-h" after the chart name is ignored. The chart's log is created empty, and no automaton trace
// exists, since loading stops at the chart.
TEST(MoxStartupFailures, ChartMissingOrADirectory) {
  for (const bool directory : kDirectoryInstead) {
    SCOPED_TRACE(directory ? "a directory" : "no file");
    scratch_dir dir;
    program_run run(dir);
    const std::string base = dir / "none";
    if (directory) {
      // A directory with the chart's file name, which opens but cannot be read.
      ASSERT_EQ(mkdir((base + ".gt").c_str(), 0700), 0);
    }
    EXPECT_EQ(run_to_failure(run, {base, "-h"}, true), 1);
    EXPECT_EQ(run.process().err(), "ouverture de " + base + ".gt\nFILE NOT FOUND !\n");
    EXPECT_EQ(file_text(base + ".gt.log"), "");
    EXPECT_TRUE(file_exists(base + ".gt.log"));
    EXPECT_FALSE(file_exists(base + "_mox.log"));
  }
}

// A chart whose sections are empty. Standard error starts with the opening line (rfind at 0) and
// ends with the load error. The chart log is not empty, and the automaton is never reached.
TEST(MoxStartupFailures, UnparsableChart) {
  scratch_dir dir;
  program_run run(dir);
  const std::string base =
      write_chart(dir, "broken", "Name: broken\nInput:\nStep:\n", kRingAutomaton);
  EXPECT_EQ(run_to_failure(run, {base}, true), 1);
  const std::string err = run.process().err();
  EXPECT_EQ(err.rfind("ouverture de " + base + ".gt\n", 0), 0u) << err;
  EXPECT_TRUE(ends_with(err, "ERROR about loading file : " + base + ".gt\n")) << err;
  EXPECT_NE(file_text(base + ".gt.log"), "");
  EXPECT_FALSE(file_exists(base + "_mox.log"));
}

// nullptr writes no automaton file. Standard error holds only the opening line, and the automaton
// trace file is created but stays empty.
TEST(MoxStartupFailures, AutomatonMissingOrADirectory) {
  for (const bool directory : kDirectoryInstead) {
    SCOPED_TRACE(directory ? "a directory" : "no file");
    scratch_dir dir;
    program_run run(dir);
    const std::string base = write_chart(dir, "ring", kRingChart, nullptr);
    if (directory) {
      ASSERT_EQ(mkdir((base + ".blif").c_str(), 0700), 0);
    }
    EXPECT_EQ(run_to_failure(run, {base}, true), 1);
    EXPECT_EQ(run.process().err(), "ouverture de " + base + ".gt\n");
    EXPECT_NE(file_text(base + ".gt.log"), "");
    EXPECT_TRUE(file_exists(base + "_mox.log"));
    EXPECT_EQ(file_text(base + "_mox.log"), "");
  }
}

// The latch line has no operands. Standard error ends after the second parsing pass, and the trace
// names the circuit.
TEST(MoxStartupFailures, AutomatonSyntaxError) {
  scratch_dir dir;
  program_run run(dir);
  const std::string base =
      write_chart(dir, "ring", kRingChart, ".model m\n.inputs a\n.latch x\n.end\n");
  EXPECT_EQ(run_to_failure(run, {base}, true), 1);
  const std::string err = run.process().err();
  EXPECT_EQ(err.rfind("ouverture de " + base + ".gt\n", 0), 0u) << err;
  EXPECT_TRUE(ends_with(err, "second parsing reussi \n")) << err;
  const std::string trace = file_text(base + "_mox.log");
  EXPECT_NE(trace.find("nom circuit"), std::string::npos) << trace;
}

// a and b are both inputs and outputs, so preparsing stops with status 1 and no window. The error
// lists the shared signals in braces, and the trace file stays empty.
TEST(MoxStartupFailures, OverlappingInputsAndOutputsEndWithoutWindow) {
  scratch_dir dir;
  program_run run(dir);
  const std::string base = write_chart(
      dir, "ring", kRingChart, ".model m\n.inputs a b\n.outputs b a c\n.names a c\n1 1\n.end\n");
  EXPECT_EQ(run_to_failure(run, {base}, false), 1);
  EXPECT_EQ(run.process().err(),
            "ouverture de " + base +
                ".gt\n"
                "preparsing file ...\n"
                "PARSING ERROR: sets of inputs and outputs are not exclusive !\n"
                " --> Found Signal(s): {a,b}\n"
                "\n"
                "preparsing of blif file failed ! aborting ...\n");
  EXPECT_TRUE(file_exists(base + "_mox.log"));
  EXPECT_EQ(file_text(base + "_mox.log"), "");
}

// closed_port gives a port with no listener, so the connection fails after parsing: a "Sock Error"
// window appears, and closing it ends the program with status 1.
TEST(MoxStartupFailures, UnreachableServiceEndsWithStatus1AfterTheSockErrorWindow) {
  scratch_dir dir;
  program_run run(dir);
  const std::string base = write_chart(dir, "ring", kRingChart, kRingAutomaton);
  const int port = closed_port();
  run.start({base, "-autosocklink", "127.0.0.1", std::to_string(port)});
  const unsigned long error = run.screen().wait_window("Sock Error");
  ASSERT_NE(error, 0ul);
  // Half a second is enough to see that the main window does not appear before the error is
  // dismissed.
  EXPECT_EQ(run.screen().wait_window("mox", kMainWidth, kMainHeight, 0.5), 0ul);
  run.screen().close(error);
  EXPECT_EQ(run.wait_end(), 1);
  const std::string err = run.process().err();
  // The error stream ends with the host and port that were tried.
  EXPECT_TRUE(ends_with(err, "second parsing reussi \nnom machine: 127.0.0.1\nnumero : " +
                                 std::to_string(port) + "\n"))
      << err;
}

}  // namespace
}  // namespace mox_test
