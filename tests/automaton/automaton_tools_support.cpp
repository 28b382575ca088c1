/*
 * Builds test automata from BLIF text, fixtures or seeded random models, and ticks them over value
 * arrays laid out as state variables, next states, inputs, then outputs. tick_runner keeps two
 * arrays and swaps them after each tick, while tick_from evaluates a single tick from a given
 * state. The other helpers produce input assignments, shared automata, start sets that are no
 * cubes, and a processor-time limit that ends the process on overrun.
 */
#include "tests/automaton/automaton_tools_support.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"

namespace automaton_tools_test {

std::unique_ptr<b_automaton> read_automaton(const std::string& text) {
  blif_test::read_outcome r = blif_test::read_blif_text(text);
  // A failed read is reported with the parser's errors, and the automaton is still returned.
  EXPECT_EQ(r.status, 0) << r.errors;
  return std::move(r.automaton);
}

std::unique_ptr<b_automaton> read_fixture(const std::string& name) {
  blif_test::read_outcome r = blif_test::read_blif_path(blif_test::data_path(name));
  EXPECT_EQ(r.status, 0) << r.errors;
  return std::move(r.automaton);
}

std::string random_blif(std::uint32_t seed, const std::string& prefix, int inputs, int latches,
                        int gates, int outputs, bool direct) {
  // Each cover gives a two-fanin gate one of six functions, picked at random for each gate.
  static const char* const kCovers[] = {"11 1\n", "1- 1\n-1 1\n", "0- 1\n-0 1\n",
                                        "00 1\n", "10 1\n01 1\n", "10 1\n"};
  std::mt19937 random(seed);
  auto pick = [&random](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
  };
  std::vector<std::string> signals;
  std::ostringstream text;
  text << ".model " << prefix << "random\n.inputs";
  for (int k = 0; k < inputs; ++k) {
    signals.push_back(prefix + "i" + std::to_string(k));
    text << ' ' << signals.back();
  }
  text << "\n.outputs";
  for (int k = 0; k < outputs; ++k)
    text << ' ' << prefix << "o" << k;
  text << "\n";
  for (int k = 0; k < latches; ++k) {
    signals.push_back(prefix + "s" + std::to_string(k));
    text << ".latch " << prefix << "n" << k << ' ' << signals.back() << ' ' << pick(2) << "\n";
  }
  // Gates start here in signals, after the inputs and latch outputs, so a gate takes only earlier
  // signals as fanins and the model stays acyclic.
  const size_t first_gate = signals.size();
  auto some_signal = [&]() {
    return signals[static_cast<size_t>(pick(static_cast<int>(signals.size())))];
  };
  // A cover of two random signals defining name.
  auto gate_cover = [&](const std::string& name) {
    const std::string first = some_signal();
    text << ".names " << first << ' ' << some_signal() << ' ' << name << "\n" << kCovers[pick(6)];
  };
  for (int k = 0; k < gates; ++k) {
    const std::string gate = prefix + "g" + std::to_string(k);
    gate_cover(gate);
    signals.push_back(gate);
  }
  auto some_gate = [&]() {
    return signals[first_gate +
                   static_cast<size_t>(pick(static_cast<int>(signals.size() - first_gate)))];
  };
  // Without direct, a next state or output is a one-input cover that copies a random gate.
  auto define = [&](const std::string& name) {
    if (direct)
      gate_cover(name);
    else
      text << ".names " << some_gate() << ' ' << name << "\n1 1\n";
  };
  for (int k = 0; k < latches; ++k)
    define(prefix + "n" + std::to_string(k));
  for (int k = 0; k < outputs; ++k)
    define(prefix + "o" + std::to_string(k));
  text << ".end\n";
  return text.str();
}

tick_runner::tick_runner(b_automaton& a)
    : a_(a),
      current_(static_cast<size_t>(a.wood_associee()->Nb_bdd_vars()), 2),
      next_(current_.size(), 2) {
  // The automaton is sorted before the initial state is written, as the simulator does; both
  // arrays start with every value at 2.
  a_.sort();
  a_.etat_init(current_.data());
}

void tick_runner::set_input(int i, int value) {
  // Inputs sit after the state variables and their next states, at 2 * nb_state_vars + i.
  current_[static_cast<size_t>(2 * a_.nb_state_vars() + i)] = value;
}

int tick_runner::tick() {
  std::string message;
  const int ok = a_.evaluation_etat_suivant(current_.data(), 0, next_.data(), message);
  // After the swap, current_ holds the values the tick computed, which the accessors then read.
  std::swap(current_, next_);
  return ok;
}

int tick_runner::input(int i) const {
  return current_[static_cast<size_t>(2 * a_.nb_state_vars() + i)];
}

int tick_runner::output(int i) const {
  return current_[static_cast<size_t>(2 * a_.nb_state_vars() + a_.nb_inputs() + i)];
}

int tick_runner::state(int i) const {
  return current_[static_cast<size_t>(i)];
}

std::vector<int> output_over(b_automaton& a, const std::vector<int>& input_values) {
  tick_runner runner(a);
  std::vector<int> outputs;
  for (const int value : input_values) {
    runner.set_input(0, value);
    // A failed tick records 2 instead of reading the output.
    outputs.push_back(runner.tick() == 1 ? runner.output(0) : 2);
  }
  return outputs;
}

std::vector<int> tick_from(b_automaton& a, const std::vector<int>& state,
                           const std::vector<int>& inputs) {
  const size_t n = state.size();
  std::vector<int> current(static_cast<size_t>(a.wood_associee()->Nb_bdd_vars()), 2);
  std::vector<int> next(current.size(), 2);
  std::copy(state.begin(), state.end(), current.begin());
  // Inputs start at 2 * n, with n taken from the given state, so state must hold one value per
  // state variable.
  std::copy(inputs.begin(), inputs.end(), current.begin() + static_cast<long>(2 * n));
  std::string message;
  EXPECT_EQ(a.evaluation_etat_suivant(current.data(), 0, next.data(), message), 1) << message;
  // The state part of next is overwritten with the given state, so the result shows the tick's
  // start state beside its next states.
  std::copy(state.begin(), state.end(), next.begin());
  return next;
}

std::vector<std::vector<int>> all_assignments(int count) {
  std::vector<std::vector<int>> all;
  // Bit i of code gives variable i; for count 2 the order is {0,0}, {1,0}, {0,1}, {1,1}.
  for (long code = 0; code < (1L << count); ++code) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
      values.push_back(static_cast<int>((code >> i) & 1));
    all.push_back(values);
  }
  return all;
}

void for_each_random_automaton(int count, const std::function<void(b_automaton&)>& check) {
  for (int seed = 1; seed <= count; ++seed) {
    // Every failure inside check is reported with its seed.
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto a =
        read_automaton(random_blif(static_cast<std::uint32_t>(seed), "r", 3, 3, 6, 2, true));
    ASSERT_NE(a, nullptr);
    check(*a);
  }
}

held_latches read_held_latches() {
  held_latches h;
  h.a = read_automaton(
      ".model hold2\n.inputs a\n.outputs y\n.latch n0 s0 0\n.latch n1 s1 0\n"
      ".names s0 n0\n1 1\n.names s1 n1\n1 1\n.names s0 a y\n11 1\n.end\n");
  if (h.a == nullptr) return h;
  h.m = h.a->manager_associe();
  h.s0 = h.a->bdd_ident_associe("s0");
  h.s1 = h.a->bdd_ident_associe("s1");
  h.in = h.a->bdd_ident_associe("a");
  h.y = h.a->bdd_ident_associe("y");
  // Each set fixes both latches, one at 1 and the other at 0, and leaves input a free.
  h.only_s0 = h.m->Bdd_and(h.s0, h.m->Bdd_not(h.s1));
  h.only_s1 = h.m->Bdd_and(h.m->Bdd_not(h.s0), h.s1);
  return h;
}

std::vector<named_automaton> automata_of_several_shapes() {
  std::vector<named_automaton> all;
  all.push_back({"held latches", read_held_latches().a});
  all.push_back({"s27", read_fixture("s27.blif")});
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    all.push_back({"random " + std::to_string(seed),
                   read_automaton(random_blif(seed, "r", 3, 3, 6, 2, seed % 2 == 0))});
  }
  return all;
}

std::vector<bdd> starts_that_are_no_cubes(const b_automaton& a, std::uint32_t seed) {
  bddpp_manager* m = a.manager_associe();
  const int n = a.nb_state_vars();
  const bdd s0 = m->Bdd_var_by_index(0);
  const bdd s1 = m->Bdd_var_by_index(1);
  // Index 2n is input 0, after the state variables and their next states.
  const bdd i0 = m->Bdd_var_by_index(2L * n);
  std::vector<bdd> starts{m->Bdd_xor(s0, s1), m->Bdd_or(s0, s1), m->Bdd_xor(s0, i0)};
  std::mt19937 random(seed);
  while (starts.size() < 6) {
    bdd set = m->Bdd_zero();
    // Each state joins the set with even odds, as a cube that fixes every state variable.
    for (const std::vector<int>& state : all_assignments(n)) {
      if (std::uniform_int_distribution<int>(0, 1)(random) == 0) continue;
      bdd cube = m->Bdd_one();
      for (int i = 0; i < n; ++i) {
        const bdd x = m->Bdd_var_by_index(i);
        cube = m->Bdd_and(cube, state[static_cast<size_t>(i)] == 1 ? x : m->Bdd_not(x));
      }
      set = m->Bdd_or(set, cube);
    }
    // Sets that happen to be cubes are dropped and redrawn, so the loop runs until three non-cube
    // sets have been found.
    if (m->Bdd_is_cube(set) == 0) starts.push_back(set);
  }
  return starts;
}

namespace {

// What the handler of an overrun writes, made before its timer is armed.
char g_overrun_message[256];
std::size_t g_overrun_length = 0;

void on_overrun(int) {
  const ssize_t written = write(STDERR_FILENO, g_overrun_message, g_overrun_length);
  static_cast<void>(written);
  _exit(1);
}

}  // namespace

void ends_within_processor_time(double seconds, const std::string& what,
                                const std::function<void()>& work) {
  std::ostringstream text;
  text << what << ": still running after " << seconds << " s of processor time\n";
  const std::string message = text.str();
  // The message is truncated to the buffer and copied before the timer is armed, so the handler
  // only calls write and _exit.
  g_overrun_length = std::min(message.size(), sizeof g_overrun_message);
  std::memcpy(g_overrun_message, message.data(), g_overrun_length);
  struct sigaction overrun {};
  overrun.sa_handler = on_overrun;
  struct sigaction saved {};
  ASSERT_EQ(sigaction(SIGXCPU, &overrun, &saved), 0);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGXCPU;
  timer_t timer{};
  // The clock counts only this thread's processor time, so time spent waiting does not count.
  ASSERT_EQ(timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &timer), 0);
  const auto whole = static_cast<time_t>(seconds);
  itimerspec limit{};
  // For 1.5 seconds this gives 1 s and 500000000 ns.
  limit.it_value = {whole, static_cast<long>((seconds - static_cast<double>(whole)) * 1e9)};
  EXPECT_EQ(timer_settime(timer, 0, &limit, nullptr), 0);
  work();
  // The timer is deleted and the former handler restored only when work returns.
  timer_delete(timer);
  sigaction(SIGXCPU, &saved, nullptr);
}

}  // namespace automaton_tools_test
