// One Boolean equation: constructors, registration, copies, assignment,
// accessors and the dependency set.

#include <set>
#include <string>

#include "equations_test_support.h"

using equation_build = forest_test;

TEST(equation_detached, DefaultsAndNamedWithoutForest) {
  const Bddexpression d;
  EXPECT_EQ(d.wood, nullptr);
  EXPECT_EQ(d.name, "");
  EXPECT_EQ(d.abstraction, 1);
  EXPECT_EQ(d.W, 1);
  EXPECT_EQ(static_cast<long>(d.early_date), 0);
  EXPECT_EQ(d.user_type, 0);
  EXPECT_FALSE(bdd_is_set(d.left_member));
  EXPECT_FALSE(bdd_is_set(d.right_member));
  EXPECT_EQ(d.my_bddname(), "");

  bddpp_manager m;
  {
    const bdd v = m.New_var_last("v");
    // Without a forest the named constructor keeps the name and the early date but leaves both
    // members unset and stays abstract, even though it is given v and its negation.
    const Bddexpression named("n", nullptr, v, m.Bdd_not(v), 4, 7);
    EXPECT_EQ(named.name, "n");
    EXPECT_EQ(named.abstraction, 1);
    EXPECT_EQ(static_cast<long>(named.early_date), 4);
    EXPECT_EQ(named.user_type, 0);
    EXPECT_FALSE(bdd_is_set(named.left_member));
    EXPECT_FALSE(bdd_is_set(named.right_member));
    // This form also takes a definition text and, last, a user type.
    const Bddexpression typed("t", nullptr, v, v, "def", 2, 0, 3);
    EXPECT_EQ(typed.user_type, 3);
    EXPECT_EQ(typed.exp_def, "def");
    std::set<long> deps{4, 9};
    // The id form keeps the given dependency set. With no left member, set_of_index_used_variables
    // adds nothing to it.
    const Bddexpression byid(0, nullptr, deps, "def", 1, 0);
    EXPECT_EQ(byid.var_dependances, deps);
    EXPECT_EQ(byid.set_of_index_used_variables(), deps);
    EXPECT_EQ(byid.name, "");
  }
}

TEST_F(equation_build, NamedConstructorRegistersAnOrdinaryEquation) {
  const bdd a = var("a"), b = var("b"), x = var("x");
  // The arguments are name, forest, left member, right member, early date 0, late date 3 and user
  // type 2. The equation is registered at x's index 2, with its late date at late_dates[2].
  // set_of_index_used_variables adds that index to the dependencies {0, 1}.
  auto* e = new Bddexpression("ex", wood.get(), x, AND(a, b), 0, 3, 2);
  EXPECT_EQ(e->abstraction, 0);
  EXPECT_EQ(e->wood, wood.get());
  EXPECT_EQ(e->left_member, x);
  EXPECT_EQ(e->var_dependances, (std::set<long>{0, 1}));
  EXPECT_EQ(e->getUserType(), 2);
  EXPECT_EQ(wood->Exp_table()[2], e);
  EXPECT_EQ(wood->late_dates[2], 3);
  EXPECT_EQ(e->my_bddname(), "x");
  EXPECT_EQ(e->set_of_index_used_variables(), (std::set<long>{0, 1, 2}));

  // With an empty definition text the same equation as above.
  const bdd y = var("y");
  // An empty definition text counts as no definition.
  auto* same = new Bddexpression("ex", wood.get(), y, AND(a, b), "", 0, 3, 2);
  EXPECT_EQ(same->abstraction, 0);
  EXPECT_EQ(same->var_dependances, e->var_dependances);
}

TEST_F(equation_build, NamedConstructorWithADefinitionIsAbstract) {
  const bdd a = var("a"), x = var("x");
  // A non-empty definition makes the equation abstract. The right member is dropped and no
  // dependencies are computed, but it is still registered under x's index 1.
  auto* e = new Bddexpression("ex", wood.get(), x, a, "black_box", 1, 2, 0);
  EXPECT_EQ(e->abstraction, 1);
  EXPECT_EQ(e->left_member, x);
  EXPECT_FALSE(bdd_is_set(e->right_member));
  EXPECT_TRUE(e->var_dependances.empty());
  EXPECT_EQ(wood->Exp_table()[1], e);
  EXPECT_EQ(wood->late_dates[1], 2);
}

TEST_F(equation_build, ForestAndVariableConstructorTakesTheVariablesName) {
  const bdd a = var("a"), x = var("x");
  // Without a name argument, the equation takes the name of its left member's variable.
  auto* e = new Bddexpression(wood.get(), x, NOT(a), 0, 0);
  EXPECT_EQ(e->name, "x");
  EXPECT_EQ(e->abstraction, 0);
  EXPECT_EQ(wood->exp_by_name("x"), e);
}

TEST_F(equation_build, LateDateArgumentDoesNotRaiseTheLevel) {
  const bdd a = var("a"), x = var("x");
  wood->update_nb_level(3);
  // Late date 12 is stored, but Nb_level keeps the level count of 3.
  new Bddexpression("x", wood.get(), x, a, 1, 12);
  EXPECT_EQ(wood->Nb_level(), 3);
  EXPECT_EQ(wood->late_dates[1], 12);
}

TEST_F(equation_build, AbstractEquationsFromAVariableId) {
  const bdd a = var("a"), b = var("b"), x = var("x"), y = var("y");
  std::set<long> readers{3};
  std::set<long> deps{0, 1};
  // The left member is variable id 2 (x), with readers {3} and dependencies {0, 1}.
  // down_dependances from 0 reaches x directly and index 3 through x.
  auto* ex = new Bddexpression(2L, wood.get(), &readers, &deps, "f", 0, 4);
  EXPECT_EQ(ex->name, "x");
  EXPECT_EQ(ex->left_member, x);
  EXPECT_EQ(ex->abstraction, 1);
  EXPECT_EQ(ex->exp_def, "f");
  EXPECT_EQ(ex->var_dependances, deps);
  EXPECT_EQ(wood->late_dates[2], 4);
  std::set<long> none;
  EXPECT_EQ(wood->down_dependances(2, 0, none), std::set<long>{3});
  EXPECT_EQ(wood->down_dependances(0, 0, none), (std::set<long>{2, 3}));

  // A null reader set leaves y with no readers, and the form without a definition argument leaves
  // exp_def empty.
  auto* ey = new Bddexpression(3L, wood.get(), nullptr, &deps, 0, 0);
  EXPECT_EQ(ey->exp_def, "");
  EXPECT_EQ(wood->Exp_table()[3], ey);
  EXPECT_EQ(wood->down_dependances(3, 0, none), std::set<long>{});

  auto* ea = new Bddexpression(0L, wood.get(), deps, "g", 0, 0);
  EXPECT_EQ(wood->Exp_table()[0], ea);
  (void)a;
  (void)b;
  (void)y;
}

TEST_F(equation_build, AVariableIdOutOfRangeRegistersNothing) {
  var("a");
  stream_capture err(std::cerr);
  // Id 7 is past the one variable, so no left member is found and nothing is registered.
  Bddexpression e(7L, wood.get(), nullptr, nullptr, 0, 5);
  EXPECT_EQ(e.name, "0");
  EXPECT_EQ(wood->exp_number(), 0);
  EXPECT_EQ(wood->late_dates[0], 0);
  EXPECT_EQ(err.text(),
            "calling bddpp_manager::Bdd_var_by_id() with id= 7 :out of range!\n"
            "INTERNAL ERROR in Bddexpressionwood::learn_expression():\n"
            "no left member in expression\n\n");
}

TEST_F(equation_build, CopyWithinTheForestIsNotRegistered) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* e = equation("x", x, NOT(a));
  e->setW(5);
  e->early_date = 2;
  // The copy is not registered: the table still holds e, and a is still read only by index 1. It
  // compares equal to e, weight included.
  const Bddexpression copy(*e);
  EXPECT_EQ(wood->Exp_table()[1], e);
  EXPECT_TRUE(copy == *e);
  EXPECT_FALSE(copy != *e);
  EXPECT_EQ(copy.getW(), 5);
  EXPECT_EQ(copy.var_dependances, std::set<long>{0});
  std::set<long> none;
  EXPECT_EQ(wood->down_dependances(0, 0, none), std::set<long>{1});

  // An abstract source keeps no right member in its copy.
  e->setAbstraction(1);
  // A copy of an abstract source drops the right member but keeps the dependency set.
  const Bddexpression abstract_copy(*e);
  EXPECT_FALSE(bdd_is_set(abstract_copy.right_member));
  EXPECT_EQ(abstract_copy.var_dependances, std::set<long>{0});
}

TEST_F(equation_build, CopyIntoAnotherForest) {
  const bdd a = var("a"), b = var("b"), x = var("x");
  Bddexpression* e = equation("x", x, OR(a, NOT(b)));
  Bddexpressionwood target;
  {
    target.New_var_last("a");
    target.New_var_last("b");
    target.New_var_last("x");
  }
  {
    // Both members of the copy belong to the target forest's manager, and the dependencies keep
    // their indexes {0, 1}. This two-argument form registers nothing in the target.
    const Bddexpression copy(&target, *e);
    bddpp_manager* tm = target.my_bdd_manager();
    EXPECT_EQ(copy.wood, &target);
    EXPECT_EQ(copy.left_member.manager_ref(), tm);
    EXPECT_EQ(copy.right_member.manager_ref(), tm);
    EXPECT_EQ(copy.var_dependances, (std::set<long>{0, 1}));
    EXPECT_EQ(target.exp_number(), 0);
  }
  {
    // The abstract copy keeps the dependency set it was copied with.
    Bddexpression abstract(*e);
    abstract.setExpDef("box");
    abstract.var_dependances = {2};
    // An abstract source's copy keeps the dependency set it was given ({2}) and does not recompute
    // it from a right member.
    const Bddexpression copy(&target, abstract);
    EXPECT_EQ(copy.abstraction, 1);
    EXPECT_FALSE(bdd_is_set(copy.right_member));
    EXPECT_EQ(copy.var_dependances, std::set<long>{2});
  }
  // The two-forest copy registers itself.
  auto* registered = new Bddexpression(wood.get(), &target, *e);
  EXPECT_EQ(target.Exp_table()[2], registered);
  EXPECT_EQ(target.exp_number(), 1);
}

TEST_F(equation_build, AssignmentFromAnEquationWithoutForest) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* e = equation("x", x, a);
  Bddexpression target(*e);
  Bddexpression detached;
  detached.setAbstraction(0);
  detached.name = "d";
  // Assigning from an equation without a forest copies its name and flag and leaves the target
  // with no forest and no members.
  target = detached;
  EXPECT_EQ(target.name, "d");
  EXPECT_EQ(target.abstraction, 0);
  EXPECT_EQ(target.wood, nullptr);
  EXPECT_FALSE(bdd_is_set(target.left_member));
  EXPECT_FALSE(bdd_is_set(target.right_member));

  target = *e;
  EXPECT_EQ(target.left_member, x);
  EXPECT_EQ(target.right_member, a);
  EXPECT_TRUE(target == *e);
}

// An empty definition leaves an ordinary equation ordinary. A non-empty one makes it abstract but
// keeps its right member, its dependencies and a's reader, and clearing the definition again does
// not make it ordinary.
TEST_F(equation_build, SetExpDef) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* e = equation("x", x, a);
  e->setExpDef("");
  EXPECT_EQ(e->abstraction, 0);
  e->setExpDef("box");
  EXPECT_EQ(e->abstraction, 1);
  EXPECT_EQ(e->getExpDef(), "box");
  EXPECT_EQ(e->right_member, a);
  EXPECT_EQ(e->var_dependances, std::set<long>{0});
  std::set<long> none;
  EXPECT_EQ(wood->down_dependances(0, 0, none), std::set<long>{1});
  e->setExpDef("");
  EXPECT_EQ(e->abstraction, 1);
}

TEST_F(equation_build, DetachedEquationIsFilledThenAttached) {
  const bdd a = var("a"), x = var("x");
  // An equation built from a forest alone is not registered until setBddexpressionwood is called.
  auto* e = new Bddexpression(wood.get());
  EXPECT_EQ(wood->exp_number(), 0);
  e->left_member = x;
  e->right_member = a;
  e->setAbstraction(0);
  // build_normal_dependances derives the set from the right member, and
  // add_specific_var_dependance adds one index to it. internal_build_dependances recomputes the
  // set, which drops the added 1.
  e->build_normal_dependances();
  EXPECT_EQ(e->var_dependances, std::set<long>{0});
  e->add_specific_var_dependance(1);
  EXPECT_EQ(e->set_of_var_dependances(), (std::set<long>{0, 1}));
  e->internal_build_dependances(m);
  EXPECT_EQ(e->var_dependances, std::set<long>{0});
  e->setBddexpressionwood(wood.get());
  EXPECT_EQ(wood->Exp_table()[1], e);
}
