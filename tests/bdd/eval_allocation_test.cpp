// The evaluations that run on every clock tick allocate nothing. This binary
// counts every allocation made through operator new (allocation_counter.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bdd/bdd_eval_program.h"
#include "bdd/bddpp.h"
#include "tests/support/allocation_counter.h"

namespace {

// f = XOR over i of (v_i AND NOT v_{i+2}), on eight variables.
class EvaluationAllocation : public testing::Test {
 protected:
  EvaluationAllocation() {
    std::vector<bdd> vars;
    for (int i = 0; i < 8; ++i)
      vars.push_back(m.New_var_last("v" + std::to_string(i)));
    f = m.Bdd_zero();
    for (size_t i = 0; i + 2 < vars.size(); ++i)
      f = m.Bdd_xor(f, m.Bdd_and(vars[i], m.Bdd_not(vars[i + 2])));
  }

  // Evaluates a hundred times on defined, undefined and odd values, counting
  // the allocations made meanwhile.
  void expect_no_allocation(const std::function<int(const int*)>& evaluate) {
    const std::vector<std::vector<int>> arrays = {
        {0, 1, 0, 1, 0, 1, 0, 1}, {2, 2, 2, 2, 2, 2, 2, 2}, {1, 2, 0, 2, 1, 3, -1, 2}};
    ASSERT_GT(mox_test::allocation_count(), 0) << "the counter sees the manager being built";
    const long before = mox_test::allocation_count();
    int sum = 0;
    for (int round = 0; round < 100; ++round) {
      for (const auto& values : arrays)
        sum += evaluate(values.data());
    }
    EXPECT_EQ(mox_test::allocation_count(), before);
    EXPECT_GT(sum, 0);
  }

  bddpp_manager m;
  bdd f;
};

TEST_F(EvaluationAllocation, TheManagersWalkAllocatesNothing) {
  expect_no_allocation([this](const int* values) { return m.Bdd_eval_for_literal(f, values); });
}

TEST_F(EvaluationAllocation, TheFlattenedCopyAllocatesNothingOnceMade) {
  bdd_eval_program program;
  const bdd_eval_program::entry entry = program.add(m, f);
  expect_no_allocation([&](const int* values) { return program.value(entry, values); });
}

}  // namespace
