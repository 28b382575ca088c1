// Rewriting of a forest in place: constant propagation, restriction by a care
// set, quantification of a variable, negation of one equation and the test
// that every right member is constant.

#include <list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "equations_test_support.h"

// Fixture for the rewriting tests. It builds on forest_test, which supplies wood, m, var, equation
// and the listing and readers helpers, and it adds shortcuts into the forest's table together with
// a check that every rewriting leaves the table's bookkeeping intact.
class ForestRewriting : public forest_test {
 protected:
  // The equation registers itself in wood through its constructor. The last argument is the user
  // type that the keep lists match against, so typed("o", o, AND(c, i), 1) is spared by a keep
  // list of {1}.
  Bddexpression* typed(const std::string& name, const bdd& v, const bdd& f, int type) {
    return new Bddexpression(name, wood.get(), v, f, 0, 0, type);
  }
  // Returns the raw table entry at variable index i. It is null when that variable has no
  // equation, for example an input or a deleted constant.
  Bddexpression* slot(long i) const { return wood->Exp_table()[i]; }
  // Dereferences slot(i) without a check, so the caller must first know the slot holds an
  // equation. Several tests therefore ASSERT_NE on the slot before reading it.
  const bdd& rhs(long i) const { return slot(i)->right_member; }

  // The bookkeeping every rewriting leaves: each ordinary equation's
  // dependency set is what its right member reads, the readers index follows
  // the dependency sets, and exp(i), exp_number() and the evaluation order
  // see exactly the slots that hold an equation.
  void expect_consistent() const {
    std::vector<long> slots;
    for (long i = 0; i < wood->Nb_bdd_vars(); ++i) {
      const Bddexpression* e = slot(i);
      if (e == nullptr) continue;
      slots.push_back(i);
      // Abstract equations are skipped because their dependency set is given at construction and
      // they have no right member to compare against.
      if (e->abstraction == 0) {
        EXPECT_EQ(e->var_dependances, m->set_of_index_depend_on(e->right_member)) << "slot " << i;
      }
    }
    {
      // coherence_dependances_check writes its mismatch lines to std::cerr, not to the stream it
      // is given, so an empty capture means the readers index matched the dependency sets.
      stream_capture err(std::cerr);
      wood->coherence_dependances_check(std::cout);
      EXPECT_EQ(err.text(), "");
    }
    // This is an ASSERT so that the positional loop below never indexes past the equations. exp(k)
    // walks the occupied slots in ascending index order.
    ASSERT_EQ(wood->exp_number(), static_cast<long>(slots.size()));
    for (std::size_t k = 0; k < slots.size(); ++k)
      EXPECT_EQ(wood->exp(static_cast<int>(k)), slot(slots[k]));
    // The evaluation order is not recomputed by the rewritings, so this checks that deletions also
    // took their slots out of it.
    for (const long i : wood->earliest_sort())
      EXPECT_NE(slot(i), nullptr) << "slot " << i << " in the evaluation order";
  }
};

// ---------------------------------------------------------------------------
// Constant propagation

TEST_F(ForestRewriting, EmptyForestIsLeftAsItIs) {
  // There are variables but no equations, so every rewriting, including negation at an index
  // beyond the table (5), must be a silent no-op.
  var("a");
  var("b");
  const std::string before = listing_of(*wood);
  stream_capture err(std::cerr);
  std::list<int> keep{1};
  wood->constants_propagation();
  wood->constants_propagation(keep);
  wood->reduce_expressions(m->Bdd_one());
  wood->reduce_expressions(var("a"), keep);
  wood->reduce_expressions_when_var_forgotten_by_exist_op(0);
  wood->reduce_expressions_when_var_forgotten_by_forall_op(9);
  wood->append_not_expression(0);
  wood->append_not_expression(5);
  // With no equation to test, the forest counts as constant.
  EXPECT_EQ(wood->global_tautology(), 1);
  EXPECT_EQ(err.text(), "");
  EXPECT_EQ(listing_of(*wood), before);
}

TEST(ForestRewritingWithoutManager, ForestThatHoldsNothingIsLeftAsItIs) {
  // Built from a null source forest, it has no manager and an empty table, and each call here must
  // return without writing anything.
  Bddexpressionwood w(static_cast<Bddexpressionwood*>(nullptr));
  stream_capture err(std::cerr);
  w.constants_propagation();
  w.reduce_expressions_when_var_forgotten_by_exist_op(0);
  w.append_not_expression(0);
  EXPECT_EQ(w.global_tautology(), 1);
  EXPECT_EQ(w.exp_number(), 0);
  EXPECT_EQ(err.text(), "");
}

// a = 1 is substituted into b = a AND c, which leaves c. Then a, which has the default type and no
// keep list, is deleted and its readers entry is emptied.
TEST_F(ForestRewriting, TrueEquationIsPushedIntoItsReaderAndDeleted) {
  const bdd a = var("a"), b = var("b"), c = var("c");
  equation("a", a, m->Bdd_one());
  equation("b", b, AND(a, c));
  wood->constants_propagation();
  EXPECT_EQ(slot(0), nullptr);
  ASSERT_NE(slot(1), nullptr);
  EXPECT_EQ(rhs(1), c);
  // Index 2 is c, the only variable that b still reads.
  EXPECT_EQ(slot(1)->var_dependances, (std::set<long>{2}));
  EXPECT_EQ(readers_of(*wood, 0), "{}");
  EXPECT_EQ(readers_of(*wood, 2), "{1}");
  EXPECT_EQ(wood->exp_number(), 1);
  expect_consistent();
}

// Each case gives a keep list of user types, the type of the constant a, and whether a must
// survive. Only a type found in the list spares it, in any order: {2, 1} keeps type 1, and an
// empty list keeps nothing.
TEST_F(ForestRewriting, KeepListSparesTheConstantButStillPushesIt) {
  const struct {
    std::list<int> keep;
    int type;
    bool kept;
  } cases[] = {
      {{1}, 1, true},
      {{1}, 0, false},
      {{2, 1}, 1, true},
      {{}, 1, false},
  };
  for (const auto& t : cases) {
    // A fresh forest per case, with its own manager, so that no case sees the effects of the one
    // before.
    Bddexpressionwood w;
    bddpp_manager* const wm = w.my_bdd_manager();
    const bdd a = w.New_var_last("a"), b = w.New_var_last("b"), c = w.New_var_last("c");
    new Bddexpression("a", &w, a, wm->Bdd_one(), 0, 0, t.type);
    new Bddexpression("b", &w, b, wm->Bdd_and(a, c), 0, 0);
    std::list<int> keep = t.keep;
    w.constants_propagation(keep);
    // The keep list is only read, never consumed or changed.
    EXPECT_EQ(keep, t.keep);
    EXPECT_EQ(w.Exp_table()[0] != nullptr, t.kept) << "type " << t.type;
    EXPECT_EQ(w.exp_number(), t.kept ? 2 : 1);
    EXPECT_EQ(w.Exp_table()[1]->right_member, c);
    // Even when a is kept, b has stopped reading it, so a's readers entry is empty in both
    // outcomes.
    EXPECT_EQ(readers_of(w, 0), "{}");
    EXPECT_EQ(readers_of(w, 2), "{1}");
    if (t.kept) {
      EXPECT_EQ(w.Exp_table()[0]->right_member, wm->Bdd_one());
      EXPECT_EQ(w.exp(0), w.Exp_table()[0]);
    }
  }
}

// a = 0 makes b = 0 AND c = 0, which is then pushed into d = b OR e, leaving e. Both a and b
// disappear within the single call.
TEST_F(ForestRewriting, FalseEquationCascadesInOneCall) {
  const bdd a = var("a"), b = var("b"), c = var("c"), d = var("d"), e = var("e");
  equation("a", a, m->Bdd_zero());
  equation("b", b, AND(a, c));
  equation("d", d, OR(b, e));
  wood->constants_propagation();
  EXPECT_EQ(slot(0), nullptr);
  EXPECT_EQ(slot(1), nullptr);
  ASSERT_NE(slot(3), nullptr);
  EXPECT_EQ(rhs(3), e);
  EXPECT_EQ(slot(3)->var_dependances, (std::set<long>{4}));
  // Slot 3 (d) has no reader, and 0 and 1 lost theirs when their constants were pushed.
  for (const long i : {0L, 1L, 2L, 3L})
    EXPECT_EQ(readers_of(*wood, i), "{}") << i;
  EXPECT_EQ(readers_of(*wood, 4), "{3}");
  expect_consistent();
}

// Indexes are c 0, b 1, a 2, x 3. Pushing a = 1 into b makes b constant, but b's reader c sits at
// a smaller index, so it is only rewritten to x on a further pass of the same call.
TEST_F(ForestRewriting, ReaderOfSmallerIndexBecomingConstantIsPushedInALaterPass) {
  const bdd c = var("c"), b = var("b"), a = var("a"), x = var("x");
  equation("c", c, AND(b, x));
  equation("b", b, a);
  equation("a", a, m->Bdd_one());
  wood->constants_propagation();
  EXPECT_EQ(slot(1), nullptr);
  EXPECT_EQ(slot(2), nullptr);
  EXPECT_EQ(rhs(0), x);
  EXPECT_EQ(readers_of(*wood, 3), "{0}");
  expect_consistent();
}

// Zero has no reader, so there is nothing to push it into. The listing stays byte for byte the
// same and the constant keeps its slot.
TEST_F(ForestRewriting, UnreadConstantIsNeitherChangedNorDeleted) {
  const bdd k = var("k"), z = var("z"), y = var("y");
  equation("k", k, m->Bdd_zero());
  equation("z", z, NOT(y));
  const std::string before = listing_of(*wood);
  wood->constants_propagation();
  EXPECT_EQ(listing_of(*wood), before);
  EXPECT_EQ(rhs(0), m->Bdd_zero());
  EXPECT_EQ(wood->exp_number(), 2);
}

TEST_F(ForestRewriting, AbstractReaderIsPassedOverAndStillReadsTheVariable) {
  // g is declared only so that index 1 exists for the abstract equation "box", which reads a (0).
  const bdd a = var("a"), g = var("g"), b = var("b"), c = var("c");
  equation("a", a, m->Bdd_one());
  std::set<long> reads{0};
  // This constructor builds an abstract equation from an id and a set of read indexes, with no
  // right member.
  Bddexpression* abstract = new Bddexpression(1L, wood.get(), reads, "box", 0, 0);
  equation("b", b, AND(a, c));
  (void)g;
  wood->constants_propagation();
  EXPECT_EQ(slot(0), nullptr);
  EXPECT_EQ(slot(1), abstract);
  EXPECT_EQ(abstract->abstraction, 1);
  EXPECT_FALSE(bdd_is_set(abstract->right_member));
  EXPECT_EQ(abstract->var_dependances, (std::set<long>{0}));
  EXPECT_EQ(rhs(2), c);
  // The abstract reader was not rewritten, so it still reads a even though a's equation is gone.
  EXPECT_EQ(readers_of(*wood, 0), "{1}");
  EXPECT_EQ(readers_of(*wood, 3), "{2}");
  expect_consistent();
}

TEST_F(ForestRewriting, ConstantReadOnlyByAForgottenEquationIsStillDeleted) {
  const bdd a = var("a"), b = var("b");
  // b = a is the only reader of a.
  equation("a", a, m->Bdd_one());
  equation("b", b, a);
  // The forgotten equation leaves its read behind in the readers index.
  wood->absolute_forget_expression_by_bddid(1);
  // The readers index still names 1, although slot 1 is now empty.
  EXPECT_EQ(readers_of(*wood, 0), "{1}");
  wood->constants_propagation();
  // a is deleted even though its only listed reader holds no equation, and the stale entry is
  // dropped.
  EXPECT_EQ(wood->exp_number(), 0);
  EXPECT_EQ(readers_of(*wood, 0), "{}");
  expect_consistent();
}

TEST_F(ForestRewriting, DeletionsKeepTheIndexAndTheEvaluationOrderRight) {
  const bdd a = var("a"), b = var("b"), c = var("c"), d = var("d"), e = var("e"), f = var("f");
  equation("a", a, m->Bdd_zero());
  equation("b", b, AND(a, c));
  Bddexpression* ed = equation("d", d, OR(b, e));
  Bddexpression* ef = equation("f", f, AND(d, c));
  // Dates are computed before the rewriting so that the test can check which of them the deletions
  // touch.
  wood->compute_dates();
  const long level = wood->Nb_level();
  // All four equations are in the order while they exist: a 0, b 1, d 3, f 5.
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{0, 1, 3, 5}));
  EXPECT_EQ(wood->exp(3), ef);
  wood->constants_propagation();
  EXPECT_EQ(wood->exp_number(), 2);
  // Positions renumber after the deletions: d, which was exp(2), is now exp(0).
  EXPECT_EQ(wood->exp(0), ed);
  EXPECT_EQ(wood->exp(1), ef);
  {
    stream_capture err(std::cerr);
    // Position 2 is now past the two remaining equations. exp() returns null and lists the
    // occupied slots on std::cerr.
    EXPECT_EQ(wood->exp(2), nullptr);
    EXPECT_EQ(err.text(),
              "ERROR in Bddexpressionwood::exp(): 2 bad number ...\n"
              "possible: {3,5}\n");
  }
  // The dates and the level stay those computed before the rewriting.
  EXPECT_EQ(wood->Nb_level(), level);
  // The deleted slots 0 and 1 leave both orders, while the dates of 3 and 5 are kept as they were.
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{3, 5}));
  EXPECT_EQ(wood->latest_sort(), (std::list<long>{3, 5}));
  EXPECT_EQ(rhs(3), e);
  // f's right member is untouched because d is no longer a constant after it became e.
  EXPECT_EQ(rhs(5), AND(d, c));
  expect_consistent();
}

// ---------------------------------------------------------------------------
// Restriction by a care set

TEST_F(ForestRewriting, ConstantCareSetChangesNoRightMemberButPropagates) {
  // The case is run once with the care set 1 and once with 0. Restricting by either constant
  // leaves every right member as it was, yet constants are still propagated afterwards.
  for (const bool one : {true, false}) {
    Bddexpressionwood w;
    bddpp_manager* const wm = w.my_bdd_manager();
    const bdd a = w.New_var_last("a"), b = w.New_var_last("b"), c = w.New_var_last("c");
    const bdd f = w.New_var_last("f"), g = w.New_var_last("g");
    new Bddexpression("a", &w, a, wm->Bdd_one(), 0, 0);
    new Bddexpression("b", &w, b, wm->Bdd_and(a, c), 0, 0);
    new Bddexpression("f", &w, f, wm->Bdd_or(c, wm->Bdd_not(g)), 0, 0);
    stream_capture err(std::cerr);
    w.reduce_expressions(one ? wm->Bdd_one() : wm->Bdd_zero());
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(w.Exp_table()[0], nullptr);
    EXPECT_EQ(w.Exp_table()[1]->right_member, c);
    EXPECT_EQ(w.Exp_table()[3]->right_member, wm->Bdd_or(c, wm->Bdd_not(g)));
    // c is read by both b and f, and g only by f.
    EXPECT_EQ(readers_of(w, 2), "{1,3}");
    EXPECT_EQ(readers_of(w, 4), "{3}");
  }
}

TEST_F(ForestRewriting, CareSetRestrictsEveryRightMemberAndUpdatesReaders) {
  // Indexes are x 0, y 1, w 2, b 3, z 4, u 5.
  const bdd x = var("x"), y = var("y"), w = var("w"), b = var("b"), z = var("z"), u = var("u");
  // b is "if x then y else w".
  equation("b", b, OR(AND(x, y), AND(NOT(x), w)));
  equation("z", z, AND(b, w));
  equation("u", u, NOT(x));
  // Restricting by x keeps only the x = 1 branch, so b becomes y and u = NOT x becomes 0.
  wood->reduce_expressions(x);
  EXPECT_EQ(rhs(3), y);
  EXPECT_EQ(slot(3)->var_dependances, (std::set<long>{1}));
  // z reads only b and w, not x, so the restriction leaves it as it was.
  EXPECT_EQ(rhs(4), AND(b, w));
  // u became the constant false, which nobody reads: it stays.
  EXPECT_EQ(rhs(5), m->Bdd_zero());
  // After the restriction no right member reads x any more.
  EXPECT_EQ(readers_of(*wood, 0), "{}");
  EXPECT_EQ(readers_of(*wood, 1), "{3}");
  EXPECT_EQ(readers_of(*wood, 2), "{4}");
  EXPECT_EQ(readers_of(*wood, 3), "{4}");
  expect_consistent();
}

TEST_F(ForestRewriting, CareSetThatMakesAnEquationConstantPropagatesIt) {
  // Cases are an empty keep list, where b goes, and {1}, where b of type 1 survives. Both
  // equations have type 1.
  const struct {
    std::list<int> keep;
    bool kept;
  } cases[] = {{{}, false}, {{1}, true}};
  for (const auto& t : cases) {
    Bddexpressionwood wd;
    bddpp_manager* const wm = wd.my_bdd_manager();
    const bdd x = wd.New_var_last("x"), y = wd.New_var_last("y"), b = wd.New_var_last("b");
    const bdd z = wd.New_var_last("z"), w = wd.New_var_last("w");
    new Bddexpression("b", &wd, b, wm->Bdd_and(x, y), 0, 0, 1);
    new Bddexpression("z", &wd, z, wm->Bdd_or(b, w), 0, 0, 1);
    std::list<int> keep = t.keep;
    // Under NOT x, b = x AND y restricts to 0, and pushing it into z = b OR w leaves w.
    wd.reduce_expressions(wm->Bdd_not(x), keep);
    EXPECT_EQ(wd.Exp_table()[2] != nullptr, t.kept);
    if (t.kept) {
      EXPECT_EQ(wd.Exp_table()[2]->right_member, wm->Bdd_zero());
    }
    EXPECT_EQ(wd.Exp_table()[3]->right_member, w);
    EXPECT_EQ(readers_of(wd, 0), "{}");
    // b, whether kept or deleted, no longer has z as a reader.
    EXPECT_EQ(readers_of(wd, 2), "{}");
    EXPECT_EQ(readers_of(wd, 4), "{3}");
  }
}

TEST_F(ForestRewriting, ConstantNoLongerReadAfterTheRestrictionStays) {
  const bdd a = var("a"), x = var("x"), b = var("b"), c = var("c");
  equation("a", a, m->Bdd_one());
  equation("b", b, AND(a, x));
  equation("c", c, OR(a, NOT(x)));
  // Under NOT x, b = a AND x becomes 0 and c = a OR NOT x becomes 1, so neither reads a any more.
  wood->reduce_expressions(NOT(x));
  // b and c no longer read a, so a has no reader left to be pushed into.
  ASSERT_NE(slot(0), nullptr);
  EXPECT_EQ(rhs(0), m->Bdd_one());
  // b and c are now unread constants, so they stay in place just like a.
  EXPECT_EQ(rhs(2), m->Bdd_zero());
  EXPECT_EQ(rhs(3), m->Bdd_one());
  EXPECT_EQ(wood->exp_number(), 3);
  for (const long i : {0L, 1L, 2L, 3L})
    EXPECT_EQ(readers_of(*wood, i), "{}") << i;
  expect_consistent();
}

// ---------------------------------------------------------------------------
// Quantification

class ForestQuantification : public ForestRewriting {
 protected:
  // x, y and w are inputs; b = if x then y else w, c = b AND x, d = NOT x,
  // e = d AND w.
  void SetUp() override {
    // Indexes are x 0, y 1, w 2, b 3, c 4, d 5, e 6. x, y and w are kept in fields for the tests'
    // expected values.
    x = var("x"), y = var("y"), w = var("w");
    const bdd b = var("b"), c = var("c"), d = var("d"), e = var("e");
    equation("b", b, OR(AND(x, y), AND(NOT(x), w)));
    equation("c", c, AND(b, x));
    equation("d", d, NOT(x));
    equation("e", e, AND(d, w));
  }
  bdd x, y, w;
};

TEST_F(ForestQuantification, ExistGivesTheOrOfTheCofactors) {
  stream_capture err(std::cerr);
  // Index 0 is x, so every right member is replaced by its x = 1 cofactor OR its x = 0 cofactor.
  wood->reduce_expressions_when_var_forgotten_by_exist_op(0);
  EXPECT_EQ(err.text(), "");
  // b gives y OR w, the two branches joined.
  EXPECT_EQ(rhs(3), OR(y, w));
  // c = b AND x gives (b AND 1) OR (b AND 0), which is the variable b itself, index 3.
  EXPECT_EQ(rhs(4), m->Bdd_var_by_index(3));
  // d became true and was pushed into e.
  EXPECT_EQ(slot(5), nullptr);
  EXPECT_EQ(rhs(6), w);
  // b now reads y and w, c reads b and e reads w, and x has no reader left.
  EXPECT_EQ(slot(3)->var_dependances, (std::set<long>{1, 2}));
  EXPECT_EQ(slot(4)->var_dependances, (std::set<long>{3}));
  EXPECT_EQ(slot(6)->var_dependances, (std::set<long>{2}));
  // Readers per index: y by b, w by b and e, and b by c. The remaining indexes have none.
  const char* readers[] = {"{}", "{3}", "{3,6}", "{4}", "{}", "{}", "{}"};
  for (long i = 0; i < 7; ++i)
    EXPECT_EQ(readers_of(*wood, i), readers[i]) << i;
  // Quantification removes no variable from the forest.
  EXPECT_EQ(wood->Nb_bdd_vars(), 7);
  expect_consistent();
}

TEST_F(ForestQuantification, ForallGivesTheAndOfTheCofactors) {
  // The cofactors of x are now joined by AND: b becomes y AND w, c becomes b AND 0 = 0, and d =
  // NOT x becomes 0.
  wood->reduce_expressions_when_var_forgotten_by_forall_op(0);
  EXPECT_EQ(rhs(3), AND(y, w));
  // c and e became false; nobody reads them, so they stay.
  EXPECT_EQ(rhs(4), m->Bdd_zero());
  // d = 0 was pushed into e = d AND w and then deleted, which leaves e = 0.
  EXPECT_EQ(slot(5), nullptr);
  EXPECT_EQ(rhs(6), m->Bdd_zero());
  // Only b is still read, by nothing, and w is read only by b.
  const char* readers[] = {"{}", "{3}", "{3}", "{}", "{}", "{}", "{}"};
  for (long i = 0; i < 7; ++i)
    EXPECT_EQ(readers_of(*wood, i), readers[i]) << i;
  expect_consistent();
}

TEST_F(ForestQuantification, TheEquationOfTheQuantifiedVariableStays) {
  // Quantifying b (index 3): b's own equation does not read b, so it keeps its right member.
  wood->reduce_expressions_when_var_forgotten_by_exist_op(3);
  ASSERT_NE(slot(3), nullptr);
  EXPECT_EQ(rhs(3), OR(AND(x, y), AND(NOT(x), w)));
  // c = b AND x, quantified over b, gives x.
  EXPECT_EQ(rhs(4), x);
  EXPECT_EQ(readers_of(*wood, 3), "{}");
  // x is now read by b, c and d.
  EXPECT_EQ(readers_of(*wood, 0), "{3,4,5}");
  EXPECT_EQ(wood->Nb_bdd_vars(), 7);
  expect_consistent();
}

TEST_F(ForestRewriting, OutOfRangeIndexLeavesRightMembersButPropagatesConstants) {
  // Indexes are a 0, b 1, c 2, g 3. Index 4 is beyond the four variables.
  const bdd a = var("a"), b = var("b"), c = var("c"), g = var("g");
  equation("a", a, m->Bdd_one());
  equation("b", b, AND(a, c));
  std::set<long> reads{2};
  // An abstract equation at index 3 (g) that reads c.
  new Bddexpression(3L, wood.get(), reads, "box", 0, 0);
  for (const bool exist : {true, false}) {
    stream_capture err(std::cerr);
    if (exist)
      wood->reduce_expressions_when_var_forgotten_by_exist_op(4);
    else
      wood->reduce_expressions_when_var_forgotten_by_forall_op(4);
    // Once for each equation that has a right member; the abstract one has
    // none.
    const std::string line =
        "calling bddpp_manager::Bdd_var_by_index() with index= 4 :out of range!\n";
    // On the exist pass a and b both have right members, so the line appears twice. Propagation
    // then deletes a, so the forall pass meets only b and writes it once.
    EXPECT_EQ(err.text(), exist ? line + line : line);
  }
  EXPECT_EQ(slot(0), nullptr);
  EXPECT_EQ(rhs(1), c);
  // c is read by b and by the abstract equation.
  EXPECT_EQ(readers_of(*wood, 2), "{1,3}");
  (void)g;
  expect_consistent();
}

TEST_F(ForestRewriting, IndexMinusOneLeavesRightMembersWithoutAMessage) {
  for (const bool exist : {true, false}) {
    Bddexpressionwood w;
    bddpp_manager* const wm = w.my_bdd_manager();
    const bdd a = w.New_var_last("a"), b = w.New_var_last("b"), c = w.New_var_last("c");
    const bdd d = w.New_var_last("d");
    new Bddexpression("a", &w, a, wm->Bdd_zero(), 0, 0);
    new Bddexpression("b", &w, b, wm->Bdd_or(a, c), 0, 0);
    new Bddexpression("d", &w, d, wm->Bdd_and(c, wm->Bdd_not(b)), 0, 0);
    stream_capture err(std::cerr);
    // Index -1 is passed over silently, unlike index 4 above, yet a = 0 is still pushed into b = a
    // OR c.
    if (exist)
      w.reduce_expressions_when_var_forgotten_by_exist_op(-1);
    else
      w.reduce_expressions_when_var_forgotten_by_forall_op(-1);
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(w.Exp_table()[0], nullptr);
    EXPECT_EQ(w.Exp_table()[1]->right_member, c);
    // d's right member is untouched because b is no longer a constant after it became c.
    EXPECT_EQ(w.Exp_table()[3]->right_member, wm->Bdd_and(c, wm->Bdd_not(b)));
    EXPECT_EQ(readers_of(w, 2), "{1,3}");
  }
}

// ---------------------------------------------------------------------------
// Negation of one equation

TEST_F(ForestRewriting, NegatingTwiceGivesBackTheEquation) {
  const bdd a = var("a"), c = var("c"), b = var("b"), d = var("d");
  const bdd f = OR(a, NOT(c));
  equation("b", b, f);
  equation("d", d, AND(b, a));
  const std::string before = listing_of(*wood);
  // Slot 2 holds b. Its negation reads the same variables, so the dependency set and the readers
  // index do not move.
  wood->append_not_expression(2);
  EXPECT_EQ(rhs(2), NOT(f));
  EXPECT_EQ(slot(2)->var_dependances, (std::set<long>{0, 1}));
  EXPECT_EQ(readers_of(*wood, 0), "{2,3}");
  EXPECT_EQ(readers_of(*wood, 1), "{2}");
  EXPECT_EQ(readers_of(*wood, 2), "{3}");
  // Negating again restores f, and the whole listing matches its state before the first negation.
  wood->append_not_expression(2);
  EXPECT_EQ(rhs(2), f);
  EXPECT_EQ(listing_of(*wood), before);
}

TEST_F(ForestRewriting, NegatingNoEquationChangesNothingSilently) {
  const bdd a = var("a"), b = var("b"), g = var("g");
  equation("b", b, NOT(a));
  std::set<long> reads{0};
  Bddexpression* abstract = new Bddexpression(2L, wood.get(), reads, "box", 0, 0);
  (void)g;
  const std::string before = listing_of(*wood);
  stream_capture err(std::cerr);
  // The indexes are out of range (-1), a variable without an equation (0), the abstract equation
  // (2), just past the three variables (3) and far beyond the table (1000). None of them changes
  // anything or writes anything.
  for (const long i : {-1L, 0L, 2L, 3L, 1000L})
    wood->append_not_expression(i);
  EXPECT_EQ(err.text(), "");
  EXPECT_EQ(listing_of(*wood), before);
  // The abstract equation has no function to negate.
  EXPECT_FALSE(bdd_is_set(abstract->right_member));
}

TEST(EquationNegation, WithoutForestWritesTwoLinesAndChangesNothing) {
  // A default-built equation belongs to no forest and starts abstract with no right member.
  Bddexpression e;
  e.name = "e";
  stream_capture err(std::cerr);
  // With no forest the negation stops after its two-line message and leaves the equation as it
  // was.
  e.append_not_exp();
  EXPECT_EQ(err.text(),
            "In Bddexpression::append_not_exp(): \n"
            "   no wood defined! Aborted  ...\n");
  EXPECT_FALSE(bdd_is_set(e.right_member));
  EXPECT_EQ(e.abstraction, 1);
  EXPECT_EQ(e.name, "e");
}

// ---------------------------------------------------------------------------
// Whole-forest constancy

TEST_F(ForestRewriting, GlobalTautology) {
  // An empty forest counts as constant.
  EXPECT_EQ(wood->global_tautology(), 1);

  const bdd a = var("a"), b = var("b"), c = var("c"), k = var("k");
  // a = 1, b = a OR c and k = 0, a constant that nothing reads.
  equation("a", a, m->Bdd_one());
  equation("b", b, OR(a, c));
  equation("k", k, m->Bdd_zero());
  // b becomes true once a is pushed into it; k is false and unread.
  EXPECT_EQ(wood->global_tautology(), 1);
  EXPECT_EQ(slot(0), nullptr);
  // global_tautology propagates constants first: a is pushed into b, which becomes 1, and a's slot
  // is emptied.
  EXPECT_EQ(rhs(1), m->Bdd_one());
  EXPECT_EQ(rhs(3), m->Bdd_zero());
  expect_consistent();

  const bdd x = var("x");
  equation("x", x, NOT(c));
  // x = NOT c is not constant, so the answer drops to 0, and the equation is not removed.
  EXPECT_EQ(wood->global_tautology(), 0);
  EXPECT_NE(slot(4), nullptr);
}

TEST_F(ForestRewriting, GlobalTautologyOfAnAbstractEquationIsFalse) {
  var("a");
  var("box");
  std::set<long> reads{0};
  // An abstract equation at index 1 has no right member, so the forest counts as non-constant, and
  // the equation is kept.
  new Bddexpression(1L, wood.get(), reads, "box", 0, 0);
  EXPECT_EQ(wood->global_tautology(), 0);
  EXPECT_EQ(wood->exp_number(), 1);
}

// ---------------------------------------------------------------------------
// Inlining

TEST_F(ForestRewriting, SuppressWiresInlinesANegationAndDatesTheRest) {
  const bdd x = var("x"), w = var("w"), y = var("y"), z = var("z");
  // y = NOT x has a single dependency, so it is inlined into its reader z.
  equation("y", y, NOT(x));
  equation("z", z, AND(y, w));
  // A late date planted on y's slot, which the inlining must clear along with the slot.
  wood->late_dates[2] = 6;
  wood->suppress_wires();
  EXPECT_EQ(slot(2), nullptr);
  EXPECT_EQ(wood->late_dates[2], 0);
  EXPECT_EQ(rhs(3), AND(NOT(x), w));
  EXPECT_EQ(slot(3)->var_dependances, (std::set<long>{0, 1}));
  EXPECT_EQ(readers_of(*wood, 0), "{3}");
  // suppress_wires finishes by dating the forest, so z gets an early date even though none was
  // set.
  EXPECT_EQ(static_cast<long>(slot(3)->early_date), 2);
  EXPECT_EQ(wood->late_dates[3], 0);
  expect_consistent();
}

TEST_F(ForestRewriting, SuppressWiresCollapsesAGrowingChainInOneCall) {
  // A chain of single-dependency equations i → a → b → c feeds the type-1 output o, which the keep
  // list {1} spares.
  const bdd i = var("i"), a = var("a"), b = var("b"), c = var("c"), o = var("o");
  equation("a", a, NOT(i));
  equation("b", b, a);
  equation("c", c, NOT(b));
  typed("o", o, AND(c, i), 1);
  std::list<int> keep{1};
  wood->suppress_wires(keep);
  // a, b and c are all inlined within one call, and only o remains.
  EXPECT_EQ(wood->exp_number(), 1);
  // o = not not i and i.
  EXPECT_EQ(rhs(4), i);
  EXPECT_EQ(readers_of(*wood, 0), "{4}");
  expect_consistent();
}

TEST_F(ForestRewriting, SuppressWiresLeavesWhatItMayNotInline) {
  const bdd a = var("a"), k = var("k"), r = var("r"), box = var("box"), u = var("u");
  // The cases are k of a kept type, r with two dependencies, u read by the abstract equation at 3,
  // and w with no reader. No slot from 1 to 5 may be emptied.
  typed("k", k, NOT(a), 1);     // kept by the keep list
  equation("r", r, AND(k, a));  // two dependencies
  equation("u", u, NOT(a));     // read by an abstract equation
  std::set<long> reads{4};
  new Bddexpression(3L, wood.get(), reads, "box", 0, 0);
  equation("w", var("w"), NOT(a));  // read by nobody
  std::list<int> keep{1};
  wood->suppress_wires(keep);
  for (const long v : {1L, 2L, 3L, 4L, 5L})
    EXPECT_NE(slot(v), nullptr) << v;
  (void)box;
}

// An equation that reads its own variable is never inlined: it stays, and
// the dating that ends the wire inlining meets it as a cycle that collapses
// onto itself.
TEST_F(ForestRewriting, AnEquationReadingItselfIsNotInlined) {
  const bdd a = var("a"), s = var("s"), t = var("t"), l = var("l");
  // s and l each read their own variable. t reads s and a, and o reads l and t.
  equation("s", s, NOT(s));
  equation("t", t, AND(s, a));
  equation("l", l, AND(l, NOT(a)));
  equation("o", var("o"), OR(l, t));
  // Only t is inlined, into o. s and l keep their right members.
  wood->suppress_locals();
  EXPECT_EQ(rhs(1), NOT(s));
  EXPECT_EQ(rhs(3), AND(l, NOT(a)));
  EXPECT_EQ(slot(2), nullptr);
  EXPECT_EQ(rhs(4), OR(l, AND(s, a)));
  expect_consistent();
  // A death test: the dating at the end of suppress_wires meets the self-reading equations and
  // ends the process with exit code 1 and this message on std::cerr.
  EXPECT_EXIT(wood->suppress_wires(), ::testing::ExitedWithCode(1),
              "ERROR: detected self-dependance about variable : [13] !!!\nin associated wood:\n");
}

TEST_F(ForestRewriting, SuppressLocalsInlinesAChain) {
  const bdd x = var("x"), y = var("y"), z = var("z"), a = var("a"), b = var("b");
  const bdd out = var("out");
  // a and b are locals inlined into out, in a chain: out = b = a OR z = (x AND y) OR z.
  equation("a", a, AND(x, y));
  equation("b", b, OR(a, z));
  Bddexpression* eo = equation("out", out, b);
  // An early date set by hand that suppress_locals must leave alone, since unlike suppress_wires
  // it does not redate.
  eo->early_date = 4;
  wood->suppress_locals();
  EXPECT_EQ(slot(3), nullptr);
  EXPECT_EQ(slot(4), nullptr);
  EXPECT_EQ(rhs(5), OR(AND(x, y), z));
  EXPECT_EQ(slot(5)->var_dependances, (std::set<long>{0, 1, 2}));
  EXPECT_EQ(static_cast<long>(eo->early_date), 4);
  expect_consistent();
}

// The keep list reaches the constant propagation that ends the inlining.
TEST_F(ForestRewriting, SuppressLocalsKeepsAConstantOfAKeptType) {
  // Both inlining calls end with a constant propagation. The keep list {1} spares the constant k
  // of type 1 while it is still pushed into r, which leaves x.
  for (const bool wires : {false, true}) {
    Bddexpressionwood w;
    bddpp_manager* const wm = w.my_bdd_manager();
    const bdd x = w.New_var_last("x"), k = w.New_var_last("k"), r = w.New_var_last("r");
    new Bddexpression("k", &w, k, wm->Bdd_one(), 0, 0, 1);
    new Bddexpression("r", &w, r, wm->Bdd_and(k, x), 0, 0, 1);
    std::list<int> keep{1};
    if (wires)
      w.suppress_wires(keep);
    else
      w.suppress_locals(keep);
    ASSERT_NE(w.Exp_table()[1], nullptr);
    EXPECT_EQ(w.Exp_table()[1]->right_member, wm->Bdd_one());
    EXPECT_EQ(w.Exp_table()[2]->right_member, x);
  }
}

TEST_F(ForestRewriting, SuppressLocalOfAnEquationReadingItselfIsReported) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  // x = a AND x reads itself, and y = x reads x.
  equation("x", x, AND(a, x));
  equation("y", y, x);
  const std::string before = listing_of(*wood);
  stream_capture err(std::cerr);
  // Inlining slot 1 would substitute x into itself, so the call writes the error and the full
  // listing and changes nothing.
  wood->suppress_local(1);
  EXPECT_EQ(err.text(),
            "ERROR: detected self-dependance about variable : 1 !!!\n"
            "in associated wood:\n" +
                before + "\n");
  EXPECT_EQ(listing_of(*wood), before);
}

TEST_F(ForestRewriting, SuppressLocalInlinesWhateverItsType) {
  const bdd a = var("a"), b = var("b"), x = var("x"), y = var("y"), box = var("box");
  typed("x", x, AND(a, b), 1);
  equation("y", y, OR(x, b));
  // x has user type 1, yet suppress_local inlines it with no keep list: y = (a AND b) OR b = b.
  wood->suppress_local(2);
  EXPECT_EQ(slot(2), nullptr);
  EXPECT_EQ(rhs(3), b);
  expect_consistent();
  // Outside the table, without readers, or read by an abstract equation:
  // nothing changes.
  equation("x", x, NOT(a));
  std::set<long> reads{2};
  new Bddexpression(4L, wood.get(), reads, "box", 0, 0);
  const std::string before = listing_of(*wood);
  // The calls cover an index below the table (-1), y with no reader (3), x read by the abstract
  // equation (2) and one past the five variables (5).
  for (const long v : {-1L, 3L, 2L, 5L})
    wood->suppress_local(v);
  EXPECT_EQ(listing_of(*wood), before);
  (void)box;
}

// The readers given to an abstract equation survive the rebuilding of the
// readers index and the purge.
TEST_F(ForestRewriting, GivenReadersOfAnAbstractEquationStay) {
  const bdd a = var("a"), box = var("box"), k = var("k"), r = var("r");
  std::set<long> readers{3};
  std::set<long> reads{0};
  // This constructor also takes the readers to give the abstract equation at 1, here {3}, along
  // with what it reads, {0}.
  new Bddexpression(1L, wood.get(), &readers, &reads, "box", 0, 0);
  equation("k", k, m->Bdd_one());
  equation("r", r, AND(k, a));
  EXPECT_EQ(readers_of(*wood, 1), "{3}");
  wood->constants_propagation();
  EXPECT_EQ(readers_of(*wood, 1), "{3}");
  wood->suppress_locals();
  EXPECT_EQ(readers_of(*wood, 1), "{3}");
  // a is read by the abstract equation at 1 and by r at 3, after k = 1 was pushed into r.
  EXPECT_EQ(readers_of(*wood, 0), "{1,3}");
  (void)box;
}

// A reader that stops reading an abstract variable leaves its readers; the
// readers given at the registration stay.
TEST_F(ForestRewriting, OnlyTheGivenReadersOfAnAbstractVariableStay) {
  const bdd a = var("a"), c = var("c"), b = var("b"), g = var("g");
  std::set<long> given{3};
  std::set<long> reads;
  // The abstract equation at 0 (a) is given the reader 3 and reads nothing.
  new Bddexpression(0L, wood.get(), &given, &reads, "box", 0, 0);
  equation("c", c, m->Bdd_zero());
  // b = a AND c reads a. The readers of 0 are then b (2), from the reads, plus the given 3.
  equation("b", b, AND(a, c));
  equation("g", g, NOT(c));
  EXPECT_EQ(readers_of(*wood, 0), "{2,3}");
  wood->constants_propagation();
  // c = 0 makes b = 0 and g = 1. b no longer reads a, so only the given reader 3 survives.
  EXPECT_EQ(rhs(2), m->Bdd_zero());
  EXPECT_EQ(rhs(3), m->Bdd_one());
  EXPECT_EQ(readers_of(*wood, 0), "{3}");
  expect_consistent();
}

// ---------------------------------------------------------------------------
// Clean-up and propositions

TEST_F(ForestRewriting, CleanDeletesUnreadEquationsThatReadNothing) {
  // Indexes are a 0, k 1, j 2, x 3, c 4.
  const bdd a = var("a"), k = var("k"), j = var("j"), x = var("x"), c = var("c");
  equation("k", k, m->Bdd_one());
  equation("j", j, m->Bdd_zero());
  equation("x", x, NOT(a));
  equation("c", c, m->Bdd_one());
  equation("a", a, m->Bdd_zero());
  for (const bool as_list : {false, true}) {
    // Each round cleans a fresh copy, so the list form and the set form start from the same
    // forest.
    Bddexpressionwood copy(*wood);
    if (as_list)
      copy.clean(std::list<long>{2, 4});
    else
      copy.clean(std::set<long>{2, 4});
    // k is an unread constant that reads nothing and is not listed, so it is the only equation
    // cleaned.
    EXPECT_EQ(copy.Exp_table()[1], nullptr);
    // j and c are just as unread and constant, but indexes 2 and 4 are listed, so they stay.
    EXPECT_NE(copy.Exp_table()[2], nullptr);
    // x is unread but reads a, so it stays.
    EXPECT_NE(copy.Exp_table()[3], nullptr);
    EXPECT_NE(copy.Exp_table()[4], nullptr);
    // a is read by x.
    EXPECT_NE(copy.Exp_table()[0], nullptr);
    EXPECT_EQ(copy.exp_number(), 4);
  }
}

TEST_F(ForestRewriting, PropositionsOnAnEmptyOrConstantForest) {
  // With no equation, the assertion proposition is 1 and there is no variable to offer, so -1.
  EXPECT_EQ(wood->reduce_proposition_by_assertion(), m->Bdd_one());
  EXPECT_EQ(wood->reduce_proposition_by_variable(), -1);
  const bdd k = var("k");
  equation("k", k, m->Bdd_zero());
  EXPECT_EQ(wood->reduce_proposition_by_assertion(), m->Bdd_one());
}

TEST_F(ForestRewriting, PropositionsOfADatedForest) {
  const bdd x = var("x"), y = var("y"), p = var("p"), q = var("q"), r = var("r");
  equation("p", p, x);
  equation("q", q, AND(p, NOT(y)));
  equation("r", r, OR(q, y));
  // The propositions work from the computed dates.
  wood->compute_dates();
  // Late-date order: p (2), q (1), r (0).
  EXPECT_EQ(wood->reduce_proposition_by_assertion(), x);
  // p is the first of early date 1 with readers and dependencies.
  EXPECT_EQ(wood->reduce_proposition_by_variable(), 0);
  // A separate forest with c = (a AND b) OR NOT a checks that the assertion proposition is a cube
  // that implies c's right member. The lambda itself returns an empty bdd.
  const bdd product = [&] {
    Bddexpressionwood w;
    bddpp_manager* const wm = w.my_bdd_manager();
    const bdd a = w.New_var_last("a"), b = w.New_var_last("b"), c = w.New_var_last("c");
    new Bddexpression("c", &w, c, wm->Bdd_or(wm->Bdd_and(a, b), wm->Bdd_not(a)), 0, 0);
    const bdd implicant = w.reduce_proposition_by_assertion();
    EXPECT_EQ(wm->Bdd_imply(implicant, w.Exp_table()[2]->right_member), 1);
    EXPECT_EQ(wm->Bdd_is_cube(implicant), 1);
    return bdd();
  }();
  (void)product;
}

TEST_F(ForestRewriting, DeletePrefixeNamesIsNotProvided) {
  stream_capture err(std::cerr);
  // The call writes only this one line.
  wood->delete_prefixe_names("x_");
  EXPECT_EQ(err.text(), "a faire\n");
}

// An id whose slot was emptied behind the forest's back is passed over.
TEST_F(ForestRewriting, PropositionByVariablePassesOverAnEmptiedSlot) {
  const bdd x = var("x"), p = var("p"), q = var("q"), r = var("r");
  equation("p", p, x);
  equation("q", q, NOT(p));
  equation("r", r, AND(q, x));
  wood->compute_dates();
  // Slot 1 holds p. Deleting and nulling it by hand bypasses the forest, so the readers index and
  // the dates still mention it.
  delete wood->Exp_table()[1];
  wood->Exp_table()[1] = nullptr;
  // q, of early date 2, is the first with readers and dependencies left.
  EXPECT_EQ(wood->reduce_proposition_by_variable(), 1);
}
