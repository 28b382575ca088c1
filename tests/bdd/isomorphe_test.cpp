// Copies of functions between managers by order index, through an index
// map and by name.
#include <gtest/gtest.h>

#include <vector>

#include "bdd/bddpp.h"
#include "tests/support/stream_capture.h"

namespace {

// Each test starts from a source manager with x, y and z declared last in that order, so each
// variable's id and order index are 0, 1 and 2 alike.
class Copies : public testing::Test {
 protected:
  bddpp_manager src;
  const bdd x = src.New_var_last("x");
  const bdd y = src.New_var_last("y");
  const bdd z = src.New_var_last("z");
};

// Each constant must map to the destination's own constant in all three forms, whatever the map
// holds.
TEST_F(Copies, ConstantsInEveryForm) {
  bddpp_manager dst;
  const long map[] = {0, 1, 2};
  for (const bdd& f : {src.Bdd_one(), src.Bdd_zero()}) {
    const bdd expected = f == src.Bdd_one() ? dst.Bdd_one() : dst.Bdd_zero();
    EXPECT_EQ(Bdd_isomorphe(&dst, &src, f), expected);
    EXPECT_EQ(Bdd_isomorphe(&dst, &src, f, map), expected);
    EXPECT_EQ(Bdd_isomorphe_by_name(&dst, &src, f), expected);
  }
  // Copying constants by name declares nothing in the destination.
  EXPECT_EQ(dst.var_count, 0);
}

TEST_F(Copies, ByOrderIndexKeepsTheShape) {
  // A destination built from the source carries the same variables at the same indexes, so index 1
  // reads y in both.
  bddpp_manager dst(&src);
  EXPECT_EQ(Bdd_isomorphe(&dst, &src, y), dst.Bdd_var_by_index(1));
  const bdd f = src.Bdd_and(x, src.Bdd_not(y));
  const bdd copy = Bdd_isomorphe(&dst, &src, f);
  const bdd p = dst.Bdd_var_by_name("x");
  const bdd q = dst.Bdd_var_by_name("y");
  EXPECT_EQ(copy, dst.Bdd_and(p, dst.Bdd_not(q)));
  // Equal node counts show the copy keeps the shape of the source graph, not only its function.
  EXPECT_EQ(dst.Bdd_size(copy), src.Bdd_size(f));
  const bdd g = src.Bdd_not(src.Bdd_xor(x, src.Bdd_or(y, z)));
  // Equal sum-of-products text shows the copy reads the same variables in the same places of a
  // deeper function.
  EXPECT_EQ(dst.Print_sop_to_String(" + ", ".", "!", "", Bdd_isomorphe(&dst, &src, g), 0),
            src.Print_sop_to_String(" + ", ".", "!", "", g, 0));
  // The node form stands for the function through a regular edge.
  EXPECT_EQ(Bdd_isomorphe(&dst, &src, f.node()), copy.node());
}

// The destination holds p, q, r at indexes 0, 1, 2; a map sends source index i to destination
// index map[i].
TEST_F(Copies, ThroughAnIndexMap) {
  bddpp_manager dst;
  const bdd p = dst.New_var_last("p");
  const bdd q = dst.New_var_last("q");
  dst.New_var_last("r");
  const long swap[] = {1, 0, 2};
  const bdd f = src.Bdd_and(x, src.Bdd_not(y));
  // With swap, x at 0 goes to q at 1 and y at 1 goes to p at 0, so x.!y becomes q.!p.
  const bdd expected = dst.Bdd_and(q, dst.Bdd_not(p));
  EXPECT_EQ(Bdd_isomorphe(&dst, &src, f, swap), expected);
  // The node form returns only a node, so the handle is rebuilt with the link type of f.
  bdd_node* n = Bdd_isomorphe(&dst, &src, f.node(), swap);
  EXPECT_EQ(bdd(&dst, f.link_type(), n), expected);
  // A map that keeps the order builds the nodes directly.
  const long spread[] = {0, 2, 1};
  // With spread, x goes to p at 0, y to r at 2 and z to q at 1, so x.y + z becomes p.r + q.
  const bdd g = src.Bdd_or(src.Bdd_and(x, y), z);
  EXPECT_EQ(Bdd_isomorphe(&dst, &src, g, spread),
            dst.Bdd_or(dst.Bdd_and(p, dst.Bdd_var_by_index(2)), q));
}

// A null function or a null source manager gives the destination's false; a null destination gives
// an empty handle; each of the five calls prints one error line.
TEST_F(Copies, ABadCallGivesFalse) {
  bddpp_manager dst;
  const long map[] = {0, 1, 2};
  mox_test::stream_capture err;
  EXPECT_EQ(Bdd_isomorphe(&dst, &src, bdd(), map), dst.Bdd_zero());
  EXPECT_EQ(Bdd_isomorphe(&dst, nullptr, x, map), dst.Bdd_zero());
  EXPECT_EQ(Bdd_isomorphe(&dst, &src, bdd()), dst.Bdd_zero());
  EXPECT_EQ(Bdd_isomorphe_by_name(&dst, &src, bdd()), dst.Bdd_zero());
  EXPECT_EQ(Bdd_isomorphe(nullptr, &src, x), bdd());
  EXPECT_EQ(err.take(),
            "ERROR: Bad call of Bdd_isomorphe() !\n"
            "ERROR: Bad call of Bdd_isomorphe() !\n"
            "ERROR: Bad call of Bdd_isomorphe() !\n"
            "ERROR: Bad call of Bdd_isomorphe() !\n"
            "ERROR: Bad call of Bdd_isomorphe() !\n");
  // The node forms without a manager give the destination's terminal.
  EXPECT_EQ(Bdd_isomorphe(&dst, nullptr, x.node()), dst.Bdd_node_one());
  EXPECT_EQ(Bdd_isomorphe_by_name(&dst, nullptr, x.node()), dst.Bdd_node_one());
}

// The destination has index 0 only, so copying a function of y and z at indexes 1 and 2 fails with
// false and a fatal message.
TEST_F(Copies, ADestinationWithoutTheVariablesGivesFalse) {
  bddpp_manager dst;
  dst.New_var_last("only");
  mox_test::stream_capture err;
  EXPECT_EQ(Bdd_isomorphe(&dst, &src, src.Bdd_and(y, z)), dst.Bdd_zero());
  // Only the start of the fatal message is checked.
  EXPECT_NE(err.take().find("FATAL ERROR: Bad call of"), std::string::npos);
}

// Copying by name into an empty destination declares x, y and z, which here land at indexes 0, 1
// and 2.
TEST_F(Copies, ByNameDeclaresTheMissingVariables) {
  bddpp_manager dst;
  const bdd f = src.Bdd_or(src.Bdd_and(x, y), src.Bdd_not(z));
  const bdd copy = Bdd_isomorphe_by_name(&dst, &src, f);
  ASSERT_EQ(dst.var_count, 3);
  EXPECT_EQ(dst.Name_var_by_index(0), "x");
  EXPECT_EQ(dst.Name_var_by_index(1), "y");
  EXPECT_EQ(dst.Name_var_by_index(2), "z");
  EXPECT_EQ(dst.Print_sop_to_String(" + ", ".", "!", "", copy, 1), "x.y + !z");
}

// The destination already has z at index 0 and y at index 1; the copy must use them and add only
// x.
TEST_F(Copies, ByNameFollowsTheDestinationsOrder) {
  bddpp_manager dst;
  const bdd dz = dst.New_var_last("z");
  const bdd dy = dst.New_var_last("y");
  const bdd f = src.Bdd_and(x, src.Bdd_or(y, src.Bdd_not(z)));
  const bdd copy = Bdd_isomorphe_by_name(&dst, &src, f);
  // x is appended after z and y.
  EXPECT_EQ(dst.Name_var_by_index(2), "x");
  const bdd dx = dst.Bdd_var_by_index(2);
  // The copy follows the destination's order, z before y before x, not the source's.
  EXPECT_EQ(copy, dst.Bdd_and(dx, dst.Bdd_or(dy, dst.Bdd_not(dz))));
}

// After index 0 is renamed, copying y by name still finds the variable declared as y, so no second
// variable is made.
TEST_F(Copies, ByNameUsesTheDeclaredNames) {
  bddpp_manager dst;
  const bdd dy = dst.New_var_last("y");
  dst.Change_name_by_index(0, "renamed");
  const bdd copy = Bdd_isomorphe_by_name(&dst, &src, src.Bdd_not(y));
  EXPECT_EQ(dst.var_count, 1);
  EXPECT_EQ(copy, dst.Bdd_not(dy));
}

}  // namespace
