// Dating of a plain array of equations by repeated relaxation.

#include <set>
#include <string>

#include "equations/iterative_dating.h"
#include "equations_test_support.h"

using IterativeDating = forest_test;

// For x = a and y = x the dates are 1 and 2, and the result is 3, one past the last date.
TEST_F(IterativeDating, ChainOfTwoEquations) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  Bddexpression* equations[] = {equation("x", x, a), equation("y", y, x)};
  EXPECT_EQ(PERT_original_version(2, equations), 3);
  EXPECT_EQ(static_cast<long>(equations[0]->early_date), 1);
  EXPECT_EQ(static_cast<long>(equations[1]->early_date), 2);
  EXPECT_EQ(wood->late_dates[1], 1);
  EXPECT_EQ(wood->late_dates[2], 0);
}

// Dates already set are kept as the starting point: from 5 and 6 the result is 7.
TEST_F(IterativeDating, DatesCarriedAreTheStartingPoint) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  Bddexpression* equations[] = {equation("x", x, a), equation("y", y, x)};
  equations[0]->early_date = 5;
  equations[1]->early_date = 6;
  EXPECT_EQ(PERT_original_version(2, equations), 7);
  EXPECT_EQ(static_cast<long>(equations[0]->early_date), 5);
  EXPECT_EQ(static_cast<long>(equations[1]->early_date), 6);
}

// For x = y and y = x the function returns -1, prints the cycle with both equations, and leaves
// every date at 0.
TEST_F(IterativeDating, ACycleIsNamedAndNothingChanges) {
  const bdd x = var("x"), y = var("y");
  Bddexpression* equations[] = {equation("x", x, y), equation("y", y, x)};
  stream_capture out(std::cout);
  EXPECT_EQ(PERT_original_version(2, equations), -1);
  std::ostringstream expected;
  expected << "CYCLE DE CAUSALITE SUR:\n" << *equations[0] << "\n" << *equations[1] << "\n\n";
  EXPECT_EQ(out.text(), expected.str());
  EXPECT_EQ(static_cast<long>(equations[0]->early_date), 0);
  EXPECT_EQ(wood->late_dates[0], 0);
}

// A count of zero with a null array gives 0; equations without a forest and null entries are
// skipped, so only x is dated.
TEST_F(IterativeDating, NoEquationAndEquationsWithoutForestTakeNoPart) {
  EXPECT_EQ(PERT_original_version(0, static_cast<Bddexpression**>(nullptr)), 0);
  const bdd a = var("a"), x = var("x");
  Bddexpression detached[2];
  EXPECT_EQ(PERT_original_version(2, detached), 0);
  Bddexpression* equations[] = {&detached[0], nullptr, equation("x", x, a)};
  EXPECT_EQ(PERT_original_version(3, equations), 2);
  EXPECT_EQ(static_cast<long>(equations[2]->early_date), 1);
}

TEST(IterativeDatingSteps, ShiftAndStepErrors) {
  long a[] = {3, 5};
  long b[] = {2, 2};
  // Both arrays are shifted down by their own minimum: a = {3,5} becomes {0,2} and b = {2,2}
  // becomes {0,0}, and the call returns 2.
  EXPECT_EQ(normalise_min_min(2, a, b), 2);
  EXPECT_EQ(a[0], 0);
  EXPECT_EQ(a[1], 2);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[1], 0);
  EXPECT_EQ(normalise_min_min(0, a, b), 0);

  Bddexpression detached;
  long dates[1] = {0};
  int overflow = 5;
  stream_capture err(std::cerr);
  // For an equation without a forest, both steps return 0 and print an internal error; the
  // upstream step also sets overflow to 0.
  EXPECT_EQ(learn_upstream_dependance(1, dates, detached, &overflow), 0);
  EXPECT_EQ(overflow, 0);
  EXPECT_EQ(learn_downstream_dependance(1, dates, detached, &overflow), 0);
  EXPECT_EQ(err.text(),
            "INTERNAL ERROR in learn_upstream_dependance()\n"
            "INTERNAL ERROR in learn_downstream_dependance()\n");
}

TEST_F(IterativeDating, PertIsTheForestsDating) {
  const bdd a = var("a"), b = var("b"), x = var("x"), y = var("y");
  equation("x", x, AND(a, b));
  equation("y", y, OR(x, a));
  // A second call gives the same 3, so dating the forest twice changes nothing.
  EXPECT_EQ(PERT(wood.get()), 3);
  EXPECT_EQ(PERT(wood.get()), 3);
}
