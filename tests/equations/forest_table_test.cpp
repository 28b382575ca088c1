// The equation forest's table: capacity, variables, registration, removal,
// lookups, copies and the readers index.

#include <functional>
#include <list>
#include <set>
#include <string>

#include "equations_test_support.h"

using forest_table = forest_test;

// Capacity follows the number of variables, rounded up to a power of two with a floor of 1: 0 and
// 1 give 1, 2 gives 2, 3 gives 4, and 5 gives 8.
TEST_F(forest_table, NewForestIsEmptyAndCapacityDoublesWithVariables) {
  EXPECT_EQ(wood->Nb_bdd_vars(), 0);
  EXPECT_EQ(capacity_of(*wood), 1);
  EXPECT_EQ(wood->exp_number(), 0);
  EXPECT_EQ(wood->Nb_level(), 0);
  const long expected[] = {1, 2, 4};
  for (long k = 0; k < 3; ++k) {
    var("v" + std::to_string(k));
    EXPECT_EQ(wood->Nb_bdd_vars(), k + 1);
    EXPECT_EQ(capacity_of(*wood), expected[k]);
  }
  var("v3");
  var("v4");
  EXPECT_EQ(capacity_of(*wood), 8);
}

TEST(forest_capacity, FollowsTheManagersVariablesAndCopiesKeepIt) {
  const struct {
    int variables;
    long capacity;
  } cases[] = {{0, 1}, {1, 1}, {6, 8}, {8, 8}, {9, 16}};
  // Each case builds a manager with c.variables variables and hands it to a new forest. The forest
  // takes the count and the capacity from it, for example 9 variables giving 16.
  for (const auto& c : cases) {
    auto* m = new bddpp_manager();
    for (int i = 0; i < c.variables; ++i)
      m->New_var_last("x" + std::to_string(i));
    Bddexpressionwood w(m);
    EXPECT_EQ(w.Nb_bdd_vars(), c.variables);
    EXPECT_EQ(capacity_of(w), c.capacity) << c.variables << " variables";
    // A copy from a pointer to the source has the same variable count and capacity.
    Bddexpressionwood copy(&w);
    EXPECT_EQ(capacity_of(copy), c.capacity);
    EXPECT_EQ(copy.Nb_bdd_vars(), c.variables);
  }
}

TEST_F(forest_table, DeclaringANameTwiceReturnsTheSameVariable) {
  const bdd a = var("a");
  var("b");
  // A name already declared returns its existing variable and does not add one.
  EXPECT_EQ(wood->New_var_last("a"), a);
  EXPECT_EQ(wood->Nb_bdd_vars(), 2);
  // Index_new_var_last returns the index of an existing name, and for a new name it creates the
  // variable at the end (c gets 2).
  EXPECT_EQ(wood->Index_new_var_last("b"), 1);
  EXPECT_EQ(wood->Index_new_var_last("c"), 2);
  EXPECT_EQ(wood->Nb_bdd_vars(), 3);
}

TEST_F(forest_table, RegistrationFillsTheSlotIdsAndReaders) {
  const bdd a = var("a"), b = var("b"), x = var("x");
  Bddexpression* e = equation("ex", x, AND(a, b));
  EXPECT_EQ(wood->Exp_table()[2], e);
  EXPECT_EQ(wood->exp_number(), 1);
  EXPECT_EQ(wood->exp_by_index(2), e);
  EXPECT_EQ(e->var_dependances, (std::set<long>{0, 1}));
  std::ostringstream listing;
  listing << *wood;
  // The listing prints each variable's readers under it: a (0) is read by slot 2, and b (1)
  // follows on the next line.
  EXPECT_NE(listing.str().find("  to vars {2}\n1: b"), std::string::npos) << listing.str();

  // A second registration of the same equation changes nothing.
  wood->learn_expression(e);
  EXPECT_EQ(wood->exp_number(), 1);
  EXPECT_EQ(wood->Exp_table()[2], e);
}

TEST_F(forest_table, ASecondEquationOfAVariableDisplacesTheFirst) {
  const bdd a = var("a"), b = var("b"), x = var("x");
  Bddexpression* first = equation("first", x, a);
  // The same left member x, so second takes slot 2 and first is displaced.
  Bddexpression* second = equation("second", x, b);
  EXPECT_EQ(wood->Exp_table()[2], second);
  EXPECT_EQ(wood->exp_number(), 1);
  EXPECT_EQ(wood->exp(0), second);
  // The displaced equation's reads left the readers index.
  std::set<long> none;
  // What down_dependances reports from 0 and from 1 reflects only second's read of b.
  EXPECT_EQ(wood->down_dependances(0, 0, none), std::set<long>{});
  EXPECT_EQ(wood->down_dependances(1, 0, none), std::set<long>{2});
  // It is no longer the forest's slot, but it is not lost either: it lives
  // on untouched until the forest goes (the leak check sees it freed).
  EXPECT_EQ(first->name, "first");
  EXPECT_EQ(first->wood, wood.get());
}

TEST_F(forest_table, ADisplacedEquationMayComeBack) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* first = equation("first", x, a);
  Bddexpression* second = equation("second", x, NOT(a));
  // Re-attaching first puts it back into slot 2 in place of second.
  first->setBddexpressionwood(wood.get());
  EXPECT_EQ(wood->Exp_table()[1], first);
  // Both are deleted exactly once when the forest goes (checked by ASan).
  EXPECT_EQ(second->name, "second");
}

TEST_F(forest_table, AnEquationMovedToAnotherForestIsThatForestsToDelete) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* first = equation("first", x, a);
  equation("second", x, NOT(a));
  // A copy from a pointer to wood, with its own manager.
  Bddexpressionwood other(wood.get());
  {
    stream_capture err(std::cerr);
    // Its left member is of the first forest's manager: the other forest
    // refuses it, but the equation now belongs to it.
    first->setBddexpressionwood(&other);
  }
  EXPECT_EQ(first->wood, &other);
  // The test deletes first itself.
  delete first;
}

TEST_F(forest_table, RegistrationCoversVariablesCreatedInTheManager) {
  const bdd a = var("a");
  // Created straight in the manager, so the forest's count lags at 1 until the next registration
  // catches up.
  const bdd y = m->New_var_last("y");
  EXPECT_EQ(wood->Nb_bdd_vars(), 1);
  equation("y", y, a);
  EXPECT_EQ(wood->Nb_bdd_vars(), 2);
  EXPECT_NE(wood->Exp_table()[1], nullptr);
}

TEST_F(forest_table, RegistrationRaisesTheLevelToTheDateItself) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  wood->update_nb_level(2);
  // The early date 5 raises the level from 2 to 5, and the late date 9 lands in late_dates at x's
  // index.
  new Bddexpression("x", wood.get(), x, a, 5, 9);
  EXPECT_EQ(wood->Nb_level(), 5);
  // The late date given to the constructor is stored after registration.
  EXPECT_EQ(wood->late_dates[1], 9);
  // A smaller early date never lowers the level.
  new Bddexpression("y", wood.get(), y, a, 1, 0);
  EXPECT_EQ(wood->Nb_level(), 5);
}

TEST_F(forest_table, RegistrationErrors) {
  const bdd a = var("a");
  {
    stream_capture err(std::cerr);
    // Each rejected registration writes its message and registers nothing.
    wood->learn_expression(nullptr);
    EXPECT_EQ(err.text(),
              "INTERNAL ERROR in Bddexpressionwood::learn_expression():\nno expression !!!\n\n");
  }
  {
    stream_capture err(std::cerr);
    Bddexpression e(wood.get());
    // The constant one is not a variable, so it has no index to register at.
    e.left_member = m->Bdd_one();
    wood->learn_expression(&e);
    EXPECT_EQ(err.text(),
              "INTERNAL ERROR in Bddexpressionwood::learn_expression():\n"
              "no left member in expression\n\n");
  }
  {
    // An equation of a larger forest whose variable this one does not have.
    Bddexpressionwood larger;
    larger.New_var_last("p");
    const bdd q = larger.New_var_last("q");
    Bddexpression e(&larger);
    e.left_member = q;
    stream_capture err(std::cerr);
    wood->learn_expression(&e);
    EXPECT_EQ(err.text(),
              "INTERNAL ERROR in Bddexpressionwood::learn_expression():\n"
              "bdd variable doesn't exist in Bdd manager\n\n");
  }
  EXPECT_EQ(wood->exp_number(), 0);
}

TEST_F(forest_table, ForgetDeletesOnlyAnUnreadEquation) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, a);
  equation("y", y, x);
  wood->late_dates[2] = 4;
  // y reads x, so forgetting x does nothing.
  wood->forget_expression_by_bddid(1);  // x is read by y
  EXPECT_NE(wood->Exp_table()[1], nullptr);
  wood->forget_expression_by_bddid(0);  // no equation
  // y is unread, so it is deleted, its late date is cleared, and its read of x leaves the readers
  // index.
  wood->forget_expression_by_bddid(2);
  EXPECT_EQ(wood->Exp_table()[2], nullptr);
  EXPECT_EQ(wood->exp_number(), 1);
  EXPECT_EQ(wood->late_dates[2], 0);
  std::set<long> none;
  EXPECT_EQ(wood->down_dependances(1, 0, none), std::set<long>{});
}

TEST_F(forest_table, AbsoluteForgetLeavesReadersAndLateDate) {
  const bdd a = var("a"), x = var("x");
  equation("x", x, a);
  wood->late_dates[1] = 3;
  // Unlike forget, the absolute form removes the equation but keeps its late date and its entry as
  // a reader of a.
  wood->absolute_forget_expression_by_bddid(1);
  EXPECT_EQ(wood->Exp_table()[1], nullptr);
  EXPECT_EQ(wood->exp_number(), 0);
  EXPECT_EQ(wood->late_dates[1], 3);
  std::set<long> none;
  EXPECT_EQ(wood->down_dependances(0, 0, none), std::set<long>{1});
  stream_capture err(std::cerr);
  // The stale reader is what the coherence check reports for variable 0.
  wood->coherence_dependances_check(std::cout);
  EXPECT_EQ(err.text(),
            "incoherence sur table des amonts pour la variable 0: calcule: {} trouve{1}\n");
}

TEST_F(forest_table, ForgetOutsideTheTableWritesTwoLines) {
  var("a");
  // -1 is below the table, and 1 is past a, the only variable. Both forms write the same two
  // lines, which name forget_expression_by_bddid.
  for (const long i : {-1L, 1L}) {
    stream_capture err(std::cerr);
    wood->forget_expression_by_bddid(i);
    wood->absolute_forget_expression_by_bddid(i);
    const std::string lines = "Error in Bddexpressionwood::forget_expression_by_bddid(): \n" +
                              std::to_string(i) + " value not found ...\n";
    EXPECT_EQ(err.text(), lines + lines);
  }
}

TEST_F(forest_table, PositionalAccessAndItsErrors) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  Bddexpression* ey = equation("y", y, a);
  Bddexpression* ex = equation("x", x, a);
  // Positions follow the slot index, not the order of registration: x at 1 comes before y at 2.
  EXPECT_EQ(wood->exp(0), ex);
  EXPECT_EQ(wood->exp(1), ey);
  // An out-of-range position returns null and lists the occupied slots.
  for (const int i : {-1, 2}) {
    stream_capture err(std::cerr);
    EXPECT_EQ(wood->exp(i), nullptr);
    EXPECT_EQ(err.text(), "ERROR in Bddexpressionwood::exp(): " + std::to_string(i) +
                              " bad number ...\npossible: {1,2}\n");
  }
  wood->forget_expression_by_bddid(1);
  // After x is forgotten, y moves up to position 0.
  EXPECT_EQ(wood->exp(0), ey);
}

TEST_F(forest_table, Lookups) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  Bddexpression* ea = equation("first", a, NOT(x));
  Bddexpression* ey = equation("last", y, x);
  EXPECT_EQ(wood->exp_by_name("last"), ey);
  EXPECT_EQ(wood->Index_exp_by_name("last"), 2);
  EXPECT_EQ(wood->Index_exp_by_name("first"), 0);
  EXPECT_EQ(wood->exp_by_bdd(y), ey);
  EXPECT_EQ(wood->exp_by_bddname("a"), ea);
  EXPECT_EQ(wood->Name_exp_by_index(2), "last");
  EXPECT_EQ(wood->Bddname_exp_by_index(2), "y");
  EXPECT_EQ(wood->Name_exp_by_bdd(a), "first");
  EXPECT_EQ(wood->Bddname_exp_by_bdd(x), "x");
  // The constant one gets the name "1".
  EXPECT_EQ(wood->Bddname_exp_by_bdd(m->Bdd_one()), "1");
  EXPECT_EQ(wood->Bdd_if_index(y), 2);
  // An in-range slot without an equation answers null or an empty name.
  stream_capture err(std::cerr);
  // Slot 1 (x) is in range but holds no equation, which is answered without any message.
  EXPECT_EQ(wood->exp_by_index(1), nullptr);
  EXPECT_EQ(wood->Name_exp_by_index(1), "");
  EXPECT_EQ(wood->Bddname_exp_by_index(1), "");
  EXPECT_EQ(wood->Name_exp_by_bdd(x), "");
  EXPECT_EQ(err.text(), "");
}

TEST_F(forest_table, LookupErrors) {
  const bdd a = var("a");
  Bddexpressionwood other;
  const bdd foreign = other.New_var_last("z");
  // Each case pairs a failing lookup, which must return null, -1 or an empty name, with the single
  // line it writes.
  const struct {
    std::function<bool()> call;
    std::string lines;
  } cases[] = {
      {[&] { return wood->exp_by_index(1) == nullptr; },
       "ERROR in Bddexpressionwood::exp_by_index : id `1' not found!\n"},
      {[&] { return wood->exp_by_bdd(m->Bdd_one()) == nullptr; },
       "ERROR in Bddexpressionwood::exp_by_bdd : bdd not found!\n"},
      {[&] { return wood->exp_by_bddname("nope") == nullptr; },
       "ERROR in Bddexpressionwood::exp_by_bddname : `nope' not found!\n"},
      {[&] { return wood->exp_by_name("nope") == nullptr; },
       "ERROR in Bddexpressionwood::exp_by_name : `nope' not found!\n"},
      {[&] { return wood->Index_exp_by_name("nope") == -1; },
       "ERROR in Bddexpressionwood::Index_exp_by_name : `nope' not found!\n"},
      {[&] { return wood->Name_exp_by_index(-1).empty(); },
       "ERROR: in Bddexpressionwood::Name_exp_by_index(): index -1 not found!\n"},
      {[&] { return wood->Bddname_exp_by_index(1).empty(); },
       "ERROR: in Bddexpressionwood::Bddname_exp_by_index(): id 1 not found!\n"},
      {[&] { return wood->Name_exp_by_bdd(m->Bdd_one()).empty(); },
       "ERROR: in Bddexpressionwood::Name_exp_by_bdd(): bdd not found!\n"},
  };
  for (const auto& c : cases) {
    stream_capture err(std::cerr);
    EXPECT_TRUE(c.call());
    EXPECT_EQ(err.text(), c.lines);
  }
  // A bdd of another manager: the manager's line comes first.
  stream_capture err(std::cerr);
  // A bdd of another manager fails first in the manager's index lookup and then in the forest's
  // lookup, each writing its own line.
  EXPECT_EQ(wood->exp_by_bdd(foreign), nullptr);
  EXPECT_EQ(err.text(),
            "Error in bddpp_manager::Bdd_if_index(): bad Bdd manager or bdd not initialized!\n"
            "ERROR in Bddexpressionwood::exp_by_bdd : bdd not found!\n");
  (void)a;
}

TEST_F(forest_table, InsertingAVariableRenumbersEverySlot) {
  const bdd a = var("a"), b = var("b"), x = var("x"), y = var("y");
  Bddexpression* ex = equation("x", x, AND(a, b));
  Bddexpression* ey = equation("y", y, OR(x, a));
  // Dates are computed first, so the test can see whether the insertion keeps them.
  wood->compute_dates();
  ASSERT_EQ(wood->late_dates[0], 2);

  // Inserting n at index 0 shifts every slot, dependency set and reader by one. For example x
  // moves from 2 to 3 and now reads {1, 2}.
  const bdd n = wood->New_var_before_by_index(0, "n");
  EXPECT_EQ(wood->Bdd_if_index(n), 0);
  EXPECT_EQ(wood->Nb_bdd_vars(), 5);
  EXPECT_EQ(wood->Exp_table()[0], nullptr);
  EXPECT_EQ(wood->Exp_table()[3], ex);
  EXPECT_EQ(wood->Exp_table()[4], ey);
  EXPECT_EQ(wood->exp(0), ex);
  EXPECT_EQ(ex->var_dependances, (std::set<long>{1, 2}));
  EXPECT_EQ(ey->var_dependances, (std::set<long>{1, 3}));
  // All late dates are reset to 0, including index 0 (now n), which held 2 before.
  for (long i = 0; i < 5; ++i)
    EXPECT_EQ(wood->late_dates[i], 0) << i;
  std::set<long> none;
  EXPECT_EQ(wood->down_dependances(1, 0, none), (std::set<long>{3, 4}));
  EXPECT_EQ(wood->down_dependances(3, 0, none), std::set<long>{4});
  // The ids are now order indexes different from the variable ids.
  EXPECT_EQ(m->Bdd_if_id(x), 2);
  EXPECT_EQ(wood->exp_by_bdd(x), ex);
  EXPECT_EQ(wood->Index_exp_by_name("y"), 4);
  stream_capture err(std::cerr);
  wood->coherence_dependances_check(std::cout);
  EXPECT_EQ(err.text(), "");
}

TEST_F(forest_table, InsertionsAfterAndBeforeAVariable) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* ex = equation("x", x, a);
  wood->New_var_after_by_bdd(a, "after_a");         // a, after_a, x
  wood->New_var_before_by_bdd(x, "before_x");       // a, after_a, before_x, x
  wood->New_var_after_by_index(3, "after_x");       // ..., x, after_x
  // Inserting after the constant one places the new variable first.
  wood->New_var_after_by_bdd(m->Bdd_one(), "top");  // top, a, after_a, before_x, x, after_x
  EXPECT_EQ(wood->Nb_bdd_vars(), 6);
  EXPECT_EQ(wood->Exp_table()[4], ex);
  EXPECT_EQ(ex->var_dependances, std::set<long>{1});
  const char* order[] = {"top", "a", "after_a", "before_x", "x", "after_x"};
  for (long i = 0; i < 6; ++i)
    EXPECT_EQ(m->Name_var_by_index(i), order[i]);
}

TEST_F(forest_table, InsertingAnExistingNameChangesNothing) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* ex = equation("x", x, a);
  stream_capture err(std::cerr);
  // The existing x is returned with an internal error about the variable count, and nothing moves.
  EXPECT_EQ(wood->New_var_before_by_index(0, "x"), x);
  EXPECT_EQ(err.text(),
            "Internal error in update_bdd_vars(nouv_index):\n"
            "awaited 3 variables, found: 2\n");
  EXPECT_EQ(wood->Exp_table()[1], ex);
  EXPECT_EQ(wood->Nb_bdd_vars(), 2);
}

TEST_F(forest_table, SetOfUsedVariablesAndRebuildOfTheReadersIndex) {
  const bdd a = var("a"), b = var("b"), x = var("x"), y = var("y");
  var("unused");
  equation("x", x, a);
  equation("y", y, OR(x, b));
  // The used variables are those that hold an equation or are read. "unused" (4) is neither.
  EXPECT_EQ(wood->Set_of_index_used_variables(), (std::set<long>{0, 1, 2, 3}));
  // Leaves 1 and 2 listing slot 3 as a reader although it is now empty.
  wood->absolute_forget_expression_by_bddid(3);
  {
    stream_capture err(std::cerr);
    wood->coherence_dependances_check(std::cout);
    EXPECT_EQ(err.text(),
              "incoherence sur table des amonts pour la variable 1: calcule: {} trouve{3}\n"
              "incoherence sur table des amonts pour la variable 2: calcule: {} trouve{3}\n");
  }
  // Rebuilding the readers index from the remaining equations drops the stale entries.
  wood->internal_global_build_dependances();
  stream_capture err(std::cerr);
  wood->coherence_dependances_check(std::cout);
  EXPECT_EQ(err.text(), "");
}

TEST_F(forest_table, CopyWithItsOwnManager) {
  {
    const bdd a = var("a"), x = var("x"), y = var("y");
    // x gets user type 1, which the copy must carry over.
    equation("x", x, a)->setUserType(1);
    equation("y", y, NOT(x));
  }
  wood->compute_dates();
  // A copy from a pointer to the source gets its own manager (shared_manager 0) with the level,
  // dates, equations and user types.
  auto copy = std::make_unique<Bddexpressionwood>(wood.get());
  EXPECT_NE(copy->my_bdd_manager(), m);
  EXPECT_EQ(copy->shared_manager, 0);
  EXPECT_EQ(copy->Nb_level(), wood->Nb_level());
  EXPECT_EQ(copy->exp_number(), 2);
  for (long i = 0; i < 3; ++i)
    EXPECT_EQ(copy->late_dates[i], wood->late_dates[i]);
  // The source is destroyed before the copy is read, so everything checked below belongs to the
  // copy alone.
  wood.reset();  // the copy does not depend on its source
  Bddexpression* cy = copy->Exp_table()[2];
  ASSERT_NE(cy, nullptr);
  EXPECT_EQ(cy->wood, copy.get());
  EXPECT_EQ(cy->right_member.manager_ref(), copy->my_bdd_manager());
  EXPECT_EQ(cy->var_dependances, std::set<long>{1});
  EXPECT_EQ(copy->Exp_table()[1]->getUserType(), 1);
  std::set<long> none;
  EXPECT_EQ(copy->down_dependances(0, 0, none), (std::set<long>{1, 2}));
}

TEST_F(forest_table, CopySharingTheManager) {
  const bdd a = var("a"), x = var("x");
  equation("x", x, a);
  // With shared_manager 1, a copy reuses the same manager but still makes its own equation
  // objects.
  wood->shared_manager = 1;
  {
    Bddexpressionwood copy(*wood);
    EXPECT_EQ(copy.my_bdd_manager(), m);
    EXPECT_EQ(copy.shared_manager, 1);
    EXPECT_NE(copy.Exp_table()[1], wood->Exp_table()[1]);
  }
  // The flag is set back to 0 before the source is used again. The source's equation is still
  // intact after the copy was destroyed.
  wood->shared_manager = 0;
  EXPECT_EQ(wood->exp_by_index(1)->right_member, a);
}

TEST_F(forest_table, CopyOfAForestThatLagsBehindItsManager) {
  const bdd a = var("a"), x = var("x");
  equation("x", x, a);
  // The manager now has 4 variables while the forest still counts 2.
  m->New_var_last("late1");
  m->New_var_last("late2");
  Bddexpressionwood copy(wood.get());
  // The copy takes all 4 of the manager's variables. The new slots are empty and their late dates
  // are 0.
  EXPECT_EQ(copy.Nb_bdd_vars(), 4);
  EXPECT_EQ(capacity_of(copy), 4);
  EXPECT_NE(copy.Exp_table()[1], nullptr);
  EXPECT_EQ(copy.Exp_table()[3], nullptr);
  EXPECT_EQ(copy.late_dates[3], 0);
}

TEST_F(forest_table, AssignmentReplacesTheContent) {
  const bdd a = var("a"), x = var("x");
  equation("x", x, a);
  Bddexpressionwood target;
  {
    const bdd t = target.New_var_last("t");
    new Bddexpression("t", &target, t, target.my_bdd_manager()->Bdd_one(), 0, 0);
  }
  target = *wood;  // deletes the target's former equation and manager
  EXPECT_EQ(target.Nb_bdd_vars(), 2);
  EXPECT_EQ(target.exp_number(), 1);
  EXPECT_NE(target.my_bdd_manager(), m);
  EXPECT_EQ(target.Exp_table()[1]->name, "x");
  Bddexpressionwood& same = target;
  // Self-assignment through a reference leaves the content in place.
  target = same;
  EXPECT_EQ(target.exp_number(), 1);
}

TEST(forest_null_source, HoldsNothingAndStaysSafe) {
  Bddexpressionwood w(static_cast<Bddexpressionwood*>(nullptr));
  EXPECT_EQ(w.my_bdd_manager(), nullptr);
  EXPECT_EQ(w.Nb_bdd_vars(), 0);
  EXPECT_EQ(w.exp_number(), 0);
  stream_capture err(std::cerr);
  // With no manager, a new variable comes back as a bdd with a null node.
  EXPECT_EQ(w.New_var_last("a").node(), nullptr);
  EXPECT_EQ(w.compute_dates(), 0);
  EXPECT_TRUE(w.earliest_sort().empty());
  EXPECT_EQ(w.exp(0), nullptr);
  // Equations built over it stay detached.
  Bddexpression e("e", &w, bdd(), bdd(), 0, 0);
  EXPECT_EQ(e.abstraction, 1);
  std::set<long> deps{0};
  Bddexpression byid(0, &w, nullptr, &deps, 0, 0);
  EXPECT_EQ(byid.name, "");
  EXPECT_EQ(w.exp_number(), 0);
  Bddexpressionwood copy(&w);
  EXPECT_EQ(copy.my_bdd_manager(), nullptr);
  std::ostringstream os;
  // The listing of the empty forest still prints its header.
  os << w;
  EXPECT_NE(os.str().find("Equations list:\n"), std::string::npos);
}
