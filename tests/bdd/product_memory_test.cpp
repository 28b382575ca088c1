// A long product built literal after literal, as a BLIF cover row is: every
// step copies the product so far one level deeper, so the nodes grow like
// the square of the length; their memory must grow like the nodes too, not
// like the nodes times the variables each depends on. This binary counts
// every allocation made through operator new (allocation_counter.cpp).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_map.h"
#include "tests/support/allocation_counter.h"

namespace {

TEST(ProductMemory, ALongProductCostsMemoryLikeItsNodes) {
  constexpr int kLiterals = 600;
  bddpp_manager m;
  std::vector<bdd> vars;
  for (int i = 0; i < kLiterals; ++i)
    vars.push_back(m.New_var_last("x" + std::to_string(i)));
  const long nodes_before = m.Bdd_total_size();
  const long long bytes_before = mox_test::allocated_bytes();
  bdd product = m.Bdd_one();
  for (const bdd& v : vars)
    product = m.Bdd_and(product, v);
  const long nodes = m.Bdd_total_size() - nodes_before;
  const long long bytes = mox_test::allocated_bytes() - bytes_before +
                          static_cast<long long>(m.node_map->table_bytes());
  EXPECT_EQ(nodes, static_cast<long>(kLiterals - 1) * kLiterals / 2);
  // A node with its share of the unique table (not taken through operator
  // new, so added by hand) takes about a hundred bytes; a set of the
  // variables below each node would take about 800 more.
  EXPECT_LT(bytes, 160LL * nodes) << bytes / nodes << " bytes a node";

  // The product still knows what it depends on, and still evaluates.
  const std::set<long> support = m.set_of_id_depend_on(product);
  EXPECT_EQ(support.size(), static_cast<size_t>(kLiterals));
  EXPECT_EQ(*support.rbegin(), kLiterals - 1);
  std::vector<int> values(kLiterals, 1);
  EXPECT_EQ(m.Bdd_eval_for_literal(product, values.data()), 1);
  values[kLiterals - 1] = 0;
  EXPECT_EQ(m.Bdd_eval_for_literal(product, values.data()), 0);
  EXPECT_EQ(m.Bdd_node_depends_on(product.node(), vars[kLiterals / 2].node()), 1);
}

}  // namespace
