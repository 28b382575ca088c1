// The apply memo keeps its memory from one conjunction or disjunction to the
// next, and forgets its results between them. This binary counts every
// allocation made through operator new (allocation_counter.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_memo_table.h"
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

// The table behind the memos, against a map, over hundreds of generations
// (the marks beside the slots keep one byte of the generation) and growths:
// what was stored in the generation is found with its value, nothing else.
struct numbered_slot {
  std::uint64_t key = 0;
  std::uint64_t value = 0;

  std::size_t hash() const { return static_cast<std::size_t>(key * 0x9e3779b97f4a7c15ULL); }
  bool same_operands(const numbered_slot& s) const { return key == s.key; }
};

TEST(MemoTable, FindsExactlyWhatEachGenerationStored) {
  bdd_memo_table<numbered_slot> table;
  std::mt19937_64 random(20261215);
  for (int generation = 0; generation < 700; ++generation) {
    table.clear();
    std::map<std::uint64_t, std::uint64_t> stored;
    const bool large = generation % 100 == 7;
    const int steps = large ? 20000 : static_cast<int>(random() % 300);
    const std::uint64_t keys = large ? 30000 : 500;
    for (int step = 0; step < steps; ++step) {
      const std::uint64_t key = random() % keys;
      bdd_memo_table_position end;
      const numbered_slot* found = table.find(numbered_slot{key, 0}, &end);
      const auto known = stored.find(key);
      ASSERT_EQ(found != nullptr, known != stored.end()) << generation << " " << key;
      if (found) {
        ASSERT_EQ(found->value, known->second);
        continue;
      }
      const std::uint64_t value = random();
      table.store(numbered_slot{key, value}, step % 2 == 0 ? &end : nullptr);
      stored[key] = value;
    }
  }
}

}  // namespace
