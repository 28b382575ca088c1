// The implicants of a function: the collection along the ternary tree, the
// prime implicants, one implicant, the implication and exclusion tests and
// the widening of prime implicants, on random functions of five variables
// against references worked out on truth tables, and on random functions of
// eight variables against the widening by quantification.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

}  // namespace
