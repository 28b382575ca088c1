// Dating of the equations and the one-tick evaluation on value arrays.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using blif_test::read_blif_path;
using blif_test::read_blif_text;

std::unique_ptr<b_automaton> load(const std::string& fixture) {
  // A non-zero read status fails the test with the reader's errors, but the automaton, possibly
  // null, is still returned to the caller.
  blif_test::read_outcome r = read_blif_path(blif_test::data_path(fixture));
  EXPECT_EQ(r.status, 0) << r.errors;
  return std::move(r.automaton);
}

std::vector<int> array_of(const b_automaton& a) {
  // One int per BDD variable, all starting at 2, the value these tests treat as undefined.
  return std::vector<int>(static_cast<size_t>(a.wood_associee()->Nb_bdd_vars()), 2);
}

// Runs an automaton the way the simulator does: the inputs of a tick are
// written into the current array, the tick computes the next one, and the
// two arrays are swapped.
class runner {
 public:
  explicit runner(b_automaton& a) : a(a), current(array_of(a)), next(array_of(a)) {
    // The equations are sorted and the initial state is written into current before any tick,
    // which the evaluation needs.
    a.sort();
    a.etat_init(current.data());
  }
  int tick(const std::map<std::string, int>& inputs) {
    for (const auto& [name, value] : inputs)
      current[static_cast<size_t>(2 * a.nb_state_vars() + a.num_input(name))] = value;
    std::string message;
    // With a flag of 0 the evaluation leaves message empty.
    // UndefinedInputLeavesTheStateAndExplainsWhy shows this.
    const int ok = a.evaluation_etat_suivant(current.data(), 0, next.data(), message);
    // After the swap, current holds the values just computed, so output() and value() read the
    // results of the last tick.
    std::swap(current, next);
    return ok;
  }
  int output(const std::string& name) const {
    return current[static_cast<size_t>(2 * a.nb_state_vars() + a.nb_inputs() + a.num_output(name))];
  }
  // The value of any variable after the last tick.
  int value(const std::string& name) const {
    return current[static_cast<size_t>(a.ident_associe(name))];
  }

 private:
  b_automaton& a;
  std::vector<int> current;
  std::vector<int> next;
};

TEST(BAutomatonEval, WorkedExampleIsDatedAndStepped) {
  const auto a = load("counter.blif");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->sort().empty());
  // Both equations of this fixture get date 1, and the automaton's date is one more, 2.
  EXPECT_EQ(a->mon_date(), 2);
  Bddexpression** table = a->wood_associee()->Exp_table();
  EXPECT_EQ(table[1]->early_date, 1);
  EXPECT_EQ(table[3]->early_date, 1);
  EXPECT_EQ(a->wood_associee()->earliest_sort(), (std::list<long>{1, 3}));

  std::vector<int> current = array_of(*a);
  std::vector<int> next = array_of(*a);
  a->etat_init(current.data());
  // Layout here: st at 0, ns at 1, en at 2 and q at 3. The latch starts at 0, and everything else
  // is undefined until written.
  EXPECT_EQ(current, (std::vector<int>{0, 2, 2, 2}));
  current[2] = 1;
  std::string message;
  // With st = 0 and en = 1, the tick gives ns = 1 and q = 0, and the new st at index 0 takes the
  // value of ns. This yields {1, 1, 1, 0}.
  EXPECT_EQ(a->evaluation_etat_suivant(current.data(), 1, next.data(), message), 1);
  EXPECT_EQ(next, (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(message, "");
  // From st = 1 with en still 1, ns becomes 0 and q reads the old st, 1. The arrays swap roles, so
  // the result is written back into current.
  EXPECT_EQ(a->evaluation_etat_suivant(next.data(), 1, current.data(), message), 1);
  EXPECT_EQ(current, (std::vector<int>{0, 0, 1, 1}));
}

TEST(BAutomatonEval, UndefinedInputLeavesTheStateAndExplainsWhy) {
  const auto a = load("counter.blif");
  a->sort();
  std::vector<int> current = array_of(*a);
  std::vector<int> next = array_of(*a);
  a->etat_init(current.data());
  std::string message;
  // en is left at 2, so ns cannot be computed and the tick returns 0. q still follows st, and the
  // new st keeps 0, so next is {0, 2, 2, 0}.
  EXPECT_EQ(a->evaluation_etat_suivant(current.data(), 1, next.data(), message), 0);
  EXPECT_EQ(next, (std::vector<int>{0, 2, 2, 0}));
  EXPECT_EQ(message,
            "ERROR IN EVALUATION: \n\n because the variable ns  depends on !st\n\n"
            " and I don't know how to evaluate it!\n");
  // The same failing tick with a flag of 0 reports through its return value only and leaves
  // message empty.
  EXPECT_EQ(a->evaluation_etat_suivant(current.data(), 0, next.data(), message), 0);
  EXPECT_EQ(message, "");
  EXPECT_EQ(next, (std::vector<int>{0, 2, 2, 0}));
}

TEST(BAutomatonEval, AnUndefinedValueThatDoesNotMatterIsNoError) {
  const auto a =
      read_blif_text(".model m\n.inputs a b\n.outputs x\n.names a b x\n1- 1\n-1 1\n.end\n")
          .automaton;
  ASSERT_NE(a, nullptr);
  std::vector<int> current = array_of(*a);
  std::vector<int> next = array_of(*a);
  a->sort();
  a->etat_init(current.data());
  // x is true when either a or b is 1, so a = 1 decides x while b stays undefined, and the tick
  // succeeds.
  current[static_cast<size_t>(a->ident_associe("a"))] = 1;
  std::string message;
  EXPECT_EQ(a->evaluation_etat_suivant(current.data(), 1, next.data(), message), 1);
  EXPECT_EQ(next[static_cast<size_t>(a->ident_associe("x"))], 1);
}

TEST(BAutomatonEval, NextStateWithoutEquationKeepsItsCopiedValue) {
  const auto a =
      read_blif_text(".model m\n.outputs z\n.names s z\n1 1\n.latch n s 0\n.end\n").automaton;
  ASSERT_NE(a, nullptr);
  std::vector<int> current = array_of(*a);
  std::vector<int> next = array_of(*a);
  a->sort();
  a->etat_init(current.data());
  // Layout: s at 0, n at 1 and z at 2. n has no equation, so the 1 written into it is kept in
  // next. That 1 also becomes the new s, while z reads the old s, 0, giving {1, 1, 0}.
  current[1] = 1;
  std::string message;
  EXPECT_EQ(a->evaluation_etat_suivant(current.data(), 1, next.data(), message), 1);
  EXPECT_EQ(next, (std::vector<int>{1, 1, 0}));
}

TEST(BAutomatonEval, WithoutEquationsNoTickSucceeds) {
  const auto a = read_blif_text(".model m\n.inputs a\n.latch n s 1\n.end\n").automaton;
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->sort().empty());
  std::vector<int> current = array_of(*a);
  std::vector<int> next = array_of(*a);
  a->etat_init(current.data());
  // s starts at its latch value 1, while n and the input a stay undefined.
  EXPECT_EQ(current, (std::vector<int>{1, 2, 2}));
  std::string message;
  // With no equation at all, the tick fails with the sorting message when the flag is 1, and with
  // an empty message when it is 0.
  EXPECT_EQ(a->evaluation_etat_suivant(current.data(), 1, next.data(), message), 0);
  EXPECT_EQ(message, "ERROR IN SORTING EQUATIONS ... ");
  EXPECT_EQ(a->evaluation_etat_suivant(current.data(), 0, next.data(), message), 0);
  EXPECT_EQ(message, "");
}

TEST(BAutomatonEval, SortingAgainGivesTheSameDatesAndOrder) {
  const auto a = load("counter2.blif");
  // Sorting twice gives the same loop list, the same automaton date and the same earliest order.
  const std::list<long> loops = a->sort();
  const int levels = a->mon_date();
  const std::list<long> order = a->wood_associee()->earliest_sort();
  EXPECT_TRUE(loops.empty());
  EXPECT_EQ(a->sort(), loops);
  EXPECT_EQ(a->mon_date(), levels);
  EXPECT_EQ(a->wood_associee()->earliest_sort(), order);
}

TEST(BAutomatonEval, SortReportsCombinationalCycles) {
  const auto a =
      read_blif_text(".model m\n.inputs i\n.outputs x\n.names i y x\n11 1\n.names x y\n0 1\n.end\n")
          .automaton;
  ASSERT_NE(a, nullptr);
  const std::list<long> loops = a->sort();
  // x reads y and y reads x, so sort() reports the cycle as the indices of x and then y.
  EXPECT_EQ(loops, (std::list<long>{a->ident_associe("x"), a->ident_associe("y")}));
}

TEST(BAutomatonEval, ShiftChainMovesOneLatchPerTick) {
  const auto a = load("shift_chain.blif");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->next_state_vars_list(), (std::list<std::string>{"d_nx", "q1_nx", "q2_nx"}));
  runner r(*a);
  const int d[] = {1, 0, 0, 1, 1, 0, 1, 0, 0, 0};
  // These mirror the three latches. The expectations need o to start at 1, and each check is
  // followed by a shift of the copies.
  int q1 = 0, q2 = 0, q3 = 1;
  for (const int value : d) {
    ASSERT_EQ(r.tick({{"d", value}}), 1);
    EXPECT_EQ(r.output("o"), q3);  // the output of this tick reads the old state
    q3 = q2;
    q2 = q1;
    q1 = value;
  }
}

// The tick evaluates copies of the equations' functions: a rewriting
// through the automaton, and a change made in the forest followed by sort(),
// are seen by the next tick.
TEST(BAutomatonEval, TicksFollowTheRewritings) {
  const auto a = load("counter.blif");
  ASSERT_NE(a, nullptr);
  runner r(*a);
  ASSERT_EQ(r.tick({{"en", 1}}), 1);
  EXPECT_EQ(r.output("q"), 0);
  // Reversing output 0 negates q's function. The next tick uses it without a new sort().
  a->reverse_output(0);
  ASSERT_EQ(r.tick({{"en", 1}}), 1);
  EXPECT_EQ(r.output("q"), 0) << "q = !st with st = 1";
  ASSERT_EQ(r.tick({{"en", 1}}), 1);
  EXPECT_EQ(r.output("q"), 1) << "q = !st with st = 0";

  bddpp_manager* m = a->manager_associe();
  Bddexpression* q = a->wood_associee()->Exp_table()[a->ident_associe("q")];
  // q's right member is replaced by the constant one. Its dependances are rebuilt and sort() is
  // run before the next tick, after which q is 1 whatever en is.
  q->right_member = m->Bdd_one();
  q->internal_build_dependances();
  a->sort();
  ASSERT_EQ(r.tick({{"en", 0}}), 1);
  EXPECT_EQ(r.output("q"), 1);
  ASSERT_EQ(r.tick({{"en", 1}}), 1);
  EXPECT_EQ(r.output("q"), 1);
}

// An equation whose right member is replaced in place, through the forest's
// public members, is used by the next tick: at once where the evaluation
// order stands, after sort() where its new readers change the order.
TEST(BAutomatonEval, TicksFollowAnEquationReplacedInPlace) {
  const auto a = load("counter.blif");
  ASSERT_NE(a, nullptr);
  runner r(*a);
  Bddexpressionwood* wood = a->wood_associee();
  bddpp_manager* m = a->manager_associe();
  Bddexpression** table = wood->Exp_table();
  const long ns = a->ident_associe("ns"), q = a->ident_associe("q");
  ASSERT_EQ(wood->earliest_sort(), (std::list<long>{ns, q}));
  // First tick with en = 0: q reads st = 0 and st stays 0.
  ASSERT_EQ(r.tick({{"en", 0}}), 1);
  EXPECT_EQ(r.output("q"), 0);
  EXPECT_EQ(r.value("st"), 0);

  // q = en reads no equation: its date and the order stand.
  table[q]->right_member = a->bdd_ident_associe("en");
  // After the direct edit, the dependances of the whole forest are rebuilt. q = en reads no
  // equation, so the earliest order is unchanged and no sort is run.
  wood->internal_global_build_dependances();
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{ns, q}));
  // With en = 1, q is now 1, and st becomes ns computed from en = 1 and the old st = 0, which is
  // 1.
  ASSERT_EQ(r.tick({{"en", 1}}), 1);
  EXPECT_EQ(r.output("q"), 1) << "q = en, not st = 0";
  EXPECT_EQ(r.value("st"), 1);

  // ns = q makes the next state read q: q now comes first, once sorted.
  table[ns]->right_member = m->Bdd_var_by_index(q);
  // ns now reads q, so the dates change. sort() reports no loop and puts q before ns.
  wood->internal_global_build_dependances();
  EXPECT_TRUE(a->sort().empty());
  EXPECT_EQ(wood->earliest_sort(), (std::list<long>{q, ns}));
  // With en = 0, q = 0 and ns copies this tick's q, so st returns to 0.
  ASSERT_EQ(r.tick({{"en", 0}}), 1);
  EXPECT_EQ(r.output("q"), 0);
  EXPECT_EQ(r.value("st"), 0) << "ns = q of this tick, not of the last one";
}

TEST(BAutomatonEval, CounterCountsWhenEnabledAndResets) {
  const auto a = load("counter2.blif");
  ASSERT_NE(a, nullptr);
  runner r(*a);
  struct step {
    int en, rst, c0, c1, carry;
  };
  // Outputs read the state before the tick.
  const step steps[] = {{1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {1, 0, 0, 1, 0},
                        {1, 0, 1, 1, 1}, {1, 0, 0, 0, 0}, {1, 1, 1, 0, 0}, {0, 0, 0, 0, 0},
                        {1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}};
  int tick = 0;
  for (const step& s : steps) {
    ASSERT_EQ(r.tick({{"en", s.en}, {"rst", s.rst}}), 1) << "tick " << tick;
    EXPECT_EQ(r.output("c0"), s.c0) << "tick " << tick;
    EXPECT_EQ(r.output("c1"), s.c1) << "tick " << tick;
    EXPECT_EQ(r.output("carry"), s.carry) << "tick " << tick;
    ++tick;
  }
}

TEST(BAutomatonEval, ChartExampleMovesFromStepToStep) {
  const auto a = load("machine.blif");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->state_vars_list(), (std::list<std::string>{"X1", "X2", "X3", "X4"}));
  EXPECT_EQ(a->inputs_list(), (std::list<std::string>{"arret", "capteur", "depart"}));
  runner r(*a);
  struct step {
    int depart, capteur, arret;
    const char* active;     // EXPORTED_ZX1..4
    const char* activated;  // EXPORTED_RE1..4
    int moteur, voyant, bip;
  };
  const step steps[] = {{0, 0, 0, "1000", "0000", 0, 1, 0}, {1, 0, 0, "0110", "0110", 1, 0, 1},
                        {0, 0, 0, "0110", "0000", 1, 0, 0}, {0, 1, 1, "0001", "0001", 0, 0, 0},
                        {0, 0, 0, "0001", "0000", 0, 0, 0}, {0, 0, 1, "1000", "1000", 0, 1, 0}};
  int tick = 0;
  for (const step& s : steps) {
    ASSERT_EQ(r.tick({{"depart", s.depart}, {"capteur", s.capteur}, {"arret", s.arret}}), 1);
    std::string active, activated;
    for (int k = 1; k <= 4; ++k) {
      // Adding the value to '0' turns 0 and 1 into digits, so a value of 2 shows as '2' and fails
      // the comparison.
      active += static_cast<char>('0' + r.output("EXPORTED_ZX" + std::to_string(k)));
      activated += static_cast<char>('0' + r.output("EXPORTED_RE" + std::to_string(k)));
    }
    EXPECT_EQ(active, s.active) << "tick " << tick;
    EXPECT_EQ(activated, s.activated) << "tick " << tick;
    EXPECT_EQ(r.output("moteur"), s.moteur) << "tick " << tick;
    EXPECT_EQ(r.output("voyant"), s.voyant) << "tick " << tick;
    EXPECT_EQ(r.output("bip"), s.bip) << "tick " << tick;
    ++tick;
  }
}

TEST(BAutomatonEval, TheMessageStaysSmallForManyUndefinedEquations) {
  // 60 long input names make the dependency lists in the message long. The 10 outputs all read u,
  // the only value set to 2.
  std::string text = ".model m\n.inputs u";
  for (int i = 0; i < 60; ++i)
    text += " an_input_whose_name_is_long_enough_to_fill_the_window_" + std::to_string(i);
  text += "\n.outputs";
  for (int i = 0; i < 10; ++i)
    text += " x" + std::to_string(i);
  text += "\n";
  for (int i = 0; i < 10; ++i)
    text += ".names u x" + std::to_string(i) + "\n1 1\n";
  text += ".end\n";
  const auto a = read_blif_text(text).automaton;
  ASSERT_NE(a, nullptr);
  // There are no latches here, so every value starts at 0 without etat_init.
  std::vector<int> current(array_of(*a).size(), 0);
  std::vector<int> next = current;
  current[static_cast<size_t>(a->ident_associe("u"))] = 2;
  std::string message;
  EXPECT_EQ(a->evaluation_etat_suivant(current.data(), 1, next.data(), message), 0);
  EXPECT_LT(message.size(), 6000u);
  size_t explained = 0;
  for (size_t at = message.find("ERROR IN EVALUATION"); at != std::string::npos;
       at = message.find("ERROR IN EVALUATION", at + 1))
    ++explained;
  // Only four equations are explained in full. One explanation is cut with " ...", and the other
  // six are counted in a single closing line, which keeps the message under 6000 characters.
  EXPECT_EQ(explained, 4u);
  EXPECT_NE(message.find(" ...\n\n and I don't know how to evaluate it!\n"), std::string::npos);
  EXPECT_NE(message.find("... and 6 more undefined equations\n"), std::string::npos);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(next[static_cast<size_t>(a->ident_associe("x" + std::to_string(i)))], 2);
}

// The tick reads the gates of one and two inputs from tables and the other
// functions by a walk: every function of two inputs, one of one input and a
// majority of three give the manager's values for inputs 0, 1, 2 and numbers
// that read as false.
TEST(BAutomatonEval, GatesGiveTheManagersThreeValuedResults) {
  std::string text = ".model gates\n.inputs a b c\n.outputs n m";
  // n is not a, and m is true when at least two of a, b and c are 1.
  std::string covers = ".names a n\n0 1\n.names a b c m\n11- 1\n1-1 1\n-11 1\n";
  // f<k> has one cover row for each set bit of k. Bit row gives a = row >> 1 and b = row & 1. For
  // example, k = 6 (binary 0110) sets rows 1 and 2, writing "01 1" and "10 1", which is the
  // exclusive or.
  for (int k = 0; k < 16; ++k) {
    const std::string f = "f" + std::to_string(k);
    text += " " + f;
    covers += ".names a b " + f + "\n";
    for (int row = 0; row < 4; ++row)
      if ((k >> row & 1) != 0)
        covers += std::to_string(row >> 1) + std::to_string(row & 1) + " 1\n";
  }
  const auto a = read_blif_text(text + "\n" + covers + ".end\n").automaton;
  ASSERT_NE(a, nullptr);
  a->sort();
  std::vector<std::string> outputs = {"n", "m"};
  for (int k = 0; k < 16; ++k)
    outputs.push_back("f" + std::to_string(k));
  // 3 and -1 are the numbers the comment above says read as false. c only takes 0 and 2.
  const int choices[] = {0, 1, 2, 3, -1};
  std::vector<int> current(array_of(*a).size(), 0);
  std::vector<int> next = current;
  std::string message;
  for (const int va : choices) {
    for (const int vb : choices) {
      for (const int vc : {0, 2}) {
        current[static_cast<size_t>(a->ident_associe("a"))] = va;
        current[static_cast<size_t>(a->ident_associe("b"))] = vb;
        current[static_cast<size_t>(a->ident_associe("c"))] = vc;
        a->evaluation_etat_suivant(current.data(), 0, next.data(), message);
        for (const std::string& name : outputs) {
          const long id = a->ident_associe(name);
          // The reference value is the manager's own evaluation of each equation's right member on
          // the same current array.
          EXPECT_EQ(next[static_cast<size_t>(id)],
                    a->manager_associe()->Bdd_eval_for_literal(
                        a->wood_associee()->Exp_table()[id]->right_member, current.data()))
              << name << " at a=" << va << " b=" << vb << " c=" << vc;
        }
      }
    }
  }
}

}  // namespace
