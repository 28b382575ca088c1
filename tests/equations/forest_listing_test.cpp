// Statistics block, listing and dependency tree of a forest.

#include <list>
#include <sstream>
#include <string>

#include "equations_test_support.h"

using ForestListing = forest_test;

namespace {
// Streams one equation to text, so the expected listing can embed each equation's form, which
// includes its address.
std::string stream_form(const Bddexpression& e) {
  std::ostringstream os;
  os << e;
  return os.str();
}
}  // namespace

// The chain a to x to y is dated first. Each level of the listing shows the indexes whose early or
// late date equals it: y, at index 2, has late date 0 and so appears under level 0's late dates.
TEST_F(ForestListing, ListingOfADatedChain) {
  const bdd a = var("a"), x = var("x"), y = var("y");
  Bddexpression* ex = equation("x", x, a);
  Bddexpression* ey = equation("y", y, x);
  wood->compute_dates();
  std::ostringstream os;
  os << *wood;
  const std::string expected =
      "wood Bddexpression statistics:\n"
      "  - adress: " +
      address_of(wood.get()) +
      "\n"
      "  - bbd variables number of the bdd manager: 3\n"
      "  - variables number used : 3\n"
      "  - arrays's length  : 4\n"
      "  - expression ids set {1,2}\n"
      "  - nb levels 3\n"
      "      level: 0\n"
      "        early date: \n"
      "        late date: 2 \n"
      "      level: 1\n"
      "        early date: 1 \n"
      "        late date: 1 \n"
      "      level: 2\n"
      "        early date: 2 \n"
      "        late date: \n"
      "      level: 3\n"
      "        early date: \n"
      "        late date: \n"
      "\n"
      "   earliest date sorting:\n"
      "1 2 \n"
      "\n"
      "   latest date sorting:\n"
      "1 2 \n"
      "\n"
      "Equations list:\n"
      "0: a = - dates (0,2)  to vars {1}\n"
      "1: " +
      stream_form(*ex) +
      " dates (1,1) from vars {0}  to vars {2}\n"
      "2: " +
      stream_form(*ey) + " dates (2,0) from vars {1}  to vars {}\n";
  EXPECT_EQ(os.str(), expected);
  // An equation's form is its address, its name in angle brackets, its type, the equation text,
  // its weight and its user type.
  EXPECT_EQ(stream_form(*ey), "(" + address_of(ey) + ") <y> [type:0]y = x  weight: 1 usertype: 0");

  std::ostringstream tree;
  // The early dependency tree starts at index 2 and indents each dependency three more spaces
  // under its reader, with the variable's index in parentheses.
  wood->stat_early_dep(tree, 2);
  EXPECT_EQ(tree.str(), "y (2)\n   | x (1)\n      | a (0)\n");
}

// z reads x and y, which both read a. The second time a is reached it is printed with an arrow and
// not expanded again.
TEST_F(ForestListing, SharedDependencyIsExpandedOnce) {
  const bdd a = var("a"), x = var("x"), y = var("y"), z = var("z");
  equation("z", z, AND(x, y));
  equation("x", x, a);
  equation("y", y, a);
  std::ostringstream tree;
  wood->stat_early_dep(tree, 3);
  EXPECT_EQ(tree.str(),
            "z (3)\n"
            "   | x (1)\n"
            "      | a (0)\n"
            "   | y (2)\n"
            "      | a (0) -->\n");
  // A branch continues a list of indexes already written.
  std::list<long> written{1};
  std::ostringstream branch;
  // Starting at depth 1 with index 1 already written, x is only marked with an arrow. Each newly
  // written index is appended in visit order: 3, 2, 0.
  wood->internal_stat_early_dep(branch, 3, 1, &written);
  EXPECT_EQ(branch.str(),
            "   | z (3)\n"
            "      | x (1) -->\n"
            "      | y (2)\n"
            "         | a (0)\n");
  EXPECT_EQ(written, (std::list<long>{1, 3, 2, 0}));
  std::ostringstream outside;
  // Index 4 is past the forest's variables, and the tree prints nothing for it.
  wood->stat_early_dep(outside, 4);
  EXPECT_EQ(outside.str(), "");
}

// b is created directly in the manager, bypassing the forest. The statistics report 2 manager
// variables against 1 used and print the internal error line, and the forest's count stays at 1.
TEST_F(ForestListing, StatisticsOfALaggingForest) {
  var("a");
  m->New_var_last("b");
  std::ostringstream os;
  wood->stat(os);
  EXPECT_EQ(os.str(),
            "wood Bddexpression statistics:\n"
            "  - adress: " +
                address_of(wood.get()) +
                "\n"
                "  - bbd variables number of the bdd manager: 2\n"
                "  - variables number used : 1\n"
                "INTERNAL ERROR: bdd variables number doesn't corresponding !!!\n"
                "  - arrays's length  : 1\n"
                "  - expression ids set {}\n"
                "  - nb levels 0\n"
                "      level: 0\n"
                "        early date: \n"
                "        late date: \n"
                "\n"
                "   earliest date sorting:\n"
                "\n"
                "\n"
                "   latest date sorting:\n"
                "\n"
                "\n");
  EXPECT_EQ(wood->Nb_bdd_vars(), 1);
}
