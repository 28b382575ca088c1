#include "tests/automaton/automaton_tools_support.h"

#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"

namespace automaton_tools_test {

std::unique_ptr<b_automaton> read_automaton(const std::string& text) {
  blif_test::read_outcome r = blif_test::read_blif_text(text);
  EXPECT_EQ(r.status, 0) << r.errors;
  return std::move(r.automaton);
}

std::unique_ptr<b_automaton> read_fixture(const std::string& name) {
  blif_test::read_outcome r = blif_test::read_blif_path(blif_test::data_path(name));
  EXPECT_EQ(r.status, 0) << r.errors;
  return std::move(r.automaton);
}

std::string random_blif(std::uint32_t seed, const std::string& prefix, int inputs, int latches,
                        int gates, int outputs) {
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
  const size_t first_gate = signals.size();
  for (int k = 0; k < gates; ++k) {
    const std::string gate = prefix + "g" + std::to_string(k);
    text << ".names " << signals[static_cast<size_t>(pick(static_cast<int>(signals.size())))] << ' '
         << signals[static_cast<size_t>(pick(static_cast<int>(signals.size())))] << ' ' << gate
         << "\n"
         << kCovers[pick(6)];
    signals.push_back(gate);
  }
  auto some_gate = [&]() {
    return signals[first_gate +
                   static_cast<size_t>(pick(static_cast<int>(signals.size() - first_gate)))];
  };
  for (int k = 0; k < latches; ++k)
    text << ".names " << some_gate() << ' ' << prefix << "n" << k << "\n1 1\n";
  for (int k = 0; k < outputs; ++k)
    text << ".names " << some_gate() << ' ' << prefix << "o" << k << "\n1 1\n";
  text << ".end\n";
  return text.str();
}

tick_runner::tick_runner(b_automaton& a)
    : a_(a),
      current_(static_cast<size_t>(a.wood_associee()->Nb_bdd_vars()), 2),
      next_(current_.size(), 2) {
  a_.sort();
  a_.etat_init(current_.data());
}

void tick_runner::set_input(int i, int value) {
  current_[static_cast<size_t>(2 * a_.nb_state_vars() + i)] = value;
}

int tick_runner::tick() {
  std::string message;
  const int ok = a_.evaluation_etat_suivant(current_.data(), 0, next_.data(), message);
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
    outputs.push_back(runner.tick() == 1 ? runner.output(0) : 2);
  }
  return outputs;
}

}  // namespace automaton_tools_test
