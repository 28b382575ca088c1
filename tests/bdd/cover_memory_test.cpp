// Cover type 1 and the split into essential and other primes of a function
// of 12 variables take as much memory in a manager of 3,000 variables as in
// one of 12: beyond the type 0 cover and the prime implicants they start
// from, their cost follows the function, not the manager. This binary counts
// every allocation made through operator new (allocation_counter.cpp).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "tests/support/allocation_counter.h"

namespace {

// Bytes asked by work.
template <class Work>
long long bytes_of(Work work) {
  const long long before = mox_test::allocated_bytes();
  work();
  return mox_test::allocated_bytes() - before;
}

struct extra_bytes {
  long long cover = 0;  // type 1 beyond type 0
  long long split = 0;  // the essential split beyond the prime implicants
};

// The OR of 20 random cubes of 4 literals over the manager's first 12
// variables, in a manager of n variables.
extra_bytes extra_bytes_with(int n) {
  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < n; ++i)
    vars.push_back(m.New_var_last("v" + std::to_string(i)));
  std::mt19937 random(5);
  bdd f = m.Bdd_zero();
  for (int c = 0; c < 20; ++c) {
    bdd cube = m.Bdd_one();
    for (int l = 0; l < 4; ++l) {
      const bdd& x = vars[random() % 12];
      cube = m.Bdd_and(cube, random() % 2 ? x : m.Bdd_not(x));
    }
    f = m.Bdd_or(f, cube);
  }
  std::vector<bdd> products;
  // Each measure is taken on a second run, once the nodes of the first exist.
  extra_bytes extra;
  m.Bdd_sop(f, products, 1);
  extra.cover =
      bytes_of([&] { m.Bdd_sop(f, products, 1); }) - bytes_of([&] { m.Bdd_sop(f, products, 0); });
  std::vector<bdd> essential;
  std::vector<bdd> others;
  m.Bdd_essential_implicants(f, essential, others);
  extra.split = bytes_of([&] { m.Bdd_essential_implicants(f, essential, others); }) -
                bytes_of([&] { m.Bdd_prime_implicants(f, products); });
  return extra;
}

TEST(CoverMemory, SpareVariablesOfTheManagerCostNothing) {
  const extra_bytes few = extra_bytes_with(12);
  const extra_bytes many = extra_bytes_with(3000);
  // A literal array of the manager's size per product would take 12,000
  // bytes each.
  EXPECT_LT(many.cover, few.cover + 4096);
  EXPECT_LT(many.split, few.split + 4096);
}

}  // namespace
