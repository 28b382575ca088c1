// The implicants of a function: the collection along the ternary tree, the
// prime implicants, one implicant, the implication and exclusion tests and
// the widening of prime implicants, on random functions of five variables
// against references worked out on truth tables, and on random functions of
// eight variables against the widening by quantification.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/tdd.h"

namespace {

constexpr int kVars = 5;

// A function of the five variables as its truth table: bit k is its value
// where the variable at order index i is bit i of k.
using table = uint32_t;
constexpr table kTrue = 0xffffffffu;

table variable_table(int i) {
  table t = 0;
  for (int k = 0; k < 32; ++k) {
    if ((k >> i) & 1) t |= table{1} << k;
  }
  return t;
}

// t with the variable at i set to value: a table that does not depend on i.
table cofactor(table t, int i, bool value) {
  table r = 0;
  for (int k = 0; k < 32; ++k) {
    const int source = value ? k | (1 << i) : k & ~(1 << i);
    if ((t >> source) & 1) r |= table{1} << k;
  }
  return r;
}

bool depends_on(table t, int i) {
  return cofactor(t, i, true) != cofactor(t, i, false);
}

int top_variable(table t) {
  int i = 0;
  while (!depends_on(t, i))
    ++i;
  return i;
}

int support_size(table t) {
  int n = 0;
  for (int i = 0; i < kVars; ++i)
    n += depends_on(t, i) ? 1 : 0;
  return n;
}

bool implies(table p, table q) {
  return (p & ~q) == 0;
}

// The cube of a literal array (by order index: 0, 1 or 2 for absent).
table cube_table(const std::vector<int>& literals) {
  table t = kTrue;
  for (int i = 0; i < kVars; ++i) {
    if (literals[static_cast<size_t>(i)] == 1) t &= variable_table(i);
    if (literals[static_cast<size_t>(i)] == 0) t &= ~variable_table(i);
  }
  return t;
}

// Collecting implicants as the ternary tree of t does: then with the top
// variable added to the path, else with its negation, don't-care (the
// conjunction of the cofactors) with the path as it is; a true leaf's path
// replaces the first stored product that implies it, or is appended.
void collect(table t, table path, std::vector<table>& products) {
  if (t == 0) return;
  if (t == kTrue) {
    for (table& p : products) {
      if (implies(p, path)) {
        p = path;
        return;
      }
    }
    products.push_back(path);
    return;
  }
  const int top = top_variable(t);
  const table x = variable_table(top);
  const table then_part = cofactor(t, top, true);
  const table else_part = cofactor(t, top, false);
  collect(then_part, path & x, products);
  collect(else_part, path & ~x, products);
  collect(then_part & else_part, path, products);
}

// The collected products, each dropped when it implies an earlier one kept.
std::vector<table> primes_in_walk_order(table t) {
  std::vector<table> collected;
  collect(t, kTrue, collected);
  std::vector<table> primes;
  for (size_t j = 0; j < collected.size(); ++j) {
    bool dropped = false;
    for (size_t i = 0; i < j; ++i)
      dropped = dropped || implies(collected[j], collected[i]);
    if (!dropped) primes.push_back(collected[j]);
  }
  return primes;
}

// Every cube that implies t and from which no literal can be dropped.
std::vector<table> primes_by_enumeration(table t) {
  std::vector<table> primes;
  std::vector<int> literals(kVars);
  for (int code = 0; code < 243; ++code) {
    for (int i = 0, c = code; i < kVars; ++i, c /= 3)
      literals[static_cast<size_t>(i)] = c % 3;
    if (!implies(cube_table(literals), t)) continue;
    bool prime = true;
    for (int i = 0; i < kVars; ++i) {
      int& literal = literals[static_cast<size_t>(i)];
      if (literal == 2) continue;
      const int kept = literal;
      literal = 2;
      prime = prime && !implies(cube_table(literals), t);
      literal = kept;
    }
    if (prime) primes.push_back(cube_table(literals));
  }
  return primes;
}

table one_implicant(table t) {
  if (t == 0 || t == kTrue) return t;
  const int top = top_variable(t);
  const table x = variable_table(top);
  const table then_part = cofactor(t, top, true);
  const table else_part = cofactor(t, top, false);
  if (then_part == kTrue) return x;
  if (then_part == 0) return ~x & one_implicant(else_part);
  if (else_part == kTrue) return ~x;
  if (else_part == 0 || support_size(else_part) >= support_size(then_part))
    return x & one_implicant(then_part);
  return ~x & one_implicant(else_part);
}

// The variables were declared a, b, c, d, then e put first: the order is e,
// a, b, c, d and the ids, 4, 0, 1, 2, 3, differ from the order indexes.
class Implicants : public testing::Test {
 protected:
  Implicants() {
    for (const char* name : {"a", "b", "c", "d"})
      m.New_var_last(name);
    m.New_var_before(0, "e");
    for (int i = 0; i < kVars; ++i)
      vars.push_back(m.Bdd_var_by_index(i));
  }

  table table_of(const bdd& f) {
    table t = 0;
    std::vector<int> values(kVars);
    for (int k = 0; k < 32; ++k) {
      for (int i = 0; i < kVars; ++i)
        values[static_cast<size_t>(i)] = (k >> i) & 1;
      if (m.Bdd_eval_for_literal(f, values.data()) == 1) t |= table{1} << k;
    }
    return t;
  }
  std::vector<table> tables_of(const std::vector<bdd>& products, int count) {
    std::vector<table> tables;
    for (int i = 0; i < count; ++i)
      tables.push_back(table_of(products[static_cast<size_t>(i)]));
    return tables;
  }
  bdd function_of(table t) {
    bdd f = m.Bdd_zero();
    for (int k = 0; k < 32; ++k) {
      if ((t >> k) & 1) f = m.Bdd_or(f, m.Minterm(k, kVars, vars.data()));
    }
    return f;
  }
  // A random cube over the variables whose bit is set in allowed.
  std::vector<int> random_cube(std::mt19937& random, int allowed) {
    std::vector<int> literals(kVars, 2);
    for (int i = 0; i < kVars; ++i) {
      if ((allowed >> i) & 1) literals[static_cast<size_t>(i)] = static_cast<int>(random() % 3);
    }
    return literals;
  }

  bddpp_manager m;
  std::vector<bdd> vars;
};

TEST_F(Implicants, CollectingFollowsTheTreeFromEveryPath) {
  std::mt19937 random(38);
  for (int round = 0; round < 150; ++round) {
    // A function of the four last variables; e (order index 0) is outside.
    table t = 0;
    const unsigned pattern = static_cast<unsigned>(random());
    for (int k = 0; k < 32; ++k) {
      if ((pattern >> (k >> 1)) & 1) t |= table{1} << k;
    }
    const bdd f = function_of(t);
    int support = 0;
    for (int i = 0; i < kVars; ++i)
      support |= depends_on(t, i) ? 1 << i : 0;
    std::vector<std::vector<int>> paths = {std::vector<int>(kVars, 2)};
    if (support) {
      // A literal of the tree's support, which the walk meets again.
      int i = static_cast<int>(random() % kVars);
      while (!((support >> i) & 1))
        i = (i + 1) % kVars;
      std::vector<int> literal(kVars, 2);
      literal[static_cast<size_t>(i)] = static_cast<int>(random() % 2);
      paths.push_back(literal);
    }
    std::vector<int> outside(kVars, 2);
    outside[0] = static_cast<int>(random() % 2);
    paths.push_back(outside);
    paths.push_back(random_cube(random, (1 << kVars) - 1));
    for (const std::vector<int>& path : paths) {
      // Products stored before: none, or a few random cubes (true and false
      // among them).
      std::vector<bdd> products;
      std::vector<table> expected;
      const int stored = static_cast<int>(random() % 4);
      for (int s = 0; s < stored; ++s) {
        const std::vector<int> literals = random_cube(random, (1 << kVars) - 1);
        const table cube = random() % 8 == 0 ? 0 : cube_table(literals);
        products.push_back(function_of(cube));
        expected.push_back(cube);
      }
      Tdd tree(&m, f);
      const int count = tree.Bdd_implicants_loc(function_of(cube_table(path)), stored, products);
      collect(t, cube_table(path), expected);
      ASSERT_EQ(count, static_cast<int>(expected.size())) << "round " << round;
      EXPECT_EQ(tables_of(products, count), expected) << "round " << round;
    }
  }
}

TEST_F(Implicants, ThePathsOfXOrYUnderNotX) {
  const bdd x = vars[1];
  const bdd y = vars[2];
  Tdd tree(&m, m.Bdd_or(x, y));
  std::vector<bdd> products;
  EXPECT_EQ(tree.Bdd_implicants_loc(m.Bdd_not(x), 0, products), 1);
  EXPECT_EQ(products, (std::vector<bdd>{m.Bdd_and(m.Bdd_not(x), y)}));
  products.clear();
  EXPECT_EQ(tree.Bdd_implicants_loc(m.Bdd_one(), 0, products), 2);
  EXPECT_EQ(products, (std::vector<bdd>{x, y}));
}

TEST_F(Implicants, PrimesInTheOrderOfTheWalk) {
  std::mt19937 random(3107);
  for (int round = 0; round < 200; ++round) {
    const table t = static_cast<table>(random());
    std::vector<bdd> primes;
    const int count = m.Bdd_prime_implicants(function_of(t), primes);
    const std::vector<table> expected = primes_in_walk_order(t);
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    EXPECT_EQ(tables_of(primes, count), expected) << "round " << round;
    // The reference holds the prime implicants and nothing else.
    std::vector<table> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    std::vector<table> enumerated = primes_by_enumeration(t);
    std::sort(enumerated.begin(), enumerated.end());
    EXPECT_EQ(sorted, enumerated) << "round " << round;
  }
}

TEST_F(Implicants, OneImplicantFollowsTheSmallerSupport) {
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    const table t = static_cast<table>(random()) & static_cast<table>(random());
    EXPECT_EQ(table_of(m.Bdd_one_implicant(function_of(t))), one_implicant(t)) << t;
  }
}

TEST_F(Implicants, ImplicationAndExclusion) {
  std::mt19937 random(2);
  for (int round = 0; round < 300; ++round) {
    // Sparse and dense tables, so that both answers occur.
    const table f =
        static_cast<table>(random()) & static_cast<table>(random()) & static_cast<table>(random());
    const table g = round % 2 ? ~f | static_cast<table>(random()) : static_cast<table>(random());
    EXPECT_EQ(m.Bdd_imply(function_of(f), function_of(g)), implies(f, g) ? 1 : 0);
    EXPECT_EQ(m.Bdds_exclude(function_of(f), function_of(g)), (f & g) == 0 ? 1 : 0);
  }
}

TEST_F(Implicants, SimplifyThreeWidensEachPrimeInAscendingIds) {
  // The order indexes of the ids 0, 1, 2, ...
  std::vector<std::pair<long, int>> by_id;
  for (int i = 0; i < kVars; ++i)
    by_id.emplace_back(m.Bdd_if_id(vars[static_cast<size_t>(i)]), i);
  std::sort(by_id.begin(), by_id.end());
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    const table f = static_cast<table>(random());
    const table off = static_cast<table>(random()) & (round % 2 ? ~f : kTrue);
    table expected = f == kTrue ? kTrue : 0;
    for (const table prime : f == kTrue ? std::vector<table>() : primes_by_enumeration(f)) {
      // The prime's literal array, found among all cubes.
      std::vector<int> literals(kVars);
      for (int code = 0; code < 243; ++code) {
        for (int i = 0, c = code; i < kVars; ++i, c /= 3)
          literals[static_cast<size_t>(i)] = c % 3;
        if (cube_table(literals) == prime) break;
      }
      for (const auto& variable : by_id) {
        int& literal = literals[static_cast<size_t>(variable.second)];
        const int kept = literal;
        literal = 2;
        if (cube_table(literals) & off) literal = kept;
      }
      expected |= cube_table(literals);
    }
    EXPECT_EQ(table_of(m.Bdd_simplify3(function_of(f), function_of(off), 0)), expected)
        << "round " << round;
  }
}

// Eight variables appended last, so that ids and order indexes agree, and
// random functions of them, some with variables quantified away so that
// on- and off-sets may share few variables or none.
class WideningAgainstAnOffSet : public testing::Test {
 protected:
  static constexpr int kWide = 8;

  WideningAgainstAnOffSet() {
    for (int i = 0; i < kWide; ++i)
      vars.push_back(m.New_var_last("v" + std::to_string(i)));
  }

  bdd random_function(std::mt19937& random) {
    bdd f = m.Bdd_zero();
    const int density = static_cast<int>(random() % 4);
    for (int k = 0; k < 1 << kWide; ++k) {
      bool in = random() % 2 == 0;
      for (int d = 0; d < density; ++d)
        in = in && random() % 2 == 0;
      if (in) f = m.Bdd_or(f, m.Minterm(k, kWide, vars.data()));
    }
    for (const bdd& x : vars) {
      if (random() % 3 == 0) f = m.Bdd_exist(f, x);
    }
    return f;
  }

  // Each prime of f, widened against off by quantifying its variables one
  // by one in ascending id while the result still excludes off; the OR of
  // the widened primes.
  bdd widened_by_quantification(const bdd& f, const bdd& off) {
    if (m.Bdd_is_tautology(f)) return f;
    std::vector<bdd> primes;
    m.Bdd_prime_implicants(f, primes);
    bdd result = m.Bdd_zero();
    for (bdd p : primes) {
      std::vector<bdd> support;
      for (const bdd& x : vars) {
        if (m.Bdd_depends_on(p, x)) support.push_back(x);
      }
      for (const bdd& x : support) {
        const bdd wider = m.Bdd_exist(p, x);
        if (m.Bdds_excl(wider, off)) p = wider;
      }
      result = m.Bdd_or(result, p);
    }
    return result;
  }

  bddpp_manager m;
  std::vector<bdd> vars;
};

TEST_F(WideningAgainstAnOffSet, RandomOffSetsThatMayMeetTheFunction) {
  std::mt19937 random(3107);
  for (int round = 0; round < 300; ++round) {
    const bdd f = random_function(random);
    // Now and then a constant off-set, else a random one.
    const bdd off = round % 25 == 0   ? m.Bdd_zero()
                    : round % 25 == 1 ? m.Bdd_one()
                                      : random_function(random);
    EXPECT_EQ(m.Bdd_simplify3(f, off, 0), widened_by_quantification(f, off)) << "round " << round;
  }
}

TEST_F(WideningAgainstAnOffSet, TheComplementAsOffSet) {
  std::mt19937 random(38);
  for (int round = 0; round < 200; ++round) {
    const bdd f = random_function(random);
    const bdd off = m.Bdd_not(f);
    const bdd widened = m.Bdd_simplify3(f, off, 0);
    EXPECT_EQ(widened, widened_by_quantification(f, off)) << "round " << round;
    // Nothing outside f may be added: the primes stay as they are.
    EXPECT_EQ(widened, f) << "round " << round;
  }
}

TEST_F(WideningAgainstAnOffSet, OffSetsOfPartOfTheCube) {
  // The cube v0 !v2 v3 v5 !v7 widened against parts of its complement.
  const bdd v0 = vars[0];
  const bdd not_v2 = m.Bdd_not(vars[2]);
  const bdd v3 = vars[3];
  const bdd v5 = vars[5];
  const bdd not_v7 = m.Bdd_not(vars[7]);
  const bdd cube = m.Bdd_and(m.Bdd_and(m.Bdd_and(v0, not_v2), m.Bdd_and(v3, v5)), not_v7);
  const auto all_of = [&](std::initializer_list<bdd> literals) {
    bdd r = m.Bdd_one();
    for (const bdd& l : literals)
      r = m.Bdd_and(r, l);
    return r;
  };
  const struct {
    bdd off;
    bdd expected;
  } cases[] = {
      {m.Bdd_zero(), m.Bdd_one()},
      {m.Bdd_one(), cube},
      {m.Bdd_not(cube), cube},
      // Only the literals that tell the cube from the off-set stay.
      {m.Bdd_not(v3), v3},
      {m.Bdd_or(m.Bdd_not(v0), vars[7]), all_of({v0, not_v7})},
      // Of two literals that each exclude the off-set, the earlier one is
      // dropped while the later still does.
      {m.Bdd_and(m.Bdd_not(v0), m.Bdd_not(v5)), v5},
      {m.Bdd_and(m.Bdd_not(cube), v0), all_of({not_v2, v3, v5, not_v7})},
      {m.Bdd_and(m.Bdd_not(cube), not_v7), all_of({v0, not_v2, v3, v5})},
      // Variables the cube does not have: v1 and v4.
      {m.Bdd_and(vars[1], m.Bdd_not(vars[4])), cube},
      {m.Bdd_and(m.Bdd_xor(vars[1], vars[4]), m.Bdd_not(v5)), v5},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(m.Bdd_simplify3(cube, cases[i].off, 0), cases[i].expected) << "case " << i;
    EXPECT_EQ(widened_by_quantification(cube, cases[i].off), cases[i].expected) << "case " << i;
  }
}

}  // namespace
