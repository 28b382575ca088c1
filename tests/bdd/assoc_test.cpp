// Associations of variables with functions, their substitution and the
// fixed-point reports.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bdd/bddpp.h"
#include "tests/bdd/function_fixture.h"

namespace {

class Associations : public FunctionTest {
 protected:
  std::string listing() {
    std::ostringstream os;
    m.debug_variables(os);
    return os.str();
  }
  std::string fixed_points(const bdd& f) {
    std::ostringstream os;
    m.Print_Fixes_Points(os, f);
    return os.str();
  }
};

// The fixture's manager starts with each of a, b, c and d associated with itself, one "variable
// --> association" line per variable in order.
TEST_F(Associations, EveryVariableStartsWithItself) {
  EXPECT_EQ(listing(), "a --> a\nb --> b\nc --> c\nd --> d\n");
}

// Associating b to a changes only a's line. The found argument takes 2 when the argument still has
// c free, 1 for b itself, and -1 for a constant or when the only variable is a, which follows its
// association.
TEST_F(Associations, FollowsTheAssociationsOfVariablesThatAreNotFree) {
  m.Bdd_assoc_bdd_to_var(b, a);
  int found = -9;
  EXPECT_EQ(m.Bdd_follow_assoc(And(a, c), &found), And(b, c));
  EXPECT_EQ(found, 2);  // c is free, a is not
  EXPECT_EQ(m.Bdd_follow_assoc(a, &found), b);
  EXPECT_EQ(found, -1);
  EXPECT_EQ(m.Bdd_follow_assoc(b, &found), b);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(m.Bdd_follow_assoc(m.Bdd_one(), &found), m.Bdd_one());
  EXPECT_EQ(found, -1);
  EXPECT_EQ(listing(), "a --> b\nb --> b\nc --> c\nd --> d\n");
}

TEST_F(Associations, KnownAssociationsAreSubstitutedBothWays) {
  // b's association mentions a; associating a later rewrites it.
  m.Bdd_assoc_bdd_to_var(Not(a), b);
  // Associating a rewrites b's earlier association: Not(a) becomes not c and not d.
  m.Bdd_assoc_bdd_to_var(Or(c, d), a);
  EXPECT_EQ(listing(), "a --> c or d\nb --> not c and not d\nc --> c\nd --> d\n");
  // A new association has the known ones substituted.
  m.Bdd_assoc_bdd_to_var(And(b, a), c);
  int found = -9;
  // And(b, a) becomes (not c and not d) and (c or d), which is 0, so following c gives the
  // constant zero.
  EXPECT_EQ(m.Bdd_follow_assoc(c, &found), m.Bdd_zero());
}

TEST_F(Associations, ComplementedAssociationsKeepTheirFlag) {
  m.Bdd_assoc_bdd_to_var(Not(d), c);
  m.Bdd_assoc_bdd_to_var(m.Bdd_one(), d);
  EXPECT_EQ(listing(), "a --> a\nb --> b\nc --> 0\nd --> 1\n");
  EXPECT_EQ(fixed_points(c), "c = 0\n");
  // With c to 0 and d to 1, Or(c, d) reports no variable name before " = 1".
  EXPECT_EQ(fixed_points(Or(c, d)), " = 1\n");
}

TEST_F(Associations, TwoStabilityPoints) {
  m.Bdd_assoc_bdd_to_var(Or(a, b), a);
  EXPECT_EQ(fixed_points(a), "\n  ==> two stability points : a'= b, a''= 1");
}

TEST_F(Associations, Oscillation) {
  m.Bdd_assoc_bdd_to_var(Or(Not(a), b), a);
  EXPECT_EQ(fixed_points(a), "\n  ==> oscillation on a  for b'\n  ==> stabilisation when a = b\n");
}

// A constant as the second argument is ignored when both arguments are equal constants. Zero on
// one, and a negated variable, end the process with code 1 and print both operands.
TEST_F(Associations, OnlyAVariableTakesAnAssociation) {
  m.Bdd_assoc_bdd_to_var(m.Bdd_one(), m.Bdd_one());
  m.Bdd_assoc_bdd_to_var(m.Bdd_zero(), m.Bdd_zero());
  EXPECT_EQ(listing(), "a --> a\nb --> b\nc --> c\nd --> d\n");
  EXPECT_EXIT(m.Bdd_assoc_bdd_to_var(m.Bdd_zero(), m.Bdd_one()), testing::ExitedWithCode(1),
              "error in bddpp_manager::Bdd_assoc_bdd_to_var\\(\\):\n"
              "     second parameter is not a var !\n"
              "replace from: 1 by expression: 0\n");
  EXPECT_EXIT(m.Bdd_assoc_bdd_to_var(a, Not(b)), testing::ExitedWithCode(1),
              "replace from: !b by expression: a\n");
}

}  // namespace
