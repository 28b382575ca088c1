// Critical paths of a forest and the local collapse of an equation.

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "equations_test_support.h"
#include "tests/equations/deep_forests.h"
#include "tests/support/processor_time.h"

using ForestCritical = forest_test;

namespace {

const char kDownWarning[] =
    "WARNING in Bddexpressionwood::down_critical_path():\n"
    "   possible infinite recursion due to a signals cycle\n";

}  // namespace

TEST_F(ForestCritical, ChainOfTwoEquations) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, a);
  equation("y", y, x);
  stream_capture err(std::cerr);
  EXPECT_EQ(wood->down_critical_path(0, 0, 0), 2);
  EXPECT_EQ(wood->down_critical_path(1, 0, 0), 1);
  EXPECT_EQ(wood->down_critical_path(2, 0, 5), 5);
  EXPECT_EQ(wood->up_critical_path(2, 0, 1), 3);
  EXPECT_EQ(wood->up_critical_path(1, 0, 0), 1);
  // A variable without equation ends the chain up.
  EXPECT_EQ(wood->up_critical_path(0, 0, 4), 4);
  EXPECT_EQ(err.text(), "");
}

TEST_F(ForestCritical, WeightsCountAlongTheHeaviestChain) {
  const bdd a = var("a"), b = var("b"), p = var("p"), q = var("q"), r = var("r");
  equation("p", p, a)->setW(5);
  equation("q", q, AND(a, b))->setW(2);
  equation("r", r, OR(p, q))->setW(3);
  EXPECT_EQ(wood->down_critical_path(0, 0, 0), 8);
  EXPECT_EQ(wood->down_critical_path(1, 0, 0), 5);
  EXPECT_EQ(wood->up_critical_path(4, 0, 0), 8);
  EXPECT_EQ(wood->up_critical_path(4, 1, 1), 9);
  EXPECT_EQ(wood->up_critical_path(3, 0, 0), 2);
}

TEST_F(ForestCritical, DownPathOnACycleStopsAtTheBoundWithItsWarning) {
  const bdd x = var("x"), y = var("y");
  equation("x", x, y);
  equation("y", y, x);
  stream_capture err(std::cerr);
  EXPECT_EQ(wood->down_critical_path(0, 0, 0), 2);
  EXPECT_EQ(err.text(), kDownWarning);
}

TEST_F(ForestCritical, UpPathCollapsesACycleOntoASelfDependence) {
  const bdd x = var("x"), y = var("y");
  equation("x", x, y);
  equation("y", y, x);
  EXPECT_EXIT(wood->up_critical_path(0, 0, 1), ::testing::ExitedWithCode(1),
              "ERROR: detected self-dependance about variable : 1 !!!\nin associated wood:\n");
}

// A cycle that the collapse cannot shrink, through an abstract equation, is
// walked no further than depth 2n.
TEST_F(ForestCritical, UpPathThroughAnAbstractCycleIsBounded) {
  const bdd x = var("x");
  var("y");
  equation("x", x, m->Bdd_var_by_index(1));
  std::set<long> reads{0};
  new Bddexpression(1L, wood.get(), reads, "box", 0, 0);
  stream_capture err(std::cerr);
  const long value = wood->up_critical_path(0, 0, 0);
  EXPECT_GT(value, 0);
  EXPECT_NE(err.text().find("WARNING in Bddexpressionwood::up_critical_path():\n"
                            "   possible infinite recursion due to a signals cycle\n"),
            std::string::npos);
}

TEST_F(ForestCritical, UselessLocalInlinesTheEquationAndKeepsIt) {
  const bdd a = var("a"), b = var("b"), x = var("x"), y = var("y"), z = var("z");
  Bddexpression* ex = equation("x", x, AND(a, b));
  equation("y", y, OR(x, a));
  equation("z", z, NOT(x));
  wood->useless_local(2);
  EXPECT_EQ(wood->Exp_table()[2], ex);
  EXPECT_EQ(ex->right_member, AND(a, b));
  EXPECT_EQ(readers_of(*wood, 2), "{}");
  EXPECT_EQ(wood->Exp_table()[3]->right_member, a);
  EXPECT_EQ(wood->Exp_table()[4]->right_member, NOT(AND(a, b)));
  EXPECT_EQ(readers_of(*wood, 0), "{2,3,4}");
  EXPECT_EQ(readers_of(*wood, 1), "{2,4}");
}

TEST_F(ForestCritical, UselessLocalLeavesWhatItMayNotInline) {
  const bdd a = var("a"), x = var("x"), y = var("y"), k = var("k"), box = var("box");
  equation("x", x, a);
  equation("k", k, m->Bdd_one());
  equation("y", y, k);
  std::set<long> reads{1};
  new Bddexpression(4L, wood.get(), reads, "box", 0, 0);
  const std::string before = listing_of(*wood);
  for (const long v : {-1L, 0L, 1L, 3L, 4L, 5L})
    wood->useless_local(v);
  EXPECT_EQ(listing_of(*wood), before);
  (void)y;
  (void)box;
}

TEST_F(ForestCritical, UselessLocalOfAnEquationReadingItselfEndsTheProcess) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, AND(a, x));
  equation("y", y, x);
  EXPECT_EXIT(wood->useless_local(1), ::testing::ExitedWithCode(1),
              "ERROR: detected self-dependance about variable : 1 !!!\nin associated wood:\n");
}

// Layers of two equations each reading both equations of the layer below:
// 2^layers chains, weighed in linear time.
TEST_F(ForestCritical, ReconvergentLayersCostLinearTime) {
  constexpr int kLayers = 200;
  bdd left = var("i0"), right = var("i1");
  for (int k = 0; k < kLayers; ++k) {
    const bdd l = var("l" + std::to_string(k)), r = var("r" + std::to_string(k));
    equation("l", l, AND(left, right));
    equation("r", r, OR(left, right));
    left = l;
    right = r;
  }
  const mox_test::processor_stopwatch watch;
  EXPECT_EQ(wood->down_critical_path(0, 0, 0), kLayers);
  EXPECT_EQ(wood->up_critical_path(wood->Nb_bdd_vars() - 1, 0, 0), kLayers);
  EXPECT_LT(watch.elapsed(), std::chrono::seconds(5));
}

TEST_F(ForestCritical, LongChainsNeedNoDeepStack) {
  constexpr long kLength = 50000;
  bdd previous = var("in");
  for (long k = 0; k < kLength; ++k) {
    const bdd v = var("v" + std::to_string(k));
    equation("v", v, NOT(previous));
    previous = v;
  }
  EXPECT_EQ(wood->down_critical_path(0, 0, 0), kLength);
  EXPECT_EQ(wood->up_critical_path(kLength, 1, 1), kLength + 1);
}

// x = NOT y, y = x AND a: collapsing x makes y read itself, and y is then
// among its own readers.
TEST_F(ForestCritical, UselessLocalOfAReaderComingToReadItselfKeepsTheReadersRight) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  equation("x", x, NOT(y));
  equation("y", y, AND(x, a));
  wood->useless_local(1);
  EXPECT_EQ(wood->Exp_table()[2]->right_member, AND(NOT(y), a));
  EXPECT_EQ(readers_of(*wood, 1), "{}");
  EXPECT_EQ(readers_of(*wood, 2), "{1,2}");
  stream_capture err(std::cerr);
  wood->coherence_dependances_check(std::cout);
  EXPECT_EQ(err.text(), "");
}

namespace {

const char kUpWarning[] =
    "WARNING in Bddexpressionwood::up_critical_path():\n"
    "   possible infinite recursion due to a signals cycle\n";

// The critical paths as their definition walks them, chain by chain, on a
// forest whose cycles run through abstract equations only (nothing there is
// collapsed). Each warns once per equation it does not descend into. The
// chains from an equation at a given depth, and the equations they do not
// descend into, are the same wherever the walk comes from: they are walked
// once.
struct reference_paths {
  // The readers are worked out once: the forest does not change while the
  // reference walks it.
  explicit reference_paths(const Bddexpressionwood& w)
      : wood(w), n(w.Nb_bdd_vars()), readers(static_cast<std::size_t>(n)) {
    for (long u = 0; u < n; ++u) {
      if (at(u) == nullptr) continue;
      for (const long d : at(u)->var_dependances) {
        if (d >= 0 && d < n) readers[static_cast<std::size_t>(d)].push_back(u);
      }
    }
  }

  const Bddexpression* at(long i) const { return i >= 0 && i < n ? wood.Exp_table()[i] : nullptr; }
  long down(long i, long depth, long w) {
    const auto known = down_best.find({i, depth});
    if (known != down_best.end()) return w + known->second;
    long best = 0;
    for (const long u : readers[static_cast<std::size_t>(i)]) {
      if (depth >= n) {
        down_warned.insert(u);
        continue;
      }
      best = std::max(best, down(u, depth + 1, at(u)->W));
    }
    down_best[{i, depth}] = best;
    return w + best;
  }
  long up(long i, long depth, long w) {
    const Bddexpression* e = at(i);
    if (e == nullptr) return w;
    const auto known = up_best.find({i, depth});
    if (known != up_best.end()) return w + known->second;
    long best = e->W;
    for (const long d : e->var_dependances) {
      if (at(d) == nullptr) continue;
      if (depth >= 2 * n) {
        up_warned.insert(d);
        continue;
      }
      best = std::max(best, up(d, depth + 1, e->W));
    }
    up_best[{i, depth}] = best;
    return w + best;
  }

  const Bddexpressionwood& wood;
  const long n;
  std::vector<std::vector<long>> readers;  // in ascending order of reader
  std::set<long> down_warned;
  std::set<long> up_warned;
  // The heaviest chain below or above an equation entered at a depth, without the w
  // given with it.
  std::map<std::pair<long, long>, long> down_best;
  std::map<std::pair<long, long>, long> up_best;
};

std::string repeated(const char* text, std::size_t times) {
  std::string all;
  for (std::size_t k = 0; k < times; ++k)
    all += text;
  return all;
}

}  // namespace

// Random forests of abstract equations reading each other, with random
// weights: the values and warnings of the definition, each warning once per
// equation and call.
TEST(ForestCriticalCycles, PathsOnCyclesKeepTheirValuesAndWarnOncePerEquation) {
  std::mt19937 rng(5);
  for (int round = 0; round < 40; ++round) {
    Bddexpressionwood wood;
    constexpr long kVars = 7;
    for (long i = 0; i < kVars; ++i)
      wood.New_var_last("v" + std::to_string(i));
    for (long i = 0; i < kVars; ++i) {
      if (rng() % 4 == 0) continue;
      std::set<long> reads;
      for (int k = 0; k < 3; ++k)
        reads.insert(static_cast<long>(rng() % kVars));
      (new Bddexpression(i, &wood, reads, "box", 0, 0))->setW(static_cast<long>(rng() % 4));
    }
    for (long i = 0; i < kVars; ++i) {
      for (const long depth : {0L, 1L}) {
        reference_paths expected(wood);
        const long down = expected.down(i, depth, 2);
        const long up = expected.up(i, depth, 1);
        {
          stream_capture err(std::cerr);
          EXPECT_EQ(wood.down_critical_path(i, depth, 2), down) << "round " << round << ", " << i;
          EXPECT_EQ(err.text(), repeated(kDownWarning, expected.down_warned.size()));
        }
        stream_capture err(std::cerr);
        EXPECT_EQ(wood.up_critical_path(i, depth, 1), up) << "round " << round << ", " << i;
        EXPECT_EQ(err.text(), repeated(kUpWarning, expected.up_warned.size()));
      }
    }
  }
}

// Three equations each reading the other two, among 40 variables: one walk
// per chain would follow 2^40 of them.
TEST(ForestCriticalCycles, EditingAnEquationOfACycleOfFortyVariablesIsQuick) {
  Bddexpressionwood wood;
  bddpp_manager* const m = wood.my_bdd_manager();
  constexpr long kVars = 40;
  const std::vector<bdd> vars = deep_forests::new_vars(wood, kVars, "v");
  deep_forests::cyclic_forest(wood, vars);
  const long x = 0, a = kVars - 3;
  const mox_test::processor_stopwatch watch;
  stream_capture err(std::cerr);
  wood.Exp_table()[x]->setBddExp(m->Bdd_or(vars[3], vars[a]));
  EXPECT_LT(watch.elapsed(), std::chrono::seconds(5));
  // The down path (before x is a reader of a) stops at a, b and c; each of
  // the two up paths (one per dependency) at x, a, b and c.
  EXPECT_EQ(err.text(), repeated(kDownWarning, 3) + repeated(kUpWarning, 8));
  EXPECT_EQ(wood.Exp_table()[x]->var_dependances, (std::set<long>{3, a}));
}
