// Typed inputs of the explicit automaton, alone and in the list helpers.
#include <gtest/gtest.h>

#include <list>
#include <sstream>

#include "fba/FSM_input.h"
#include "utilities/list_helpers.h"

namespace {

std::string text_of(const FSM_input& input) {
  std::ostringstream os;
  os << input;
  return os.str();
}

// An input prints as "(type,name)"; any code outside the four known types, above or below them,
// gives an empty type word rather than failing, and a default input prints as undefined with an
// empty name.
TEST(FsmInput, TextNamesTheTypeAndAnUnknownCodeWritesNoWord) {
  EXPECT_EQ(text_of(FSM_input()), "(undefined,)");
  EXPECT_EQ(text_of(FSM_input(FSM_pure, "start")), "(pure,start)");
  EXPECT_EQ(text_of(FSM_input(FSM_bool, "door")), "(bool,door)");
  EXPECT_EQ(text_of(FSM_input(FSM_integer, "level")), "(integer,level)");
  EXPECT_EQ(text_of(FSM_input(static_cast<FSM_type_input>(7), "odd")), "(,odd)");
  EXPECT_EQ(text_of(FSM_input(static_cast<FSM_type_input>(-1), "neg")), "(,neg)");
}

// Equality needs both the type and the name to match, and names are compared case by case, so "Go"
// differs from "go".
TEST(FsmInput, EqualWhenTypeAndNameAreEqual) {
  const FSM_input a(FSM_bool, "go");
  FSM_input copy(a);
  EXPECT_EQ(copy, a);
  EXPECT_NE(FSM_input(FSM_pure, "go"), a);
  EXPECT_NE(FSM_input(FSM_bool, "Go"), a);
  copy = FSM_input(FSM_integer, "n");
  EXPECT_EQ(copy.my_type(), FSM_integer);
  EXPECT_EQ(copy.my_name(), "n");
}

TEST(FsmInput, ListHelpers) {
  std::list<FSM_input> l{FSM_input(FSM_bool, "go"), FSM_input(FSM_pure, "stop"),
                         FSM_input(FSM_bool, "go")};
  // item_where counts from 1 and gives the first match, so the second "go" at position 3 is never
  // reported; 0 means absent, and the type counts, so (pure,go) is not found.
  EXPECT_EQ(item_where(l, FSM_input(FSM_bool, "go")), 1);
  EXPECT_EQ(item_where(l, FSM_input(FSM_pure, "stop")), 2);
  EXPECT_EQ(item_where(l, FSM_input(FSM_pure, "go")), 0);
  EXPECT_TRUE(item_in(l, FSM_input(FSM_pure, "stop")));
  EXPECT_EQ(read_number(l, 2), FSM_input(FSM_pure, "stop"));
  // Position 4 is past the three items, so read_number gives a default input, the undefined one.
  EXPECT_EQ(read_number(l, 4), FSM_input());

  // The array comes from new[], so the caller owns it and frees it with delete[].
  FSM_input* array = array_convert(l);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array[1], FSM_input(FSM_pure, "stop"));
  EXPECT_EQ(array[2], FSM_input(FSM_bool, "go"));
  delete[] array;
  std::list<FSM_input> empty;
  EXPECT_EQ(array_convert(empty), nullptr);
  const std::list<FSM_input> constant_empty;
  // The const overload is expected to give an allocation even for an empty list, so it is still
  // freed with delete[].
  FSM_input* none = array_convert(constant_empty);
  EXPECT_NE(none, nullptr);
  delete[] none;

  // Lists print as parenthesised items separated by a comma and a space; an empty list prints
  // "()".
  std::ostringstream os;
  os << l << " " << empty;
  EXPECT_EQ(os.str(), "((bool,go), (pure,stop), (bool,go)) ()");
}

}  // namespace
