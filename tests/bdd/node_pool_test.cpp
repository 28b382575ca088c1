// Nodes live in a store of equal cells shared by every manager of the
// process (the general allocator in AddressSanitizer builds, so that it
// watches every node): the store hands a cell to one owner at a time, from
// several threads, and reuses cells before it makes blocks; managers in
// several threads build alike; a freed node read again is reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_large_memory.h"
#include "bdd/detail/bdd_node_pool.h"

namespace {

using bdd_node_pool::cell_store;

TEST(CellStore, ReusesGivenBackCellsBeforeMakingBlocks) {
  cell_store store(56, 4);
  std::vector<void*> cells;
  for (int i = 0; i < 4; ++i)
    cells.push_back(store.take());
  EXPECT_EQ(store.block_count(), 1u);
  for (void* cell : cells)
    store.give_back(cell);
  for (int round = 0; round < 10; ++round) {
    std::vector<void*> again;
    for (int i = 0; i < 4; ++i)
      again.push_back(store.take());
    for (void* cell : again)
      store.give_back(cell);
  }
  EXPECT_EQ(store.block_count(), 1u);
  for (int i = 0; i < 5; ++i)
    cells.push_back(store.take());
  EXPECT_EQ(store.block_count(), 2u);
  store.give_back(nullptr);  // like delete of a null pointer
}

TEST(CellStore, HandsEachCellToOneOwnerAtATimeAcrossThreads) {
  constexpr std::size_t kCell = 56;
  cell_store store(kCell, 64);
  std::vector<int> faults(4, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < faults.size(); ++t) {
    threads.emplace_back([&store, &faults, t] {
      for (int round = 0; round < 50; ++round) {
        std::vector<unsigned char*> mine;
        for (int i = 0; i < 300; ++i) {
          auto* cell = static_cast<unsigned char*>(store.take());
          std::memset(cell, static_cast<int>(t + 1), kCell);
          mine.push_back(cell);
        }
        for (unsigned char* cell : mine) {
          for (std::size_t b = 0; b < kCell; ++b)
            faults[t] += cell[b] != t + 1 ? 1 : 0;
          store.give_back(cell);
        }
      }
    });
  }
  for (std::thread& t : threads)
    t.join();
  for (const int count : faults)
    EXPECT_EQ(count, 0);
}

TEST(CellStore, RefusesCellsThatCannotHoldItsLink) {
  EXPECT_THROW(cell_store(4, 16), std::invalid_argument);
  EXPECT_THROW(cell_store(60, 16), std::invalid_argument);
  EXPECT_THROW(cell_store(56, 0), std::invalid_argument);
}

// The blocks behind the node store and the unique table: zero-filled,
// grown with their contents kept and the new part zero, large ones aligned
// on a large page.
TEST(LargeMemory, BlocksComeZeroedAndKeepTheirContentsWhenGrown) {
  namespace lm = bdd_large_memory;
  const auto all_zero = [](const unsigned char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      if (p[i] != 0) return false;
    }
    return true;
  };
  constexpr std::size_t kSmall = 5000;
  auto* block = static_cast<unsigned char*>(lm::take(kSmall));
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(all_zero(block, kSmall));
  for (std::size_t i = 0; i < kSmall; ++i)
    block[i] = static_cast<unsigned char>(i % 251 + 1);
  // Small to large, then larger: the contents move along.
  for (const std::size_t size : {3 * lm::kGranule, 7 * lm::kGranule + 123}) {
    const std::size_t old_size = size == 3 * lm::kGranule ? kSmall : 3 * lm::kGranule;
    block = static_cast<unsigned char*>(lm::resize(block, old_size, size));
    bool kept = true;
    for (std::size_t i = 0; i < kSmall; ++i)
      kept = kept && block[i] == static_cast<unsigned char>(i % 251 + 1);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(all_zero(block + old_size, size - old_size));
    block[size - 1] = 7;
  }
  lm::give_back(block, 7 * lm::kGranule + 123);
  void* large = lm::take(lm::kLargeFrom);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large) % lm::kGranule, 0u);
  EXPECT_TRUE(all_zero(static_cast<unsigned char*>(large), lm::kLargeFrom));
  lm::give_back(large, lm::kLargeFrom);
  lm::give_back(nullptr, 10);
}

// The parity of n variables or-ed with the products of neighbours, built
// again and again; returns the manager's node count, or -1 on a wrong value.
long build_and_check(int n) {
  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < n; ++i)
    vars.push_back(m.New_var_last("v" + std::to_string(i)));
  for (int round = 0; round < 20; ++round) {
    bdd parity = m.Bdd_zero();
    bdd pairs = m.Bdd_zero();
    for (size_t i = 0; i < vars.size(); ++i) {
      parity = m.Bdd_xor(parity, vars[i]);
      if (i > 0) pairs = m.Bdd_or(pairs, m.Bdd_and(vars[i - 1], vars[i]));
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

TEST(NodePoolDeathTest, ReadingAFreedNodeIsReported) {
#ifndef MOX_POOL_ASAN
  GTEST_SKIP() << "only an AddressSanitizer build watches freed nodes";
#else
  // Read after the collection, once a new node was made: its memory may
  // serve that node, and the read must still be reported.
  const auto read_after_collection = [] {
    bddpp_manager m;
    const bdd x = m.New_var_last("x");
    const bdd y = m.New_var_last("y");
    int link = 1;
    bdd_node* unused = m.Find_or_create_bdd_node(0, 1, -1, y.node(), y.node(), link);
    unused->ref_count = 0;
    m.Bdd_gc();
    const bdd made = m.Bdd_and(x, y);
    volatile long id = unused->global_id;
    static_cast<void>(id);
  };
  EXPECT_DEATH(read_after_collection(), "AddressSanitizer: heap-use-after-free");
  // A cell given back to a store is poisoned until handed out again.
  const auto read_given_back = [] {
    cell_store store(56, 4);
    auto* cell = static_cast<volatile unsigned char*>(store.take());
    store.give_back(const_cast<unsigned char*>(cell));
    static_cast<void>(cell[8]);
  };
  EXPECT_DEATH(read_given_back(), "AddressSanitizer: use-after-poison");
#endif
}

}  // namespace
