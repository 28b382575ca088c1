// Covers, implicants and the implication tests of a very long product: each
// runs on a thread whose stack has the system's usual default size, and needs
// no call as deep as the product.
#include <gtest/gtest.h>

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

}  // namespace
