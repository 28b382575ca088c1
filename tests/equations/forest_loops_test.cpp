// Breaking of combinational cycles by Shannon expansion.

#include <list>
#include <set>
#include <string>

#include "equations_test_support.h"

using ForestLoops = forest_test;

TEST_F(ForestLoops, AForestWithoutCycleIsLeftAsItIs) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, NOT(a));
  equation("y", y, AND(x, a));
  int ok = 7;
  EXPECT_EQ(wood->loop_breaking({0}, ok), std::set<long>{});
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(wood->Exp_table()[1]->right_member, NOT(a));
  EXPECT_EQ(wood->Exp_table()[2]->right_member, AND(x, a));
  EXPECT_EQ(wood->Nb_bdd_vars(), 3);
}

// x = y.a and y = x.not a: cutting on a leaves x_a = y_a, y_a = 0, x_nota = 0
// and y_nota = x_nota.
TEST_F(ForestLoops, OneCutOnTheInputBreaksTheCycle) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, AND(y, a));
  equation("y", y, AND(x, NOT(a)));
  int ok = 0;
  EXPECT_EQ(wood->loop_breaking({0}, ok), (std::set<long>{3, 4, 5, 6}));
  EXPECT_EQ(ok, 1);
  const char* names[] = {"x_a", "x_nota", "y_a", "y_nota"};
  for (long i = 3; i <= 6; ++i)
    EXPECT_EQ(m->Name_var_by_index(i), names[i - 3]);
  auto rhs = [this](long i) { return wood->Exp_table()[i]->right_member; };
  const bdd x_a = m->Bdd_var_by_index(3), x_nota = m->Bdd_var_by_index(4);
  const bdd y_a = m->Bdd_var_by_index(5), y_nota = m->Bdd_var_by_index(6);
  EXPECT_EQ(rhs(1), m->Bdd_ite(a, x_a, x_nota));
  EXPECT_EQ(rhs(2), m->Bdd_ite(a, y_a, y_nota));
  EXPECT_EQ(rhs(3), y_a);
  EXPECT_EQ(rhs(4), m->Bdd_zero());
  EXPECT_EQ(rhs(5), m->Bdd_zero());
  EXPECT_EQ(rhs(6), x_nota);
  EXPECT_TRUE(wood->loop_detection().empty());
}

// x = y.a and y = x: the positive cofactors still read each other and no
// variable is left to cut on.
TEST_F(ForestLoops, ACycleLeftWithoutCandidateEndsWithFailure) {
  const bdd x = var("x"), y = var("y"), a = var("a");
  equation("x", x, AND(y, a));
  equation("y", y, x);
  int ok = 1;
  EXPECT_EQ(wood->loop_breaking({2}, ok), (std::set<long>{3, 4, 5, 6}));
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(wood->Exp_table()[3]->right_member, m->Bdd_var_by_index(5));
  EXPECT_EQ(wood->Exp_table()[5]->right_member, m->Bdd_var_by_index(3));
}

TEST_F(ForestLoops, AnAllowedVariableWithAnEquationThatReadsIsNeverChosen) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("a", a, NOT(m->Bdd_var_by_index(1)));
  equation("x", x, AND(y, a));
  equation("y", y, AND(x, a));
  int ok = 1;
  EXPECT_EQ(wood->loop_breaking({0, 1, 2}, ok), std::set<long>{});
  EXPECT_EQ(ok, 0);
}

// A cofactor name already taken gets a numbered suffix: the pairs the
// expansions return are the ones remapped.
TEST_F(ForestLoops, TakenCofactorNamesStillPairUp) {
  const bdd a = var("a"), x = var("x"), y = var("y"), other = var("x_a");
  equation("x", x, AND(y, a));
  equation("y", y, AND(x, NOT(a)));
  Bddexpression* kept = equation("x_a", other, NOT(a));
  int ok = 0;
  const std::set<long> created = wood->loop_breaking({0}, ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(created, (std::set<long>{4, 5, 6, 7}));
  EXPECT_EQ(m->Name_var_by_index(4), "x_a_1");
  EXPECT_EQ(wood->Exp_table()[3], kept);
  EXPECT_EQ(kept->right_member, NOT(a));
  EXPECT_EQ(wood->Exp_table()[4]->right_member, m->Bdd_var_by_index(6));
  EXPECT_EQ(wood->Exp_table()[7]->right_member, m->Bdd_var_by_index(5));
}
