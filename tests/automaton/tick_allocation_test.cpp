// A clock tick allocates nothing once the evaluation order is known. This
// binary counts every allocation made through operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"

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
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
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

TEST(TickAllocation, TicksAfterTheFirstAllocateNothing) {
  blif_test::read_outcome r =
      blif_test::read_blif_path(std::string(MOX_SOURCE_DIR) + "/bench/automaton/data/s5378.blif");
  ASSERT_EQ(r.status, 0) << r.errors;
  b_automaton& a = *r.automaton;
  a.sort();
  std::vector<int> current(static_cast<size_t>(a.wood_associee()->Nb_bdd_vars()));
  std::vector<int> next(current.size());
  a.etat_init(current.data());
  const size_t first_input = 2 * static_cast<size_t>(a.nb_state_vars());
  std::mt19937 random(5378);
  std::string message;
  long before = 0;
  for (int tick = 0; tick < 101; ++tick) {
    if (tick == 1) before = allocations;
    for (int i = 0; i < a.nb_inputs(); ++i)
      current[first_input + static_cast<size_t>(i)] = static_cast<int>(random() & 1u);
    ASSERT_EQ(a.evaluation_etat_suivant(current.data(), 1, next.data(), message), 1);
    current.swap(next);
  }
  EXPECT_EQ(allocations, before);
}

}  // namespace
