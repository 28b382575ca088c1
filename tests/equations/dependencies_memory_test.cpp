// The dependencies of a long product, registered as an equation, cost memory
// like its nodes. This binary counts every allocation made through operator
// new (allocation_counter.cpp).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/equations/deep_forests.h"
#include "tests/support/allocation_counter.h"

TEST(DependenciesMemory, ALongProductIsRegisteredInMemoryLikeItsNodes) {
  constexpr long kLiterals = 5000;
  Bddexpressionwood wood;
  bddpp_manager* const m = wood.my_bdd_manager();
  const std::vector<bdd> vars = deep_forests::new_vars(wood, kLiterals, "x");
  const bdd p = wood.New_var_last("p");
  const bdd product = deep_forests::long_product(*m, vars);
  const long long before = mox_test::allocated_bytes();
  const Bddexpression* const e = new Bddexpression("p", &wood, p, product, 0, 0);
  const long long bytes = mox_test::allocated_bytes() - before;
  // The dependency set and the readers take about a hundred bytes a literal;
  // a set of the variables below each node would take about 4 * n^2 / 2.
  EXPECT_LT(bytes, 400LL * kLiterals) << bytes / kLiterals << " bytes a literal";
  EXPECT_EQ(e->var_dependances.size(), static_cast<std::size_t>(kLiterals));
  EXPECT_EQ(*e->var_dependances.rbegin(), kLiterals - 1);
}
