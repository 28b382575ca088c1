// BLIF written, read back and written again: every generation defines each
// signal once and ticks like the automaton it was written from.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "tests/automaton/automaton_tools_support.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using automaton_tools_test::read_automaton;
using automaton_tools_test::read_fixture;
using automaton_tools_test::tick_runner;

// A circuit that names a signal of its own as the writer names its nodes.
const char kOwnNode[] =
    ".model own\n.inputs a b\n.outputs z\n.names a b node_4\n11 1\n"
    ".names node_4 s n\n10 1\n01 1\n.latch n s 0\n.names s node_4 z\n1- 1\n-1 1\n.end\n";

std::string blif_of(const b_automaton& a) {
  std::ostringstream text;
  a.BLIF_put(text, 0, "generation");
  return text.str();
}

// The signals that a BLIF text defines more than once (by a cover or a
// latch).
std::vector<std::string> defined_twice(const std::string& text) {
  std::map<std::string, int> definitions;
  for (const std::string& line : blif_test::lines_of(text)) {
    std::istringstream words(line);
    std::string keyword, word, last;
    words >> keyword;
    if (keyword == ".latch") {
      words >> word >> last;
    } else if (keyword == ".names") {
      while (words >> word)
        last = word;
    } else {
      continue;
    }
    ++definitions[last];
  }
  std::vector<std::string> twice;
  for (const auto& d : definitions) {
    if (d.second > 1) twice.push_back(d.first);
  }
  return twice;
}

// The outputs of each of ticks random ticks from the initial state, as one
// text per tick.
std::vector<std::string> run(b_automaton& a, int ticks, std::uint32_t seed) {
  std::mt19937 random(seed);
  tick_runner runner(a);
  std::vector<std::string> outputs;
  for (int t = 0; t < ticks; ++t) {
    for (int i = 0; i < a.nb_inputs(); ++i)
      runner.set_input(i, static_cast<int>(random() & 1));
    std::string line = runner.tick() == 1 ? "" : "failed ";
    for (int o = 0; o < a.nb_outputs(); ++o)
      line += static_cast<char>('0' + runner.output(o));
    outputs.push_back(line);
  }
  return outputs;
}

TEST(BlifRoundTrip, ThreeGenerationsTickLikeTheOriginal) {
  std::vector<std::pair<std::string, std::unique_ptr<b_automaton>>> subjects;
  subjects.emplace_back("s27", read_fixture("s27.blif"));
  subjects.emplace_back("s1196", read_fixture("s1196.blif"));
  subjects.emplace_back("own node_4", read_automaton(kOwnNode));
  for (auto& subject : subjects) {
    SCOPED_TRACE(subject.first);
    b_automaton& original = *subject.second;
    const std::vector<std::string> expected = run(original, 300, 30);
    const b_automaton* writer = &original;
    std::vector<std::unique_ptr<b_automaton>> generations;
    for (int g = 1; g <= 3; ++g) {
      SCOPED_TRACE("generation " + std::to_string(g));
      const std::string text = blif_of(*writer);
      EXPECT_EQ(defined_twice(text), std::vector<std::string>{});
      generations.push_back(read_automaton(text));
      ASSERT_NE(generations.back(), nullptr);
      b_automaton& read = *generations.back();
      EXPECT_EQ(read.inputs_list(), original.inputs_list());
      EXPECT_EQ(read.outputs_list(), original.outputs_list());
      EXPECT_EQ(read.state_vars_list(), original.state_vars_list());
      EXPECT_EQ(run(read, 300, 30), expected);
      writer = &read;
    }
  }
}

// Without a name that collides, the nodes keep their usual names; a circuit
// that holds node_4 gets nodes of another stem.
TEST(BlifRoundTrip, NodesTakeAStemNoNameOfTheAutomatonUses) {
  const auto s27 = read_fixture("s27.blif");
  ASSERT_NE(s27, nullptr);
  const std::string first = blif_of(*s27);
  EXPECT_NE(first.find(" node_"), std::string::npos);
  const auto again = read_automaton(first);
  ASSERT_NE(again, nullptr);
  const std::string second = blif_of(*again);
  EXPECT_NE(second.find(" node1_"), std::string::npos);
  const auto own = read_automaton(kOwnNode);
  ASSERT_NE(own, nullptr);
  const std::string text = blif_of(*own);
  EXPECT_NE(text.find(" node1_"), std::string::npos) << text;
}

}  // namespace
