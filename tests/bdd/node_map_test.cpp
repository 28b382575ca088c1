// The unique table finds every node it holds under its identity, and no
// other, through long runs of stores and erasures that force its probe runs
// to wrap around and close up again, and through every doubling of its size.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "bdd/bdd_node.h"
#include "bdd/detail/bdd_node_map.h"

namespace {

TEST(NodeMap, FindsWhatItHoldsThroughStoresAndErasures) {
  // Nodes without manager stay out of every map: the test places them.
  bdd_node terminal(nullptr, 1, -1, 1, 1, nullptr, nullptr);
  std::vector<std::unique_ptr<bdd_node>> nodes;
  std::vector<bdd_node*> children{&terminal};
  for (int i = 0; i < 20000; ++i) {
    bdd_node* then_node = children[static_cast<size_t>(i) % children.size()];
    bdd_node* else_node = children[static_cast<size_t>(i * 7) % children.size()];
    nodes.push_back(std::make_unique<bdd_node>(nullptr, i + 2, i % 50, 1, i % 3 == 0 ? -1 : 1,
                                               then_node, else_node));
    if (i % 4 == 0) children.push_back(nodes.back().get());
  }
  bdd_node_map map;
  std::map<const bdd_node*, bool> held;
  std::mt19937 random(2500);
  size_t count = 0;
  const auto expect_found_as_held = [&] {
    count = 0;
    for (const auto& n : nodes) {
      const bool in = held.count(n.get()) != 0 && held[n.get()];
      ASSERT_EQ(map.find(bdd_node_key::of(*n)), in ? n.get() : nullptr);
      count += in ? 1 : 0;
    }
    ASSERT_EQ(map.size(), count);
  };
  for (int round = 0; round < 60000; ++round) {
    bdd_node* n = nodes[random() % nodes.size()].get();
    if (random() % 3 != 0) {
      map.integrate(n);
      held[n] = true;
    } else {
      map.suppress(n);
      held[n] = false;
    }
    if (round % 2000 == 0) expect_found_as_held();
  }
  expect_found_as_held();
  const std::vector<bdd_node*> sorted = map.nodes_by_signature();
  ASSERT_EQ(sorted.size(), count);
  for (size_t i = 1; i < sorted.size(); ++i)
    EXPECT_FALSE(sorted[i]->signature() < sorted[i - 1]->signature());
  size_t released = 0;
  map.release_all([&](bdd_node* n) {
    EXPECT_TRUE(held[n]);
    ++released;
  });
  EXPECT_EQ(released, count);
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(bdd_node_key::of(*nodes.front())), nullptr);
}

// Doubling the table stores every entry again in place. Entries homed at the
// end of the first table run past it onto its first slots; doubled, half of
// them are homed at the end of the lower half, half at the end of the whole
// table, whence they crowd past the end onto the first slots again, where
// the others were: the hardest case of the doubling. Every entry must still
// be found, and erasures after it must keep the rest reachable.
TEST(NodeMap, KeepsEveryEntryWhenRunsWrapPastTheEndWhileDoubling) {
  constexpr std::size_t kFirstSize = 1024;  // the table's first size
  constexpr std::size_t kDoubled = 2 * kFirstSize;
  bdd_node terminal(nullptr, 1, -1, 1, 1, nullptr, nullptr);
  // Candidates: one node per variable id over the terminal; their homes in
  // the doubled table decide which are taken.
  std::vector<std::unique_ptr<bdd_node>> candidates;
  for (long var = 0; var < 200000; ++var)
    candidates.push_back(
        std::make_unique<bdd_node>(nullptr, var + 2, var, 1, 1, &terminal, &terminal));
  const auto home = [&](const bdd_node& n) { return bdd_node_key::of(n).hash() & (kDoubled - 1); };
  // One more than three slots in four of the first table: the last store
  // doubles it.
  constexpr std::size_t kStores = 3 * kFirstSize / 4 + 1;
  std::vector<bdd_node*> chosen;
  std::size_t at_end = 0;
  std::size_t at_middle = 0;
  for (const auto& n : candidates) {
    const std::size_t h = home(*n);
    if (h >= kDoubled - 2 && at_end < 12) {
      ++at_end;
    } else if (h >= kFirstSize - 2 && h < kFirstSize && at_middle < 12) {
      ++at_middle;
    } else if (h < 64 || h >= kDoubled - 64 || (h >= kFirstSize - 64 && h < kFirstSize)) {
      continue;  // only the chosen entries near the ends
    } else if (chosen.size() + (24 - at_end - at_middle) >= kStores) {
      continue;
    }
    chosen.push_back(n.get());
    if (chosen.size() == kStores) break;
  }
  ASSERT_EQ(at_end, 12u);
  ASSERT_EQ(at_middle, 12u);
  ASSERT_EQ(chosen.size(), kStores);

  bdd_node_map map;
  for (bdd_node* n : chosen)
    map.integrate(n);
  for (bdd_node* n : chosen)
    ASSERT_EQ(map.find(bdd_node_key::of(*n)), n);
  for (std::size_t i = 0; i < chosen.size(); i += 3)
    map.suppress(chosen[i]);
  for (std::size_t i = 0; i < chosen.size(); ++i)
    ASSERT_EQ(map.find(bdd_node_key::of(*chosen[i])), i % 3 == 0 ? nullptr : chosen[i]);
  EXPECT_EQ(map.size(), chosen.size() - (chosen.size() + 2) / 3);
}

}  // namespace
