// Input sensitivity: the conditions under which the equations reduce to
// constants in a state, with their traces.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "automaton/b_automaton.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/automaton_tools_support.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using automaton_tools_test::read_automaton;
using mox_test::stream_capture;

// st starts at 0; ns = en XOR st; q = st; v = loc AND st with loc = a OR st.
const char kCircuit[] =
    ".model counter\n.inputs a en\n.outputs q v\n"
    ".names en st ns\n10 1\n01 1\n.names st q\n1 1\n"
    ".names loc st v\n11 1\n.names a st loc\n1- 1\n-1 1\n.latch ns st 0\n.end\n";

class InputSensitivity : public ::testing::Test {
 protected:
  void SetUp() override {
    a = read_automaton(kCircuit);
    ASSERT_NE(a, nullptr);
    m = a->manager_associe();
  }
  bdd var(const std::string& name) { return a->bdd_ident_associe(name); }
  bdd no(const std::string& name) { return m->Bdd_not(var(name)); }

  std::unique_ptr<b_automaton> a;
  bddpp_manager* m = nullptr;
};

TEST_F(InputSensitivity, EveryEquationSplitsOnTheImplicantsOfWhatBlocks) {
  stream_capture errors;
  // In state st = 0, with a = 1: ns = en blocks, the rest is constant.
  const std::list<bdd> conditions = a->old_sensibilite_entrees(m->Bdd_and(no("st"), var("a")));
  EXPECT_EQ(conditions, (std::list<bdd>{var("en"), no("en")}));
  EXPECT_EQ(errors.text(),
            "call sensibilite_entrees()\n"
            "---> 0: 1\n"
            "evaluation impossible pour: en\n"
            "   empilement de en\n"
            "   empilement de !en\n"
            "---> 1: en\n"
            "Adding :en\n"
            "---> 0: !en\n"
            "Adding :!en\n");
  EXPECT_EQ(a->wood_associee()->shared_manager, 0);
}

TEST_F(InputSensitivity, AStateThatDecidesEverythingGivesConstantTrue) {
  stream_capture errors;
  const bdd state = m->Bdd_and(m->Bdd_and(var("st"), var("en")), var("a"));
  EXPECT_EQ(a->old_sensibilite_entrees(state), std::list<bdd>{m->Bdd_one()});
  EXPECT_EQ(errors.text(), "call sensibilite_entrees()\n");
}

TEST_F(InputSensitivity, AVariableWithoutEquationDependsOnNothing) {
  stream_capture errors;
  EXPECT_EQ(a->sensibilite_entrees(no("st"), a->ident_associe("en")), std::list<bdd>{m->Bdd_one()});
  EXPECT_EQ(errors.text(),
            "call sensibilite_entrees()\n"
            "SENSIBILITE ENTREES pour ETAT:\n"
            "!st\n"
            "---> 0: 1\n"
            "sensibilite terminee ...\n");
}

TEST_F(InputSensitivity, TheDependenciesOfOneVariableSplitOnTheirTopVariable) {
  stream_capture errors;
  // v reads loc, and loc = a once st = 0.
  EXPECT_EQ(a->sensibilite_entrees(no("st"), a->ident_associe("v")),
            (std::list<bdd>{var("a"), no("a")}));
  const std::string trace = errors.text();
  EXPECT_NE(trace.find("exp bloquante:"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\napres reduction: a\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("---> 1: a\n---> 0: !a\nsensibilite terminee ...\n"), std::string::npos)
      << trace;
}

TEST_F(InputSensitivity, AnImpossibleStateGivesNoConditionInsteadOfSplittingForEver) {
  stream_capture errors;
  EXPECT_TRUE(a->sensibilite_entrees(m->Bdd_zero(), a->ident_associe("v")).empty());
}

}  // namespace
