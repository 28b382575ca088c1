// Evaluation under literals, truth tables and what a function awaits of
// one variable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "tests/bdd/function_fixture.h"
#include "tests/support/stream_capture.h"

namespace {

using TruthTable = FunctionTest;

// Bdd_eval reads one literal per variable index: 1 makes the variable true, 0 false and 2 leaves
// it free, so the result is a cofactor. With a true and b free, a AND b reduces to b; with every
// variable free, f comes back unchanged.
TEST_F(TruthTable, EvaluatesUnderLiterals) {
  const bdd f = And(a, b);
  std::vector<int> literals = {1, 2, 2, 2};
  EXPECT_EQ(m.Bdd_eval(f, literals.data()), b);
  literals[0] = 0;
  EXPECT_EQ(m.Bdd_eval(f, literals.data()), m.Bdd_zero());
  literals = {1, 1, 2, 2};
  EXPECT_EQ(m.Bdd_eval(f, literals.data()), m.Bdd_one());
  literals = {2, 2, 2, 2};
  EXPECT_EQ(m.Bdd_eval(f, literals.data()), f);
}

// Row i of a table sets the first listed variable to bit 0 of i, the next to bit 1, and so on. For
// b OR NOT d over {b, d, a}, row 2 has b false and d true, which gives '0'; a is the high bit, so
// the second half repeats the first. A row whose value still depends on an unlisted variable is
// written '?', as in "0?".
TEST_F(TruthTable, OneCharacterPerMinterm) {
  const struct {
    bdd f;
    std::vector<bdd> vars;
    std::string table;
  } cases[] = {
      {a, {a}, "01"},
      {And(a, b), {a}, "0?"},
      {And(a, b), {a, b}, "0001"},
      {m.Bdd_xor(a, c), {c, a}, "0110"},
      {Or(b, Not(d)),
       {b, d, a},
       "1101"
       "1101"},
      {c, {}, "?"},
      {m.Bdd_one(), {}, "1"},
  };
  for (const auto& t : cases) {
    // The buffer is one character longer than the table and filled with '#', so the last check
    // also shows that nothing is written past the 2^n rows.
    std::string out(t.table.size() + 1, '#');
    m.Truth_table(t.f, static_cast<int>(t.vars.size()), t.vars.data(), &out[0],
                  static_cast<long>(out.size()));
    EXPECT_EQ(out, t.table + "#") << t.table;
  }
}

// Bdd_truth_table stores one cofactor per row instead of a character. Row 0 sets a false, which
// leaves c; row 1 sets a true, which leaves b OR c.
TEST_F(TruthTable, OneFunctionPerMinterm) {
  const bdd vars[] = {a};
  std::vector<bdd> out(2);
  m.Bdd_truth_table(Or(And(a, b), c), 1, vars, out.data(), 2);
  EXPECT_EQ(out[0], c);
  EXPECT_EQ(out[1], Or(b, c));
}

// Truth_table takes 0 to 30 variables and needs room for 2^n rows, so three variables need 8
// against a buffer of 4. Each refused call prints one line on the error stream and leaves its
// output untouched, as the last two checks show.
TEST_F(TruthTable, RefusesTablesThatDoNotFit) {
  const std::vector<bdd> vars(31, a);
  std::string out(4, '#');
  mox_test::stream_capture err;
  m.Truth_table(a, 31, vars.data(), &out[0], 4);
  m.Truth_table(a, -1, vars.data(), &out[0], 4);
  m.Truth_table(a, 3, vars.data(), &out[0], 4);
  std::vector<bdd> functions(2);
  m.Bdd_truth_table(a, 2, vars.data(), functions.data(), 2);
  EXPECT_EQ(err.take(),
            "Error in bddpp_manager::Truth_table(): 31 variables is out of range (0 to 30)!\n"
            "Error in bddpp_manager::Truth_table(): -1 variables is out of range (0 to 30)!\n"
            "Error in bddpp_manager::Truth_table(): room for 4 rows, 8 needed!\n"
            "Error in bddpp_manager::Bdd_truth_table(): room for 2 rows, 4 needed!\n");
  EXPECT_EQ(out, "####");
  EXPECT_EQ(functions, std::vector<bdd>(2));
}

// An index the function does not read, such as 2, gives 0 for both calls. So does an index out of
// range, such as 4 or -1.
TEST_F(TruthTable, WhatAFunctionAwaitsOfAVariable) {
  const bdd f = And(a, b);
  EXPECT_EQ(m.Variable_true_awaited(f, 0), 1);
  EXPECT_EQ(m.Variable_false_awaited(f, 0), 0);
  EXPECT_EQ(m.Variable_true_awaited(Not(f), 1), 1);
  EXPECT_EQ(m.Variable_false_awaited(Not(f), 1), 1);
  EXPECT_EQ(m.Variable_true_awaited(f, 2), 0);
  EXPECT_EQ(m.Variable_false_awaited(f, 2), 0);
  EXPECT_EQ(m.Variable_true_awaited(f, 4), 0);
  EXPECT_EQ(m.Variable_false_awaited(f, -1), 0);
}

}  // namespace
