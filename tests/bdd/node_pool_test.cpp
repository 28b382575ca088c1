// Nodes live in one store shared by every manager of the process: managers
// in several threads build alike, and under AddressSanitizer a node freed by
// the garbage collection may not be read again unnoticed.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "bdd/bddpp.h"

namespace {

// The parity of n variables and the product of their pairs, or-ed: a
// function whose node count is known and whose value is checked on a few
// assignments. Returns the manager's node count, or -1 on a wrong value.
long build_and_check(int n) {
  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < n; ++i)
    vars.push_back(m.New_var_last("v" + std::to_string(i)));
  for (int round = 0; round < 20; ++round) {
    bdd parity = m.Bdd_zero();
    bdd pairs = m.Bdd_zero();
    for (int i = 0; i < n; ++i) {
      parity = m.Bdd_xor(parity, vars[static_cast<size_t>(i)]);
      if (i > 0)
        pairs = m.Bdd_or(pairs,
                         m.Bdd_and(vars[static_cast<size_t>(i - 1)], vars[static_cast<size_t>(i)]));
    }
    const bdd f = m.Bdd_or(parity, pairs);
    std::vector<int> values(static_cast<size_t>(n), 0);
    if (m.Bdd_eval_for_literal(f, values.data()) != 0) return -1;
    values[0] = 1;
    if (m.Bdd_eval_for_literal(f, values.data()) != 1) return -1;
    values[1] = 1;
    if (m.Bdd_eval_for_literal(f, values.data()) != 1) return -1;
  }
  return m.Bdd_total_size();
}

TEST(NodePool, ManagersInSeveralThreadsBuildAlike) {
  constexpr int kVariables = 60;
  const long alone = build_and_check(kVariables);
  ASSERT_GT(alone, kVariables);
  std::vector<long> counts(4, 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < counts.size(); ++t)
    threads.emplace_back([&counts, t] { counts[t] = build_and_check(kVariables); });
  for (std::thread& t : threads)
    t.join();
  for (const long count : counts)
    EXPECT_EQ(count, alone);
}

#if defined(__SANITIZE_ADDRESS__)
#define MOX_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOX_TEST_ASAN 1
#endif
#endif

TEST(NodePoolDeathTest, ReadingAFreedNodeIsReported) {
#ifndef MOX_TEST_ASAN
  GTEST_SKIP() << "only an AddressSanitizer build watches freed nodes";
#else
  const auto read_after_collection = [] {
    bddpp_manager m;
    const bdd x = m.New_var_last("x");
    const bdd y = m.New_var_last("y");
    int link = 1;
    bdd_node* unused = m.Find_or_create_bdd_node(0, 1, -1, y.node(), y.node(), link);
    unused->ref_count = 0;
    m.Bdd_gc();
    volatile long id = unused->global_id;
    static_cast<void>(id);
  };
  EXPECT_DEATH(read_after_collection(), "AddressSanitizer: use-after-poison");
#endif
}

}  // namespace
