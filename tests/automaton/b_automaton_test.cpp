// The automaton model: counts, names, lookups and rewritings.
#include <gtest/gtest.h>

#include <functional>

#include "automaton/b_autom_dec.h"
#include "automaton/b_automaton.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using blif_test::read_blif_text;
using mox_test::stream_capture;

// Reads the worked counter.blif through the test support. A nonzero status is reported together
// with the reader's error text, but the automaton is returned anyway and may then be null.
std::unique_ptr<b_automaton> counter() {
  blif_test::read_outcome r = blif_test::read_blif_path(blif_test::data_path("counter.blif"));
  EXPECT_EQ(r.status, 0) << r.errors;
  return std::move(r.automaton);
}

// The counter has one latch, whose state st is fed by ns, one input en, one output q and no local.
// So every count is 1 except the locals. Identifiers go st 0, ns 1, en 2, q 3, which is why
// nom_associe(2) answers "en".
TEST(BAutomaton, CountsNamesAndPositions) {
  const auto a = counter();
  EXPECT_EQ(a->nb_state_vars(), 1);
  EXPECT_EQ(a->nb_inputs(), 1);
  EXPECT_EQ(a->nb_outputs(), 1);
  EXPECT_EQ(a->nb_locals(), 0);
  EXPECT_EQ(a->nom_state_var(0), "st");
  EXPECT_EQ(a->nom_next_state_var(0), "ns");
  EXPECT_EQ(a->nom_input(0), "en");
  EXPECT_EQ(a->nom_output(0), "q");
  EXPECT_EQ(a->num_input("en"), 0);
  EXPECT_EQ(a->num_output("q"), 0);
  // Lookups are per kind: an input name asked for as an output answers -1, and so does an output
  // name asked for as a local.
  EXPECT_EQ(a->num_output("en"), -1);
  EXPECT_EQ(a->num_local("q"), -1);
  EXPECT_EQ(a->state_vars_list(), (std::list<std::string>{"st"}));
  EXPECT_EQ(a->next_state_vars_list(), (std::list<std::string>{"ns"}));
  EXPECT_EQ(a->outputs_list(), (std::list<std::string>{"q"}));
  EXPECT_TRUE(a->locals_list().empty());
  EXPECT_EQ(a->nom_associe(2), "en");
  // Round trips through the bdd identifier. bdd_ident_associe of "q" gives back "q" through
  // nom_ident_associe, and the bdd identifier of "ns" maps back to number 1.
  EXPECT_EQ(a->nom_ident_associe(a->bdd_ident_associe("q")), "q");
  EXPECT_EQ(a->ident_associe(a->bdd_ident_associe("ns")), 1);
  EXPECT_EQ(a->ident_associe("none"), -1);
  EXPECT_EQ(a->mon_date(), 0);
}

// Pairs an accessor's name with a call that passes it a bad position, so one loop can check the
// message text of all five accessors.
struct out_of_range_case {
  const char* member;
  std::function<std::string(const b_automaton&)> call;
};

TEST(BAutomaton, OutOfRangePositionsAnswerQuestionMarkWithTheirMessage) {
  const auto a = counter();
  // The counter has no local, so nom_local(0) is already out of range; the -1 case checks the
  // lower bound.
  const out_of_range_case cases[] = {
      {"nom_state_var", [](const b_automaton& x) { return x.nom_state_var(1); }},
      {"nom_next_state_var", [](const b_automaton& x) { return x.nom_next_state_var(-1); }},
      {"nom_input", [](const b_automaton& x) { return x.nom_input(1); }},
      {"nom_output", [](const b_automaton& x) { return x.nom_output(1); }},
      {"nom_local", [](const b_automaton& x) { return x.nom_local(0); }},
  };
  for (const out_of_range_case& c : cases) {
    // The capture is opened inside the loop, so each case's text holds only its own message.
    mox_test::stream_capture errors;
    EXPECT_EQ(c.call(*a), "?");
    EXPECT_EQ(errors.text(),
              std::string("dans b_automaton::") + c.member + "() : indice hors limite !\n");
  }
}

// Renaming edits only the automaton's name arrays. nom_associe(2) still answers "en" after the
// input is renamed "x", so the identifier table is left as it was.
TEST(BAutomaton, RenamingChangesOnlyTheAutomatonsArrays) {
  const auto a = counter();
  a->change_nom_input(0, "x");
  a->change_nom_output(0, "y");
  EXPECT_EQ(a->nom_input(0), "x");
  EXPECT_EQ(a->inputs_list(), (std::list<std::string>{"x"}));
  EXPECT_EQ(a->nom_output(0), "y");
  EXPECT_EQ(a->nom_associe(2), "en");
  mox_test::stream_capture errors;
  // Position 1 is past the single input and -1 is below zero; each bad call prints one message
  // naming its member.
  a->change_nom_input(1, "z");
  a->change_nom_output(-1, "z");
  EXPECT_EQ(errors.text(),
            "dans b_automaton::change_nom_input() : indice hors limite !\n"
            "dans b_automaton::change_nom_output() : indice hors limite !\n");
}

// The latches are listed d0/q0 first, so state variable 0 is q0 with initial value 1 and state
// variable 1 is q1 with 0. Positions follow the order of the .latch lines.
TEST(BAutomaton, InitialValuesAndTheirRange) {
  const auto a = read_blif_text(
                     ".model m\n.names q1 d1\n1 1\n.names q0 d0\n0 1\n"
                     ".latch d0 q0 1\n.latch d1 q1 0\n.end\n")
                     .automaton;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->valeur_initiale_state_var(0), 1);
  EXPECT_EQ(a->valeur_initiale_state_var(1), 0);
  mox_test::stream_capture errors;
  // Out of range, the answer is 2, which is neither initial value, and every call prints the
  // warning again.
  EXPECT_EQ(a->valeur_initiale_state_var(-1), 2);
  EXPECT_EQ(a->valeur_initiale_state_var(2), 2);
  const std::string warning =
      "Warning: call of b_automaton::valeur_initiale_state_var() with an id out of range ...\n";
  EXPECT_EQ(errors.text(), warning + warning);
}

// With no .inputs line the input list is empty. The constant-one cover of z is the only equation.
TEST(BAutomaton, WithoutInputsHasNoInputNames) {
  const auto a = read_blif_text(".model m\n.outputs z\n.names z\n1\n.end\n").automaton;
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->inputs_list().empty());
  EXPECT_EQ(a->num_input("z"), -1);
  EXPECT_EQ(a->nb_equ_def(), 1);
}

// user_type 1 marks the equations of a next state (n) and of an output (o); the local l gets 0.
TEST(BAutomaton, EquationsOfRegistersAndOutputsAreKept) {
  const auto a = read_blif_text(
                     ".model m\n.inputs i\n.outputs o\n.names i l\n1 1\n.names l s o\n11 1\n"
                     ".names o n\n1 1\n.latch n s 0\n.end\n")
                     .automaton;
  ASSERT_NE(a, nullptr);
  Bddexpression** table = a->wood_associee()->Exp_table();
  EXPECT_EQ(table[a->ident_associe("n")]->user_type, 1);
  EXPECT_EQ(table[a->ident_associe("o")]->user_type, 1);
  EXPECT_EQ(table[a->ident_associe("l")]->user_type, 0);
  // equ_def keeps the three equations with n at 0 and l at 2.
  ASSERT_EQ(a->nb_equ_def(), 3);
  EXPECT_EQ(a->equ_def(0)->name, "n");
  EXPECT_EQ(a->equ_def(2)->name, "l");
}

// n feeds a latch and o is an output, but neither has a cover, so both are undefined. p and l have
// covers, and i is an input, so none of them is listed. Next states come before outputs.
TEST(BAutomaton, UndefinedVariablesListsNextStatesFirst) {
  const auto a = read_blif_text(
                     ".model m\n.inputs i\n.outputs o p\n.names i p\n1 1\n.names i l\n1 1\n"
                     ".latch n s 0\n.end\n")
                     .automaton;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->identify_undef_variables(), (std::list<std::string>{"n", "o"}));
}

// bdd_exp_ident_associe gives the function that defines a name, here q = st. An input has no
// defining function and answers an empty bdd(), exactly as an unknown name does.
TEST(BAutomaton, FunctionOfAVariable) {
  const auto a = counter();
  bddpp_manager* m = a->manager_associe();
  EXPECT_TRUE(a->bdd_exp_ident_associe("q") == m->Bdd_var_by_name("st"));
  EXPECT_TRUE(a->bdd_exp_ident_associe("en") == bdd());
  EXPECT_TRUE(a->bdd_exp_ident_associe("unknown") == bdd());
}

// reverse_output replaces an output's function with its complement, so two calls in a row give
// back st.
TEST(BAutomaton, ReverseOutputNegatesItsFunctionAndTwiceGivesItBack) {
  const auto a = counter();
  bddpp_manager* m = a->manager_associe();
  const bdd st = m->Bdd_var_by_name("st");
  a->reverse_output(0);
  EXPECT_TRUE(a->bdd_exp_ident_associe("q") == m->Bdd_not(st));
  a->reverse_output(0);
  EXPECT_TRUE(a->bdd_exp_ident_associe("q") == st);

  // No such output: nothing changes and nothing is said.
  mox_test::stream_capture errors;
  // Positions 1 and -5 match no output: they are ignored without any message. The functions of
  // both q and ns are left untouched.
  a->reverse_output(1);
  a->reverse_output(-5);
  EXPECT_EQ(errors.text(), "");
  EXPECT_TRUE(a->bdd_exp_ident_associe("q") == st);
  EXPECT_TRUE(a->bdd_exp_ident_associe("ns") == m->Bdd_xor(m->Bdd_var_by_name("en"), st));
}

// l = a.b is read by o = l + s, and the next state n = a.s; quantifying the
// inputs out makes l constant, which is folded into o and deleted.
constexpr const char* kForgetting =
    ".model m\n.inputs a b\n.outputs o\n.names a b l\n11 1\n.names l s o\n1- 1\n-1 1\n"
    ".names a s n\n11 1\n.latch n s 0\n.end\n";

// Existentially, l = a.b becomes constant one, so o = l + s becomes one. Once l is folded into o,
// its equation is deleted and the count drops from 3 to 2. n = a.s becomes s.
TEST(BAutomaton, ForgettingInputsExistentially) {
  const auto a = read_blif_text(kForgetting).automaton;
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->nb_equ_def(), 3);
  bddpp_manager* m = a->manager_associe();
  a->forget_exist_inputs();
  EXPECT_TRUE(a->bdd_exp_ident_associe("l") == bdd());
  EXPECT_TRUE(a->bdd_exp_ident_associe("o") == m->Bdd_one());
  EXPECT_TRUE(a->bdd_exp_ident_associe("n") == m->Bdd_var_by_name("s"));
  EXPECT_EQ(a->nb_equ_def(), 2);
}

// Universally, l = a.b becomes zero and is folded away, so o = 0 + s = s. n = a.s becomes zero.
TEST(BAutomaton, ForgettingInputsUniversally) {
  const auto a = read_blif_text(kForgetting).automaton;
  ASSERT_NE(a, nullptr);
  bddpp_manager* m = a->manager_associe();
  a->forget_forall_inputs();
  EXPECT_TRUE(a->bdd_exp_ident_associe("l") == bdd());
  EXPECT_TRUE(a->bdd_exp_ident_associe("o") == m->Bdd_var_by_name("s"));
  // n became constant false, which nobody reads: it stays.
  EXPECT_TRUE(a->bdd_exp_ident_associe("n") == m->Bdd_zero());
  EXPECT_EQ(a->nb_equ_def(), 2);
}

// The output o = a.b is read by the next state n = o + s: once the inputs
// are quantified out, o is constant; it is folded into n and, being an
// output, stays with its constant value.
TEST(BAutomaton, ForgettingInputsKeepsAConstantOutput) {
  constexpr const char* kOutputRead =
      ".model m\n.inputs a b\n.outputs o\n.names a b o\n11 1\n.names o s n\n1- 1\n-1 1\n"
      ".latch n s 0\n.end\n";
  // Each quantifier gets a fresh read, because forgetting rewrites the automaton in place.
  // Existentially o = 1, so n = 1 + s = 1. Universally o = 0, so n = s. Either way, o and n keep
  // their two equations.
  for (const bool exist : {true, false}) {
    const auto a = read_blif_text(kOutputRead).automaton;
    ASSERT_NE(a, nullptr);
    bddpp_manager* m = a->manager_associe();
    if (exist)
      a->forget_exist_inputs();
    else
      a->forget_forall_inputs();
    EXPECT_TRUE(a->bdd_exp_ident_associe("o") == (exist ? m->Bdd_one() : m->Bdd_zero()));
    EXPECT_TRUE(a->bdd_exp_ident_associe("n") == (exist ? m->Bdd_one() : m->Bdd_var_by_name("s")));
    EXPECT_EQ(a->nb_equ_def(), 2);
  }
}

// Declarations are built by hand: state s, next state n, input a, and no outputs or locals. The
// init array gives s the initial value 1.
TEST(BAutomaton, TakesOverTheDeclarations) {
  auto* dec =
      new b_autom_dec(std::list<std::string>{"s"}, std::list<std::string>{"n"},
                      std::set<std::string>{"a"}, std::set<std::string>{}, std::set<std::string>{});
  Bddexpressionwood* wood = dec->wood_associee();
  const int init[] = {1};
  bddpp_manager* m = dec->manager_associe();
  // The constructor takes the forest over from the declarations and clears their pointer to it.
  // That is why deleting dec afterwards leaves a's forest in place.
  auto* a = new b_automaton(dec, init, m->Bdd_one(), m->Bdd_zero());
  EXPECT_EQ(dec->wood_associee(), nullptr);
  delete dec;
  EXPECT_EQ(a->wood_associee(), wood);
  EXPECT_EQ(a->valeur_initiale_state_var(0), 1);
  EXPECT_EQ(a->nom_input(0), "a");
  // The flag is stored on the forest itself as shared_manager.
  a->set_common_bdd_manager(1);
  EXPECT_EQ(wood->shared_manager, 1);
  delete a;  // the forest and its manager go with it, whatever the flag said
}

}  // namespace
