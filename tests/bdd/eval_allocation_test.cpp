// The evaluation that runs on every clock tick allocates nothing. This binary
// counts every allocation made through operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bdd/bddpp.h"

namespace {
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
// Kept out of line so that no caller sees operator new's memory reach free().
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  operator delete(p);
}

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
  const long before = allocations;
  int sum = 0;
  for (int round = 0; round < 100; ++round) {
    for (const auto& values : arrays)
      sum += m.Bdd_eval_for_literal(f, values.data());
  }
  EXPECT_EQ(allocations, before);
  EXPECT_GT(sum, 0);
}

}  // namespace
