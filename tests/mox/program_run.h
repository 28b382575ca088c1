// The real mox program run by a test on a chart of its scratch directory,
// its windows watched from outside.
#ifndef MOX_TESTS_MOX_PROGRAM_RUN_H
#define MOX_TESTS_MOX_PROGRAM_RUN_H

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/mox/child_process.h"
#include "tests/mox/window_layout.h"
#include "tests/mox/x_screen.h"
#include "tests/support/test_files.h"

namespace mox_test {

// Time bound of a program's end once it was asked to end, in seconds.
constexpr double kEndSeconds = 20.0;

class program_run {
 public:
  // Notes the windows already shown and puts the pointer in the middle of
  // the screen, where the program's main window will be centred.
  explicit program_run(const scratch_dir& dir);
  // Ends the program if it still runs and waits (within the time bound)
  // until every window it showed is gone: the X server may give the next
  // program the same window ids, and a window of this one still listed when
  // the next run notes the shown windows would hide the new window that
  // bears its id.
  ~program_run();
  program_run(const program_run&) = delete;
  program_run& operator=(const program_run&) = delete;

  // Starts mox with these arguments.
  void start(const std::vector<std::string>& args);
  child_process& process() { return *process_; }
  x_screen& screen() { return screen_; }

  // A window of the program, shown since it started, other than except.
  unsigned long wait_new_window(unsigned long except = 0);
  // Its main window, titled "mox" (as its message windows are) and 940 x
  // 680 pixels; 0 when it did not appear in time.
  unsigned long wait_main_window();
  // A real click at p in the main window.
  bool click(point p);
  // Whether the main window shows colour at p within the time bound.
  testing::AssertionResult shows(point p, Rgb colour);
  // Waits for the end of the program: its status, -1 when it still ran
  // after the time bound (it is then killed).
  int wait_end(double seconds = kEndSeconds);

 private:
  const scratch_dir& dir_;
  x_screen screen_;
  std::set<unsigned long> before_;
  std::unique_ptr<child_process> process_;
  unsigned long main_window_ = 0;
};

}  // namespace mox_test

#endif
