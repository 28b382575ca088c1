// Editing of an equation's right member and its Shannon expansion.

#include <set>
#include <string>

#include "equations_test_support.h"

using EquationEditing = forest_test;

// With the manager passed explicitly, an equation outside any forest still gets its members.
// setBddExp also computes the dependency set from the right member (indexes 0 and 1) and sets
// abstraction to 0, down from the default 1.
TEST(EquationEditingDetached, SettersFillADetachedEquation) {
  bddpp_manager m;
  {
    // The bdd values live in an inner scope so they are destroyed before the manager m they come
    // from.
    const bdd a = m.New_var_last("a"), b = m.New_var_last("b"), x = m.New_var_last("x");
    Bddexpression e;
    stream_capture err(std::cerr);
    e.setBddVar(&m, x);
    e.setBddExp(&m, m.Bdd_or(a, b));
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(e.left_member, x);
    EXPECT_EQ(e.right_member, m.Bdd_or(a, b));
    EXPECT_EQ(e.abstraction, 0);
    EXPECT_EQ(e.var_dependances, (std::set<long>{0, 1}));
  }
}

// Each of these calls needs a forest and returns after a message on std::cerr. append_and_exp
// prints only the second line of the message, and setLateDate prints an internal-error text of its
// own.
TEST(EquationEditingDetached, OperationsThatNeedAForestReportAndChangeNothing) {
  bddpp_manager m;
  {
    const bdd a = m.New_var_last("a");
    Bddexpression e;
    stream_capture err(std::cerr);
    e.setBddExp(a);
    e.setBddExp(a, 1, 2);
    e.append_or_exp(a);
    e.append_and_exp(a);
    e.setLateDate(4);
    EXPECT_EQ(err.text(),
              "In Bddexpression::setBddExp(): \n"
              "   no wood defined! Aborted  ...\n"
              "In Bddexpression::setBddExp(): \n"
              "   no wood defined! Aborted  ...\n"
              "In Bddexpression::append_or_exp(): \n"
              "   no wood defined! Aborted  ...\n"
              "   no wood defined! Aborted  ...\n"
              "internal error in Bddexpression::setLateDate(): no wood found!\n");
    EXPECT_FALSE(bdd_is_set(e.right_member));
    EXPECT_EQ(e.abstraction, 1);
    EXPECT_EQ(static_cast<long>(e.early_date), 0);
    long pos = 0, neg = 0;
    // A refused Shannon expansion writes -3 to both output indexes.
    e.Shannon_expand(0, pos, neg);
    EXPECT_EQ(pos, -3);
    EXPECT_EQ(neg, -3);
  }
}

// Once the equation belongs to a forest, the setters that take a manager are refused and leave
// both members as they were.
TEST_F(EquationEditing, DetachedSettersRefuseAnEquationOfAForest) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* e = equation("x", x, a);
  stream_capture err(std::cerr);
  e->setBddVar(m, a);
  e->setBddExp(m, NOT(a));
  EXPECT_EQ(err.text(),
            "In Bddexpression::setBddVar(bddpp_manager *, bdd): \n"
            "   wood already defined! Aborted  ...\n"
            "In Bddexpression::setBddExp(bddpp_manager *, bdd): \n"
            "   wood already defined! Aborted  ...\n"
            "   use only Bddexpression::setBddExp(bdd) !!!\n");
  EXPECT_EQ(e->left_member, x);
  EXPECT_EQ(e->right_member, a);
}

// Indexes are a 0, b 1, c 2, x 3 and y 4. After the replacement a has no readers, b and c are read
// by x, y still reads x, and slot 3 of the table keeps the same object.
TEST_F(EquationEditing, ReplacingTheRightMemberMovesTheReaders) {
  const bdd a = var("a"), b = var("b"), c = var("c"), x = var("x"), y = var("y");
  Bddexpression* ex = equation("x", x, AND(a, b));
  equation("y", y, x);
  stream_capture err(std::cerr);
  ex->setBddExp(OR(b, c));
  EXPECT_EQ(err.text(), "");
  EXPECT_EQ(ex->right_member, OR(b, c));
  EXPECT_EQ(ex->var_dependances, (std::set<long>{1, 2}));
  EXPECT_EQ(readers_of(*wood, 0), "{}");
  EXPECT_EQ(readers_of(*wood, 1), "{3}");
  EXPECT_EQ(readers_of(*wood, 2), "{3}");
  EXPECT_EQ(readers_of(*wood, 3), "{4}");
  EXPECT_EQ(wood->Exp_table()[3], ex);

  // append_or_exp ORs the argument onto the right member, so a is read by x again.
  ex->append_or_exp(a);
  EXPECT_EQ(ex->right_member, OR(a, OR(b, c)));
  EXPECT_EQ(readers_of(*wood, 0), "{3}");
  // The AND reduces OR(a, OR(b, c)) to OR(a, b) under NOT(c), yet c stays a dependency because the
  // new right member still reads it.
  ex->append_and_exp(NOT(c));
  EXPECT_EQ(ex->right_member, AND(NOT(c), OR(a, b)));
  EXPECT_EQ(ex->var_dependances, (std::set<long>{0, 1, 2}));
  wood->coherence_dependances_check(std::cout);
  EXPECT_EQ(err.text(), "");
}

// The abstract equation of id 2 reads the given index 1. Appending a function makes it ordinary,
// and its dependencies are then recomputed from that function: index 1 loses its reader and a
// gains one.
TEST_F(EquationEditing, AnAbstractEquationBecomesOrdinary) {
  const bdd a = var("a"), b = var("b");
  var("x");
  std::set<long> given{1};
  Bddexpression* e = new Bddexpression(2L, wood.get(), given, "box", 0, 0);
  EXPECT_EQ(readers_of(*wood, 1), "{2}");
  e->append_or_exp(a);
  EXPECT_EQ(e->abstraction, 0);
  EXPECT_EQ(e->right_member, a);
  EXPECT_EQ(readers_of(*wood, 0), "{2}");
  EXPECT_EQ(readers_of(*wood, 1), "{}");
  (void)b;
}

TEST_F(EquationEditing, ReplacingWithDatesSetsThemAndNoCriticalPath) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  Bddexpression* ex = equation("x", x, a);
  Bddexpression* ey = equation("y", y, x);
  // With a cycle the critical paths would warn; the dated form runs none.
  {
    stream_capture err(std::cerr);
    // The dated form stores the early date in the equation and the late date in the forest's
    // late_dates at x's index 1. It also makes y (index 2) a reader of x.
    ex->setBddExp(AND(a, y), 4, 7);
    EXPECT_EQ(err.text(), "");
  }
  EXPECT_EQ(static_cast<long>(ex->early_date), 4);
  EXPECT_EQ(wood->late_dates[1], 7);
  EXPECT_EQ(readers_of(*wood, 2), "{1}");
  // The plain form runs the up critical path, which collapses the cycle onto
  // an equation that reads itself.
  EXPECT_EXIT(ey->setBddExp(NOT(x)), ::testing::ExitedWithCode(1),
              "ERROR: detected self-dependance about variable : 2 !!!\nin associated wood:\n");
}

// append_not_exp complements the right member: by De Morgan, a OR NOT b becomes NOT a AND b. The
// variables read stay the same, and a second call gives back the original.
TEST_F(EquationEditing, NegationTwiceGivesBackTheRightMember) {
  const bdd a = var("a"), b = var("b"), x = var("x");
  Bddexpression* e = equation("x", x, OR(a, NOT(b)));
  e->append_not_exp();
  EXPECT_EQ(e->right_member, AND(NOT(a), b));
  EXPECT_EQ(e->var_dependances, (std::set<long>{0, 1}));
  e->append_not_exp();
  EXPECT_EQ(e->right_member, OR(a, NOT(b)));
}

// ---------------------------------------------------------------------------
// Shannon expansion

TEST_F(EquationEditing, ShannonExpansionMakesTwoCofactorEquations) {
  // x = (a AND b) OR (NOT a AND NOT b) sits at index 2, with early date 3 and late date 5.
  const bdd a = var("a"), b = var("b"), x = var("x");
  Bddexpression* e = equation("x", x, OR(AND(a, b), AND(NOT(a), NOT(b))));
  e->early_date = 3;
  wood->late_dates[2] = 5;
  long pos = 0, neg = 0;
  // Expanding on index 0 appends two variables, named from x and a, at indexes 3 and 4. Their
  // equations are the cofactors of a true (b) and a false (NOT b), and x becomes ite(a, x_a,
  // x_nota).
  e->Shannon_expand(0, pos, neg);
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(neg, 4);
  EXPECT_EQ(m->Name_var_by_index(3), "x_a");
  EXPECT_EQ(m->Name_var_by_index(4), "x_nota");
  const Bddexpression* p = wood->Exp_table()[3];
  const Bddexpression* n = wood->Exp_table()[4];
  ASSERT_NE(p, nullptr);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(p->name, "x_a");
  EXPECT_EQ(p->right_member, b);
  EXPECT_EQ(n->right_member, NOT(b));
  EXPECT_EQ(e->right_member, m->Bdd_ite(a, m->Bdd_var_by_index(3), m->Bdd_var_by_index(4)));
  EXPECT_EQ(e->var_dependances, (std::set<long>{0, 3, 4}));
  // The expansion resets the early date of x and the late dates of x and of both new equations to
  // 0.
  EXPECT_EQ(static_cast<long>(e->early_date), 0);
  for (const long i : {2L, 3L, 4L})
    EXPECT_EQ(wood->late_dates[i], 0) << i;
  EXPECT_EQ(readers_of(*wood, 0), "{2}");
  // b's readers move from x to the two cofactor equations.
  EXPECT_EQ(readers_of(*wood, 1), "{3,4}");
  EXPECT_EQ(readers_of(*wood, 3), "{2}");
  EXPECT_EQ(readers_of(*wood, 4), "{2}");
}

// When the function does not read the chosen variable, both cofactors equal the whole function. x
// still reads a through the new ite.
TEST_F(EquationEditing, ExpansionOnAVariableNotReadCopiesTheFunction) {
  const bdd a = var("a"), b = var("b"), x = var("x");
  Bddexpression* e = equation("x", x, b);
  long pos = 0, neg = 0;
  e->Shannon_expand(0, pos, neg);
  EXPECT_EQ(wood->Exp_table()[pos]->right_member, b);
  EXPECT_EQ(wood->Exp_table()[neg]->right_member, b);
  EXPECT_EQ(e->var_dependances, (std::set<long>{0, pos, neg}));
  (void)a;
}

// Variables are a 0, x 1 and y 2. Index -1, index 3 (one past the last) and index 100 are refused,
// as is expanding an abstract equation; the listing shows the forest unchanged.
TEST_F(EquationEditing, ExpansionThatCannotBeMadeChangesNothing) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  Bddexpression* e = equation("x", x, a);
  std::set<long> given{0};
  Bddexpression* abstract = new Bddexpression(2L, wood.get(), given, "box", 0, 0);
  (void)y;
  const std::string before = listing_of(*wood);
  for (const long index : {-1L, 3L, 100L}) {
    long pos = 0, neg = 0;
    e->Shannon_expand(index, pos, neg);
    EXPECT_EQ(pos, -3);
    EXPECT_EQ(neg, -3);
  }
  long pos = 0, neg = 0;
  abstract->Shannon_expand(0, pos, neg);
  EXPECT_EQ(pos, -3);
  EXPECT_EQ(neg, -3);
  EXPECT_EQ(listing_of(*wood), before);
}

// A cofactor name that already names a variable gets a numbered suffix: the
// existing variable and its equation are left alone.
TEST_F(EquationEditing, TakenCofactorNamesAreMadeUnique) {
  // x_a and x_a_1 are taken, so the positive cofactor becomes x_a_2 at index 4. x_nota is free and
  // used as it is.
  const bdd a = var("a"), x = var("x"), taken = var("x_a"), taken1 = var("x_a_1");
  Bddexpression* kept = equation("x_a", taken, NOT(a));
  Bddexpression* e = equation("x", x, AND(a, taken1));
  long pos = 0, neg = 0;
  e->Shannon_expand(0, pos, neg);
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(neg, 5);
  EXPECT_EQ(m->Name_var_by_index(4), "x_a_2");
  EXPECT_EQ(m->Name_var_by_index(5), "x_nota");
  EXPECT_EQ(wood->Exp_table()[2], kept);
  EXPECT_EQ(kept->right_member, NOT(a));
  EXPECT_EQ(wood->Exp_table()[4]->right_member, taken1);
  // The cofactors of a AND x_a_1 on a are x_a_1 and false.
  EXPECT_EQ(wood->Exp_table()[5]->right_member, m->Bdd_zero());
}

// The variable is taken by its order index, which differs from its id once
// a variable was inserted before it.
TEST_F(EquationEditing, ExpansionTakesTheVariableAtTheOrderIndex) {
  const bdd a = var("a"), b = var("b"), x = var("x");
  Bddexpression* e = equation("x", x, AND(a, NOT(b)));
  wood->New_var_before_by_index(0, "first");
  // a is now at index 1 (id 0), b at index 2 (id 1).
  long pos = 0, neg = 0;
  // Order index 2 is now b, so the names come from b. With b true, a AND NOT b is false; with b
  // false it is a.
  e->Shannon_expand(2, pos, neg);
  EXPECT_EQ(m->Name_var_by_index(pos), "x_b");
  EXPECT_EQ(wood->Exp_table()[pos]->right_member, m->Bdd_zero());
  EXPECT_EQ(wood->Exp_table()[neg]->right_member, a);
}
