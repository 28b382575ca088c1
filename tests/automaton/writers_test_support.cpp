/*
 * Builds the writer tests' automata from BLIF text: the fixed door, named_blif with one name per
 * role, and a seeded random_blif. load_text and load_file read them into sorted automata and fail
 * the test on a read error. random_inputs gives seeded tick words; expected_run steps the
 * automaton's own next-state evaluation over them to produce the reference trace that generated
 * programs are compared with, and outputs_only drops the state bits from that trace. run launches
 * those programs and reports their log on failure.
 */
#include "tests/automaton/writers_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"
#include "tests/support/programs.h"

namespace writers_test {

std::unique_ptr<b_automaton> door() {
  return load_text(
      ".model door\n"
      ".inputs go stop\n"
      ".outputs ring lamp_on\n"
      ".latch n_busy busy 0\n"
      ".latch n_idle idle 1\n"
      ".names busy stop go t\n10- 1\n0-1 1\n"
      ".names t n_busy\n1 1\n"
      ".names idle go lamp_on\n11 1\n"
      ".names lamp_on busy n_idle\n00 1\n"
      ".names busy ring\n1 1\n"
      ".end\n");
}

std::string named_blif(const std::string& x, const std::string& y, const std::string& l,
                       const std::string& s) {
  // l is x and s (row 11), y copies l, and n is not l (row 0), so each of the four names sits in a
  // distinct role.
  return ".model t\n.inputs " + x + "\n.outputs " + y + "\n.latch n " + s + " 0\n.names " + x +
         " " + s + " " + l + "\n11 1\n.names " + l + " " + y + "\n1 1\n.names " + l + " n\n0 1\n" +
         ".end\n";
}

std::string random_blif(int latches, int inputs, int outputs, int gates, unsigned seed) {
  std::mt19937 random(seed);
  // Names a later gate may read, in the order they become defined: inputs, latches, then each gate
  // once it is written.
  std::vector<std::string> readable;
  std::ostringstream blif;
  blif << ".model rnd\n.inputs";
  for (int i = 0; i < inputs; ++i) {
    blif << " i" << i;
    readable.push_back("i" + std::to_string(i));
  }
  blif << "\n.outputs";
  for (int o = 0; o < outputs; ++o)
    blif << " o" << o;
  blif << "\n";
  for (int s = 0; s < latches; ++s) {
    // Latch initial values are drawn from the same seeded stream, so one seed gives one text.
    blif << ".latch n" << s << " s" << s << " " << random() % 2 << "\n";
    readable.push_back("s" + std::to_string(s));
  }
  // Gates, then the outputs and the next states as gates over what exists;
  // the outputs come before the last gates so that those can read them.
  const auto gate = [&](const std::string& name) {
    std::vector<std::string> fanins;
    // Picks 1 to 3 distinct fanins. The loop also stops at readable.size(), so with nothing
    // readable the gate is a constant with rows of just " 1".
    const size_t wanted = 1 + random() % 3;
    while (fanins.size() < wanted && fanins.size() < readable.size()) {
      const std::string& pick = readable[random() % readable.size()];
      if (std::find(fanins.begin(), fanins.end(), pick) == fanins.end()) fanins.push_back(pick);
    }
    const int fanin = static_cast<int>(fanins.size());
    blif << ".names";
    for (const std::string& f : fanins)
      blif << " " << f;
    blif << " " << name << "\n";
    const int rows = 1 + static_cast<int>(random() % 3);
    for (int r = 0; r < rows; ++r) {
      for (int k = 0; k < fanin; ++k)
        blif << "01-"[random() % 3];
      blif << " 1\n";
    }
    readable.push_back(name);
  };
  for (int g = 0; g < gates; ++g)
    gate("g" + std::to_string(g));
  for (int o = 0; o < outputs; ++o)
    gate("o" + std::to_string(o));
  // These three gates come after the outputs, so they are the only g gates that can read an
  // output.
  for (int g = gates; g < gates + 3; ++g)
    gate("g" + std::to_string(g));
  for (int s = 0; s < latches; ++s)
    gate("n" + std::to_string(s));
  blif << ".end\n";
  return blif.str();
}

namespace {

std::unique_ptr<b_automaton> loaded(blif_test::read_outcome outcome) {
  // EXPECT rather than ASSERT lets the function still return, possibly null, so callers must check
  // the result.
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  if (outcome.automaton) outcome.automaton->sort();
  return std::move(outcome.automaton);
}

}  // namespace

std::unique_ptr<b_automaton> load_text(const std::string& text) {
  return loaded(blif_test::read_blif_text(text));
}

std::unique_ptr<b_automaton> load_file(const std::string& path) {
  return loaded(blif_test::read_blif_path(path));
}

// Each bit is the low bit of one draw; the same seed and input count give the same words.
std::vector<std::string> random_inputs(const b_automaton& a, int ticks, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::string> words;
  for (int t = 0; t < ticks; ++t) {
    std::string word;
    for (int i = 0; i < a.nb_inputs(); ++i)
      word += (random() & 1u) ? '1' : '0';
    words.push_back(word);
  }
  return words;
}

std::string outputs_only(const std::string& run) {
  std::istringstream in(run);
  std::string text;
  for (std::string line; std::getline(in, line);)
    text += line.substr(line.find(' ') + 1) + "\n";
  return text;
}

std::string expected_run(b_automaton& a, const std::vector<std::string>& inputs) {
  const auto size = static_cast<size_t>(a.wood_associee()->Nb_bdd_vars());
  std::vector<int> current(size), next(size);
  a.etat_init(current.data());
  const int n = a.nb_state_vars(), ni = a.nb_inputs();
  std::string text;
  for (const std::string& word : inputs) {
    for (int i = 0; i < ni; ++i)
      current[static_cast<size_t>(2 * n + i)] = word[static_cast<size_t>(i)] - '0';
    EXPECT_EQ(a.evaluation_etat_suivant(current.data(), 0, next.data()), 1);
    for (int i = 0; i < n; ++i)
      text += std::to_string(next[static_cast<size_t>(i)]);
    text += " ";
    for (int o = 0; o < a.nb_outputs(); ++o)
      text += std::to_string(next[static_cast<size_t>(2 * n + ni + o)]);
    text += "\n";
    // After the swap, next's first n state bits become the state read at the following tick.
    std::swap(current, next);
  }
  return text;
}

std::string joined_inputs(const std::vector<std::string>& inputs) {
  std::string text;
  for (const std::string& word : inputs)
    text += word;
  return text;
}

bool run(const std::vector<std::string>& argv, const std::string& log, const std::string& what) {
  if (mox_test::run_program(argv, log, true) == 0) return true;
  // Only the first 4000 characters of the log are shown, which keeps a failure message bounded.
  ADD_FAILURE() << what << " failed:\n" << mox_test::file_text(log).substr(0, 4000);
  return false;
}

}  // namespace writers_test
