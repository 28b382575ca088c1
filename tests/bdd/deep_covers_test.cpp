// Covers, implicants and the implication tests of a very long product: each
// runs on a thread whose stack has the system's usual default size, and needs
// no call as deep as the product.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/tdd.h"
#include "tests/support/default_stack.h"

namespace {

using mox_test::on_default_stack;

constexpr long kLiterals = 40000;

// x0 AND NOT x1 AND x2 AND ... (every third literal positive), built from the
// last variable up, one node per literal.
class DeepProduct : public testing::Test {
 protected:
  DeepProduct() {
    for (long i = 0; i < kLiterals; ++i)
      vars.push_back(m.New_var_last("x" + std::to_string(i)));
    product = product_without(-1);
  }
  // The product of every literal but the one of variable skipped.
  bdd product_without(long skipped) {
    bdd p = m.Bdd_one();
    for (long i = kLiterals - 1; i >= 0; --i) {
      if (i != skipped) p = m.Bdd_and(literal(i), p);
    }
    return p;
  }
  bdd literal(long i) {
    const bdd& x = vars[static_cast<size_t>(i)];
    return i % 3 == 0 ? x : m.Bdd_not(x);
  }

  bddpp_manager m;
  std::vector<bdd> vars;
  bdd product;
};

TEST_F(DeepProduct, ImplicationAndExclusion) {
  const bdd last = literal(kLiterals - 1);
  const bdd middle = literal(kLiterals / 2);
  on_default_stack([&] {
    EXPECT_EQ(m.Bdd_imply(product, m.Bdd_and(middle, last)), 1);
    EXPECT_EQ(m.Bdd_imply(product, m.Bdd_not(last)), 0);
    EXPECT_EQ(m.Bdd_imply(m.Bdd_and(middle, last), product), 0);
    EXPECT_EQ(m.Bdds_exclude(product, m.Bdd_not(last)), 1);
    EXPECT_EQ(m.Bdds_exclude(product, last), 0);
  });
}

TEST_F(DeepProduct, ItsOnlyPrimeAndImplicantIsItself) {
  on_default_stack([&] {
    std::vector<bdd> primes;
    EXPECT_EQ(m.Bdd_prime_implicants(product, primes), 1);
    EXPECT_EQ(primes, std::vector<bdd>{product});
    EXPECT_EQ(m.Bdd_one_implicant(product), product);
    Tdd tree(&m, product);
    std::vector<bdd> collected;
    EXPECT_EQ(tree.Bdd_implicants_loc(m.Bdd_one(), 0, collected), 1);
    EXPECT_EQ(collected, std::vector<bdd>{product});
  });
}

TEST_F(DeepProduct, SimplifyThreeKeepsTheLiteralThatExcludesTheOffSet) {
  const long kept = kLiterals / 3;
  on_default_stack(
      [&] { EXPECT_EQ(m.Bdd_simplify3(product, m.Bdd_not(literal(kept)), 0), literal(kept)); });
}

// Against its own complement no literal of the product can go. With R the
// product without x0, against x0 AND NOT R (the complement within x0) just
// x0 goes; and NOT x0 OR R, whose complement that is, stays whole.
TEST_F(DeepProduct, SimplifyThreeAgainstTheComplement) {
  const bdd first = literal(0);
  const bdd rest = product_without(0);
  const bdd outside_rest = m.Bdd_and(first, m.Bdd_not(rest));
  const bdd either = m.Bdd_or(m.Bdd_not(first), rest);
  on_default_stack([&] {
    EXPECT_EQ(m.Bdd_simplify3(product, m.Bdd_not(product), 0), product);
    EXPECT_EQ(m.Bdd_simplify3(product, outside_rest, 0), rest);
    EXPECT_EQ(m.Bdd_simplify3(either, m.Bdd_not(either), 0), either);
  });
}

TEST_F(DeepProduct, CoverTypesZeroTwoAndThreeAreTheProduct) {
  for (const int type : {0, 2, 3}) {
    on_default_stack([&] {
      std::vector<bdd> products;
      EXPECT_EQ(m.Bdd_sop(product, products, type), 1) << "type " << type;
      EXPECT_EQ(products, std::vector<bdd>{product}) << "type " << type;
    });
  }
}

// Below a prefix of more literals than the walks take calls for, functions
// of a few variables, with all their branches: the primes, the essential
// split and the type 2 cover are those of the function alone, each ANDed
// with the prefix, in the same order, and the implication and exclusion
// tests of two such functions answer as those of the functions alone.
TEST(DeepPrefix, FunctionsBelowTheLevelsOfCalls) {
  constexpr int kPrefix = 300;
  constexpr int kTail = 8;
  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < kPrefix + kTail; ++i)
    vars.push_back(m.New_var_last("x" + std::to_string(i)));
  bdd prefix = m.Bdd_one();
  for (int i = kPrefix - 1; i >= 0; --i) {
    const bdd& x = vars[static_cast<size_t>(i)];
    prefix = m.Bdd_and(i % 2 ? m.Bdd_not(x) : x, prefix);
  }
  const auto prefixed = [&](const std::vector<bdd>& cubes) {
    std::vector<bdd> r;
    for (const bdd& c : cubes)
      r.push_back(m.Bdd_and(prefix, c));
    return r;
  };
  std::mt19937 random(300);
  bdd earlier = m.Bdd_one();
  for (int round = 0; round < 30; ++round) {
    bdd g = m.Bdd_zero();
    for (int c = 0; c < 1 + round % 7; ++c) {
      bdd cube = m.Bdd_one();
      for (int i = kPrefix; i < kPrefix + kTail; ++i) {
        const bdd& x = vars[static_cast<size_t>(i)];
        const unsigned pick = random() % 3;
        if (pick < 2) cube = m.Bdd_and(cube, pick ? x : m.Bdd_not(x));
      }
      g = m.Bdd_or(g, cube);
    }
    std::vector<bdd> primes;
    std::vector<bdd> essential;
    std::vector<bdd> others;
    std::vector<bdd> cover;
    m.Bdd_prime_implicants(g, primes);
    m.Bdd_essential_implicants(g, essential, others);
    m.Bdd_sop(g, cover, 2);
    const bdd f = m.Bdd_and(prefix, g);
    const bdd h = earlier;
    const bdd deep_h = m.Bdd_and(prefix, h);
    const int answers[] = {m.Bdd_imply(g, h), m.Bdd_imply(h, g), m.Bdds_exclude(g, h)};
    earlier = g;
    on_default_stack([&] {
      const int deep_answers[] = {m.Bdd_imply(f, deep_h), m.Bdd_imply(deep_h, f),
                                  m.Bdds_exclude(f, deep_h)};
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(deep_answers[k], answers[k]) << "round " << round << ", test " << k;
      std::vector<bdd> deep_primes;
      m.Bdd_prime_implicants(f, deep_primes);
      EXPECT_EQ(deep_primes, prefixed(primes)) << "round " << round;
      std::vector<bdd> deep_essential;
      std::vector<bdd> deep_others;
      m.Bdd_essential_implicants(f, deep_essential, deep_others);
      EXPECT_EQ(deep_essential, prefixed(essential)) << "round " << round;
      EXPECT_EQ(deep_others, prefixed(others)) << "round " << round;
      std::vector<bdd> deep_cover;
      m.Bdd_sop(f, deep_cover, 2);
      EXPECT_EQ(deep_cover, prefixed(cover)) << "round " << round;
    });
  }
}

}  // namespace
