// Drives the toolkit from timeouts while the code under test blocks in its
// own event loop (a modal dialog, a polling loop), with a time bound so that a
// stuck loop fails the test instead of hanging it.
#ifndef MOX_TESTS_SUPPORT_GUI_DRIVER_H
#define MOX_TESTS_SUPPORT_GUI_DRIVER_H

#include <functional>
#include <string>
#include <vector>

class Fl_Input_;
class Fl_Widget;
class Fl_Window;

namespace mox_test {

// One step of a script: returns true once it has acted, false to be tried
// again at the next tick (for instance while the window it needs is not shown
// yet).
using GuiStep = std::function<bool()>;

// A list of steps run in order, one attempt per tick, from a repeating
// toolkit timeout. The script starts ticking at start() and ticks until it is
// destroyed, so declare it in the scope of the blocking call. When the time
// bound passes while the toolkit still runs a loop (before or after the last
// step), the test gets a failure naming the pending step and the shown
// windows, every shown window is hidden (which ends the toolkit's modal
// dialogs and the polling loops that watch their window), and if the code
// under test is still looping a few seconds later the process ends with
// status 1 rather than hang.
class GuiScript {
 public:
  explicit GuiScript(double time_bound_seconds = 20.0, double tick_seconds = 0.02);
  ~GuiScript();
  GuiScript(const GuiScript&) = delete;
  GuiScript& operator=(const GuiScript&) = delete;

  // Appends a step; `what` names it in failure messages.
  GuiScript& then(const std::string& what, GuiStep step);
  // Arms the timeout; call it right before the blocking call.
  void start();

  // True once every step has acted.
  bool finished() const { return next_ == steps_.size(); }
  // True when the time bound passed before the last step acted.
  bool timed_out() const { return timed_out_; }
  // Number of steps that have acted.
  size_t steps_done() const { return next_; }

 private:
  static void tick(void* self);
  void run_tick();

  struct Named {
    std::string what;
    GuiStep step;
  };
  std::vector<Named> steps_;
  size_t next_ = 0;
  double time_bound_;
  double tick_;
  double elapsed_ = 0.0;
  bool armed_ = false;
  bool timed_out_ = false;
};

// Shown top-level windows, most recently shown first.
std::vector<Fl_Window*> shown_windows();
// The shown window whose title is `title`, or null.
Fl_Window* shown_window(const std::string& title);
// A visible, active button labelled `label` in any shown window (modal
// window first), or null.
Fl_Widget* shown_button(const std::string& label);

// The first visible, editable text input of the topmost modal window (or of
// the most recently shown window when none is modal), or null.
Fl_Input_* front_input();
// Whether some widget of a shown window has exactly `label` as its label.
bool shown_label(const std::string& label);

// Step factories.
// Presses (runs the callback of) the shown button labelled `label`.
GuiStep press(const std::string& label);
// Presses the button labelled `label` in the shown window titled `title`.
GuiStep press_in(const std::string& title, const std::string& label);
// Types `text` into the first visible text input of the topmost modal window
// (or of the most recently shown window when none is modal).
GuiStep type_text(const std::string& text);
// Closes the shown window titled `title` the way a window manager's close
// does (an FL_CLOSE event: the window's callback runs).
GuiStep close_window(const std::string& title);
// Closes the topmost modal window (or the most recently shown one) as
// close_window does.
GuiStep close_front_window();
// In the shown file chooser titled `title`, enters `path` and presses OK.
GuiStep choose_file(const std::string& title, const std::string& path);
// In the shown file chooser titled `title`, presses Cancel.
GuiStep cancel_file_chooser(const std::string& title);
// Waits until `condition` holds.
GuiStep wait_until(std::function<bool()> condition);
// Waits until the loop under test has read (and so acted on) what was pressed: a pressed
// button stays in the forms queue until then, and two ticks of a script may run in one
// poll of the loop, so a look right after a press could come too early.
GuiStep pressed_is_read();
// Runs `action` once.
GuiStep act(std::function<void()> action);

// Empties the toolkit's forms event queue (Fl::readqueue), so that objects
// queued by an earlier test do not reach the next one.
void drain_readqueue();

// Processes pending events for about `seconds` (at most), returning early
// once `condition` holds; returns whether it held.
bool pump_until(const std::function<bool()>& condition, double seconds);

}  // namespace mox_test

#endif
