// The flattened copies of functions give the values the manager's own walk
// gives, also where undefined variables leave the result open.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bdd/bdd_eval_program.h"
#include "bdd/bddpp.h"

namespace {

// Ten variables are created in order, so entry i of a value array is the value of vars[i]; a
// single program is shared by all the functions of a test.
class EvalProgram : public testing::Test {
 protected:
  EvalProgram() {
    for (int i = 0; i < kVars; ++i)
      vars.push_back(m.New_var_last("v" + std::to_string(i)));
  }

  // A random function of a few products of random literals, complemented or not.
  bdd random_function(std::mt19937& random) {
    bdd f = m.Bdd_zero();
    // One to five products are made, each the AND of three random literals. A variable may be
    // drawn twice, so a product such as v AND NOT v collapses to zero, and the constants occur
    // among the cases.
    const int products = 1 + static_cast<int>(random() % 5);
    for (int p = 0; p < products; ++p) {
      bdd product = m.Bdd_one();
      for (int l = 0; l < 3; ++l) {
        const bdd& v = vars[random() % kVars];
        product = m.Bdd_and(product, random() % 2 ? v : m.Bdd_not(v));
      }
      // One product in three is joined by XOR and the rest by OR, so the functions are not all
      // monotone covers.
      f = random() % 3 == 0 ? m.Bdd_xor(f, product) : m.Bdd_or(f, product);
    }
    return random() % 2 ? m.Bdd_not(f) : f;
  }

  static constexpr int kVars = 10;
  bddpp_manager m;
  std::vector<bdd> vars;
  bdd_eval_program program;
};

TEST_F(EvalProgram, GivesTheManagersValuesOnThreeValuedArrays) {
  std::mt19937 random(7);
  // Both constants, a lone literal and its negation come first, so the trivial shapes are tested
  // beside the 200 random functions.
  std::vector<bdd> functions = {m.Bdd_one(), m.Bdd_zero(), vars[3], m.Bdd_not(vars[3])};
  for (int k = 0; k < 200; ++k)
    functions.push_back(random_function(random));
  // Every function is added before any evaluation, so an entry must still give its own function's
  // values after later additions.
  std::vector<bdd_eval_program::entry> entries;
  for (const bdd& f : functions)
    entries.push_back(program.add(m, f));

  // 0, 1, 2 and numbers that read as false.
  const int choices[] = {0, 1, 2, 0, 1, 3, -1};
  std::vector<int> values(kVars);
  for (int round = 0; round < 300; ++round) {
    for (int& v : values)
      v = choices[random() % std::size(choices)];
    for (size_t k = 0; k < functions.size(); ++k) {
      // The reference is the manager's own walk on the same array, including the entries 2, 3 and
      // -1.
      ASSERT_EQ(program.value(entries[k], values.data()),
                m.Bdd_eval_for_literal(functions[k], values.data()))
          << "function " << k << " round " << round;
    }
  }
}

// f is released when its block ends and the manager's marks are cleared, yet the entry must still
// evaluate.
TEST_F(EvalProgram, KeepsItsCopyWhenTheFunctionsAreGone) {
  std::vector<int> values(kVars, 0);
  values[1] = 1;
  bdd_eval_program::entry entry;
  {
    const bdd f = m.Bdd_and(vars[1], m.Bdd_not(vars[2]));
    entry = program.add(m, f);
  }
  m.Bdd_global_clear_marks();
  // With v1 = 1 and v2 = 0, v1 AND NOT v2 is 1; with v2 = 2 the result is open, which gives 2.
  EXPECT_EQ(program.value(entry, values.data()), 1);
  values[2] = 2;
  EXPECT_EQ(program.value(entry, values.data()), 2);
}

TEST_F(EvalProgram, ClearForgetsEveryFunction) {
  program.add(m, m.Bdd_xor(vars[0], vars[1]));
  // After clear, a fresh entry must give the OR's value: v0 = 0 and v1 = 1 give 1.
  program.clear();
  const bdd_eval_program::entry entry = program.add(m, m.Bdd_or(vars[0], vars[1]));
  const std::vector<int> values = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(program.value(entry, values.data()), 1);
}

// two_variables is true exactly for functions of one or two variables, with first no greater than
// second and a single variable reported twice. Both constants and the three-variable functions
// give false, and then the outputs are left unchecked.
TEST_F(EvalProgram, TellsTheFunctionsOfOneOrTwoVariables) {
  struct known_case {
    bdd f;
    bool two;
    std::int32_t first;
    std::int32_t second;
  };
  const known_case cases[] = {
      {m.Bdd_one(), false, 0, 0},
      {m.Bdd_zero(), false, 0, 0},
      {vars[4], true, 4, 4},
      {m.Bdd_not(vars[4]), true, 4, 4},
      {m.Bdd_and(vars[2], vars[7]), true, 2, 7},
      {m.Bdd_not(m.Bdd_or(vars[7], vars[2])), true, 2, 7},
      {m.Bdd_xor(vars[1], vars[9]), true, 1, 9},
      {m.Bdd_and(vars[1], m.Bdd_not(vars[0])), true, 0, 1},
      {m.Bdd_or(m.Bdd_and(vars[1], vars[2]), vars[3]), false, 0, 0},
      {m.Bdd_xor(m.Bdd_xor(vars[1], vars[2]), vars[3]), false, 0, 0},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    const known_case& c = cases[k];
    std::int32_t first = -1;
    std::int32_t second = -1;
    const bool two = program.two_variables(program.add(m, c.f), first, second);
    EXPECT_EQ(two, c.two) << "case " << k;
    if (!c.two) continue;
    EXPECT_EQ(first, c.first) << "case " << k;
    EXPECT_EQ(second, c.second) << "case " << k;
  }
}

}  // namespace
