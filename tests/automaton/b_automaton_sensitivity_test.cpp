// Input sensitivity: the conditions under which the equations reduce to
// constants in a state, with their traces.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/automaton_tools_support.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using automaton_tools_test::all_assignments;
using automaton_tools_test::ends_within_processor_time;
using automaton_tools_test::random_blif;
using automaton_tools_test::read_automaton;
using automaton_tools_test::read_fixture;
using automaton_tools_test::tick_from;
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

// Checks conditions found in a state against the ticks: every state that
// the state function allows and every input word fall under exactly one
// condition, and under each condition every equation (of among, when given)
// has one value. The automaton is sorted for its ticks.
void expect_conditions_fix_the_equations(b_automaton& a, const bdd& state,
                                         const std::list<bdd>& conditions,
                                         const std::set<long>* among) {
  a.sort();
  bddpp_manager* m = a.manager_associe();
  const int n = a.nb_state_vars();
  const Bddexpressionwood& forest = *a.wood_associee();
  std::map<const bdd*, std::vector<int>> values_under;
  for (const std::vector<int>& s : all_assignments(n)) {
    for (const std::vector<int>& inputs : all_assignments(a.nb_inputs())) {
      const std::vector<int> values = tick_from(a, s, inputs);
      if (m->Bdd_eval_for_literal(state, values.data()) != 1) continue;
      const bdd* under = nullptr;
      for (const bdd& c : conditions) {
        if (m->Bdd_eval_for_literal(c, values.data()) != 1) continue;
        EXPECT_EQ(under, nullptr) << "two conditions hold at once";
        under = &c;
      }
      if (under == nullptr) {
        ADD_FAILURE() << "no condition holds";
        continue;
      }
      std::vector<int> fixed;
      for (long x = n; x < forest.Nb_bdd_vars(); ++x) {
        const bool considered = among == nullptr || among->count(x) != 0;
        fixed.push_back(forest.Exp_table()[x] != nullptr && considered ? values[x] : -1);
      }
      const auto known = values_under.emplace(under, fixed);
      EXPECT_EQ(known.first->second, fixed) << "an equation changes under one condition";
    }
  }
}

// y = a XOR b: the implicant a.!b of the first split has a negation that is
// no cube; every condition must still fix y.
TEST(InputSensitivityByMeaning, AnExclusiveOrIsSplitIntoConditionsThatFixIt) {
  const auto a =
      read_automaton(".model x\n.inputs a b\n.outputs y\n.names a b y\n10 1\n01 1\n.end\n");
  ASSERT_NE(a, nullptr);
  bddpp_manager* m = a->manager_associe();
  stream_capture errors;
  const std::list<bdd> conditions = a->old_sensibilite_entrees(m->Bdd_one());
  EXPECT_EQ(conditions.size(), 4u);
  expect_conditions_fix_the_equations(*a, m->Bdd_one(), conditions, nullptr);
}

// Both members in each of the states, each output's dependencies for the
// second: every condition fixes the equations it considers.
void expect_both_members_sound_in(b_automaton& a, const std::vector<bdd>& states) {
  for (const bdd& state : states) {
    expect_conditions_fix_the_equations(a, state, a.old_sensibilite_entrees(state), nullptr);
    for (int o = 0; o < a.nb_outputs(); ++o) {
      const long v = 2L * a.nb_state_vars() + a.nb_inputs() + o;
      std::set<long> gathered;
      const std::set<long> among = a.wood_associee()->up_dependances(v, 0, gathered);
      expect_conditions_fix_the_equations(a, state, a.sensibilite_entrees(state, v), &among);
    }
  }
}

// Random automata as read (not sorted), whose next states and outputs read
// inputs and latches directly: both members in the initial state and in
// every state.
void expect_both_members_sound(b_automaton& a) {
  expect_both_members_sound_in(a, {a.bdd_etat_init(), a.manager_associe()->Bdd_one()});
}

TEST(InputSensitivityByMeaning, ConditionsOfRandomAutomataFixTheirEquations) {
  stream_capture errors;
  automaton_tools_test::for_each_random_automaton(12, expect_both_members_sound);
}

// In a set of states that is no cube, taken cube by cube, each cube the
// first condition of its conditions: from s0 XOR s1 the cube s0.!s1 splits
// on a, the cube !s0.s1 fixes everything and is taken without a trace, as a
// state that fixes everything is.
TEST(InputSensitivityByMeaning, TwoHeldLatchesFromAnExclusiveOr) {
  const automaton_tools_test::held_latches h = automaton_tools_test::read_held_latches();
  ASSERT_NE(h.a, nullptr);
  bddpp_manager* m = h.m;
  const bdd state = m->Bdd_xor(h.s0, h.s1);
  stream_capture errors;
  const std::list<bdd> conditions = h.a->old_sensibilite_entrees(state);
  EXPECT_EQ(conditions, (std::list<bdd>{m->Bdd_and(h.only_s0, h.in),
                                        m->Bdd_and(h.only_s0, m->Bdd_not(h.in)), h.only_s1}));
  EXPECT_EQ(errors.text(),
            "call sensibilite_entrees()\n"
            "---> 0: s0.!s1\n"
            "evaluation impossible pour: a\n"
            "   empilement de s0.!s1.a\n"
            "   empilement de s0.!s1.!a\n"
            "---> 1: s0.!s1.a\n"
            "Adding :s0.!s1.a\n"
            "---> 0: s0.!s1.!a\n"
            "Adding :s0.!s1.!a\n");
  EXPECT_EQ(h.a->wood_associee()->shared_manager, 0);
  expect_conditions_fix_the_equations(*h.a, state, conditions, nullptr);
}

// Random automata in sets of states (and of states and inputs) that are no
// cubes; every condition of the first member says which states of the set
// it covers.
TEST(InputSensitivityByMeaning, ConditionsOfRandomAutomataInSetsFixTheirEquations) {
  stream_capture errors;
  std::uint32_t seed = 200;
  automaton_tools_test::for_each_random_automaton(24, [&seed](b_automaton& a) {
    const std::vector<bdd> states = automaton_tools_test::starts_that_are_no_cubes(a, ++seed);
    expect_both_members_sound_in(a, states);
    bddpp_manager* m = a.manager_associe();
    for (const bdd& state : states) {
      for (const bdd& condition : a.old_sensibilite_entrees(state))
        EXPECT_EQ(m->Bdd_imply(condition, state), 1);
    }
  });
}

TEST(InputSensitivityByMeaning, ConditionsOfS27AsReadFixItsEquations) {
  const auto a = read_fixture("s27.blif");
  ASSERT_NE(a, nullptr);
  stream_capture errors;
  expect_both_members_sound(*a);
}

// The analyses of an automaton as read, whose forest is not dated yet, and
// of one with a combinational loop, where an equation's value may contradict
// a literal of the condition: each ends within a second of processor time.
TEST(InputSensitivityByMeaning, AutomataAsReadAndLoopsEndWithinASecond) {
  std::vector<std::shared_ptr<b_automaton>> subjects;
  subjects.push_back(read_fixture("s27.blif"));
  for (std::uint32_t seed = 1; seed <= 8; ++seed)
    subjects.push_back(read_automaton(random_blif(seed, "r", 3, 3, 6, 2, true)));
  subjects.push_back(read_automaton(
      ".model loop\n.inputs a b\n.outputs z\n.names a y x\n11 1\n.names x b y\n1- 1\n-1 1\n"
      ".names y z\n1 1\n.end\n"));
  // A ring of one inverter: assuming y = 1 gives x = 0, then y = 0.
  subjects.push_back(
      read_automaton(".model ring\n.inputs a\n.outputs z\n.names y x\n0 1\n.names x y\n1 1\n"
                     ".names x a z\n11 1\n.end\n"));
  stream_capture errors;
  for (size_t k = 0; k < subjects.size(); ++k) {
    const std::shared_ptr<b_automaton> a = subjects[k];
    ASSERT_NE(a, nullptr);
    const long output = 2L * a->nb_state_vars() + a->nb_inputs();
    ends_within_processor_time(1.0, "subject " + std::to_string(k), [a, output] {
      a->old_sensibilite_entrees(a->bdd_etat_init());
      a->sensibilite_entrees(a->bdd_etat_init(), output);
    });
  }
}

// In the empty set of states nothing happens: neither member finds a
// condition, and the first writes no more than its call line. In every state
// each automaton has some.
TEST(InputSensitivityByMeaning, TheEmptySetOfStatesHasNoCondition) {
  for (const automaton_tools_test::named_automaton& subject :
       automaton_tools_test::automata_of_several_shapes()) {
    SCOPED_TRACE(subject.name);
    ASSERT_NE(subject.a, nullptr);
    b_automaton& a = *subject.a;
    bddpp_manager* m = a.manager_associe();
    stream_capture errors;
    EXPECT_EQ(a.old_sensibilite_entrees(m->Bdd_zero()), std::list<bdd>());
    EXPECT_EQ(errors.take(), "call sensibilite_entrees()\n");
    for (int o = 0; o < a.nb_outputs(); ++o) {
      const long v = 2L * a.nb_state_vars() + a.nb_inputs() + o;
      EXPECT_EQ(a.sensibilite_entrees(m->Bdd_zero(), v), std::list<bdd>()) << "output " << o;
      EXPECT_EQ(errors.take(),
                "call sensibilite_entrees()\n"
                "SENSIBILITE ENTREES pour ETAT:\n"
                "0\n"
                "---> 0: 1\n"
                "sensibilite terminee ...\n");
    }
    EXPECT_EQ(a.wood_associee()->shared_manager, 0);
    EXPECT_FALSE(a.old_sensibilite_entrees(m->Bdd_one()).empty());
  }
}

}  // namespace
