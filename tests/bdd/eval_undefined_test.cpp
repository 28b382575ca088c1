// Three-valued evaluation below undefined variables: the value is the one
// that every completion of the undefined variables agrees on (2 when they
// disagree), and its cost follows the nodes of the function, not its paths.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bdd/bdd_eval_program.h"
#include "bdd/bddpp.h"

namespace {

// The value every completion of the 2 entries gives, each completion
// evaluated on defined values only; 2 when they differ.
int value_of_every_completion(bddpp_manager& m, const bdd& f, std::vector<int> values) {
  std::vector<size_t> open;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == 2) open.push_back(i);
  }
  int common = -1;
  for (unsigned code = 0; code < (1u << open.size()); ++code) {
    for (size_t k = 0; k < open.size(); ++k)
      values[open[k]] = static_cast<int>((code >> k) & 1u);
    const int v = m.Bdd_eval_for_literal(f, values.data());
    if (common != -1 && v != common) return 2;
    common = v;
  }
  return common;
}

TEST(EvalUndefined, AgreesWithEveryCompletionOnRandomFunctions) {
  constexpr int kVars = 9;
  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < kVars; ++i)
    vars.push_back(m.New_var_last("v" + std::to_string(i)));
  std::mt19937 random(25);
  bdd_eval_program program;
  for (int round = 0; round < 60; ++round) {
    bdd f = m.Bdd_zero();
    for (int p = 0; p < 1 + static_cast<int>(random() % 6); ++p) {
      bdd product = m.Bdd_one();
      for (int l = 0; l < 3; ++l) {
        const bdd& v = vars[random() % kVars];
        product = m.Bdd_and(product, random() % 2 ? v : m.Bdd_not(v));
      }
      f = random() % 3 == 0 ? m.Bdd_xor(f, product) : m.Bdd_or(f, product);
    }
    if (random() % 2) f = m.Bdd_not(f);
    const bdd_eval_program::entry entry = program.add(m, f);
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<int> values(kVars);
      for (int& v : values)
        v = static_cast<int>(random() % 3);
      const int expected = value_of_every_completion(m, f, values);
      EXPECT_EQ(m.Bdd_eval_for_literal(f, values.data()), expected) << "round " << round;
      EXPECT_EQ(program.value(entry, values.data()), expected) << "round " << round;
    }
  }
}

// f = OR over i of (p_i AND q_i AND z), each p_i next to its q_i in the
// order and z last: a graph of a few nodes per pair but a number of paths
// that triples with each pair. Evaluated path by path, 40 undefined pairs
// would never end.
TEST(EvalUndefined, FortyUndefinedPairsCostTheirNodesOnly) {
  constexpr int kPairs = 40;
  bddpp_manager m;
  std::vector<bdd> p;
  std::vector<bdd> q;
  for (int i = 0; i < kPairs; ++i) {
    p.push_back(m.New_var_last("p" + std::to_string(i)));
    q.push_back(m.New_var_last("q" + std::to_string(i)));
  }
  const bdd z = m.New_var_last("z");
  bdd f = m.Bdd_zero();
  for (int i = 0; i < kPairs; ++i)
    f = m.Bdd_or(f, m.Bdd_and(m.Bdd_and(p[i], q[i]), z));
  bdd_eval_program program;
  const bdd_eval_program::entry entry = program.add(m, f);

  struct row {
    int z;
    int defined_pair;  // the pair set to 1 and 1, or -1
    int expected;
  };
  for (const row& r :
       {row{0, -1, 0}, row{2, -1, 2}, row{1, -1, 2}, row{1, kPairs - 1, 1}, row{2, 7, 2}}) {
    std::vector<int> values(static_cast<size_t>(m.var_count), 2);
    values.back() = r.z;
    if (r.defined_pair >= 0) {
      values[2 * static_cast<size_t>(r.defined_pair)] = 1;
      values[2 * static_cast<size_t>(r.defined_pair) + 1] = 1;
    }
    EXPECT_EQ(m.Bdd_eval_for_literal(f, values.data()), r.expected) << "z " << r.z;
    EXPECT_EQ(program.value(entry, values.data()), r.expected) << "z " << r.z;
    EXPECT_EQ(m.Bdd_eval_for_literal(m.Bdd_not(f), values.data()),
              r.expected == 2 ? 2 : 1 - r.expected);
  }
}

}  // namespace
