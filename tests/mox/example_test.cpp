// The example of the README: the tank chart run by its controlling
// service, as scripts/run-example.sh runs it without a display.
#include <gtest/gtest.h>

#include <string>

#include "tests/mox/child_process.h"
#include "tests/support/test_files.h"

namespace mox_test {
namespace {

// Bound for the whole run, the service included, which paces several ticks before ending the
// program.
constexpr double kExampleSeconds = 90.0;

TEST(MoxExample, TheTankCyclePacedByItsServiceEndsWithAPicture) {
  scratch_dir dir;
  // The example's chart and automaton are copied, so the trace files the program writes beside its
  // chart land in the scratch directory.
  for (const char* file : {"tank.gt", "tank.blif"})
    dir.write(file, file_text(std::string(MOX_EXAMPLES_DIR) + "/" + file));
  // The service gets the program, the chart base without suffix, the picture to produce and the
  // file for the program's output. The status checked is the service's, and its standard output
  // carries the tick log searched below.
  const run_result r =
      run({MOX_TANK_SERVICE, MOX_PROGRAM, dir / "tank", dir / "tank.png", dir / "mox-output.txt"},
          dir.path(), kExampleSeconds);
  EXPECT_EQ(r.status, 0) << r.out << r.err << file_text(dir / "mox-output.txt");
  EXPECT_NE(r.out.find("tick 4 (start pressed): start=1 high=0 warm=0 low=1 -> pump link "
                       "received \"set\\n\"\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("pump link received in all: "
                       "\"initial_reset\\ninitial_reset\\nset\\nreset\\n\"\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("mox ended with status 0"), std::string::npos) << r.out;
  // The picture must begin with the PNG signature.
  EXPECT_EQ(file_text(dir / "tank.png").substr(0, 4), "\x89PNG");
  const std::string output = file_text(dir / "mox-output.txt");
  // No start-up warning, so the chart and the automaton agree on inputs, steps and loops.
  EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
}

}  // namespace
}  // namespace mox_test
