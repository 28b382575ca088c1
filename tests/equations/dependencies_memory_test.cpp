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
#include "tests/support/allocation_counter.h"

TEST(DependenciesMemory, ALongProductIsRegisteredInMemoryLikeItsNodes) {
  constexpr long kLiterals = 5000;
  Bddexpressionwood wood;
  bddpp_manager* const m = wood.my_bdd_manager();
  std::vector<bdd> vars;
  for (long i = 0; i < kLiterals; ++i)
    vars.push_back(wood.New_var_last("x" + std::to_string(i)));
  const bdd p = wood.New_var_last("p");
  bdd product = vars.back();
  for (long i = kLiterals - 2; i >= 0; --i)
    product = m->Bdd_and(vars[static_cast<std::size_t>(i)], product);
  const long long before = mox_test::allocated_bytes();
  const Bddexpression* const e = new Bddexpression("p", &wood, p, product, 0, 0);
  const long long bytes = mox_test::allocated_bytes() - before;
  // The dependency set and the readers take about a hundred bytes a literal;
  // a set of the variables below each node would take about 4 * n^2 / 2.
  EXPECT_LT(bytes, 400LL * kLiterals) << bytes / kLiterals << " bytes a literal";
  EXPECT_EQ(e->var_dependances.size(), static_cast<std::size_t>(kLiterals));
  EXPECT_EQ(*e->var_dependances.rbegin(), kLiterals - 1);
}
