// Three-valued evaluation, minterms and literal arrays.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_map.h"
#include "tests/support/stream_capture.h"

namespace {

// x, y and z sit at indexes 0, 1 and 2 of the value arrays; eval takes its vector by value so that
// a braced list can be passed.
class Evaluation : public testing::Test {
 protected:
  int eval(const bdd& f, std::vector<int> values) {
    return m.Bdd_eval_for_literal(f, values.data());
  }

  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  const bdd y = m.New_var_last("y");
  const bdd z = m.New_var_last("z");
};

TEST_F(Evaluation, ConstantsReadNoValue) {
  // A constant reads no variable, so an array pointer of nullptr is enough.
  EXPECT_EQ(m.Bdd_eval_for_literal(m.Bdd_one(), nullptr), 1);
  EXPECT_EQ(m.Bdd_eval_for_literal(m.Bdd_zero(), nullptr), 0);
}

TEST_F(Evaluation, UndefinedValues) {
  struct row {
    bool conjunction;
    int x, y, expected;
  };
  // 2 marks an undefined value. x AND y with x = 2 is 0 when y = 0, since y alone decides it, but
  // 2 when y = 1. x OR y with x = 2 is 1 when y = 1 and 2 when y = 0.
  const row rows[] = {
      {true, 2, 0, 0},  {true, 2, 1, 2},  {true, 1, 1, 1},  {true, 2, 2, 2},
      {false, 2, 0, 2}, {false, 2, 1, 1}, {false, 0, 0, 0}, {false, 0, 2, 2},
  };
  const bdd conjunction = m.Bdd_and(x, y);
  const bdd disjunction = m.Bdd_or(x, y);
  for (const row& r : rows) {
    EXPECT_EQ(eval(r.conjunction ? conjunction : disjunction, {r.x, r.y, 0}), r.expected)
        << (r.conjunction ? "and" : "or") << " x=" << r.x << " y=" << r.y;
  }
}

// Any value other than 0, 1 or 2 counts as false: x = 3 or x = -1 makes NOT x true, and y = 7
// makes the AND 0.
TEST_F(Evaluation, OtherValuesCountAsFalse) {
  const bdd f = m.Bdd_and(m.Bdd_not(x), y);
  EXPECT_EQ(eval(f, {3, 1, 0}), 1);
  EXPECT_EQ(eval(f, {-1, 1, 0}), 1);
  EXPECT_EQ(eval(f, {1, 1, 0}), 0);
  EXPECT_EQ(eval(f, {0, 7, 0}), 0);
}

TEST_F(Evaluation, ReadsOnlyTheVariablesOnItsPaths) {
  const bdd f = m.Bdd_not(x);
  // An array of one value: a read beyond it would be caught by the sanitizer.
  const auto values = std::make_unique<int[]>(1);
  values[0] = 0;
  // NOT x reads only index 0. With x = 1, x OR z is decided before z at index 2 would be read.
  EXPECT_EQ(m.Bdd_eval_for_literal(f, values.get()), 1);
  values[0] = 1;
  const bdd g = m.Bdd_or(x, z);
  EXPECT_EQ(m.Bdd_eval_for_literal(g, values.get()), 1);
}

// The reference count of every node and the total size are snapshotted before and after
// evaluating, so evaluation must leave both unchanged. x = 2 makes the XOR of three variables 2,
// and 1, 1, 1 gives 1.
TEST_F(Evaluation, ChangesNoCount) {
  const bdd f = m.Bdd_xor(m.Bdd_xor(x, y), z);
  std::map<const bdd_node*, int64_t> before;
  m.node_map->for_each([&](const bdd_node* n) { before[n] = n->ref_count; });
  const long size = m.Bdd_total_size();
  EXPECT_EQ(eval(f, {2, 1, 0}), 2);
  EXPECT_EQ(eval(f, {1, 1, 1}), 1);
  std::map<const bdd_node*, int64_t> after;
  m.node_map->for_each([&](const bdd_node* n) { after[n] = n->ref_count; });
  EXPECT_EQ(before, after);
  EXPECT_EQ(m.Bdd_total_size(), size);
}

// With undefined values the result is 0 or 1 exactly when every completion
// of the undefined variables gives that value.
TEST(EvaluationRandom, AgreesWithAllCompletions) {
  // The five variables are the seeds, and sixty functions are built from earlier ones by AND NOT,
  // OR NOT or XOR, so the later ones are deeply nested.
  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < 5; ++i)
    vars.push_back(m.New_var_last("v" + std::to_string(i)));
  std::mt19937 random(7);
  std::vector<bdd> functions(vars);
  for (int step = 0; step < 60; ++step) {
    const bdd& f = functions[random() % functions.size()];
    const bdd& g = functions[random() % functions.size()];
    switch (random() % 3) {
      case 0:
        functions.push_back(m.Bdd_and(f, m.Bdd_not(g)));
        break;
      case 1:
        functions.push_back(m.Bdd_or(m.Bdd_not(f), g));
        break;
      default:
        functions.push_back(m.Bdd_xor(f, g));
    }
  }
  for (int trial = 0; trial < 400; ++trial) {
    const bdd& f = functions[random() % functions.size()];
    std::vector<int> values(5);
    for (int& v : values)
      v = static_cast<int>(random() % 3);
    std::set<int> completions;
    // Each of the 32 codes is kept only if it has no set bit at a defined position, so each
    // completion is counted once. For values {2, 0, 2, 1, 0} the codes kept are 0, 1, 4 and 5.
    for (int code = 0; code < 32; ++code) {
      std::vector<int> full(values);
      bool fits = true;
      for (int i = 0; i < 5; ++i) {
        const int bit = (code >> i) & 1;
        if (values[static_cast<size_t>(i)] == 2) {
          full[static_cast<size_t>(i)] = bit;
        } else if (bit) {
          fits = false;
        }
      }
      if (fits) completions.insert(m.Bdd_eval_for_literal(f, full.data()));
    }
    // A single distinct result across the completions is the expected value; any disagreement
    // means 2.
    const int expected = completions.size() == 1 ? *completions.begin() : 2;
    EXPECT_EQ(m.Bdd_eval_for_literal(f, values.data()), expected);
  }
}

// In a literal array 1 is a positive literal and 0 a negative one; any other value, 2 or 5 alike,
// leaves its variable out of the product.
TEST_F(Evaluation, LiteralsToBdd) {
  const int none[3] = {2, 2, 2};
  EXPECT_EQ(m.Literals_to_bdd(none), m.Bdd_one());
  const int some[3] = {1, 0, 5};
  EXPECT_EQ(m.Literals_to_bdd(some), m.Bdd_and(x, m.Bdd_not(y)));
}

// Each call overwrites the whole array: 1 or 0 for each literal of the cube and 2 for each absent
// variable, with the constant zero giving all 2s. The null node call only warns, yet still resets
// the 0 placed at index 1 to 2.
TEST_F(Evaluation, BddToLiterals) {
  int literals[3] = {9, 9, 9};
  m.Bdd_to_literals(m.Bdd_and(x, m.Bdd_not(y)), literals);
  EXPECT_EQ(std::vector<int>(literals, literals + 3), (std::vector<int>{1, 0, 2}));
  m.Bdd_to_literals(m.Bdd_and(m.Bdd_not(x), z), literals);
  EXPECT_EQ(std::vector<int>(literals, literals + 3), (std::vector<int>{0, 2, 1}));
  m.Bdd_to_literals(m.Bdd_not(z), literals);
  EXPECT_EQ(std::vector<int>(literals, literals + 3), (std::vector<int>{2, 2, 0}));
  m.Bdd_to_literals(m.Bdd_zero(), literals);
  EXPECT_EQ(std::vector<int>(literals, literals + 3), (std::vector<int>{2, 2, 2}));
  literals[1] = 0;
  mox_test::stream_capture err;
  m.Bdd_node_to_literals(1, nullptr, literals);
  EXPECT_EQ(err.take(),
            "Warning: bddpp_manager::Bdd_node_to_literals() call with a NULL bdd node !\n");
  EXPECT_EQ(std::vector<int>(literals, literals + 3), (std::vector<int>{2, 2, 2}));
}

// Bit i of the code chooses the polarity of vars[i], so 5 (binary 101) gives x AND NOT y AND z. A
// negative code gives zero, a count of 0 gives one, and 8 uses only its low three bits, which are
// all 0.
TEST_F(Evaluation, Minterms) {
  const bdd vars[3] = {x, y, z};
  EXPECT_EQ(m.Minterm(5, 3, vars), m.Bdd_and(m.Bdd_and(x, m.Bdd_not(y)), z));
  EXPECT_EQ(m.Minterm(-1, 3, vars), m.Bdd_zero());
  EXPECT_EQ(m.Minterm(6, 0, vars), m.Bdd_one());
  EXPECT_EQ(m.Minterm(8, 3, vars), m.Bdd_and(m.Bdd_and(m.Bdd_not(x), m.Bdd_not(y)), m.Bdd_not(z)));
}

// Present_variables writes 1 for each variable in the support and 0 for the rest, overwriting the
// 7s. Variable_awaited gives 1 only for an index inside the range that is in the support, so 1, 3
// and -1 give 0.
TEST_F(Evaluation, PresentVariables) {
  int present[3] = {7, 7, 7};
  m.Present_variables(m.Bdd_one(), present);
  EXPECT_EQ(std::vector<int>(present, present + 3), (std::vector<int>{0, 0, 0}));
  m.Present_variables(m.Bdd_or(m.Bdd_not(z), x), present);
  EXPECT_EQ(std::vector<int>(present, present + 3), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(m.Variable_awaited(m.Bdd_or(x, z), 2), 1);
  EXPECT_EQ(m.Variable_awaited(m.Bdd_or(x, z), 1), 0);
  EXPECT_EQ(m.Variable_awaited(m.Bdd_or(x, z), 3), 0);
  EXPECT_EQ(m.Variable_awaited(m.Bdd_or(x, z), -1), 0);
}

// An empty handle and a handle of another manager each print one error and evaluate to 2.
TEST_F(Evaluation, EmptyOrForeignHandlesAreUndefined) {
  bddpp_manager other;
  const bdd a = other.New_var_last("a");
  const int values[3] = {1, 1, 1};
  mox_test::stream_capture err;
  EXPECT_EQ(m.Bdd_eval_for_literal(bdd(), values), 2);
  EXPECT_EQ(m.Bdd_eval_for_literal(a, values), 2);
  EXPECT_EQ(err.take(),
            "Error in bddpp_manager::Bdd_eval_for_literal(): bdd not initialized!\n"
            "Error in bddpp_manager::Bdd_eval_for_literal(): bdd of another manager!\n");
}

// The constant true has no literal, so Bdd_to_literals ends the process with status 1.
TEST(EvaluationDeathTest, ConstantTrueIsNoLiteral) {
  bddpp_manager m;
  m.New_var_last("x");
  int literals[1];
  EXPECT_EXIT(m.Bdd_to_literals(m.Bdd_one(), literals), testing::ExitedWithCode(1),
              "ERROR in  bddpp_manager::Bdd_node_to_literals\\(\\) :\n"
              "constant 1 is not a literal ...\n");
}

// With var_count set to 0, x's node no longer names a known variable, and evaluation exits with
// status 1.
TEST(EvaluationDeathTest, ANodeOfNoVariableEndsTheProcess) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  const int values[1] = {1};
  // A variable removed from the count behind the engine's back.
  EXPECT_EXIT(
      {
        m.var_count = 0;
        m.Bdd_eval_for_literal(x, values);
      },
      testing::ExitedWithCode(1), "error in bddpp_manager::Bdd_eval\\(\\): unknown bdd type ...\n");
}

}  // namespace
