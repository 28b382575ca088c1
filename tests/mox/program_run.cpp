/*
 * Runs the program under test as a child in the scratch directory and watches its windows through
 * an x_screen built on that directory. The constructor records the windows already shown, so every
 * later lookup of a new window excludes them. start must come before process(), wait_end and the
 * destructor's kill. wait_main_window must come before click or shows, since both use
 * main_window_; click returns false while it is still 0. The destructor kills the child and then
 * waits for each window not in before_ to disappear.
 */
#include "tests/mox/program_run.h"

namespace mox_test {

namespace {

constexpr int kScreenMiddleX = 640;
constexpr int kScreenMiddleY = 512;

}  // namespace

program_run::program_run(const scratch_dir& dir)
    : dir_(dir), screen_(dir.path()), before_(screen_.shown_windows()) {
  // The main window will be centred here, so clicks given in window coordinates land inside it
  // from the start.
  screen_.move_pointer(kScreenMiddleX, kScreenMiddleY);
}

program_run::~program_run() {
  // process_ stays null when start was never called, so the kill is skipped.
  if (process_) process_->kill();
  for (unsigned long window : screen_.shown_windows()) {
    // Only windows that appeared during this run are waited for; windows shown before it are left
    // alone.
    if (!before_.count(window)) screen_.wait_gone(window);
  }
}

void program_run::start(const std::vector<std::string>& args) {
  std::vector<std::string> argv{MOX_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  process_ = std::make_unique<child_process>(argv, dir_.path(), "mox");
}

unsigned long program_run::wait_main_window() {
  main_window_ = screen_.wait_window("mox", kMainWidth, kMainHeight);
  return main_window_;
}

bool program_run::click(point p) {
  return main_window_ && screen_.click(main_window_, p.x, p.y);
}

testing::AssertionResult program_run::shows(point p, Rgb colour) {
  if (screen_.wait_pixel(main_window_, p.x, p.y, colour)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "at " << p.x << "," << p.y << ": " << screen_.pixel(main_window_, p.x, p.y)
         << " instead of " << colour;
}

unsigned long program_run::wait_new_window(unsigned long except) {
  // Copied so that except joins the excluded set for this call only; before_ itself stays
  // unchanged for later calls.
  std::set<unsigned long> known = before_;
  known.insert(except);
  return screen_.wait_new_window(known);
}

int program_run::wait_end(double seconds) {
  const int status = process_->wait(seconds);
  // -1 means the program outlived the bound; it is killed here and -1 is still what the caller
  // gets.
  if (status == -1) process_->kill();
  return status;
}

}  // namespace mox_test
