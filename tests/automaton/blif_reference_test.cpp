// Benchmark circuits stepped by the automaton and by a plain gate-level
// interpreter of their on-set covers: the outputs agree tick by tick.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"

namespace {

// The circuits use one-line ".inputs" and ".outputs", ".latch IN OUT V" and
// ".names" covers whose rows all have output value 1.
class reference_circuit {
 public:
  // Parses the file line by line: ".inputs" and ".outputs" words go into the public name lists,
  // each ".latch" is kept in order, and each ".names" opens a cover keyed by its last word, the
  // signal it defines. The following non-directive lines add rows to that open cover. Only each
  // row's first word, the input pattern, is kept; the output column is never read.
  explicit reference_circuit(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    cover* open = nullptr;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string head;
      if (!(words >> head)) continue;
      if (head == ".inputs" || head == ".outputs") {
        std::vector<std::string>& names = head == ".inputs" ? inputs : outputs;
        for (std::string w; words >> w;)
          names.push_back(w);
      } else if (head == ".latch") {
        latch l;
        words >> l.input >> l.output >> l.initial;
        latches.push_back(l);
      } else if (head == ".names") {
        std::vector<std::string> names;
        for (std::string w; words >> w;)
          names.push_back(w);
        cover& c = covers[names.back()];
        names.pop_back();
        c.fanins = names;
        open = &c;
      } else if (head[0] != '.' && open != nullptr) {
        // A cover without fanins stores an empty pattern, which value_of matches unconditionally.
        // So ".names x" followed by "1" gives x = 1, while a constant cover with no rows stays 0.
        open->rows.push_back(open->fanins.empty() ? std::string() : head);
      }
    }
    // Latch outputs start at their declared initial values, so the first tick sees them as known
    // signals.
    for (const latch& l : latches)
      state[l.output] = l.initial;
  }

  // Sets the inputs, returns the outputs of this tick and advances the state.
  std::map<std::string, int> tick(const std::map<std::string, int>& input_values) {
    // Assigning over values drops the previous tick's memo. Only inputs and latch outputs are
    // seeded as known; every other signal is computed on demand.
    values = input_values;
    for (const auto& [name, value] : state)
      values[name] = value;
    std::map<std::string, int> result;
    // Outputs are evaluated before the next state, from the same memo, so they reflect this tick's
    // inputs and the current state.
    for (const std::string& o : outputs)
      result[o] = value_of(o);
    std::map<std::string, int> next;
    // Next-state values are all read from latch inputs before state is replaced. This keeps one
    // latch's new value from leaking into another's update within the same tick.
    for (const latch& l : latches)
      next[l.output] = value_of(l.input);
    state = next;
    return result;
  }

  std::vector<std::string> inputs;
  std::vector<std::string> outputs;

 private:
  struct latch {
    std::string input, output;
    int initial = 0;
  };
  struct cover {
    std::vector<std::string> fanins;
    std::vector<std::string> rows;
  };

  // Evaluates a signal as an OR of the cover's rows, each row an AND of its literals, with '-' as
  // don't-care. For fanins a,b and row "1-", the result is 1 whenever a = 1. Fanins are evaluated
  // recursively and memoized, so each signal is computed once per tick. A signal that is neither
  // known nor covered makes covers.at throw.
  int value_of(const std::string& name) {
    const auto known = values.find(name);
    if (known != values.end()) return known->second;
    const cover& c = covers.at(name);
    int result = 0;
    for (const std::string& row : c.rows) {
      bool matches = true;
      for (size_t k = 0; k < row.size() && matches; ++k) {
        // row[k] - '0' turns the pattern character '0' or '1' into the integer it is compared
        // against.
        if (row[k] != '-') matches = value_of(c.fanins[k]) == row[k] - '0';
      }
      if (matches) {
        result = 1;
        break;
      }
    }
    // Memoizing the result lets later rows and other covers reuse it within this tick.
    values[name] = result;
    return result;
  }

  std::vector<latch> latches;
  std::map<std::string, cover> covers;
  std::map<std::string, int> state;
  std::map<std::string, int> values;
};

// Parameterized by the base name of a BLIF file in the test data directory.
class BenchmarkCircuit : public ::testing::TestWithParam<const char*> {};

TEST_P(BenchmarkCircuit, AgreesWithAGateLevelInterpreter) {
  const std::string path = std::string(MOX_TEST_DATA_DIR) + "/" + GetParam() + ".blif";
  blif_test::read_outcome r = blif_test::read_blif_path(path);
  ASSERT_EQ(r.status, 0) << r.errors;
  b_automaton& a = *r.automaton;
  reference_circuit reference(path);
  // Only the counts are checked here; outputs are matched by name below, so their order may differ
  // between the two models.
  ASSERT_EQ(static_cast<size_t>(a.nb_outputs()), reference.outputs.size());

  // The automaton is sorted before evaluation_etat_suivant is first called.
  a.sort();
  // The variable vector follows the layout the offsets below assume: 2·nb_state_vars slots first,
  // then one slot per input, then one per output.
  std::vector<int> current(static_cast<size_t>(a.wood_associee()->Nb_bdd_vars()));
  std::vector<int> next(current.size());
  a.etat_init(current.data());
  const size_t first_input = 2 * static_cast<size_t>(a.nb_state_vars());
  const size_t first_output = first_input + static_cast<size_t>(a.nb_inputs());
  // A fixed seed makes every run draw the same 200 input vectors.
  std::mt19937 random(27);
  for (int tick = 0; tick < 200; ++tick) {
    std::map<std::string, int> inputs;
    for (int i = 0; i < a.nb_inputs(); ++i) {
      const int value = static_cast<int>(random() & 1u);
      inputs[a.nom_input(i)] = value;
      current[first_input + static_cast<size_t>(i)] = value;
    }
    std::string message;
    // The call returns 1 on success and explains any failure in message. This tick's outputs are
    // read from next, at the output offsets.
    ASSERT_EQ(a.evaluation_etat_suivant(current.data(), 1, next.data(), message), 1) << message;
    const std::map<std::string, int> expected = reference.tick(inputs);
    for (int o = 0; o < a.nb_outputs(); ++o) {
      ASSERT_EQ(next[first_output + static_cast<size_t>(o)], expected.at(a.nom_output(o)))
          << "output " << a.nom_output(o) << " at tick " << tick;
    }
    // The next state becomes the current vector; the input slots are overwritten at the start of
    // the next tick.
    current.swap(next);
  }
}

// Runs the comparison on three ISCAS'89 circuits.
INSTANTIATE_TEST_SUITE_P(Iscas89, BenchmarkCircuit, ::testing::Values("s27", "s1196", "s5378"));

}  // namespace
