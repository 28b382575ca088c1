/*
 * Test helpers for the chart view tests. They start the forms toolkit once, write a chart text to
 * a scratch file and load it, and turn a recording driver's calls into one comparable line per
 * drawn figure. The colour and font last set are folded into each figure's line, and calls that
 * only change state produce no line.
 */
#include "tests/view/view_test_support.h"

#include <FL/forms.H>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/stream_capture.h"
#include "view/parse_visugrafcet.h"

namespace view_test {

void start_forms() {
  // The static local runs the lambda at most once per process, so fl_initialize is called a single
  // time however many tests call start_forms; name and argv are static so they outlive this call.
  static const bool started = [] {
    static char name[] = "view_tests";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    fl_initialize(&argc, argv, nullptr, nullptr, 0);
    return true;
  }();
  (void)started;
}

std::unique_ptr<visugrafcet> load_chart(const scratch_dir& dir, const std::string& text) {
  const std::string path = dir.write("chart.gt", text);
  // The capture gathers the parser's messages, so they show only as the failure text of a null
  // view. The view is still returned, possibly null, and callers must check it.
  mox_test::stream_capture err;
  std::unique_ptr<visugrafcet> view(parse_visugrafcet(path));
  const std::string messages = err.take();
  EXPECT_TRUE(view) << messages;
  return view;
}

std::vector<std::string> figures(const mox_test::RecordingDriver& driver) {
  std::vector<std::string> out;
  // The state starts at 0, so figures drawn before any color or font call read " c0" and " f0 s0".
  unsigned colour = 0;
  int face = 0, size = 0;
  for (const mox_test::DrawOp& op : driver.ops()) {
    if (op.name == "color") {
      colour = static_cast<unsigned>(op.args.at(0));
    } else if (op.name == "font") {
      face = static_cast<int>(op.args.at(0));
      size = static_cast<int>(op.args.at(1));
    } else if (op.name == "push_clip" || op.name == "pop_clip" || op.name == "push_no_clip" ||
               op.name == "line_style") {
      continue;
    } else {
      std::string line = mox_test::to_string(op) + " c" + std::to_string(colour);
      if (op.name == "text") line += " f" + std::to_string(face) + " s" + std::to_string(size);
      out.push_back(line);
    }
  }
  return out;
}

std::vector<std::string> figures_named(const std::vector<std::string>& all,
                                       const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& line : all) {
    // Comparing with name plus a blank keeps "rect" from matching a longer call such as "rectf".
    // Every figure line holds at least " c<n>", so a blank always follows the call name.
    if (line.compare(0, name.size() + 1, name + " ") == 0) out.push_back(line);
  }
  return out;
}

}  // namespace view_test
