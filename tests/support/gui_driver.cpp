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
  elapsed_ = now_seconds();
  Fl::add_timeout(tick_, &GuiScript::tick, this);
}

void GuiScript::tick(void* self) {
  static_cast<GuiScript*>(self)->run_tick();
}

void GuiScript::run_tick() {
  const double spent = now_seconds() - elapsed_;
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
    Fl::repeat_timeout(tick_, &GuiScript::tick, this);
    return;
  }
  if (spent > time_bound_) {
    timed_out_ = true;
    ADD_FAILURE() << "GUI script timed out after " << time_bound_ << " s at step " << next_ + 1
                  << ": " << steps_[next_].what;
    for (Fl_Window* w : shown_windows())
      w->hide();
    Fl::repeat_timeout(tick_, &GuiScript::tick, this);
    return;
  }
  // Re-arm first: a step may start a nested event loop, in which the next
  // ticks still watch the time bound.
  Fl::repeat_timeout(tick_, &GuiScript::tick, this);
  static bool in_step = false;
  if (in_step) return;
  in_step = true;
  const bool acted = steps_[next_].step();
  in_step = false;
  if (acted) ++next_;
  if (finished()) Fl::remove_timeout(&GuiScript::tick, this);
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
    if (!b) return false;
    b->do_callback();
    return true;
  };
}

GuiStep press_in(const std::string& title, const std::string& label) {
  return [title, label] {
    Fl_Window* w = shown_window(title);
    Fl_Widget* b = w ? button_in(w, label) : nullptr;
    if (!b) return false;
    b->do_callback();
    return true;
  };
}

GuiStep type_text(const std::string& text) {
  return [text] {
    Fl_Input_* input = front_input();
    if (!input) return false;
    input->value(text.c_str());
    return true;
  };
}

GuiStep close_window(const std::string& title) {
  return [title] {
    Fl_Window* w = shown_window(title);
    if (!w) return false;
    Fl::handle(FL_CLOSE, w);
    return true;
  };
}

GuiStep close_front_window() {
  return [] {
    Fl_Window* w = front_window();
    if (!w) return false;
    Fl::handle(FL_CLOSE, w);
    return true;
  };
}

GuiStep choose_file(const std::string& title, const std::string& path) {
  return [title, path] {
    Fl_Window* w = shown_window(title);
    Fl_Input_* input = w ? input_in(w) : nullptr;
    Fl_Widget* ok = w ? button_in(w, "OK") : nullptr;
    if (!input || !ok) return false;
    input->value(path.c_str());
    ok->do_callback();
    return true;
  };
}

GuiStep cancel_file_chooser(const std::string& title) {
  return press_in(title, "Cancel");
}

GuiStep wait_until(std::function<bool()> condition) {
  return condition;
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
