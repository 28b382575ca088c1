// Restriction, reduction under an assumption, satisfying cubes,
// composition, renaming, quantification and the simplifications.
#include <gtest/gtest.h>

#include <vector>

#include "bdd/bddpp.h"
#include "tests/bdd/function_fixture.h"
#include "tests/support/stream_capture.h"

namespace {

using Restriction = FunctionTest;

// Restricting by a cube sets each of its literals: a true gives b, and not a gives false. Either
// constant as the cube leaves f as it is.
TEST_F(Restriction, ByACube) {
  const bdd ab = And(a, b);
  EXPECT_EQ(m.Bdd_cube_reduce(ab, a), b);
  EXPECT_EQ(m.Bdd_cube_reduce(ab, Not(a)), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_cube_reduce(ab, m.Bdd_one()), ab);
  EXPECT_EQ(m.Bdd_cube_reduce(ab, m.Bdd_zero()), ab);
  EXPECT_EQ(m.Bdd_cube_reduce(m.Bdd_one(), a), m.Bdd_one());
  // Several literals at once, one of them negated.
  const bdd f = Or(And(a, Not(c)), And(b, d));
  // Not c and d set c false and d true, which leaves a or b.
  EXPECT_EQ(m.Bdd_cube_reduce(f, And(Not(c), d)), Or(a, b));
  // Under c and not b, f is false, so its complement is true.
  EXPECT_EQ(m.Bdd_cube_reduce(Not(f), And(c, Not(b))), m.Bdd_one());
}

TEST_F(Restriction, ANodeWhoseSidesBecomeEqualDisappears) {
  // Order a, b, c: ite(a, b and c, not b or c) restricted by b is c itself.
  const bdd f = m.Bdd_ite(a, And(b, c), Or(Not(b), c));
  const long size = m.Bdd_total_size();
  // Under b, the then side becomes c and the else side becomes c. The node disappears, and no node
  // is created along the way.
  EXPECT_EQ(m.Bdd_cube_reduce(f, b), c);
  EXPECT_EQ(m.Bdd_total_size(), size);
}

TEST_F(Restriction, OnNodesAndLiteralArrays) {
  const bdd f = Or(And(a, b), c);
  int link = 0;
  std::vector<int> literals = {1, 0, 2, 2};
  // The literal array is indexed by variable: 1 means true, 0 false and 2 free. With a true and b
  // false, f becomes c, and the leading -1 complements f, giving not c.
  bdd_node* n = m.Bdd_cube_reduce(-1, f.node(), literals.data(), link);
  EXPECT_EQ(bdd(&m, link, n), Not(c));
  const bdd cube = And(a, Not(b));
  // This overload takes f and the cube as link and node pairs and writes the result link into
  // link.
  n = m.Bdd_cube_reduce(f.link_type(), f.node(), cube.link_type(), cube.node(), link);
  EXPECT_EQ(bdd(&m, link, n), c);
}

TEST_F(Restriction, AMissingNodeEndsTheProcess) {
  EXPECT_EXIT(m.Bdd_cube_reduce(bdd(), a), testing::ExitedWithCode(1),
              "Error in Bdd_cube_reduce\\(\\): bdd has a Null pointer!");
  EXPECT_EXIT(m.Bdd_cube_reduce(a, bdd()), testing::ExitedWithCode(1),
              "Error in Bdd_cube_reduce\\(\\): assertion has a Null pointer!");
}

// Bdd_reduce simplifies f under the assumption: with d true, the second product keeps only not b.
// A variable f does not read, or a constant assumption, leaves f unchanged.
TEST_F(Restriction, ReduceUnderAnAssumption) {
  const bdd f = Or(And(a, c), And(Not(b), d));
  EXPECT_EQ(m.Bdd_reduce(f, d), Or(And(a, c), Not(b)));
  EXPECT_EQ(m.Bdd_reduce(And(a, b), c), And(a, b));
  EXPECT_EQ(m.Bdd_reduce(f, m.Bdd_one()), f);
  EXPECT_EQ(m.Bdd_reduce(f, m.Bdd_zero()), f);
  // a or b is no cube: (f restricted by a) and (f restricted by not a and b).
  const bdd expected = And(m.Bdd_cube_reduce(f, a), m.Bdd_cube_reduce(f, And(Not(a), b)));
  EXPECT_EQ(m.Bdd_reduce(f, Or(a, b)), expected);
  // With a true, f is c or (b and d); with not a and b, it is d. Their conjunction is d and (b or
  // c).
  EXPECT_EQ(m.Bdd_reduce(Or(And(a, c), And(b, d)), Or(a, b)), And(d, Or(b, c)));
}

TEST_F(Restriction, SatisfyingCubesPreferThenSides) {
  // Taking the then side whenever it can be satisfied stops at a for a or b. For not (a and b) it
  // gives a and not b.
  EXPECT_EQ(m.Bdd_satisfy(Or(a, b)), a);
  EXPECT_EQ(m.Bdd_satisfy(And(Not(a), b)), And(Not(a), b));
  EXPECT_EQ(m.Bdd_satisfy(Not(And(a, b))), And(a, Not(b)));
  EXPECT_EQ(m.Bdd_satisfy(m.Bdd_one()), m.Bdd_one());
  // Constant false has no satisfying cube but itself.
  EXPECT_EQ(m.Bdd_satisfy(m.Bdd_zero()), m.Bdd_zero());
}

// An empty handle has no node to search from: the search's own check ends
// the process; a function of another manager is refused and gives constant
// false.
TEST_F(Restriction, SatisfyingCubeOfABadHandle) {
  EXPECT_EXIT(m.Bdd_satisfy(bdd()), testing::ExitedWithCode(1),
              "^ERROR: call bddpp_manager::Bdd_OneSat\\(\\) with null reference\n$");
  // A second manager is needed to make a function the first one does not own.
  bddpp_manager other;
  const bdd x = other.New_var_last("x");
  mox_test::stream_capture err;
  EXPECT_EQ(m.Bdd_satisfy(x), m.Bdd_zero());
  EXPECT_EQ(err.take(), "Error in bddpp_manager::Bdd_satisfy(): bdd of another manager!\n");
}

TEST_F(Restriction, OneSatisfyingPath) {
  // 2 marks each variable as unset. The satisfying path writes 0 or 1 only for the variables it
  // passes, so b and d keep 2.
  std::vector<int> literals(4, 2);
  const bdd f = And(Not(a), c);
  EXPECT_EQ(m.Bdd_OneSat(f.node(), f.link_type(), literals.data()), 1);
  EXPECT_EQ(literals, (std::vector<int>{0, 2, 1, 2}));
  // The terminal reached through a complemented link is constant false: no path exists, and the
  // call returns 0.
  EXPECT_EQ(m.Bdd_OneSat(m.Bdd_node_one(), -1, literals.data()), 0);
  EXPECT_EXIT(m.Bdd_OneSat(nullptr, 1, literals.data()), testing::ExitedWithCode(1),
              "ERROR: call bddpp_manager::Bdd_OneSat\\(\\) with null reference");
}

TEST_F(Restriction, CommonVariablesAndExclusion) {
  // Constant true reads no variable, so it shares none with a.
  EXPECT_EQ(m.exists_common_variables(And(a, b), Or(b, c)), 1);
  EXPECT_EQ(m.exists_common_variables(And(a, b), c), 0);
  EXPECT_EQ(m.exists_common_variables(a, m.Bdd_one()), 0);
  // Bdds_excl returns 1 exactly when the two functions cannot both be true.
  EXPECT_EQ(m.Bdds_excl(And(a, b), Not(a)), 1);
  EXPECT_EQ(m.Bdds_excl(a, b), 0);
}

using Composition = FunctionTest;

TEST_F(Composition, SubstitutesAFunctionForAVariable) {
  // Bdd_compose(f, x, g) replaces variable x by g in f.
  EXPECT_EQ(m.Bdd_compose(And(a, b), a, c), And(c, b));
  // Or(a, c) with c replaced by a and d absorbs into a.
  EXPECT_EQ(m.Bdd_compose(Or(a, c), c, And(a, d)), a);
  EXPECT_EQ(m.Bdd_compose(Or(b, c), c, Not(b)), m.Bdd_one());
  EXPECT_EQ(m.Bdd_compose(m.Bdd_zero(), a, b), m.Bdd_zero());
  // A variable that f does not read leaves f unchanged.
  EXPECT_EQ(m.Bdd_compose(b, a, c), b);
  const bdd f = m.Bdd_xor(a, And(b, c));
  EXPECT_EQ(m.Bdd_compose(f, b, Not(d)), m.Bdd_xor(a, And(Not(d), c)));
}

TEST_F(Composition, TheSecondOperandMustBeAPositiveVariable) {
  // A negated variable, a product and a constant are each refused. Each one returns constant false
  // with a warning.
  for (const bdd& x : {Not(a), And(a, b), m.Bdd_one()}) {
    mox_test::stream_capture err;
    EXPECT_EQ(m.Bdd_compose(And(a, b), x, c), m.Bdd_zero());
    EXPECT_EQ(err.take(),
              "Warning in bddpp_manager::Bdd_compose(): second parametre is not a variable!\n");
  }
}

// The table maps each variable index to the index that replaces it.
TEST_F(Composition, RenamesVariablesThroughATable) {
  const bdd f = Or(And(a, Not(b)), c);
  const std::vector<long> identity = {0, 1, 2, 3};
  EXPECT_EQ(m.Bdd_replace_vars(f, identity.data()), f);
  // The targets need not keep the order.
  const std::vector<long> swap = {3, 2, 1, 0};
  // The swap turns a, b and c into d, c and b.
  EXPECT_EQ(m.Bdd_replace_vars(f, swap.data()), Or(And(d, Not(c)), b));
  // -1 replaces a variable by constant true.
  const std::vector<long> drop_b = {0, -1, 2, 3};
  // With b set to true, a and not b is false, so only c remains.
  EXPECT_EQ(m.Bdd_replace_vars(f, drop_b.data()), c);
  EXPECT_EQ(m.Bdd_replace_vars(m.Bdd_zero(), swap.data()), m.Bdd_zero());
}

// Quantifying over a negated variable acts as it does over the variable itself.
TEST_F(Composition, QuantifiesOneVariable) {
  const bdd ab = And(a, b);
  EXPECT_EQ(m.Bdd_exist(ab, a), b);
  EXPECT_EQ(m.Bdd_forall(ab, a), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_exist(ab, Not(a)), b);
  EXPECT_EQ(m.Bdd_forall(Or(a, b), Not(b)), a);
  // Not a literal, or a variable that f does not read: f itself.
  EXPECT_EQ(m.Bdd_exist(ab, c), ab);
  EXPECT_EQ(m.Bdd_exist(ab, Or(a, b)), ab);
  EXPECT_EQ(m.Bdd_forall(ab, m.Bdd_one()), ab);
}

// Every variable from the given position in the order onward is replaced by constant true. Keeping
// two variables sets c and d true, which gives a or not b.
TEST_F(Composition, KeepsTheHeadOfTheOrder) {
  const bdd f = Or(And(a, c), And(Not(b), d));
  EXPECT_EQ(m.Bdd_keep_first_variables(f, 0), m.Bdd_one());
  EXPECT_EQ(m.Bdd_keep_first_variables(f, 2), Or(a, Not(b)));
  EXPECT_EQ(m.Bdd_keep_first_variables(f, 3), Or(And(a, c), Not(b)));
  EXPECT_EQ(m.Bdd_keep_first_variables(f, 4), f);
  // Constant false stays false even when no variable is kept.
  EXPECT_EQ(m.Bdd_keep_first_variables(m.Bdd_zero(), 0), m.Bdd_zero());
}

TEST_F(Composition, SimplifiesAgainstAnOffSet) {
  // a is dropped (b alone stays disjoint from the off-set), b is kept.
  EXPECT_EQ(m.Bdd_simplify(And(a, b), And(Not(a), Not(b))), b);
  // An empty off-set lets every literal go, which leaves constant true.
  EXPECT_EQ(m.Bdd_simplify(And(a, b), m.Bdd_zero()), m.Bdd_one());
  EXPECT_EQ(m.Bdd_simplify(m.Bdd_zero(), a), m.Bdd_zero());
  const bdd f = And(And(a, b), Not(c));
  const bdd off = Or(And(Not(a), c), And(Not(b), Not(a)));
  // The result must still cover f and stay disjoint from the off-set. Here that leaves b and not
  // c.
  const bdd r = m.Bdd_simplify(f, off);
  EXPECT_EQ(m.Bdd_imply(f, r), 1);
  EXPECT_EQ(m.Bdds_excl(r, off), 1);
  EXPECT_EQ(r, And(b, Not(c)));
}

TEST_F(Composition, SimplifyTwoTriesNoVariableOfAnAppendedOrder) {
  const bdd f = And(b, c);
  EXPECT_EQ(m.Bdd_simplify2(f, m.Bdd_zero()), f);
  EXPECT_EQ(m.Bdd_simplify2(m.Bdd_one(), a), m.Bdd_one());
}

// Each operation refuses a function of another manager, in any operand position, and returns
// constant false with a message.
TEST_F(Composition, OperandsOfAnotherManagerAreRefused) {
  bddpp_manager other;
  const bdd x = other.New_var_last("x");
  mox_test::stream_capture err;
  EXPECT_EQ(m.Bdd_compose(a, a, x), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_exist(x, a), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_reduce(x, a), m.Bdd_zero());
  EXPECT_NE(err.take(), "");
}

}  // namespace
