// Inclusion into a forest of an instance of another forest.

#include <memory>
#include <set>
#include <string>

#include "equations_test_support.h"

using ForestInclusion = forest_test;

// With a shared manager the instance's variables get suffixed copies after the model's own indexes
// 0 to 2: a, b and y become a_1 at 3, b_1 at 4 and y_1 at 5. The copy of y's equation keeps the
// early date, late date and user type of its source, while its W is 1 although the source's is 4.
TEST_F(ForestInclusion, SharedManagerCopiesOverSuffixedVariables) {
  const bdd a = var("a"), b = var("b"), y = var("y");
  Bddexpression* source = equation("y", y, AND(a, b));
  source->early_date = 2;
  source->setUserType(1);
  source->setW(4);
  // The late date of index 2 is 3, and the copy at index 5 is expected to carry the same value.
  wood->late_dates[2] = 3;
  // shared_manager is set only while the instance is constructed, so the instance is built on the
  // same manager m, as the assertion below checks. It is then reset to 0.
  wood->shared_manager = 1;
  Bddexpressionwood instance(wood.get());
  wood->shared_manager = 0;
  ASSERT_EQ(instance.my_bdd_manager(), m);

  // The suffix is passed as a modifiable string, and the test checks that the inclusion leaves it
  // unchanged.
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
  // The copied operands at indexes 3 and 4 are read by the copy at 5 alone, so the reader lists
  // are rebuilt on the new indexes.
  EXPECT_EQ(readers_of(*wood, 3), "{5}");
  EXPECT_EQ(readers_of(*wood, 4), "{5}");
  // The model's own equation stays at index 2, the same object as before the inclusion.
  EXPECT_EQ(wood->Exp_table()[2], source);
  // Sharing the manager, the instance also reports the 6 variables the inclusion created.
  EXPECT_EQ(instance.Nb_bdd_vars(), 6);
}

// With separate managers the instance's indexes shift by the host's one existing variable, so p,
// q, z, k and box at 0 to 4 land at 1 to 5. Each function is rebuilt in the host's manager, and
// the dependency {2} of the abstract equation becomes {3}.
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
    // The abstract equation of box, at index 4, reads z at index 2 and has the text "black box".
    Bddexpression* abstract = new Bddexpression(4L, &other, reads, "black box", 1, 0);
    abstract->setUserType(3);
    other.update_nb_level(0);
  }
  // The host's variable a occupies index 0, which causes the shift of one for every instance
  // variable.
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

// An instance with no variables adds no variable and no equation. The host's level count still
// becomes the instance's 4.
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

// A self-inclusion and an empty suffix each print one line to std::cerr and change nothing, as the
// unchanged listing shows.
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

// An abstract equation given a function is ordinary with a text: its copy
// carries both.
TEST_F(ForestInclusion, AnOrdinaryEquationWithATextIsCopiedWithItsFunction) {
  // setBddExp turns the abstract equation into an ordinary one (abstraction 0) that keeps its
  // text. The copy is checked once in a host with its own manager and once in a host sharing the
  // model's manager.
  const bdd a = var("a");
  var("y");
  std::set<long> reads{0};
  Bddexpression* e = new Bddexpression(1L, wood.get(), reads, "black box", 0, 0);
  e->setBddExp(NOT(a));
  ASSERT_EQ(e->abstraction, 0);
  ASSERT_EQ(e->exp_def, "black box");
  for (const bool shared : {false, true}) {
    std::unique_ptr<Bddexpressionwood> owned;
    if (shared) {
      wood->shared_manager = 1;
      owned = std::make_unique<Bddexpressionwood>(wood.get());
      wood->shared_manager = 0;
    } else {
      owned = std::make_unique<Bddexpressionwood>();
    }
    Bddexpressionwood& host = *owned;
    bddpp_manager* const hm = host.my_bdd_manager();
    std::string suffix = "_1";
    host.Include_wood_instance(*wood, suffix);
    // The counterparts are found by name because their indexes differ between the two hosts: the
    // shared one already holds a and y at 0 and 1.
    const long target = hm->Index_var_by_name("y_1");
    ASSERT_GE(target, 0);
    const Bddexpression* copy = host.Exp_table()[target];
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->abstraction, 0);
    EXPECT_EQ(copy->exp_def, "black box");
    EXPECT_EQ(copy->right_member, hm->Bdd_not(hm->Bdd_var_by_name("a_1")));
    EXPECT_EQ(copy->var_dependances, (std::set<long>{hm->Index_var_by_name("a_1")}));
  }
}

// A counterpart must be a new variable: the host's own y_1, or the model's
// own a_1 in a shared manager, refuses the inclusion.
TEST_F(ForestInclusion, ACounterpartNameThatExistsRefusesTheInclusion) {
  {
    // In the first case the host already defines y_1, and the instance's y would be renamed y_1.
    // The refusal happens before any variable is created, so var_count stays at 2.
    const bdd a = var("a"), y1 = var("y_1");
    equation("y_1", y1, NOT(a));
    Bddexpressionwood other;
    new Bddexpression("y", &other, other.New_var_last("y"),
                      other.my_bdd_manager()->Bdd_not(other.New_var_last("b")), 0, 0);
    const std::string before = listing_of(*wood);
    stream_capture err(std::cerr);
    std::string suffix = "_1";
    wood->Include_wood_instance(other, suffix);
    EXPECT_EQ(err.text(),
              "Bddexpressionwood::Include_wood_instance(): the instance's variable y_1 already "
              "exists in this forest; nothing included\n");
    EXPECT_EQ(listing_of(*wood), before);
    EXPECT_EQ(m->var_count, 2);
  }
  // In the second case the host is a copy sharing the model's manager, where the model itself
  // already has a_1. Suffixing a therefore collides, and var_count stays at 3.
  Bddexpressionwood model;
  bddpp_manager* const mm = model.my_bdd_manager();
  const bdd a = model.New_var_last("a"), a1 = model.New_var_last("a_1");
  new Bddexpression("y", &model, model.New_var_last("y"), mm->Bdd_and(a, a1), 0, 0);
  model.shared_manager = 1;
  Bddexpressionwood host(model);
  model.shared_manager = 0;
  const std::string before = listing_of(host);
  stream_capture err(std::cerr);
  std::string suffix = "_1";
  host.Include_wood_instance(model, suffix);
  EXPECT_EQ(err.text(),
            "Bddexpressionwood::Include_wood_instance(): the instance's variable a_1 already "
            "exists in this forest; nothing included\n");
  EXPECT_EQ(listing_of(host), before);
  EXPECT_EQ(mm->var_count, 3);
}
