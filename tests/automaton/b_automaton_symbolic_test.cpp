// Symbolic initial state and symbolic steps, checked against the tick on
// value arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/automaton_tools_support.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using automaton_tools_test::all_assignments;
using automaton_tools_test::read_automaton;
using automaton_tools_test::tick_from;
using automaton_tools_test::tick_runner;
using mox_test::stream_capture;

// st starts at 0; ns = en XOR st; q = st.
const char kCounter[] =
    ".model counter\n.inputs en\n.outputs q\n"
    ".names en st ns\n10 1\n01 1\n.names st q\n1 1\n.latch ns st 0\n.end\n";

class SymbolicSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    a = read_automaton(kCounter);
    ASSERT_NE(a, nullptr);
    m = a->manager_associe();
    st = a->bdd_ident_associe("st");
    en = a->bdd_ident_associe("en");
    q = a->bdd_ident_associe("q");
  }
  bdd no(const bdd& f) { return m->Bdd_not(f); }
  bdd both(const bdd& f, const bdd& g) { return m->Bdd_and(f, g); }

  std::unique_ptr<b_automaton> a;
  bddpp_manager* m = nullptr;
  bdd st, en, q;
};

TEST_F(SymbolicSteps, InitialStateIsTheCubeOfTheLatches) {
  EXPECT_EQ(a->bdd_etat_init(), no(st));
  const auto one = read_automaton(
      ".model m\n.inputs a\n.outputs o\n.names a x\n1 1\n.names b o\n1 1\n"
      ".latch x b 1\n.latch a2 c 0\n.names a a2\n1 1\n.end\n");
  ASSERT_NE(one, nullptr);
  bddpp_manager* om = one->manager_associe();
  EXPECT_EQ(one->bdd_etat_init(),
            om->Bdd_and(om->Bdd_var_by_name("b"), om->Bdd_not(om->Bdd_var_by_name("c"))));
  const auto stateless = read_automaton(".model m\n.inputs a\n.outputs o\n.names a o\n1 1\n.end\n");
  ASSERT_NE(stateless, nullptr);
  EXPECT_EQ(stateless->bdd_etat_init(), stateless->manager_associe()->Bdd_one());
  bdd outputs;
  const bdd start = stateless->bdd_ident_associe("a");
  EXPECT_EQ(stateless->evaluation_etat_suivant(start, 0, &outputs),
            stateless->manager_associe()->Bdd_one());
  EXPECT_EQ(outputs, stateless->bdd_ident_associe("o"));
}

TEST_F(SymbolicSteps, AStepFedBackComputesTheFollowingStep) {
  stream_capture errors;
  bdd outputs;
  bdd state = a->evaluation_etat_suivant(both(a->bdd_etat_init(), en), 0, &outputs);
  EXPECT_EQ(state, st);
  EXPECT_EQ(outputs, no(q));
  state = a->evaluation_etat_suivant(both(state, en), 0, &outputs);
  EXPECT_EQ(state, no(st));
  EXPECT_EQ(outputs, q);
  state = a->evaluation_etat_suivant(both(state, no(en)), 0, &outputs);
  EXPECT_EQ(state, no(st));
  EXPECT_EQ(outputs, no(q));
  EXPECT_EQ(errors.text(), "");
  // The automaton's own equations and manager flag are untouched.
  EXPECT_EQ(a->wood_associee()->shared_manager, 0);
  EXPECT_EQ(a->nb_equ_def(), 2);
}

TEST_F(SymbolicSteps, AFreeInputLeavesItsLatchOutWithAMessage) {
  stream_capture errors;
  bdd outputs;
  EXPECT_EQ(a->evaluation_etat_suivant(a->bdd_etat_init(), 0, &outputs), m->Bdd_one());
  EXPECT_EQ(outputs, no(q));
  EXPECT_EQ(errors.text(), "no possible evaluation for index 0\n");
}

TEST_F(SymbolicSteps, AConstantOutputReadByAnotherEquationStaysInTheCube) {
  // o = st is read by ns: the reduction folds it into ns and keeps it.
  const auto b = read_automaton(
      ".model m\n.inputs en\n.outputs o\n.names st o\n1 1\n"
      ".names o en ns\n11 1\n.latch ns st 1\n.end\n");
  ASSERT_NE(b, nullptr);
  bddpp_manager* bm = b->manager_associe();
  const bdd start = bm->Bdd_and(b->bdd_etat_init(), b->bdd_ident_associe("en"));
  bdd outputs;
  EXPECT_EQ(b->evaluation_etat_suivant(start, 0, &outputs), b->bdd_ident_associe("st"));
  EXPECT_EQ(outputs, b->bdd_ident_associe("o"));
  const std::vector<b_automaton_step> steps = b->evaluation_etats_suivants(start);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].condition, bm->Bdd_one());
  EXPECT_EQ(steps[0].next_state, b->bdd_ident_associe("st"));
  EXPECT_EQ(steps[0].outputs, b->bdd_ident_associe("o"));
}

TEST_F(SymbolicSteps, EnumerationSplitsOnTheFreeInput) {
  stream_capture errors;
  const std::vector<b_automaton_step> steps = a->evaluation_etats_suivants(no(st));
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].condition, en);
  EXPECT_EQ(steps[0].next_state, st);
  EXPECT_EQ(steps[1].condition, no(en));
  EXPECT_EQ(steps[1].next_state, no(st));
  for (const b_automaton_step& s : steps)
    EXPECT_EQ(s.outputs, no(q));
  EXPECT_EQ(errors.text(), "");
  EXPECT_EQ(a->wood_associee()->shared_manager, 0);
}

TEST_F(SymbolicSteps, EnumerationFromADeterminedStartHasOneStep) {
  const std::vector<b_automaton_step> steps = a->evaluation_etats_suivants(both(st, no(en)));
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].condition, m->Bdd_one());
  EXPECT_EQ(steps[0].next_state, st);
  EXPECT_EQ(steps[0].outputs, q);
}

TEST_F(SymbolicSteps, TheSharedFlagOfAnOwningForestComesBack) {
  a->set_common_bdd_manager(1);
  a->evaluation_etats_suivants(no(st));
  bdd outputs;
  a->evaluation_etat_suivant(both(st, en), 0, &outputs);
  EXPECT_EQ(a->wood_associee()->shared_manager, 1);
  a->set_common_bdd_manager(0);
}

// The conditions of the steps may name inputs and locals: the step that
// happens on a tick is the one whose condition the tick's values satisfy.
TEST(SymbolicStepsAgainstTicks, EveryTickFallsInOneStepThatGivesItsResults) {
  const auto a = read_automaton(automaton_tools_test::random_blif(7, "r", 3, 4, 30, 3));
  ASSERT_NE(a, nullptr);
  bddpp_manager* m = a->manager_associe();
  const std::vector<b_automaton_step> steps = a->evaluation_etats_suivants(a->bdd_etat_init());
  ASSERT_GT(steps.size(), 1u);
  for (const b_automaton_step& s : steps)
    EXPECT_FALSE(m->Bdd_is_zero_tautologic(s.condition));
  const int n = a->nb_state_vars();
  for (int code = 0; code < 8; ++code) {
    tick_runner runner(*a);
    for (int i = 0; i < 3; ++i)
      runner.set_input(i, (code >> i) & 1);
    ASSERT_EQ(runner.tick(), 1);
    // The tick's values of this step, the state slots (now the next state)
    // aside.
    std::vector<int> values = runner.values();
    std::fill(values.begin(), values.begin() + n, 2);
    int matching = 0;
    for (const b_automaton_step& s : steps) {
      if (m->Bdd_eval_for_literal(s.condition, values.data()) != 1) continue;
      ++matching;
      for (int i = 0; i < n; ++i) {
        const bdd x = m->Bdd_var_by_index(i);
        EXPECT_EQ(m->Bdd_imply(s.next_state, runner.state(i) == 1 ? x : m->Bdd_not(x)), 1)
            << "code " << code << " state " << i;
      }
      for (int o = 0; o < a->nb_outputs(); ++o) {
        const bdd y = m->Bdd_var_by_index(2 * n + 3 + o);
        EXPECT_EQ(m->Bdd_imply(s.outputs, runner.output(o) == 1 ? y : m->Bdd_not(y)), 1)
            << "code " << code << " output " << o;
      }
    }
    EXPECT_EQ(matching, 1) << "code " << code;
  }
}

// Checks the steps enumerated from start against the ticks: from every
// state that start allows, every input word falls under exactly one step,
// whose next state and outputs are those of the tick, every register and
// output with an equation given. The automaton is sorted for its ticks.
void expect_steps_tick_alike(b_automaton& a, const bdd& start,
                             const std::vector<b_automaton_step>& steps) {
  a.sort();
  bddpp_manager* m = a.manager_associe();
  const int n = a.nb_state_vars();
  const long first_output = 2L * n + a.nb_inputs();
  Bddexpression* const* table = a.wood_associee()->Exp_table();
  // The cube must hold the literal of variable x for its value in the tick.
  const auto expect_literal = [m](const bdd& cube, long x, int value) {
    const bdd literal = m->Bdd_var_by_index(x);
    EXPECT_EQ(m->Bdd_imply(cube, value == 1 ? literal : m->Bdd_not(literal)), 1)
        << "variable " << m->Name_var_by_index(x) << " value " << value;
  };
  int ticks = 0;
  for (const std::vector<int>& state : all_assignments(n)) {
    for (const std::vector<int>& inputs : all_assignments(a.nb_inputs())) {
      const std::vector<int> values = tick_from(a, state, inputs);
      if (m->Bdd_eval_for_literal(start, values.data()) != 1) continue;
      ++ticks;
      int matching = 0;
      for (const b_automaton_step& step : steps) {
        if (m->Bdd_eval_for_literal(step.condition, values.data()) != 1) continue;
        ++matching;
        for (int i = 0; i < n; ++i) {
          if (table[n + i] != nullptr) expect_literal(step.next_state, i, values[n + i]);
        }
        for (int o = 0; o < a.nb_outputs(); ++o) {
          if (table[first_output + o] != nullptr)
            expect_literal(step.outputs, first_output + o, values[first_output + o]);
        }
      }
      EXPECT_EQ(matching, 1);
    }
  }
  EXPECT_GT(ticks, 0);
}

// s' = a XOR b from s = 0: the first split is on the implicant a.!b, whose
// negation is no cube.
TEST(SymbolicStepsByMeaning, AnExclusiveOrGivesStepsThatTickAlike) {
  const auto a =
      read_automaton(".model x\n.inputs a b\n.names a b n\n10 1\n01 1\n.latch n s 0\n.end\n");
  ASSERT_NE(a, nullptr);
  stream_capture errors;
  const bdd start = a->bdd_etat_init();
  const std::vector<b_automaton_step> steps = a->evaluation_etats_suivants(start);
  expect_steps_tick_alike(*a, start, steps);
  EXPECT_EQ(errors.text(), "");
}

// Random automata as read, whose next states and outputs read inputs and
// latches directly, from the initial state and from every state.
TEST(SymbolicStepsByMeaning, StepsOfS27AsReadTickAlike) {
  const auto a = automaton_tools_test::read_fixture("s27.blif");
  ASSERT_NE(a, nullptr);
  stream_capture errors;
  for (const bdd& start : {a->bdd_etat_init(), a->manager_associe()->Bdd_one()})
    expect_steps_tick_alike(*a, start, a->evaluation_etats_suivants(start));
  EXPECT_EQ(errors.text(), "");
}

TEST(SymbolicStepsByMeaning, StepsOfRandomAutomataTickAlike) {
  stream_capture errors;
  automaton_tools_test::for_each_random_automaton(12, [](b_automaton& a) {
    for (const bdd& start : {a.bdd_etat_init(), a.manager_associe()->Bdd_one()})
      expect_steps_tick_alike(a, start, a.evaluation_etats_suivants(start));
  });
  EXPECT_EQ(errors.text(), "");
}

// A start that is no cube is taken cube by cube, each cube the first
// condition of its steps: from s0 XOR s1, the cube s0.!s1 splits on a, the
// cube !s0.s1 is decided at once.
TEST(SymbolicStepsFromSets, TheStepsOfTwoHeldLatchesFromAnExclusiveOr) {
  const automaton_tools_test::held_latches h = automaton_tools_test::read_held_latches();
  ASSERT_NE(h.a, nullptr);
  bddpp_manager* m = h.m;
  stream_capture errors;
  const bdd start = m->Bdd_xor(h.s0, h.s1);
  const std::vector<b_automaton_step> steps = h.a->evaluation_etats_suivants(start);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].condition, m->Bdd_and(h.only_s0, h.in));
  EXPECT_EQ(steps[0].next_state, h.only_s0);
  EXPECT_EQ(steps[0].outputs, h.y);
  EXPECT_EQ(steps[1].condition, m->Bdd_and(h.only_s0, m->Bdd_not(h.in)));
  EXPECT_EQ(steps[1].next_state, h.only_s0);
  EXPECT_EQ(steps[1].outputs, m->Bdd_not(h.y));
  EXPECT_EQ(steps[2].condition, h.only_s1);
  EXPECT_EQ(steps[2].next_state, h.only_s1);
  EXPECT_EQ(steps[2].outputs, m->Bdd_not(h.y));
  expect_steps_tick_alike(*h.a, start, steps);
  const bdd either = m->Bdd_or(h.s0, h.s1);
  expect_steps_tick_alike(*h.a, either, h.a->evaluation_etats_suivants(either));
  EXPECT_EQ(errors.text(), "");
  EXPECT_EQ(h.a->wood_associee()->shared_manager, 0);
}

// From sets of states (and of states and inputs) that are no cubes: every
// tick from the set falls under exactly one step, which gives its results,
// and every condition says which states of the set its step starts from.
TEST(SymbolicStepsFromSets, StepsOfRandomAutomataFromSetsTickAlike) {
  stream_capture errors;
  std::uint32_t seed = 100;
  automaton_tools_test::for_each_random_automaton(24, [&seed](b_automaton& a) {
    bddpp_manager* m = a.manager_associe();
    for (const bdd& start : automaton_tools_test::starts_that_are_no_cubes(a, ++seed)) {
      const std::vector<b_automaton_step> steps = a.evaluation_etats_suivants(start);
      expect_steps_tick_alike(a, start, steps);
      for (const b_automaton_step& step : steps)
        EXPECT_EQ(m->Bdd_imply(step.condition, start), 1);
    }
  });
  EXPECT_EQ(errors.text(), "");
}

// The empty set of states allows no step: the enumeration finds none, and
// the single step gives the empty set of next states and of outputs, without
// a message; a next state fed back stays empty. From every state each
// automaton does step.
TEST(SymbolicStepsFromSets, TheEmptySetHasNoStep) {
  for (const automaton_tools_test::named_automaton& subject :
       automaton_tools_test::automata_of_several_shapes()) {
    SCOPED_TRACE(subject.name);
    ASSERT_NE(subject.a, nullptr);
    b_automaton& a = *subject.a;
    bddpp_manager* m = a.manager_associe();
    stream_capture errors;
    EXPECT_EQ(a.evaluation_etats_suivants(m->Bdd_zero()).size(), 0u);
    bdd outputs = m->Bdd_one();
    const bdd next = a.evaluation_etat_suivant(m->Bdd_zero(), 0, &outputs);
    EXPECT_EQ(next, m->Bdd_zero());
    EXPECT_EQ(outputs, m->Bdd_zero());
    const bdd fed_back = m->Bdd_and(next, m->Bdd_var_by_index(2L * a.nb_state_vars()));
    EXPECT_EQ(a.evaluation_etats_suivants(fed_back).size(), 0u);
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(a.wood_associee()->shared_manager, 0);
    EXPECT_FALSE(a.evaluation_etats_suivants(m->Bdd_one()).empty());
  }
}

}  // namespace
