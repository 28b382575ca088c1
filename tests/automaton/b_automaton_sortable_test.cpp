// Loop breaking for sorting: combinational loops cut on the inputs, the
// variables made becoming locals.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <sstream>
#include <string>

#include "automaton/b_automaton.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/automaton_tools_support.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using automaton_tools_test::output_over;
using automaton_tools_test::read_automaton;
using mox_test::stream_capture;

// x = a AND y and y = NOT a AND x read each other, but a decides both: the
// loop is false, x and y are always 0.
const char kFalseLoop[] =
    ".model loop\n.inputs a\n.outputs o\n"
    ".names a y x\n11 1\n.names a x y\n01 1\n.names x o\n1 1\n.end\n";

TEST(MakeSortable, ALoopCutOnAnInputSortsAndTicks) {
  const auto a = read_automaton(kFalseLoop);
  ASSERT_NE(a, nullptr);
  ASSERT_FALSE(a->sort().empty());
  const std::list<std::string> before = a->locals_list();
  const long variables = a->wood_associee()->Nb_bdd_vars();
  stream_capture out(std::cout);
  std::ostringstream dump;
  EXPECT_EQ(a->make_sortable(0, 0, dump), 1);
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(dump.str(), "");
  // Every variable made is a new local, after the old ones.
  const long made = a->wood_associee()->Nb_bdd_vars() - variables;
  EXPECT_GT(made, 0);
  ASSERT_EQ(a->nb_locals(), static_cast<int>(before.size() + made));
  for (long i = 0; i < made; ++i)
    EXPECT_EQ(a->nom_local(static_cast<int>(before.size() + i)), a->nom_associe(variables + i));
  EXPECT_TRUE(a->sort().empty());
  EXPECT_EQ(output_over(*a, {1, 0, 1}), (std::vector<int>{0, 0, 0}));
  // Nothing is left to cut.
  EXPECT_EQ(a->make_sortable(0, 0, dump), 1);
  EXPECT_EQ(a->wood_associee()->Nb_bdd_vars(), variables + made);
}

// Automata that loop breaking leaves as they are.
TEST(MakeSortable, WithoutLoopOrWithoutInputNothingChanges) {
  struct {
    const char* text;
    int sorted;
    std::list<std::string> locals;
  } const cases[] = {
      {".model m\n.inputs a\n.outputs o\n.names a l\n0 1\n.names l o\n1 1\n.end\n", 1, {"l"}},
      {".model m\n.outputs o\n.names y x\n1 1\n.names x y\n1 1\n.names x o\n1 1\n.end\n",
       0,
       {"x", "y"}},
  };
  for (const auto& c : cases) {
    const auto a = read_automaton(c.text);
    ASSERT_NE(a, nullptr);
    std::ostringstream dump;
    EXPECT_EQ(a->make_sortable(0, 0, dump), c.sorted) << c.text;
    EXPECT_EQ(a->locals_list(), c.locals) << c.text;
  }
}

TEST(MakeSortable, VerboseAndDumpWriteTheirLines) {
  const auto a = read_automaton(kFalseLoop);
  ASSERT_NE(a, nullptr);
  stream_capture out(std::cout);
  std::ostringstream dump;
  EXPECT_EQ(a->make_sortable(1, 1, dump), 1);
  EXPECT_EQ(out.text(), "call make_sortable process \n   terminated ...\n");
  const std::string text = dump.str();
  EXPECT_EQ(text.rfind("sorted and expanded wood:\nwood Bddexpression statistics:", 0), 0u) << text;
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

}  // namespace
