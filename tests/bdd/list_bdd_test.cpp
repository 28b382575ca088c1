// The list helpers and the queue over bdd handles.
#include <gtest/gtest.h>

#include <sstream>

#include "bdd/bddpp.h"
#include "bdd/fifo_stack_bdd.h"
#include "bdd/list_bdd.h"

namespace {

// item_where counts positions from 1 and gives 0 when absent; read_number also counts from 1 and
// gives an empty handle past the end.
TEST(ListBdd, PositionsAndMembership) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  const bdd y = m.New_var_last("y");
  list_bdd l{x, m.Bdd_not(x), y};
  EXPECT_EQ(item_where(l, m.Bdd_not(x)), 2);
  EXPECT_EQ(item_where(l, m.Bdd_one()), 0);
  EXPECT_TRUE(item_in(l, y));
  EXPECT_FALSE(item_in(l, m.Bdd_and(x, y)));
  EXPECT_EQ(read_number(l, 3), y);
  EXPECT_EQ(read_number(l, 4), bdd());
  // After the replace the list is zero, !x, y; removing position 2 leaves zero and y, so x's node
  // loses the list's reference.
  replace_number(l, 1, m.Bdd_zero());
  EXPECT_EQ(read_number(l, 1), m.Bdd_zero());
  sup_number(l, 2);
  EXPECT_EQ(l.size(), 2u);
  EXPECT_EQ(x.node()->ref_count, 2);  // the list no longer holds x
}

TEST(ListBdd, ArraysAndText) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  list_bdd l{x, m.Bdd_one()};
  // array_convert hands over an array made with new[]; an empty list gives nullptr instead.
  bdd* array = array_convert(l);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array[0], x);
  EXPECT_EQ(array[1], m.Bdd_one());
  delete[] array;
  list_bdd empty;
  EXPECT_EQ(array_convert(empty), nullptr);

  // The text form wraps each handle's own text in parentheses, with ", " between them.
  std::ostringstream expected;
  expected << "(" << x << ", " << m.Bdd_one() << ")";
  std::ostringstream text;
  text << l;
  EXPECT_EQ(text.str(), expected.str());
  std::ostringstream none;
  none << empty;
  EXPECT_EQ(none.str(), "()");
}

TEST(FifoStackBdd, FirstInFirstOut) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  fifo_stack_bdd queue;
  queue.push(x);
  queue.push(m.Bdd_zero());
  EXPECT_EQ(queue.front(), x);
  queue.pop();
  EXPECT_EQ(queue.front(), m.Bdd_zero());
  queue.pop();
  EXPECT_TRUE(queue.empty());
  // Popping released the queue's reference, leaving the count x had before the pushes.
  EXPECT_EQ(x.node()->ref_count, 2);
}

}  // namespace
