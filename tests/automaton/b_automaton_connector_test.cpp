// The connector of a product of automata.
#include <gtest/gtest.h>

#include <list>
#include <sstream>

#include "automaton/b_automaton_connector.h"
#include "utilities/list_helpers.h"

namespace {

// A default connector has all four fields at -1. The stream operator prints "source
// automaton:output --> destination automaton:input" and then a newline.
TEST(BAutomatonConnector, DefaultsToMinusOneAndPrintsItsWire) {
  const b_automaton_connector unset;
  EXPECT_EQ(unset.src_automaton, -1);
  EXPECT_EQ(unset.src_output, -1);
  EXPECT_EQ(unset.dst_automaton, -1);
  EXPECT_EQ(unset.dst_input, -1);
  std::ostringstream text;
  text << b_automaton_connector(0, 2, 1, 0) << unset;
  EXPECT_EQ(text.str(), "0:2 --> 1:0\n-1:-1 --> -1:-1\n");
}

TEST(BAutomatonConnector, ListsOfConnectorsBecomeArrays) {
  std::list<b_automaton_connector> wires{{0, 1, 2, 3}, {4, 5, 6, 7}};
  // array_convert copies the list into a new[] array in list order, so the caller must release it
  // with delete[].
  b_automaton_connector* array = array_convert(wires);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array[1].src_automaton, 4);
  EXPECT_EQ(array[1].dst_input, 7);
  b_automaton_connector copy;
  // Copy assignment carries all four fields across.
  copy = array[0];
  EXPECT_EQ(copy.src_output, 1);
  EXPECT_EQ(copy.dst_automaton, 2);
  delete[] array;
  std::list<b_automaton_connector> none;
  // An empty list gives nullptr rather than a zero-length array.
  EXPECT_EQ(array_convert(none), nullptr);
}

}  // namespace
