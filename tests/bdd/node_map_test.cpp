// The unique table finds every node it holds under its identity, and no
// other, through long runs of stores and erasures that force its probe runs
// to wrap around and close up again.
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
  for (int round = 0; round < 60000; ++round) {
    bdd_node* n = nodes[random() % nodes.size()].get();
    if (random() % 3 != 0) {
      map.integrate(n);
      held[n] = true;
    } else {
      map.suppress(n);
      held[n] = false;
    }
  }
  size_t count = 0;
  for (const auto& n : nodes) {
    const bool in = held.count(n.get()) != 0 && held[n.get()];
    EXPECT_EQ(map.find(bdd_node_key::of(*n)), in ? n.get() : nullptr);
    count += in ? 1 : 0;
  }
  EXPECT_EQ(map.size(), count);
  const std::vector<bdd_node*> sorted = map.nodes_by_signature();
  ASSERT_EQ(sorted.size(), count);
  for (size_t i = 1; i < sorted.size(); ++i)
    EXPECT_FALSE(sorted[i]->signature < sorted[i - 1]->signature);
  EXPECT_EQ(map.release_all().size(), count);
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(bdd_node_key::of(*nodes.front())), nullptr);
}

}  // namespace
