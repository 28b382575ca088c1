// A clock tick allocates nothing once the evaluation order is known. This
// binary counts every allocation made through operator new (allocation_counter.cpp).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"
#include "tests/support/allocation_counter.h"

namespace {

// The allocation count is sampled at the start of tick 1. The first tick may therefore allocate,
// but the following 100 must not. message is declared outside the loop so its buffer is not
// reallocated on each tick.
TEST(TickAllocation, TicksAfterTheFirstAllocateNothing) {
  blif_test::read_outcome r =
      blif_test::read_blif_path(std::string(MOX_TEST_DATA_DIR) + "/s5378.blif");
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
    // Sampling here exempts tick 0, during which the tick program is built.
    if (tick == 1) before = mox_test::allocation_count();
    for (int i = 0; i < a.nb_inputs(); ++i)
      current[first_input + static_cast<size_t>(i)] = static_cast<int>(random() & 1u);
    ASSERT_EQ(a.evaluation_etat_suivant(current.data(), 1, next.data(), message), 1);
    current.swap(next);
  }
  EXPECT_EQ(mox_test::allocation_count(), before);
}

// Each automaton's tick program is rebuilt from its own forest's revision:
// changing, sorting and ticking another automaton leaves it current.
TEST(TickAllocation, AnotherAutomatonLeavesTheTickProgramCurrent) {
  // Two separate reads of the same file give two automata, each with its own forest.
  blif_test::read_outcome first = blif_test::read_blif_path(blif_test::data_path("counter.blif"));
  blif_test::read_outcome second = blif_test::read_blif_path(blif_test::data_path("counter.blif"));
  ASSERT_EQ(first.status, 0) << first.errors;
  ASSERT_EQ(second.status, 0) << second.errors;
  b_automaton& a = *first.automaton;
  b_automaton& b = *second.automaton;
  a.sort();
  b.sort();
  // All state and input slots start at zero.
  std::vector<int> current(static_cast<size_t>(a.wood_associee()->Nb_bdd_vars()), 0);
  std::vector<int> next(current.size());
  std::string message;
  // This first evaluation builds a's tick program.
  ASSERT_EQ(a.evaluation_etat_suivant(current.data(), 0, next.data(), message), 1);

  // Rewriting q's equation in b's forest to constant one, then re-sorting, changes only b. Its
  // next evaluation rebuilds b's program.
  Bddexpression* q = b.wood_associee()->Exp_table()[b.ident_associe("q")];
  q->right_member = b.manager_associe()->Bdd_one();
  q->early_date = 1;
  b.sort();
  ASSERT_EQ(b.evaluation_etat_suivant(current.data(), 0, next.data(), message), 1);

  // Any allocation here would mean a's tick program was rebuilt after b changed.
  const long before = mox_test::allocation_count();
  ASSERT_EQ(a.evaluation_etat_suivant(current.data(), 0, next.data(), message), 1);
  EXPECT_EQ(mox_test::allocation_count(), before);
}

}  // namespace
