// The node store: signatures, the unique table, marks and numbering.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_map.h"
#include "tests/support/stream_capture.h"

namespace {

// A variable node created by New_node_var_last has the terminal as both children, so its signature
// depends only on its variable id and the terminal's global id. Going from variable 0 to variable
// 1 adds 512 to the high word while the low word stays 2^21 + 2. The terminal itself prints as
// high word -1 over an all-ones low word.
TEST(NodeStore, VariableNodeSignatures) {
  bddpp_manager m;
  bdd_node* a = m.New_node_var_last("a");
  bdd_node* b = m.New_node_var_last("b");
  EXPECT_EQ(a->signature(), g_longlong(0L, (1UL << 21) + 2));
  EXPECT_EQ(b->signature(), g_longlong(512L, (1UL << 21) + 2));
  std::ostringstream os;
  os << m.Bdd_node_one()->signature();
  EXPECT_EQ(os.str(), "-1 *2E32 + 4294967295");
  // The terminal holds a smaller global id, so the first two variables get ids 2 and 3 in creation
  // order.
  EXPECT_EQ(a->global_id, 2);
  EXPECT_EQ(b->global_id, 3);
  EXPECT_EQ(a->support().as_set(), (std::set<long>{0}));
  EXPECT_TRUE(m.Bdd_node_one()->support().empty());
}

// union_of(left, right, v) is the support of a node on variable v with those two child supports.
// It is built up here from empty supports: {4}, then {1, 4}, then {1, 2, 4, 9}.
TEST(NodeStore, SupportIsTheUnionOfTheChildrenAndTheVariable) {
  const bdd_support none;
  const bdd_support four = bdd_support::union_of(none, none, 4);
  const bdd_support one_four = bdd_support::union_of(four, none, 1);
  const bdd_support u = bdd_support::union_of(one_four, bdd_support::union_of(four, none, 9), 2);
  EXPECT_EQ(u.as_set(), (std::set<long>{1, 2, 4, 9}));
  EXPECT_EQ(u.size(), 4u);
  EXPECT_EQ(u.count(4), 1u);
  EXPECT_EQ(u.count(3), 0u);
  // A variable that is already in both operands is not counted twice, so the union equals u.
  EXPECT_EQ(bdd_support::union_of(u, four, 4), u);
  EXPECT_TRUE(none.empty());
}

// Signatures are computed straight from a variable id, a link type and two children that only
// carry global ids. No manager or unique table is involved.
TEST(NodeStore, SignatureLayout) {
  bdd_node then_child;
  then_child.global_id = 5;
  bdd_node else_child;
  else_child.global_id = 3;
  // Here the then child has id 5 and the else child has id 3. The expected low word grows with the
  // then id in steps of 2^21, and variable 2 gives 1024 in the high word, which is twice the 512
  // step seen for variable 1.
  EXPECT_EQ(bdd_node_signature(2, 1, &then_child, &else_child),
            g_longlong(1024L, 5UL * (1UL << 21) + 7));
  // Negative variable ids ignore the children, which may then be null, and the signature is the id
  // itself.
  EXPECT_EQ(bdd_node_signature(-1, 1, nullptr, nullptr), g_longlong(-1L));
  EXPECT_EQ(bdd_node_signature(-3, 1, nullptr, nullptr), g_longlong(-3L));
  // Variable id 2048 sets the sign; 4096 wraps onto variable id 0.
  EXPECT_LT(bdd_node_signature(2048, 1, &then_child, &else_child).value(), 0);
  EXPECT_EQ(bdd_node_signature(4096, 1, &then_child, &else_child),
            bdd_node_signature(0, 1, &then_child, &else_child));
}

// A default-built node belongs to no manager and uses variable id -3, which is also its signature
// and its var_index. It starts with a plain else link and no references, and is_correct rejects
// it.
TEST(NodeStore, DefaultNode) {
  const bdd_node n;
  EXPECT_EQ(n.manager, nullptr);
  EXPECT_EQ(n.var_id, -3);
  EXPECT_EQ(n.signature(), g_longlong(-3L));
  EXPECT_EQ(n.else_link_type, 1);
  EXPECT_EQ(n.ref_count, 0);
  EXPECT_EQ(n.var_index(), -3);
  EXPECT_EQ(n.is_correct(), 0);
}

// The three variables take global ids 2 to 4, so the first node made from b and c gets id 5.
TEST(NodeStore, FindOrCreateReturnsTheSameNodeAndCounts) {
  bddpp_manager m;
  bdd_node* a = m.New_node_var_last("a");
  bdd_node* b = m.New_node_var_last("b");
  bdd_node* c = m.New_node_var_last("c");
  int link = 1;
  bdd_node* n = m.Find_or_create_bdd_node(0, 1, 1, b, c, link);
  ASSERT_NE(n, nullptr);
  // With both edges plain, the result link stays plain.
  EXPECT_EQ(link, 1);
  EXPECT_EQ(n->global_id, 5);
  EXPECT_EQ(n->ref_count, 1);
  // Creating a node takes one reference on each child, so b and c go from 1 to 2.
  EXPECT_EQ(b->ref_count, 2);
  EXPECT_EQ(c->ref_count, 2);
  EXPECT_EQ(n->support().as_set(), (std::set<long>{0, 1, 2}));
  link = 1;
  // The unique table finds the same node again; the call adds a reference to it and takes no new
  // references on the children.
  EXPECT_EQ(m.Find_or_create_bdd_node(0, 1, 1, b, c, link), n);
  EXPECT_EQ(n->ref_count, 2);
  EXPECT_EQ(b->ref_count, 2);
  // 6 is one more than n's global id 5, and nothing was created by the second call.
  EXPECT_EQ(m.Bdd_total_size(), 6);
  // a is not a child of n, so it keeps only its own reference.
  EXPECT_EQ(a->ref_count, 1);
}

// The stored form always has a plain then edge. When a call asks for a complemented then edge,
// both edges are flipped and the complement goes onto the result link instead.
TEST(NodeStore, ComplementedThenEdgeMovesToTheResultLink) {
  bddpp_manager m;
  m.New_node_var_last("a");
  bdd_node* b = m.New_node_var_last("b");
  bdd_node* c = m.New_node_var_last("c");
  int plain = 1;
  bdd_node* n = m.Find_or_create_bdd_node(0, 1, -1, b, c, plain);
  int negated = 1;
  EXPECT_EQ(m.Find_or_create_bdd_node(0, -1, 1, b, c, negated), n);
  EXPECT_EQ(plain, 1);
  // The second request is the complement of the first one, so it comes back as the same node
  // reached through a negated link.
  EXPECT_EQ(negated, -1);
  EXPECT_EQ(n->else_link_type, -1);
}

// Calls whose two children are the same terminal show how the degenerate cases are resolved.
TEST(NodeStore, TwoTerminalChildren) {
  bddpp_manager m;
  bdd_node* a = m.New_node_var_last("a");
  bdd_node* one = m.Bdd_node_one();
  int link = 1;
  // When both edges are equal, the node collapses into the child, and the shared edge type (-1
  // here) becomes the result link.
  EXPECT_EQ(m.Find_or_create_bdd_node(0, -1, -1, one, one, link), one);
  EXPECT_EQ(link, -1);
  link = 1;
  // Then true and else false on variable 0 is the variable itself, so the existing node a is
  // returned.
  EXPECT_EQ(m.Find_or_create_bdd_node(0, 1, -1, one, one, link), a);
  EXPECT_EQ(link, 1);
  EXPECT_EQ(a->ref_count, 1);
  EXPECT_EQ(one->ref_count, 1);
  link = 1;
  // Index -1 names the terminal, which is returned whatever the children are.
  EXPECT_EQ(m.Find_or_create_bdd_node(-1, 1, 1, a, a, link), one);
  link = 1;
  mox_test::stream_capture err;
  // Index -2 gives null without any message, and no node is created by any of these calls.
  EXPECT_EQ(m.Find_or_create_bdd_node(-2, 1, 1, a, a, link), nullptr);
  EXPECT_EQ(err.take(), "");
  EXPECT_EQ(m.Bdd_total_size(), 3);
}

// The variable index must be strictly smaller than the index of each non-terminal child. Either
// violation prints a fatal message and returns null.
TEST(NodeStore, BadOrderIsReported) {
  bddpp_manager m;
  bdd_node* a = m.New_node_var_last("a");
  bdd_node* b = m.New_node_var_last("b");
  int link = 1;
  mox_test::stream_capture err;
  EXPECT_EQ(m.Find_or_create_bdd_node(1, 1, 1, a, m.Bdd_node_one(), link), nullptr);
  EXPECT_EQ(err.take(),
            "FATAL ERROR: Bad call of bddpp_manager::Find_or_create_bdd_node():\n"
            "  index 1 is not less than  its then node index (0)\n");
  EXPECT_EQ(m.Find_or_create_bdd_node(1, 1, 1, m.Bdd_node_one(), b, link), nullptr);
  EXPECT_EQ(err.take(),
            "FATAL ERROR: Bad call of bddpp_manager::Find_or_create_bdd_node():\n"
            "  index 1 is not less than  its else node index (1)\n");
  // Both children have an index no greater than 2 here. The check still refuses the call, and the
  // store and the reference counts stay as they were.
  EXPECT_EQ(m.Find_or_create_bdd_node(2, 1, 1, a, b, link), nullptr);
  EXPECT_NE(err.take(), "");
  EXPECT_EQ(m.node_map->size(), 2u);
  EXPECT_EQ(a->ref_count, 1);
}

// Bdd_incremental_id numbers every unmarked node reachable from a root in consecutive order,
// starting from the given value. It marks each node it numbers and returns the next free number.
// For root a starting at 7, a gets 7, the terminal gets 8, and the call returns 9.
TEST(NodeStore, IncrementalIdAndMarks) {
  bddpp_manager m;
  bdd_node* a = m.New_node_var_last("a");
  bdd_node* one = m.Bdd_node_one();
  EXPECT_EQ(m.Bdd_incremental_id(a, 7), 9);
  EXPECT_EQ(a->incremental_id, 7);
  EXPECT_EQ(one->incremental_id, 8);
  EXPECT_EQ(a->mark, 1);
  // a is already marked, so nothing is numbered and the start value comes back unchanged.
  EXPECT_EQ(m.Bdd_incremental_id(a, 20), 20);
  // Clearing from the terminal reaches only the terminal, so a stays marked.
  m.Bdd_clear_marks(one);
  EXPECT_EQ(one->mark, 0);
  EXPECT_EQ(a->mark, 1);
  m.Bdd_clear_marks(a);
  EXPECT_EQ(a->mark, 0);
  mox_test::stream_capture err;
  // A null root gives a warning and returns the start value.
  EXPECT_EQ(m.Bdd_incremental_id(nullptr, 4), 4);
  EXPECT_EQ(err.take(), "Warning: call bddpp_manager::Bdd_incremental_id() with null reference!\n");
}

// Bdd_clear_marks must walk the whole graph under the root even when the root itself is not
// marked. Otherwise the nodes below it would keep their marks.
TEST(NodeStore, ClearMarksReachesBelowUnmarkedNodes) {
  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  const bdd b = m.New_var_last("b");
  const bdd c = m.New_var_last("c");
  const bdd f = m.Bdd_or(m.Bdd_and(a, b), c);
  m.Bdd_incremental_id(f.node(), 0);
  f.node()->mark = 0;  // a clear root above marked nodes
  m.Bdd_clear_marks(f);
  int marked = 0;
  m.node_map->for_each([&](bdd_node* n) { marked += n->mark; });
  EXPECT_EQ(marked + m.Bdd_node_one()->mark, 0);

  // marked is still 0 after the first check, so this second sum counts only what the global clear
  // missed.
  m.Bdd_incremental_id(f.node(), 0);
  m.Bdd_global_clear_marks();
  m.node_map->for_each([&](bdd_node* n) { marked += n->mark; });
  EXPECT_EQ(marked + m.Bdd_node_one()->mark, 0);
}

// For f = a and b, the root gets number 0. The then side, b, is numbered before the terminal
// reached through the else edge, and the call returns 3 because three nodes were numbered.
TEST(NodeStore, NumbersInPreorderThenSideFirst) {
  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  const bdd b = m.New_var_last("b");
  const bdd f = m.Bdd_and(a, b);
  m.Bdd_global_clear_marks();
  EXPECT_EQ(m.Bdd_incremental_id(f.node(), 0), 3);
  EXPECT_EQ(f.node()->incremental_id, 0);
  EXPECT_EQ(b.node()->incremental_id, 1);
  EXPECT_EQ(m.Bdd_node_one()->incremental_id, 2);
}

TEST(NodeStore, IsCorrect) {
  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  const bdd b = m.New_var_last("b");
  EXPECT_EQ(m.Bdd_and(a, m.Bdd_not(b)).node()->is_correct(), 1);
  EXPECT_EQ(m.Bdd_node_one()->is_correct(), 1);
  // A node whose then child comes before it in the order.
  bdd_node misplaced(&m, 99, 1, 1, 1, a.node(), m.Bdd_node_one());
  EXPECT_EQ(misplaced.is_correct(), 0);
  bdd_node self_loop(&m, 98, 0, 1, 1, m.Bdd_node_one(), m.Bdd_node_one());
  m.Map_suppress(&self_loop);  // before its identity changes
  // A node that is its own then child cannot have an index below that child's index.
  self_loop.then_node = &self_loop;
  EXPECT_EQ(self_loop.is_correct(), 0);
}

// Creating 2049 variables makes id 2048 exist. Its signature goes negative, and is_correct rejects
// the node, while the node for id 2047 still passes.
TEST(NodeStore, Variable2048HasANegativeSignatureAndIsNotCorrect) {
  bddpp_manager m;
  for (int i = 0; i <= 2048; ++i)
    m.New_node_var_last("v" + std::to_string(i));
  const bdd v2048 = m.Bdd_var_by_id(2048);
  EXPECT_LT(v2048.node()->signature().value(), 0);
  EXPECT_EQ(v2048.node()->is_correct(), 0);
  EXPECT_EQ(m.Bdd_var_by_id(2047).node()->is_correct(), 1);
}

// Lustre_writing_node_used sets the entry indexed by global id for each node it reaches from f and
// marks them. The vector is sized by Bdd_total_size, which stays above every global id handed out.
TEST(NodeStore, LustreUsedNodes) {
  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  const bdd b = m.New_var_last("b");
  const bdd c = m.New_var_last("c");
  const bdd f = m.Bdd_and(a, b);
  const bdd g = m.Bdd_or(b, c);
  std::vector<int> used(static_cast<size_t>(m.Bdd_total_size()), 0);
  m.Bdd_global_clear_marks();
  f.node()->Lustre_writing_node_used(used.data(), m.Bdd_node_one());
  std::vector<int> expected(used.size(), 0);
  // f reaches b and the terminal; entry 1 is taken here as the terminal's global id. The variable
  // node a is not reached by the walk.
  expected[1] = expected[static_cast<size_t>(b.node()->global_id)] =
      expected[static_cast<size_t>(f.node()->global_id)] = 1;
  EXPECT_EQ(used, expected);
  EXPECT_EQ(f.node()->mark, 1);
  EXPECT_EQ(a.node()->mark, 0);
}

// Beyond the signature's limits the signatures of different nodes meet; the
// store must still keep them apart.
TEST(NodeStoreBeyondLimits, VariableIdsFrom4096) {
  bddpp_manager m;
  for (int i = 0; i < 5002; ++i)
    m.New_node_var_last("v" + std::to_string(i));
  const bdd v0 = m.Bdd_var_by_id(0);
  const bdd v4096 = m.Bdd_var_by_id(4096);
  const bdd v5000 = m.Bdd_var_by_id(5000);
  const bdd v5001 = m.Bdd_var_by_id(5001);
  // Variable ids 0 and 4096 give the same signature, yet the store keeps two different nodes for
  // them.
  EXPECT_EQ(v0.node()->signature(), v4096.node()->signature());
  EXPECT_NE(v0, v4096);

  int link0 = 1;
  int link4096 = 1;
  // Two nodes with the same children and with variables 0 and 4096 collide in signature. They
  // still come out as different nodes that keep their own variable ids.
  bdd_node* n0 = m.Find_or_create_bdd_node(0, 1, 1, v5000.node(), v5001.node(), link0);
  bdd_node* n4096 = m.Find_or_create_bdd_node(4096, 1, 1, v5000.node(), v5001.node(), link4096);
  ASSERT_NE(n0, nullptr);
  ASSERT_NE(n4096, nullptr);
  EXPECT_EQ(n0->signature(), n4096->signature());
  EXPECT_NE(n0, n4096);
  EXPECT_EQ(n0->var_id, 0);
  EXPECT_EQ(n4096->var_id, 4096);

  const bdd f = m.Bdd_and(v0, v5000);
  const bdd g = m.Bdd_and(v4096, v5000);
  EXPECT_NE(f, g);
  std::vector<int> values(5002, 0);
  // The values are indexed by variable id, so only variables 0 and 5000 are true. That makes f
  // true while g, which reads 4096, is false.
  values[0] = values[5000] = 1;
  EXPECT_EQ(m.Bdd_eval_for_literal(f, values.data()), 1);
  EXPECT_EQ(m.Bdd_eval_for_literal(g, values.data()), 0);
  EXPECT_EQ(m.set_of_id_depend_on(g), (std::set<long>{4096, 5000}));
}

TEST(NodeStoreBeyondLimits, MoreThan2To20NodeCreations) {
  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  const bdd b = m.New_var_last("b");
  const bdd c = m.New_var_last("c");  // global id 4
  // Global ids are never reused: jump past the 2^20 creations mark.
  m.next_global_id = (1 << 20) + 4;
  // b and c is the first node made after the jump, so it takes the forced id.
  const bdd b_and_c = m.Bdd_and(b, c);
  ASSERT_EQ(b_and_c.node()->global_id, (1 << 20) + 4);
  bdd_node* one = m.Bdd_node_one();

  // (a, then b AND c, else true) and (b, then c, else true) share a signature.
  int link = 1;
  // Both nodes have the terminal as else child. y's then child has an id 2^20 higher than x's, and
  // y's variable is one lower; the test expects these two differences to cancel in the signature.
  bdd_node* x = m.Find_or_create_bdd_node(1, 1, 1, c.node(), one, link);
  bdd_node* y = m.Find_or_create_bdd_node(0, 1, 1, b_and_c.node(), one, link);
  ASSERT_NE(x, nullptr);
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(x->signature(), y->signature());
  EXPECT_NE(x, y);
  // Repeated requests must find each node again and not its signature twin.
  EXPECT_EQ(m.Find_or_create_bdd_node(1, 1, 1, c.node(), one, link), x);
  EXPECT_EQ(m.Find_or_create_bdd_node(0, 1, 1, b_and_c.node(), one, link), y);

  // Every function built across the mark computes what it should.
  const bdd f = m.Bdd_ite(a, m.Bdd_or(b, c), m.Bdd_xor(b, c));
  for (int code = 0; code < 8; ++code) {
    // The bits of code give the values of a, b and c in variable order, covering all eight
    // assignments.
    const int va = code & 1;
    const int vb = (code >> 1) & 1;
    const int vc = (code >> 2) & 1;
    const int values[3] = {va, vb, vc};
    const int expected = va ? (vb | vc) : (vb ^ vc);
    EXPECT_EQ(m.Bdd_eval_for_literal(f, values), expected) << code;
  }
  // Building b and c again, with the operands swapped, must find the node made after the jump.
  EXPECT_EQ(m.Bdd_and(c, b), b_and_c);
}

}  // namespace
