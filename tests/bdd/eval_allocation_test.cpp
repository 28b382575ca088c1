// The evaluation that runs on every clock tick allocates nothing. This binary
// counts every allocation made through operator new (allocation_counter.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bdd/bdd_eval_program.h"
#include "bdd/bddpp.h"
#include "tests/support/allocation_counter.h"

namespace {

TEST(EvaluationAllocation, TheTickPathAllocatesNothing) {
  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < 8; ++i)
    vars.push_back(m.New_var_last("v" + std::to_string(i)));
  bdd f = m.Bdd_zero();
  for (int i = 0; i + 2 < 8; ++i) {
    f = m.Bdd_xor(
        f, m.Bdd_and(vars[static_cast<size_t>(i)], m.Bdd_not(vars[static_cast<size_t>(i + 2)])));
  }
  const std::vector<std::vector<int>> arrays = {
      {0, 1, 0, 1, 0, 1, 0, 1}, {2, 2, 2, 2, 2, 2, 2, 2}, {1, 2, 0, 2, 1, 3, -1, 2}};
  ASSERT_GT(mox_test::allocation_count(), 0) << "the counter sees the manager being built";
  const long before = mox_test::allocation_count();
  int sum = 0;
  for (int round = 0; round < 100; ++round) {
    for (const auto& values : arrays)
      sum += m.Bdd_eval_for_literal(f, values.data());
  }
  EXPECT_EQ(mox_test::allocation_count(), before);
  EXPECT_GT(sum, 0);
}

TEST(EvaluationAllocation, TheFlattenedCopyAllocatesNothingOnceMade) {
  bddpp_manager m;
  bdd f = m.Bdd_zero();
  for (int i = 0; i < 8; ++i)
    f = m.Bdd_xor(f, m.New_var_last("v" + std::to_string(i)));
  bdd_eval_program program;
  const bdd_eval_program::entry entry = program.add(m, f);
  const std::vector<std::vector<int>> arrays = {
      {0, 1, 0, 1, 0, 1, 0, 1}, {2, 2, 2, 2, 2, 2, 2, 2}, {1, 2, 0, 2, 1, 3, -1, 2}};
  const long before = mox_test::allocation_count();
  int sum = 0;
  for (int round = 0; round < 100; ++round) {
    for (const auto& values : arrays)
      sum += program.value(entry, values.data());
  }
  EXPECT_EQ(mox_test::allocation_count(), before);
  EXPECT_GT(sum, 0);
}

}  // namespace
