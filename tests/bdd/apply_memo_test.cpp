// The apply memo keeps its memory from one conjunction or disjunction to the
// next, and forgets its results between them. This binary counts every
// allocation made through operator new (allocation_counter.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "tests/support/allocation_counter.h"

namespace {

TEST(ApplyMemo, OperationsOnKnownResultsAllocateNothingAndStayExact) {
  bddpp_manager m;
  std::vector<bdd> v;
  for (int i = 0; i < 12; ++i)
    v.push_back(m.New_var_last("v" + std::to_string(i)));
  bdd f = m.Bdd_zero();
  bdd g = m.Bdd_one();
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    f = m.Bdd_or(f, m.Bdd_and(v[i], m.Bdd_not(v[i + 1])));
    g = m.Bdd_and(g, m.Bdd_xor(v[i], v[i + 1]));
  }
  const bdd both = m.Bdd_and(f, g);
  const bdd either = m.Bdd_or(f, g);
  const long nodes = m.Bdd_total_size();
  const long before = mox_test::allocation_count();
  for (int round = 0; round < 50; ++round) {
    // Each operation meets the pairs of the one before under other results:
    // a memo entry kept from one to the next would give a wrong function.
    EXPECT_EQ(m.Bdd_and(f, g), both);
    EXPECT_EQ(m.Bdd_or(f, g), either);
    EXPECT_EQ(m.Bdd_and(f, m.Bdd_not(f)), m.Bdd_zero());
  }
  EXPECT_EQ(mox_test::allocation_count(), before);
  EXPECT_EQ(m.Bdd_total_size(), nodes);
}

}  // namespace
