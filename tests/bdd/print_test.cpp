// Sum-of-products texts in the caller's words and the fixed-word variants,
// and the PLA, BLIF and qxc cover tables.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "tests/bdd/function_fixture.h"
#include "tests/support/stream_capture.h"

namespace {

using Printers = FunctionTest;

// The three words are the separator between literals, then the text written before and after a
// negated variable. The pref_suff variants also wrap every variable name in a prefix and a suffix.
TEST_F(Printers, ProductTexts) {
  const bdd p = And(a, Not(b));
  EXPECT_EQ(m.Print_product_to_String(" * ", "!", "", p), "a * !b");
  EXPECT_EQ(m.Print_product_to_String(" and ", "not (", ")", p), "a and not (b)");
  EXPECT_EQ(m.Print_product_to_String_pref_suff(" and ", "not ", "", Not(b), "in_", "_v"),
            "not in_b_v");
  // Literals follow the variable order whatever the build order.
  EXPECT_EQ(m.Print_product_to_String(".", "!", "", And(d, And(Not(b), a))), "a.!b.d");
  // The constants print as "0" and "1", without prefix or suffix.
  EXPECT_EQ(m.Print_product_to_String(".", "!", "", m.Bdd_zero()), "0");
  EXPECT_EQ(m.Print_product_to_String_pref_suff(".", "!", "", m.Bdd_one(), "p", "s"), "1");
  std::ostringstream os;
  // The stream forms write to the stream and add nothing after the product.
  m.Print_product(" && ", "!", "", os, p);
  os << "|";
  m.Print_product_pref_suff(" && ", "~(", ")", os, p, "<", ">");
  EXPECT_EQ(os.str(), "a && !b|<a> && ~(<b>)");
}

// The cat forms write each variable as the array name followed by its variable index in brackets.
// The constants print as "1" and "0".
TEST_F(Printers, ArrayElementTexts) {
  std::ostringstream os;
  m.Print_cat_product(" && ", "!", "", os, And(a, Not(c)), "A");
  os << "|";
  m.Print_cat_product(" && ", "!", "", os, m.Bdd_one(), "A");
  os << "|";
  // With last argument 0 the products are not reduced: the second product repeats the negated a
  // already covered by the first.
  m.Print_cat_sop(" || ", " && ", "!(", ")", os, Or(a, And(Not(b), d)), "V", 0);
  os << "|";
  m.Print_cat_sop(" || ", " && ", "!", "", os, m.Bdd_zero(), "V", 0);
  EXPECT_EQ(os.str(), "A[0] && !A[2]|1|V[0] || !(V[0]) && !(V[1]) && V[3]|0");
}

// The last argument chooses the cover. With 1, "a or not b" comes out as written. With 0, the
// second product carries "not a", so the products are disjoint paths of the graph.
TEST_F(Printers, SumTexts) {
  EXPECT_EQ(m.Print_sop_to_String(" or ", " and ", "not ", "", Or(a, Not(b)), 1), "a or not b");
  EXPECT_EQ(m.Print_sop_to_String(" or ", " and ", "not ", "", Or(a, Not(b)), 0),
            "a or not a and not b");
  EXPECT_EQ(m.Print_sop_to_String_pref_suff(" + ", ".", "!", "", Or(a, Not(b)), "s.", "_0", 1),
            "s.a_0 + !s.b_0");
  EXPECT_EQ(m.Print_sop_to_String(" or ", " and ", "not ", "", m.Bdd_zero(), 1), "0");
  EXPECT_EQ(m.Print_sop_to_String(" or ", " and ", "not ", "", m.Bdd_zero(), 0), "0");
  // Constant true prints as "1" for the argument value 2 as well.
  EXPECT_EQ(m.Print_sop_to_String(" or ", " and ", "not ", "", m.Bdd_one(), 2), "1");
  std::ostringstream os;
  m.Print_sop(" + ", " * ", "!", "", os, Or(And(a, b), c), 1);
  os << "|";
  m.Print_sop_pref_suff(" + ", " * ", "!", "", os, Not(c), "x_", "", 0);
  EXPECT_EQ(os.str(), "a * b + c|!x_c");
}

TEST_F(Printers, NullWordsAreWrittenAsNothing) {
  // Null words print as nothing, so the two products run together as "ab".
  EXPECT_EQ(m.Print_sop_to_String(nullptr, nullptr, nullptr, nullptr, Or(a, Not(b)), 1), "ab");
}

TEST_F(Printers, FixedWords) {
  // ESTEREL writes the constants as "not tick" and "tick". VHDL writes them as quoted bits and
  // puts each product in brackets only when there is more than one.
  EXPECT_EQ(m.Print_sop_to_ESTEREL_String(m.Bdd_zero(), 1), "not tick");
  EXPECT_EQ(m.Print_sop_to_ESTEREL_String(m.Bdd_one(), 1), "tick");
  EXPECT_EQ(m.Print_sop_to_ESTEREL_String(Or(a, And(Not(b), c)), 1), "a or not b and c");
  EXPECT_EQ(m.Print_sop_to_VHDL_String(m.Bdd_zero(), 1), "'0'");
  EXPECT_EQ(m.Print_sop_to_VHDL_String(m.Bdd_one(), 1), "'1'");
  EXPECT_EQ(m.Print_sop_to_VHDL_String(And(a, Not(b)), 1), "a and not b");
  EXPECT_EQ(m.Print_sop_to_VHDL_String(Or(a, Not(b)), 1), "(a) or (not b)");
  std::ostringstream os;
  Print_debug_bdd(os, Or(a, Not(b)));
  os << "|";
  // An empty handle writes nothing at all.
  Print_debug_bdd(os, bdd());
  EXPECT_EQ(os.str(), "a + !a . !b|");
}

TEST_F(Printers, TheNamesShownAreTheCurrentOnes) {
  m.Change_name_by_index(1, "b_new");
  // A renamed variable is printed under its new name.
  EXPECT_EQ(m.Print_sop_to_String(" + ", ".", "!", "", And(a, Not(b)), 1), "a.!b_new");
}

using Tables = FunctionTest;

// y is the output variable and is listed last on each ".names" line, after the inputs that f
// reads. Each row is an input pattern, where '-' means don't care, followed by the output bit.
TEST_F(Tables, BlifTable) {
  const bdd y = m.New_var_last("y");
  std::ostringstream os;
  m.BLIF_print(os, y, And(a, Not(b)), 1);
  m.BLIF_print(os, y, Or(Not(a), c), 1);
  m.BLIF_print(os, y, m.Bdd_one(), 1);
  m.BLIF_print(os, y, m.Bdd_zero(), 1);
  EXPECT_EQ(os.str(),
            ".names  a b y\n10 1\n"
            ".names  a c y\n-1 1\n0- 1\n"
            ".names  y\n1\n"
            ".names  y\n0\n");
}

// numbers is indexed by variable index: a, b and d map to 4, 7 and 5, and y at index 4 maps to 9.
// Rows are separated by ',' and the last row ends with ';'.
TEST_F(Tables, QxcTable) {
  const std::vector<long> numbers = {4, 7, 8, 5, 9};
  const bdd y = m.New_var_last("y");
  std::ostringstream os;
  m.QXC_print(os, numbers.data(), y, And(a, Not(b)), 1);
  // With last argument 0, the second row carries the extra "not a" of a disjoint cover.
  m.QXC_print(os, numbers.data(), y, Or(a, And(b, d)), 0);
  m.QXC_print(os, numbers.data(), y, m.Bdd_one(), 1);
  EXPECT_EQ(os.str(),
            "4 7 9:\n1 0  1;\n"
            "4 7 5 9:\n1 - -  1,\n0 1 1  1;\n"
            "9:\n1;\n");
}

TEST_F(Tables, PlaTableWithTheCallersWords) {
  std::ostringstream os;
  // After the prefix and suffix come the header start, the header end, the row end, the last row
  // end, the column separator and the cover flag. The defined variable c is listed after the
  // inputs.
  m.PLA_print_pref_suff(os, c, Or(And(a, b), Not(d)), "<", ">", "IN ", " ;\n", " |\n", " .\n", ",",
                        1);
  EXPECT_EQ(os.str(), "IN <a> <b> <d> <c> ;\n1,1,-, 1 |\n-,-,0, 1 .\n");
  std::ostringstream constant;
  // When both the defined function and f are constant false, only the header start, "0", the
  // header end, "0" and the last row end are written.
  m.PLA_print_pref_suff(constant, m.Bdd_zero(), m.Bdd_zero(), "", "", "H ", ":", ",", ";", " ", 0);
  EXPECT_EQ(constant.str(), "H 0:0;");
}

TEST_F(Tables, RenamingNeedsAVariableToNumber) {
  const std::vector<long> numbers = {4, 7, 8, 5};
  // When the defined function is a constant rather than a variable, only an error is printed and
  // nothing is written to the stream.
  for (const bdd& f : {m.Bdd_one(), m.Bdd_zero()}) {
    std::ostringstream os;
    mox_test::stream_capture err;
    m.QXC_print(os, numbers.data(), f, a, 1);
    EXPECT_EQ(err.take(),
              "Error in bddpp_manager::PLA_print_pref_suff_with_renaming(): the defined function "
              "is not a variable!\n");
    EXPECT_EQ(os.str(), "");
  }
}

}  // namespace
