// Debug texts and comparison of one equation, the variable listing, and the
// list helpers over equations.

#include <functional>
#include <list>
#include <set>
#include <sstream>
#include <string>

#include "equations/affiche_level.h"
#include "equations_test_support.h"
#include "utilities/list_helpers.h"

using EquationText = forest_test;

namespace {
std::string stream_form(const Bddexpression& e) {
  std::ostringstream os;
  os << e;
  return os.str();
}
// head rebuilds the prefix that operator<< writes before the equation: the address in parentheses,
// the name in angle brackets and the user type.
std::string head(const Bddexpression& e) {
  return "(" + address_of(&e) + ") <" + e.name + "> [type:" + std::to_string(e.user_type) + "]";
}
}  // namespace

TEST_F(EquationText, OrdinaryEquation) {
  const bdd a = var("a"), b = var("b"), x = var("x");
  Bddexpression* e = new Bddexpression("ex", wood.get(), x, AND(a, NOT(b)), 0, 0, 2);
  e->setW(-3);
  EXPECT_EQ(stream_form(*e), head(*e) + "x = a * !b  weight: -3 usertype: 2");
  // debug_in_string leaves out that prefix and prints the weight and user type as unsigned 32-bit
  // values: -3 becomes 2^32 - 3 = 4294967293 and -1 becomes 4294967295.
  EXPECT_EQ(e->debug_in_string(), "<ex> x = a * !b  weight: 4294967293 usertype: 2");
  e->setUserType(-1);
  EXPECT_EQ(e->debug_in_string(), "<ex> x = a * !b  weight: 4294967293 usertype: 4294967295");
}

TEST_F(EquationText, AbstractWithRightMemberWarns) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* e = equation("ex", x, a);
  e->setExpDef("box");
  // An abstract equation that still has a right member prints both the member and a warning naming
  // its definition.
  EXPECT_EQ(stream_form(*e),
            head(*e) + "x = awarning ABSTRACTION by box()!  weight: 1 usertype: 0");
  EXPECT_EQ(e->debug_in_string(), "<ex> x = awarning ABSTRACTION by box()!  weight: 1 usertype: 0");
}

TEST_F(EquationText, MissingMembers) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* e = new Bddexpression("ex", wood.get(), x, a, "box", 0, 0, 0);
  // An abstract equation without a right member prints its definition followed by "()". An
  // ordinary one prints "--" for a missing right member and "-" for a missing left member.
  EXPECT_EQ(stream_form(*e), head(*e) + "x = box()  weight: 1 usertype: 0");
  e->setAbstraction(0);
  EXPECT_EQ(e->debug_in_string(), "<ex> x = --  weight: 1 usertype: 0");
  Bddexpression no_left(wood.get());
  no_left.name = "n";
  no_left.setAbstraction(0);
  EXPECT_EQ(no_left.debug_in_string(), "<n> - = --  weight: 1 usertype: 0");
}

TEST(EquationTextDetached, WithoutForestOrManager) {
  Bddexpression e;
  e.name = "d";
  e.setExpDef("f");
  // Without a forest, the weight and user type are left out, and an ordinary equation prints only
  // its head.
  EXPECT_EQ(stream_form(e), head(e) + "- = f()");
  EXPECT_EQ(e.debug_in_string(), "<d> - = f()");
  e.setAbstraction(0);
  EXPECT_EQ(stream_form(e), head(e));
  EXPECT_EQ(e.debug_in_string(), "<d> ");

  // A forest built from a null pointer is enough to make the weight and user type appear.
  Bddexpressionwood empty(static_cast<Bddexpressionwood*>(nullptr));
  Bddexpression in_empty(&empty);
  in_empty.name = "w";
  in_empty.setExpDef("f");
  EXPECT_EQ(in_empty.debug_in_string(), "<w> - = f()  weight: 1 usertype: 0");
  in_empty.setAbstraction(0);
  EXPECT_EQ(stream_form(in_empty), head(in_empty) + "- = --  weight: 1 usertype: 0");
}

TEST_F(EquationText, Comparison) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  Bddexpression* e = equation("ex", x, a);
  Bddexpression same(*e);
  same.early_date = 4;
  same.var_dependances = {9};
  same.wood = nullptr;
  // Equality ignores the early date, the dependency set and the forest. Each of the seven changes
  // below is enough to make two equations differ.
  EXPECT_TRUE(same == *e);
  const struct {
    const char* what;
    std::function<void(Bddexpression&)> change;
  } cases[] = {
      {"flag", [](Bddexpression& c) { c.abstraction = 1; }},
      {"left", [&](Bddexpression& c) { c.left_member = y; }},
      {"right", [&](Bddexpression& c) { c.right_member = NOT(a); }},
      {"type", [](Bddexpression& c) { c.user_type = 1; }},
      {"weight", [](Bddexpression& c) { c.W = 2; }},
      {"name", [](Bddexpression& c) { c.name = "other"; }},
      {"definition", [](Bddexpression& c) { c.exp_def = "box"; }},
  };
  for (const auto& c : cases) {
    Bddexpression changed(*e);
    c.change(changed);
    EXPECT_TRUE(changed != *e) << c.what;
    EXPECT_FALSE(changed == *e) << c.what;
  }
}

TEST_F(EquationText, VariableListing) {
  var("a");
  var("bb");
  long levels[] = {3, -1};
  stream_capture out(std::cout);
  // affiche_level prints the first n variables as name:level followed by a space, then a newline;
  // with n = 0 it prints only the newline.
  affiche_level(2, m, levels);
  affiche_level(0, m, levels);
  EXPECT_EQ(out.text(), "a:3 bb:-1 \n\n");
}

TEST_F(EquationText, ListHelpersOverEquations) {
  const bdd a = var("a"), x = var("x");
  Bddexpression* e = equation("ex", x, a);
  std::list<Bddexpression> values{*e, Bddexpression()};
  // array_convert copies the list into an array allocated with new[], which is later freed with
  // delete[]. The list's operator<< writes its elements in parentheses, separated by ", ".
  Bddexpression* array = array_convert(values);
  ASSERT_NE(array, nullptr);
  EXPECT_TRUE(array[0] == *e);
  EXPECT_EQ(array[1].wood, nullptr);
  std::ostringstream os;
  os << values;
  EXPECT_EQ(os.str(), "(" + stream_form(values.front()) + ", " + stream_form(values.back()) + ")");
  delete[] array;

  std::list<Bddexpression*> pointers{e};
  // The pointer list converts the same way, and printing it writes the addresses.
  Bddexpression** table = array_convert(pointers);
  EXPECT_EQ(table[0], e);
  delete[] table;
  std::ostringstream ps;
  ps << pointers;
  EXPECT_EQ(ps.str(), "(" + address_of(e) + ")");
}
