// Inclusion into a forest of an instance of another forest.

#include <set>
#include <string>

#include "equations_test_support.h"

using ForestInclusion = forest_test;

TEST_F(ForestInclusion, SharedManagerCopiesOverSuffixedVariables) {
  const bdd a = var("a"), b = var("b"), y = var("y");
  Bddexpression* source = equation("y", y, AND(a, b));
  source->early_date = 2;
  source->setUserType(1);
  source->setW(4);
  wood->late_dates[2] = 3;
  wood->shared_manager = 1;
  Bddexpressionwood instance(wood.get());
  wood->shared_manager = 0;
  ASSERT_EQ(instance.my_bdd_manager(), m);

  std::string suffix = "_1";
  wood->Include_wood_instance(instance, suffix);
  EXPECT_EQ(suffix, "_1");
  EXPECT_EQ(m->Name_var_by_index(3), "a_1");
  EXPECT_EQ(m->Name_var_by_index(4), "b_1");
  EXPECT_EQ(m->Name_var_by_index(5), "y_1");
  const Bddexpression* copy = wood->Exp_table()[5];
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "y_1");
  EXPECT_EQ(copy->right_member, AND(m->Bdd_var_by_index(3), m->Bdd_var_by_index(4)));
  EXPECT_EQ(static_cast<long>(copy->early_date), 2);
  EXPECT_EQ(wood->late_dates[5], 3);
  EXPECT_EQ(copy->user_type, 1);
  EXPECT_EQ(copy->W, 1);
  EXPECT_EQ(readers_of(*wood, 3), "{5}");
  EXPECT_EQ(readers_of(*wood, 4), "{5}");
  EXPECT_EQ(wood->Exp_table()[2], source);
  EXPECT_EQ(instance.Nb_bdd_vars(), 6);
}

TEST_F(ForestInclusion, SeparateManagersCopyIntoThisManager) {
  Bddexpressionwood other;
  bddpp_manager* om = other.my_bdd_manager();
  {
    const bdd p = other.New_var_last("p"), q = other.New_var_last("q");
    const bdd z = other.New_var_last("z"), k = other.New_var_last("k");
    other.New_var_last("box");
    new Bddexpression("z", &other, z, om->Bdd_or(p, om->Bdd_not(q)), 0, 0, 1);
    new Bddexpression("k", &other, k, om->Bdd_one(), 0, 0);
    std::set<long> reads{2};
    Bddexpression* abstract = new Bddexpression(4L, &other, reads, "black box", 1, 0);
    abstract->setUserType(3);
    other.update_nb_level(0);
  }
  var("a");
  std::string suffix = "_2";
  wood->Include_wood_instance(other, suffix);
  const char* names[] = {"a", "p_2", "q_2", "z_2", "k_2", "box_2"};
  for (long i = 0; i < 6; ++i)
    EXPECT_EQ(m->Name_var_by_index(i), names[i]);
  EXPECT_EQ(wood->Exp_table()[3]->right_member,
            OR(m->Bdd_var_by_index(1), NOT(m->Bdd_var_by_index(2))));
  EXPECT_EQ(wood->Exp_table()[3]->right_member.manager_ref(), m);
  EXPECT_EQ(wood->Exp_table()[4]->right_member, m->Bdd_one());
  const Bddexpression* abstract = wood->Exp_table()[5];
  ASSERT_NE(abstract, nullptr);
  EXPECT_EQ(abstract->abstraction, 1);
  EXPECT_EQ(abstract->exp_def, "black box");
  EXPECT_EQ(abstract->var_dependances, (std::set<long>{3}));
  EXPECT_EQ(abstract->user_type, 3);
  EXPECT_EQ(static_cast<long>(abstract->early_date), 1);
}

TEST_F(ForestInclusion, AnEmptyForestOnlyRaisesTheLevel) {
  var("a");
  Bddexpressionwood other;
  other.update_nb_level(4);
  std::string suffix = "_1";
  wood->Include_wood_instance(other, suffix);
  EXPECT_EQ(wood->Nb_bdd_vars(), 1);
  EXPECT_EQ(wood->exp_number(), 0);
  EXPECT_EQ(wood->Nb_level(), 4);
}

TEST_F(ForestInclusion, ItselfOrAnEmptySuffixIsRefused) {
  const bdd a = var("a"), y = var("y");
  equation("y", y, NOT(a));
  Bddexpressionwood other;
  other.New_var_last("p");
  const std::string before = listing_of(*wood);
  stream_capture err(std::cerr);
  std::string suffix = "_1";
  wood->Include_wood_instance(*wood, suffix);
  std::string empty;
  wood->Include_wood_instance(other, empty);
  EXPECT_EQ(err.text(),
            "Bddexpressionwood::Include_wood_instance(): a forest cannot include an instance of "
            "itself\n"
            "Bddexpressionwood::Include_wood_instance(): an empty suffix would not tell the "
            "instance from its model\n");
  EXPECT_EQ(listing_of(*wood), before);
}
