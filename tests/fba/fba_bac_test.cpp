// The BAC writer: exact texts, with and without state variables.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/fba/fba_test_support.h"

namespace {

std::string bac_text(const FBA& a, int type = 0) {
  std::ostringstream os;
  a.BAC_put(os, type);
  return os.str();
}

TEST(FbaBac, Text) {
  const auto a = fba_test::door();
  EXPECT_EQ(bac_text(*a), R"(state Xopen, Xbusy;
inputs go, stop;
locals Xopennext, Xbusynext, ring, lamp;

initial Xopen and not Xbusy;

transition
Xopen'= Xopennext;
Xbusy'= Xbusynext;

definitions
Xopennext= Xbusy or not Xbusy and not go;
Xbusynext= not Xbusy and go;

ring= Xopen and not Xbusy and go;
lamp= Xbusynext;

)");
}

// The name is not written; without inputs the locals follow the state;
// without actions the text ends after the next values.
TEST(FbaBac, WithoutInputsOrActions) {
  FBA a("first", {}, {}, {}, {"a", "b", "c"});
  a.add_evolution({}, {0}, {}, {}, {});
  const std::string expected =
      "state Xa, Xb, Xc;\nlocals Xanext, Xbnext, Xcnext;\n\n"
      "initial not Xa and not Xb and not Xc;\n\n"
      "transition\nXa'= Xanext;\nXb'= Xbnext;\nXc'= Xcnext;\n\n"
      "definitions\nXanext= 1;\nXbnext= 0;\nXcnext= 0;\n\n\n";
  EXPECT_EQ(bac_text(a), expected);
  FBA b("second", {}, {}, {}, {"a", "b", "c"});
  b.add_evolution({}, {0}, {}, {}, {});
  EXPECT_EQ(bac_text(b), expected);
}

// Without state variables the initial state is the empty conjunction.
TEST(FbaBac, WithoutStateVariables) {
  FBA a("none", {}, {FSM_input(FSM_pure, "go")}, {"ring"}, {});
  a.add_Moore_action(0, 0, a.termetobdd("go"));
  EXPECT_EQ(bac_text(a),
            "inputs go;\nlocals ring;\n\ninitial 1;\n\ntransition\n\ndefinitions\n\n"
            "ring= go;\n\n");
  const FBA bare("bare", {}, {}, {}, {});
  EXPECT_EQ(bac_text(bare), "initial 1;\n\ntransition\n\ndefinitions\n\n\n");
}

}  // namespace
