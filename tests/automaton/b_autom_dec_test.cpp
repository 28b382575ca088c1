// Declarations of an automaton and its variable numbering.
#include <gtest/gtest.h>

#include "automaton/b_autom_dec.h"
#include "equations/Bddexpressionwood.h"

namespace {

using list = std::list<std::string>;
using set = std::set<std::string>;

// With all five name groups empty, the declaration still builds a forest and a manager. Both hold
// zero variables, so wood_associee() is not null even when there is nothing to number.
TEST(BAutomDec, WithoutVariablesHasAnEmptyManager) {
  b_autom_dec dec(list{}, list{}, set{}, set{}, set{});
  EXPECT_EQ(dec.nb_state_vars(), 0);
  EXPECT_EQ(dec.nb_inputs(), 0);
  EXPECT_EQ(dec.nb_outputs(), 0);
  EXPECT_EQ(dec.nb_locals(), 0);
  ASSERT_NE(dec.wood_associee(), nullptr);
  EXPECT_EQ(dec.wood_associee()->Nb_bdd_vars(), 0);
  EXPECT_EQ(dec.manager_associe()->var_count, 0);
  EXPECT_EQ(dec.wood_associee()->shared_manager, 0);
}

// The expected numbering keeps the list order for state names (s1 before s0) and then for
// next-state names. It then takes the input set and the output set in the order std::set iterates
// them, so "a" gets 4 and "b" gets 5 although "b" was written first.
TEST(BAutomDec, SetFormNumbersLatchesInOrderThenNamesAscending) {
  b_autom_dec dec(list{"s1", "s0"}, list{"n1", "n0"}, set{"b", "a"}, set{"z"}, set{});
  const char* const order[] = {"s1", "s0", "n1", "n0", "a", "b", "z"};
  for (long i = 0; i < 7; ++i) {
    EXPECT_EQ(dec.ident_associe(order[i]), i) << order[i];
    // Each name's BDD variable maps back to the same name and, through the second overload of
    // ident_associe, to the same index.
    EXPECT_EQ(dec.nom_ident_associe(dec.bdd_ident_associe(order[i])), order[i]);
    EXPECT_EQ(dec.ident_associe(dec.bdd_ident_associe(order[i])), i);
  }
  // An unknown name gets index -1 and, as a BDD, the manager's constant zero rather than some
  // variable.
  EXPECT_EQ(dec.ident_associe("nobody"), -1);
  bddpp_manager* m = dec.manager_associe();
  EXPECT_TRUE(dec.bdd_ident_associe("nobody") == m->Bdd_zero());
}

TEST(BAutomDec, ListFormKeepsListOrder) {
  // The list overload keeps every group in the given order, locals included, so "l2" gets index 6
  // and "l1" gets index 7.
  b_autom_dec dec(list{"s"}, list{"n"}, list{"b", "a"}, list{"z", "y"}, list{"l2", "l1"});
  const char* const order[] = {"s", "n", "b", "a", "z", "y", "l2", "l1"};
  for (long i = 0; i < 8; ++i)
    EXPECT_EQ(dec.ident_associe(order[i]), i) << order[i];
  EXPECT_EQ(dec.nb_locals(), 2);
}

TEST(BAutomDec, AddIdentAppendsOneNewLocal) {
  b_autom_dec dec(list{"s"}, list{"n"}, set{"a"}, set{"z"}, set{"l"});
  // "a" is already declared as an input, so this call adds nothing: one local remains and the
  // forest keeps its 5 variables (s, n, a, z, l).
  dec.add_ident("a");
  EXPECT_EQ(dec.nb_locals(), 1);
  EXPECT_EQ(dec.wood_associee()->Nb_bdd_vars(), 5);
  // A new name becomes a local with the next free index, here 5, and the forest grows to 6
  // variables.
  dec.add_ident("m");
  EXPECT_EQ(dec.nb_locals(), 2);
  EXPECT_EQ(dec.ident_associe("m"), 5);
  EXPECT_EQ(dec.wood_associee()->Nb_bdd_vars(), 6);
}

TEST(BAutomDecDeathTest, StateAndNextStateListsMustPair) {
  // The state and next-state lists must have the same length. A mismatch exits the process with
  // code 1, and the message names the overload that refused it.
  EXPECT_EXIT(b_autom_dec(list{"s"}, list{}, list{}, list{}, list{}), ::testing::ExitedWithCode(1),
              "Parameters error in b_autom_dec::b_autom_dec\\(lists\\)");
  EXPECT_EXIT(b_autom_dec(list{}, list{"n"}, set{}, set{}, set{}), ::testing::ExitedWithCode(1),
              "Parameters error in b_autom_dec::b_autom_dec\\(sets\\)");
}

TEST(BAutomDecDeathTest, ANameDeclaredTwiceIsRefusedRatherThanMisnumbered) {
  // "a" appears both as a next-state name and as an input. The declaration exits rather than give
  // one name two indices.
  EXPECT_EXIT(b_autom_dec(list{"q"}, list{"a"}, set{"a"}, set{}, set{}),
              ::testing::ExitedWithCode(1), " --> variable a declared twice");
}

}  // namespace
