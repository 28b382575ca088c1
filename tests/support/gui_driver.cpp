#include "tests/support/gui_driver.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace mox_test {

namespace {

// How long a stuck loop may go on after the time bound before the process
// gives up on it.
constexpr double kGraceSeconds = 5.0;

double now_seconds() {
  using clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

// Depth-first search of a widget tree for the first widget that satisfies
// `match`.
template <class Match>
Fl_Widget* find_in(Fl_Widget* root, const Match& match) {
  if (match(root)) return root;
  Fl_Group* group = root->as_group();
  if (!group) return nullptr;
  for (int i = 0; i < group->children(); ++i) {
    if (Fl_Widget* found = find_in(group->child(i), match)) return found;
  }
  return nullptr;
}

bool label_is(const Fl_Widget* w, const std::string& label) {
  return w->label() && label == w->label();
}

Fl_Widget* button_in(Fl_Window* window, const std::string& label) {
  return find_in(window, [&](Fl_Widget* w) {
    return dynamic_cast<Fl_Button*>(w) && label_is(w, label) && w->visible_r() && w->active_r();
  });
}

Fl_Input_* input_in(Fl_Window* window) {
  Fl_Widget* found = find_in(window, [](Fl_Widget* w) {
    auto* input = dynamic_cast<Fl_Input_*>(w);
    return input && !input->readonly() && w->visible_r();
  });
  return static_cast<Fl_Input_*>(found);
}

// The window that receives input now: the modal one, else the most recently
// shown one.
Fl_Window* front_window() {
  if (Fl::modal() && Fl::modal()->shown()) return Fl::modal();
  return Fl::first_window();
}

// Windows shown at the last tick, and those shown at the last two ticks. A
// step acts only on a window of the second kind: the toolkit may run a tick
// while a window is still being shown (a dialog's show() can process events
// before it gives the focus), and acting then would be undone by the rest of
// that show().
std::vector<Fl_Window*> g_shown_last_tick;
std::vector<Fl_Window*> g_settled;

bool contains(const std::vector<Fl_Window*>& windows, const Fl_Window* w) {
  for (const Fl_Window* x : windows) {
    if (x == w) return true;
  }
  return false;
}

void note_tick() {
  std::vector<Fl_Window*> now = shown_windows();
  g_settled.clear();
  for (Fl_Window* w : now) {
    if (contains(g_shown_last_tick, w)) g_settled.push_back(w);
  }
  g_shown_last_tick = std::move(now);
}

Fl_Window* settled(Fl_Window* w) {
  return w && contains(g_settled, w) ? w : nullptr;
}

Fl_Window* settled_window(const std::string& title) {
  return settled(shown_window(title));
}

// A settled file chooser: its show() ends by giving its name field the focus.
Fl_Window* settled_chooser(const std::string& title) {
  Fl_Window* w = settled_window(title);
  return w && Fl::focus() && Fl::focus()->window() == w ? w : nullptr;
}

}  // namespace

GuiScript::GuiScript(double time_bound_seconds, double tick_seconds)
    : time_bound_(time_bound_seconds), tick_(tick_seconds) {}

GuiScript::~GuiScript() {
  Fl::remove_timeout(&GuiScript::tick, this);
}

GuiScript& GuiScript::then(const std::string& what, GuiStep step) {
  steps_.push_back({what, std::move(step)});
  return *this;
}

void GuiScript::start() {
  if (armed_ || finished()) return;
  armed_ = true;
  g_shown_last_tick.clear();
  g_settled.clear();
  elapsed_ = now_seconds();
  Fl::add_timeout(tick_, &GuiScript::tick, this);
}

void GuiScript::tick(void* self) {
  static_cast<GuiScript*>(self)->run_tick();
}

void GuiScript::run_tick() {
  const double spent = now_seconds() - elapsed_;
  // Re-arm first: a step may start a nested event loop, in which the next
  // ticks still watch the time bound. The ticks go on after the last step
  // until the script goes, so that a loop that does not end is caught too.
  Fl::repeat_timeout(tick_, &GuiScript::tick, this);
  if (timed_out_) {
    if (spent > time_bound_ + kGraceSeconds) {
      std::fprintf(stderr,
                   "GUI script: the code under test is still looping %.0f s after "
                   "its time bound; giving up\n",
                   kGraceSeconds);
      std::fflush(stderr);
      std::_Exit(1);
    }
    for (Fl_Window* w : shown_windows())
      w->hide();
    return;
  }
  if (spent > time_bound_) {
    timed_out_ = true;
    std::string windows;
    for (Fl_Window* w : shown_windows()) {
      windows += std::string(" \"") + (w->label() ? w->label() : "") + "\"";
    }
    ADD_FAILURE() << "GUI script timed out after " << time_bound_ << " s "
                  << (finished()
                          ? std::string("after its last step")
                          : "at step " + std::to_string(next_ + 1) + ": " + steps_[next_].what)
                  << "; shown windows:" << (windows.empty() ? " none" : windows);
    for (Fl_Window* w : shown_windows())
      w->hide();
    return;
  }
  note_tick();
  static bool in_step = false;
  if (in_step || finished()) return;
  in_step = true;
  const bool acted = steps_[next_].step();
  in_step = false;
  if (acted) ++next_;
}

std::vector<Fl_Window*> shown_windows() {
  std::vector<Fl_Window*> windows;
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
    windows.push_back(w);
  return windows;
}

Fl_Window* shown_window(const std::string& title) {
  for (Fl_Window* w : shown_windows()) {
    if (label_is(w, title)) return w;
  }
  return nullptr;
}

Fl_Widget* shown_button(const std::string& label) {
  if (Fl_Window* front = front_window()) {
    if (Fl_Widget* b = button_in(front, label)) return b;
  }
  for (Fl_Window* w : shown_windows()) {
    if (Fl_Widget* b = button_in(w, label)) return b;
  }
  return nullptr;
}

Fl_Input_* front_input() {
  Fl_Window* w = front_window();
  return w ? input_in(w) : nullptr;
}

bool shown_label(const std::string& label) {
  for (Fl_Window* w : shown_windows()) {
    if (find_in(w, [&](Fl_Widget* o) { return label_is(o, label); })) return true;
  }
  return false;
}

GuiStep press(const std::string& label) {
  return [label] {
    Fl_Widget* b = shown_button(label);
    if (!b || !settled(b->top_window())) return false;
    b->do_callback();
    return true;
  };
}

GuiStep press_in(const std::string& title, const std::string& label) {
  return [title, label] {
    Fl_Window* w = settled_window(title);
    Fl_Widget* b = w ? button_in(w, label) : nullptr;
    if (!b) return false;
    b->do_callback();
    return true;
  };
}

GuiStep type_text(const std::string& text) {
  return [text] {
    Fl_Input_* input = front_input();
    if (!input || !settled(input->top_window())) return false;
    input->value(text.c_str());
    return true;
  };
}

GuiStep close_window(const std::string& title) {
  return [title] {
    Fl_Window* w = settled_window(title);
    if (!w) return false;
    Fl::handle(FL_CLOSE, w);
    return true;
  };
}

GuiStep close_front_window() {
  return [] {
    Fl_Window* w = settled(front_window());
    if (!w) return false;
    Fl::handle(FL_CLOSE, w);
    return true;
  };
}

GuiStep choose_file(const std::string& title, const std::string& path) {
  return [title, path] {
    Fl_Window* w = settled_chooser(title);
    Fl_Input_* input = w ? input_in(w) : nullptr;
    Fl_Widget* ok =
        w ? find_in(w,
                    [](Fl_Widget* o) {
                      return dynamic_cast<Fl_Button*>(o) && label_is(o, "OK") && o->visible_r();
                    })
          : nullptr;
    if (!input || !ok) return false;
    // The name goes straight into the chooser's name field, and OK is made
    // active as typing a name would.
    input->value(path.c_str());
    ok->activate();
    ok->do_callback();
    return true;
  };
}

GuiStep cancel_file_chooser(const std::string& title) {
  return [title] {
    Fl_Window* w = settled_chooser(title);
    Fl_Widget* b = w ? button_in(w, "Cancel") : nullptr;
    if (!b) return false;
    b->do_callback();
    return true;
  };
}

GuiStep wait_until(std::function<bool()> condition) {
  return condition;
}

GuiStep pressed_is_read() {
  return [] {
    Fl_Widget* queued = Fl::readqueue();
    if (!queued) return true;
    Fl_Widget::default_callback(queued, nullptr);  // back into the queue
    return false;
  };
}

GuiStep act(std::function<void()> action) {
  return [action] {
    action();
    return true;
  };
}

void drain_readqueue() {
  Fl::check();
  while (Fl::readqueue()) {
  }
}

bool pump_until(const std::function<bool()>& condition, double seconds) {
  const double end = now_seconds() + seconds;
  while (!condition()) {
    if (now_seconds() > end) return false;
    Fl::wait(0.01);
  }
  return true;
}

}  // namespace mox_test
