// Dating of a forest, evaluation orders, cycle detection and closures.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "equations_test_support.h"

using ForestDates = forest_test;

namespace {
// Reads the early date of the equation defining variable i, so i must have an equation.
long early(const Bddexpressionwood& w, long i) {
  return w.Exp_table()[i]->early_date;
}
}  // namespace

// An empty forest, or one holding only an input variable, dates to level 0 however often it is
// called, and has no cycle and nothing to order.
TEST_F(ForestDates, EmptyForestIsNeverDated) {
  EXPECT_EQ(wood->compute_dates(), 0);
  EXPECT_EQ(wood->compute_dates(), 0);
  var("a");
  EXPECT_EQ(wood->compute_dates(), 0);
  EXPECT_TRUE(wood->loop_detection().empty());
  EXPECT_TRUE(wood->earliest_sort().empty());
  EXPECT_TRUE(wood->latest_sort().empty());
}

// Variables are a=0, b=1, x=2, y=3. x reads a and b, so it dates 1; y reads x, so it dates 2; the
// level is 3, one past the highest date. Late dates count back from the readers: y is unread (0),
// x is read by y (1), and a and b are read by x (2).
TEST_F(ForestDates, AcyclicExample) {
  const bdd a = var("a"), b = var("b"), x = var("x"), y = var("y");
  equation("x", x, AND(a, b));
  equation("y", y, OR(x, a));
  EXPECT_EQ(wood->compute_dates(), 3);
  EXPECT_EQ(early(*wood, 2), 1);
  EXPECT_EQ(early(*wood, 3), 2);
  const long late[] = {2, 2, 1, 0};
  for (long i = 0; i < 4; ++i)
    EXPECT_EQ(wood->late_dates[i], late[i]) << i;
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{2, 3}));
  EXPECT_EQ(wood->latest_sort(), (std::list<long>{2, 3}));
  EXPECT_TRUE(wood->loop_detection().empty());

  // Dated: a second call recomputes nothing.
  wood->Exp_table()[3]->early_date = 9;
  EXPECT_EQ(wood->compute_dates(), 3);
  // The hand-written 9 survives, which shows the dating did not run again.
  EXPECT_EQ(early(*wood, 3), 9);
  // After a reset of the level and the dates it dates afresh.
  wood->update_nb_level(0);
  // The early dates are zeroed along with the level, so the fresh dating gives y 2 again instead
  // of keeping 9.
  wood->Exp_table()[2]->early_date = 0;
  wood->Exp_table()[3]->early_date = 0;
  EXPECT_EQ(wood->compute_dates(), 3);
  EXPECT_EQ(early(*wood, 3), 2);
}

// x=0 reads y=1 and a=2, and y reads x. The dates climb around the cycle until x reaches 6 = 2n
// for n=3; y stops at 5 and the level is 7. Both equations are reported as lying on a cycle.
TEST_F(ForestDates, CyclicExampleFollowsTheDepthFirstOrder) {
  const bdd x = var("x"), y = var("y"), a = var("a");
  equation("x", x, AND(y, a));
  equation("y", y, x);
  EXPECT_EQ(wood->compute_dates(), 7);
  EXPECT_EQ(early(*wood, 0), 6);
  EXPECT_EQ(early(*wood, 1), 5);
  EXPECT_EQ(wood->loop_detection(), (std::list<long>{0, 1}));
}

// Indices are a=0, z=1, y=2, x=3. z and x both date 1 and come out by index (1 before 3), then y,
// dated 2. Their late dates also tie, so the latest order is the same.
TEST_F(ForestDates, EqualDatesAreOrderedByIndex) {
  const bdd a = var("a"), z = var("z"), y = var("y"), x = var("x");
  equation("x", x, a);
  equation("z", z, NOT(a));
  equation("y", y, AND(x, z));
  wood->compute_dates();
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{1, 3, 2}));
  EXPECT_EQ(wood->latest_sort(), (std::list<long>{1, 3, 2}));
}

// The forest is never dated, so its level stays 0 and only equations dated 0 are listed. Once x is
// dated 1 it drops out.
TEST_F(ForestDates, UndatedForestListsOnlyDateZero) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("y", y, a);
  new Bddexpression("x", wood.get(), x, a, 0, 0);
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{1, 2}));
  wood->Exp_table()[1]->early_date = 1;
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{2}));
}

TEST_F(ForestDates, EvaluationOrderFollowsDatesWrittenDirectly) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, a);
  equation("y", y, x);
  wood->compute_dates();
  ASSERT_EQ(wood->earliest_sort(), (std::list<long>{1, 2}));
  // The dates are swapped by hand after dating, and the order follows them without a new dating.
  wood->Exp_table()[1]->early_date = 2;
  wood->Exp_table()[2]->early_date = 1;
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{2, 1}));
  // With the level at 1, y (dated 1) is still listed, and x (dated 2) falls past it.
  wood->update_nb_level(1);
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{2}));
  wood->forget_expression_by_bddid(2);
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{}));
}

// Every change the caches depend on raises the forest's revision, however it
// is made; reads do not.
TEST_F(ForestDates, EveryChangeRaisesTheRevision) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, a);
  equation("y", y, x);
  wood->compute_dates();
  bdd z;
  struct change {
    const char* what;
    std::function<void()> make;
  };
  // The changes run in this order: z gets its variable from "new variable" before "new equation"
  // uses it, and "forgotten equation" looks y up by name, so it must come after any change that
  // still needs y.
  const change changes[] = {
      {"right member", [&] { wood->Exp_table()[1]->right_member = NOT(a); }},
      {"negated right member", [&] { wood->append_not_expression(1); }},
      {"early date", [&] { wood->Exp_table()[2]->early_date = 5; }},
      {"level", [&] { wood->update_nb_level(0); }},
      {"dating", [&] { wood->compute_dates(); }},
      {"new variable", [&] { z = wood->New_var_last("z"); }},
      {"variable inserted", [&] { wood->New_var_before_by_index(0, "w"); }},
      {"new equation", [&] { equation("z", z, a); }},
      {"forgotten equation",
       [&] { wood->forget_expression_by_bddid(wood->Index_exp_by_name("y")); }},
  };
  for (const change& c : changes) {
    const std::uint64_t before = wood->revision();
    c.make();
    // The revision must rise strictly with each kind of change, including writes made straight to
    // an equation's fields.
    EXPECT_GT(wood->revision(), before) << c.what;
  }
  // Ordering, looking up an expression and writing statistics are reads, and must leave the
  // revision where it was.
  const std::uint64_t before = wood->revision();
  wood->earliest_sort();
  wood->exp(0);
  std::ostringstream listing;
  wood->stat(listing);
  EXPECT_EQ(wood->revision(), before);
}

// The order is rebuilt from the revision alone: an equation replaced in place
// is ordered by its dates at once, and by its new readers after a dating.
TEST_F(ForestDates, OrderFollowsAnEquationReplacedInPlace) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, a);
  equation("y", y, a);
  wood->compute_dates();
  ASSERT_EQ(wood->earliest_sort(), (std::list<long>{1, 2}));
  // x now reads y: the order stands until the forest is dated afresh.
  wood->Exp_table()[1]->right_member = NOT(y);
  // The dependences are rebuilt, but the dates are not, so both equations still date 1 and stay in
  // index order.
  wood->internal_global_build_dependances();
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{1, 2}));
  wood->update_nb_level(0);
  wood->Exp_table()[1]->early_date = 0;
  wood->Exp_table()[2]->early_date = 0;
  wood->compute_dates();
  // y still dates 1, and x, now reading y, dates 2, so y comes first.
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{2, 1}));
}

// Two forests, one the copy of the other, share no revision: changing the
// copy, its equations or its dates leaves the first forest's caches current.
TEST_F(ForestDates, ForestsDoNotDisturbEachOther) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, a);
  equation("y", y, x);
  wood->compute_dates();
  const std::list<long> order = wood->earliest_sort();
  const std::uint64_t revision = wood->revision();
  // Each change below is made to the copy only. The forest it was copied from must keep its
  // revision and its order.
  Bddexpressionwood copy(*wood);
  copy.Exp_table()[1]->right_member = copy.my_bdd_manager()->Bdd_one();
  copy.Exp_table()[2]->early_date = 0;
  copy.update_nb_level(0);
  copy.compute_dates();
  copy.New_var_last("z");
  // An equation built on its own belongs to no forest, and writing its date must not touch any
  // forest's revision.
  Bddexpression detached;
  detached.early_date = 3;
  EXPECT_EQ(wood->revision(), revision);
  EXPECT_EQ(wood->earliest_sort(), order);

  // An assigned forest goes on from its own revision, not from its source's.
  const std::uint64_t assigned_before = copy.revision();
  copy = *wood;
  // The assigned forest's revision rises past its own earlier value, so its caches are stale and
  // its order is rebuilt from the source's equations.
  EXPECT_GT(copy.revision(), assigned_before);
  EXPECT_EQ(copy.earliest_sort(), order);
}

TEST_F(ForestDates, IncrementalDatingExtendsFromTheListedVariables) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, a);
  // a=0 and x=1 are dated first, to level 2. y is added afterwards and is reached only through the
  // listed indices.
  EXPECT_EQ(wood->compute_dates(), 2);
  equation("y", y, x);
  std::list<long> listed{1, 2};
  // Extending from x and y gives y date 2 and level 3, and x, now read by y, gets late date 1.
  EXPECT_EQ(wood->compute_dates(listed), 3);
  EXPECT_EQ(early(*wood, 2), 2);
  EXPECT_EQ(wood->late_dates[1], 1);
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{1, 2}));

  // An index that names no variable is reported and skipped.
  std::list<long> wrong{7, -1};
  stream_capture err(std::cerr);
  // Each bad index is reported on its own line against the 3 variables, and the level stays 3.
  EXPECT_EQ(wood->compute_dates(wrong), 3);
  EXPECT_EQ(err.text(),
            "ERREUR dans compute_date(list ident): numero de variables trop grand :7>= 3\n"
            "ERREUR dans compute_date(list ident): numero de variables trop grand :-1>= 3\n");
}

TEST_F(ForestDates, IncrementalDatingOfAnUndatedForestIsTheFullDating) {
  const bdd a = var("a"), x = var("x");
  equation("x", x, a);
  std::list<long> none;
  // With no level yet, an empty list still dates the whole forest.
  EXPECT_EQ(wood->compute_dates(none), 2);
  EXPECT_EQ(early(*wood, 1), 1);
}

TEST_F(ForestDates, AReaderBeyondTheVariablesIsReported) {
  var("a");
  var("b");
  std::set<long> readers{9};
  std::set<long> deps{1};
  // An abstract equation on a=0 claims reader 9 and reads b=1, among only 2 variables.
  new Bddexpression(0L, wood.get(), &readers, &deps, "box", 0, 0);
  stream_capture err(std::cerr);
  EXPECT_EQ(wood->compute_dates(), 2);
  EXPECT_EQ(err.text(), "ERREUR dans compute_date(): nombre de variables trop grand :9>= 2\n");
  // The bad reader is reported and skipped, while the dependence on b still gives b late date 1.
  EXPECT_EQ(wood->late_dates[1], 1);
}

TEST_F(ForestDates, Closures) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, a);
  equation("y", y, x);
  std::set<long> none;
  // The down closure holds the variables that read a directly or indirectly, and the up closure
  // holds those that y reads.
  EXPECT_EQ(wood->down_dependances(0, 0, none), (std::set<long>{1, 2}));
  EXPECT_EQ(wood->up_dependances(2, 0, none), (std::set<long>{0, 1}));
  std::set<long> given{7};
  EXPECT_EQ(wood->up_dependances(0, 0, given), std::set<long>{7});
  EXPECT_EQ(wood->up_dependances(2, 1, given), (std::set<long>{0, 1, 7}));
  EXPECT_EQ(given, std::set<long>{7});
}

TEST_F(ForestDates, ClosuresWarnPastTheDepthBound) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, a);
  equation("y", y, x);
  std::set<long> none;
  stream_capture err(std::cerr);
  // Starting at depth 2 in a 3-variable forest, the down walk still returns both readers but
  // prints its warning. The wording is compared exactly.
  EXPECT_EQ(wood->down_dependances(0, 2, none), (std::set<long>{1, 2}));
  EXPECT_EQ(err.text(),
            "WARNING in Bddexpressionwood::down_dependances():\n"
            "   possible infinite recusion due to a signals cycle\n");
  stream_capture err2(std::cerr);
  // Starting at depth 3, the up walk from y keeps only its direct dependence, x.
  EXPECT_EQ(wood->up_dependances(2, 3, none), std::set<long>{1});
  EXPECT_EQ(err2.text(),
            "WARNING in Bddexpressionwood::up_dependances():\n"
            "   possible infinite recursion due to a signals cycle\n");
}

TEST_F(ForestDates, ClosuresOnACycleStop) {
  const bdd x = var("x"), y = var("y");
  equation("x", x, y);
  equation("y", y, NOT(x));
  std::set<long> none;
  // Each closure contains its own start, because the cycle leads back to it, and both walks end.
  EXPECT_EQ(wood->down_dependances(0, 0, none), (std::set<long>{0, 1}));
  EXPECT_EQ(wood->up_dependances(0, 0, none), (std::set<long>{0, 1}));
}

// Long chains and cycles are walked without deep recursion.
TEST(ForestDatesLarge, LongChainAndLongCycle) {
  const long n = 60000;
  Bddexpressionwood w;
  bddpp_manager* m = w.my_bdd_manager();
  {
    bdd previous = w.New_var_last("in");
    for (long i = 1; i < n; ++i) {
      const bdd v = w.New_var_last("v" + std::to_string(i));
      // Variable 0 is the input, and each later variable negates the one before it: a chain of n-1
      // equations.
      new Bddexpression(&w, v, m->Bdd_not(previous), 0, 0);
      previous = v;
    }
  }
  // The last equation dates n-1, the level is n, and the input's late date is n-1, the length of
  // the chain below it.
  EXPECT_EQ(w.compute_dates(), n);
  EXPECT_EQ(static_cast<long>(w.Exp_table()[n - 1]->early_date), n - 1);
  EXPECT_EQ(w.late_dates[0], n - 1);
  EXPECT_TRUE(w.loop_detection().empty());
  const std::list<long> order = w.earliest_sort();
  ASSERT_EQ(static_cast<long>(order.size()), n - 1);
  EXPECT_EQ(order.front(), 1);
  EXPECT_EQ(order.back(), n - 1);
  std::set<long> none;
  EXPECT_EQ(static_cast<long>(w.down_dependances(0, 0, none).size()), n - 1);
  EXPECT_EQ(static_cast<long>(w.up_dependances(n - 1, 0, none).size()), n - 1);

  // Close the chain into a cycle: the dates climb to the bound 2n.
  {
    // The handles from the block above are gone, so the chain's ends are fetched again by index.
    const bdd last = m->Bdd_var_by_index(n - 1);
    new Bddexpression(&w, m->Bdd_var_by_index(0), last, 0, 0);
  }
  w.update_nb_level(0);
  // Every variable now has an equation, so the loop can zero all n early dates.
  for (long i = 0; i < n; ++i)
    w.Exp_table()[i]->early_date = 0;
  EXPECT_GT(w.compute_dates(), 2 * n);
  // Each of the n equations lies on the single cycle.
  EXPECT_EQ(static_cast<long>(w.loop_detection().size()), n);
}

namespace {

// The full dating done step by step through the public propagations, in the
// order the dating rules give: the reference for compute_dates().
long reference_dating(Bddexpressionwood& w) {
  const long n = w.Nb_bdd_vars();
  // Readers are collected from each equation's dependences. Walking variables in index order then
  // propagates every variable once to its readers and once to its dependences.
  std::vector<std::set<long>> readers(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) {
    if (const Bddexpression* e = w.Exp_table()[i]) {
      for (const long d : e->var_dependances)
        readers[static_cast<std::size_t>(d)].insert(i);
    }
  }
  for (long i = 0; i < n; ++i)
    w.late_dates[i] = 0;
  for (long i = 0; i < n; ++i) {
    const Bddexpression* e = w.Exp_table()[i];
    const std::set<long>& r = readers[static_cast<std::size_t>(i)];
    for (const long u : r)
      w.early_propagation(u, e != nullptr ? e->early_date + 1 : 1);
    // Only an unread equation can raise the level, and only to one past its own date.
    if (r.empty() && e != nullptr && e->early_date >= w.Nb_level())
      w.update_nb_level(e->early_date + 1);
    if (e != nullptr) {
      for (const long c : std::set<long>(e->var_dependances))
        w.late_propagation(c, w.late_dates[i] + 1);
    }
  }
  return w.Nb_level();
}

}  // namespace

// The dating of a forest without cycle takes a shortcut; it must end on the
// same dates and level as the step-by-step rules, including forests whose own
// early dates push the level past 2n and forests with cycles.
TEST(ForestDatesEquivalence, RandomForestsDateLikeTheStepByStepRules) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 300; ++round) {
    const int inputs = 1 + static_cast<int>(random() % 4);
    const int equations = 1 + static_cast<int>(random() % 12);
    // Every fifth round lets equations read any variable, so cycles can form. Every seventh round
    // gives early dates up to 59, past 2n, since n is at most 16.
    const bool cyclic = round % 5 == 4;
    const bool high_dates = round % 7 == 3;
    Bddexpressionwood w;
    bddpp_manager* m = w.my_bdd_manager();
    {
      std::vector<bdd> vars;
      for (int i = 0; i < inputs + equations; ++i)
        vars.push_back(w.New_var_last("v" + std::to_string(i)));
      // Equations take their variables in a shuffled order, so that an
      // equation may read one of a higher index.
      std::vector<int> defined(static_cast<std::size_t>(equations));
      for (int k = 0; k < equations; ++k)
        defined[static_cast<std::size_t>(k)] = inputs + k;
      std::shuffle(defined.begin(), defined.end(), random);
      for (int k = 0; k < equations; ++k) {
        // In acyclic rounds, the k-th equation reads only inputs and equations placed before it in
        // the shuffled order, so no cycle can form.
        const int limit = cyclic ? inputs + equations : inputs + k;
        bdd f = random() % 5 == 0 ? m->Bdd_one() : m->Bdd_zero();
        const int reads = static_cast<int>(random() % 3);
        for (int r = 0; r < reads; ++r) {
          const int pick = static_cast<int>(random() % static_cast<unsigned>(limit));
          const bdd& v = pick < inputs ? vars[static_cast<std::size_t>(pick)]
                                       : vars[static_cast<std::size_t>(
                                             defined[static_cast<std::size_t>(pick - inputs)])];
          // XOR with the same variable twice cancels out, so an equation may end up reading fewer
          // variables than it picked.
          f = random() % 2 == 0 ? m->Bdd_or(f, v) : m->Bdd_xor(f, v);
        }
        const long early = high_dates ? static_cast<long>(random() % 60) : random() % 3;
        new Bddexpression("e", &w,
                          vars[static_cast<std::size_t>(defined[static_cast<std::size_t>(k)])], f,
                          early, 0);
      }
    }
    // The level is zeroed before the second forest is built from this one, so both start from the
    // same undated state.
    w.update_nb_level(0);
    Bddexpressionwood same(&w);
    const long level = w.compute_dates();
    // The shortcut dating and the step-by-step rules must give the same level, the same late date
    // for every variable, and the same early date for every equation.
    EXPECT_EQ(level, reference_dating(same)) << "round " << round;
    for (long i = 0; i < w.Nb_bdd_vars(); ++i) {
      EXPECT_EQ(w.late_dates[i], same.late_dates[i]) << "round " << round << " variable " << i;
      if (const Bddexpression* e = w.Exp_table()[i]) {
        EXPECT_EQ(static_cast<long>(e->early_date),
                  static_cast<long>(same.Exp_table()[i]->early_date))
            << "round " << round << " variable " << i;
      }
    }
  }
}
