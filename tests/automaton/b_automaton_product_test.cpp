// The product of automata wired by connectors, and the copy of functions
// between managers.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_connector.h"
#include "equations/Bddexpression.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/automaton_tools_support.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using automaton_tools_test::output_over;
using automaton_tools_test::random_blif;
using automaton_tools_test::read_automaton;
using automaton_tools_test::tick_runner;
using mox_test::stream_capture;

// Builds the product through the array constructor: the counts go in as int, and the vectors' data
// pointers go in with them. Each component takes the name at its own position, and that name
// prefixes the component's wired and state variables (P gives P_s). A null component pointer is
// accepted and reported. names must hold at least one entry per component, because only
// components.size() is passed.
std::unique_ptr<b_automaton> product(const std::vector<const b_automaton*>& components,
                                     const std::vector<std::string>& names,
                                     const std::vector<b_automaton_connector>& wires) {
  return std::make_unique<b_automaton>(static_cast<int>(components.size()), components.data(),
                                       names.data(), static_cast<int>(wires.size()), wires.data());
}

// Reads the name of every BDD variable of the forest in index order, so a test can check the
// layout the product chose. In the first test, state variables come first, then next-state
// variables, inputs, outputs, and the locals made by wires last.
std::vector<std::string> variable_names(const b_automaton& a) {
  std::vector<std::string> names;
  for (long i = 0; i < a.wood_associee()->Nb_bdd_vars(); ++i)
    names.push_back(a.nom_associe(i));
  return names;
}

// P: state s (starts at 0) toggled by x, output y = s. Q: state t (starts at
// 1) loads input y, output z = t.
const char kP[] =
    ".model P\n.inputs x\n.outputs y\n.names x s n\n10 1\n01 1\n.names s y\n1 1\n"
    ".latch n s 0\n.end\n";
// Both models use the name y, P as an output and Q as an input. Putting them together without a
// connector therefore clashes, as the name-clash test shows.
const char kQ[] =
    ".model Q\n.inputs y\n.outputs z\n.names y m\n1 1\n.names t z\n1 1\n"
    ".latch m t 1\n.end\n";

// A connector is printed as "from:output --> to:input". So {0, 0, 1, 0} carries output 0 of
// component 0 to input 0 of component 1.
TEST(AutomatonProduct, AConnectorMakesLocalsOfItsOutputAndInput) {
  const auto p = read_automaton(kP);
  const auto q = read_automaton(kQ);
  ASSERT_TRUE(p && q);
  // The wire ties P's output y to Q's input y. Both become prefixed locals, leaving only x as an
  // input and z as an output.
  const auto pq = product({p.get(), q.get()}, {"P", "Q"}, {{0, 0, 1, 0}});
  EXPECT_FALSE(p->refused() || q->refused() || pq->refused());
  EXPECT_EQ(variable_names(*pq),
            (std::vector<std::string>{"P_s", "Q_t", "P_n", "Q_m", "x", "z", "Q_y", "P_y"}));
  EXPECT_EQ(pq->inputs_list(), std::list<std::string>{"x"});
  EXPECT_EQ(pq->outputs_list(), std::list<std::string>{"z"});
  EXPECT_EQ(pq->locals_list(), (std::list<std::string>{"Q_y", "P_y"}));
  // The wire becomes a chain of equations: Q_y is defined as P_y, P_y as P_s, and Q's next state
  // Q_m reads Q_y.
  EXPECT_EQ(pq->bdd_exp_ident_associe("Q_y"), pq->bdd_ident_associe("P_y"));
  EXPECT_EQ(pq->bdd_exp_ident_associe("P_y"), pq->bdd_ident_associe("P_s"));
  EXPECT_EQ(pq->bdd_exp_ident_associe("Q_m"), pq->bdd_ident_associe("Q_y"));
  EXPECT_EQ(pq->valeur_initiale_state_var(0), 0);
  EXPECT_EQ(pq->valeur_initiale_state_var(1), 1);
  // The five equations are P_n and P_y from P, Q_m and z from Q, and Q_y added by the wire.
  EXPECT_EQ(pq->nb_equ_def(), 5);
  // x toggles s, t loads s: z shows s two ticks late.
  EXPECT_EQ(output_over(*pq, {1, 0, 0, 1, 0}), (std::vector<int>{1, 0, 1, 1, 1}));
}

// Without connectors, equal names are merged, not prefixed: E adds nothing new, and o is written
// by both P and Q.
TEST(AutomatonProduct, UnconnectedNamesAreShared) {
  const auto p = read_automaton(".model P\n.inputs a b\n.outputs o\n.names a b o\n11 1\n.end\n");
  const auto q = read_automaton(
      ".model Q\n.inputs a c\n.outputs o w\n.names a c o\n00 1\n.names c w\n1 1\n.end\n");
  const auto e = read_automaton(".model E\n.inputs a\n.end\n");
  ASSERT_TRUE(p && q && e);
  const auto pq = product({p.get(), q.get(), e.get()}, {"P", "Q", "E"}, {});
  EXPECT_EQ(variable_names(*pq), (std::vector<std::string>{"a", "b", "c", "o", "w"}));
  EXPECT_TRUE(pq->locals_list().empty());
  bddpp_manager* m = pq->manager_associe();
  const bdd a = pq->bdd_ident_associe("a");
  const bdd b = pq->bdd_ident_associe("b");
  const bdd c = pq->bdd_ident_associe("c");
  // The two definitions of o are joined by OR: P's a.b and Q's !a.!c.
  EXPECT_EQ(pq->bdd_exp_ident_associe("o"),
            m->Bdd_or(m->Bdd_and(a, b), m->Bdd_and(m->Bdd_not(a), m->Bdd_not(c))));
  // Only o and w have equations.
  EXPECT_EQ(pq->nb_equ_def(), 2);
}

// Each bad connector comes before the good one. It costs one error line and is skipped, and the
// good wire still yields the locals and five equations of the first test. The list covers
// component indices out of range on either side, output and input indices the models lack, and a
// default-constructed connector.
TEST(AutomatonProduct, ABadConnectorIsReportedAndLeftOut) {
  const auto p = read_automaton(kP);
  const auto q = read_automaton(kQ);
  ASSERT_TRUE(p && q);
  const std::vector<b_automaton_connector> bad{
      {2, 0, 1, 0}, {-1, 0, 1, 0}, {0, 1, 1, 0}, {0, -1, 1, 0}, {0, 0, 1, 1}, {0, 0, 3, 0}, {}};
  for (const b_automaton_connector& c : bad) {
    stream_capture errors;
    const auto pq = product({p.get(), q.get()}, {"P", "Q"}, {c, {0, 0, 1, 0}});
    std::ostringstream wire;
    wire << c;
    EXPECT_EQ(errors.text(), "ERROR in b_automaton product: bad connector " + wire.str());
    EXPECT_EQ(pq->locals_list(), (std::list<std::string>{"Q_y", "P_y"}));
    EXPECT_EQ(pq->nb_equ_def(), 5);
  }
}

// A missing component is reported first. Every wire that touches its position is then reported as
// bad, in the order given.
TEST(AutomatonProduct, AMissingComponentIsReportedAndContributesNothing) {
  const auto p = read_automaton(kP);
  ASSERT_NE(p, nullptr);
  stream_capture errors;
  const auto pq = product({nullptr, p.get()}, {"Q", "P"}, {{1, 0, 0, 0}, {0, 0, 1, 0}});
  EXPECT_EQ(errors.text(),
            "ERROR in b_automaton product: component 0 missing\n"
            "ERROR in b_automaton product: bad connector 1:0 --> 0:0\n"
            "ERROR in b_automaton product: bad connector 0:0 --> 1:0\n");
  // Since no wire reaches P, its y stays unprefixed, while its state s and next state n still take
  // the prefix.
  EXPECT_EQ(variable_names(*pq), (std::vector<std::string>{"P_s", "P_n", "x", "y"}));
  // The two remaining equations are P's n and y.
  EXPECT_EQ(pq->nb_equ_def(), 2);
}

// Names that meet in the product: an input of one component named like an
// unconnected output of another, directly or through an observer. The
// product is refused with a message and left empty; the process goes on.
TEST(AutomatonProduct, ANameClashIsReportedAndLeavesTheProductEmpty) {
  const auto p = read_automaton(kP);
  const auto q = read_automaton(kQ);
  const auto r =
      read_automaton(".model R\n.inputs x\n.outputs y z\n.names x y\n1 1\n.names x z\n0 1\n.end\n");
  ASSERT_TRUE(p && q && r);
  {
    stream_capture errors;
    // P's unconnected output y and Q's input y meet. The refused product keeps no variables,
    // equations, inputs or outputs, and it prints as an empty initial line.
    const auto pq = product({p.get(), q.get()}, {"P", "Q"}, {});
    EXPECT_EQ(errors.text(),
              "ERROR in b_automaton product: variable y declared twice, no product built\n");
    EXPECT_TRUE(pq->refused());
    EXPECT_EQ(pq->wood_associee()->Nb_bdd_vars(), 0);
    EXPECT_EQ(pq->nb_equ_def(), 0);
    EXPECT_TRUE(pq->inputs_list().empty() && pq->outputs_list().empty());
    std::ostringstream text;
    text << *pq;
    EXPECT_EQ(text.str(), "initial \n\n");
  }
  stream_capture errors;
  // q reads y, which r writes and q does not: the observer compares z only.
  const std::unique_ptr<b_automaton> observed(observateur_equivalence(q.get(), r.get()));
  ASSERT_NE(observed, nullptr);
  EXPECT_EQ(errors.text(),
            "ERROR in b_automaton product: variable y declared twice, no product built\n");
  EXPECT_TRUE(observed->refused());
  EXPECT_EQ(observed->wood_associee()->Nb_bdd_vars(), 0);
  EXPECT_EQ(observed->nb_state_vars(), 0);
}

// A component that was refused refuses the product in turn, with one line
// naming its position and nothing else reported, whatever else is wrong.
TEST(AutomatonProduct, ARefusedComponentRefusesTheProduct) {
  const auto p = read_automaton(kP);
  const auto q = read_automaton(kQ);
  ASSERT_TRUE(p && q);
  std::unique_ptr<b_automaton> refused;
  {
    stream_capture errors;
    // The clash message is captured here so it stays out of the cases below.
    refused = product({p.get(), q.get()}, {"P", "Q"}, {});
  }
  ASSERT_TRUE(refused->refused());
  struct refused_case {
    std::vector<const b_automaton*> components;
    std::vector<b_automaton_connector> wires;
    const char* line;
  };
  // Only the first refused component, in position order, is reported. A null component before it
  // and bad wires around it add no lines.
  const refused_case cases[] = {
      {{refused.get(), p.get()}, {}, "component 0"},
      // On its own, the connector into the refused component would be a bad
      // one.
      {{p.get(), refused.get()}, {{0, 0, 1, 0}}, "component 1"},
      {{nullptr, refused.get(), refused.get()}, {}, "component 1"},
      {{refused.get(), refused.get()}, {{0, 0, 1, 0}}, "component 0"},
  };
  for (const refused_case& c : cases) {
    SCOPED_TRACE(c.line);
    stream_capture errors;
    // Every component takes the name "I", and the expected lines do not depend on it.
    const auto built =
        product(c.components, std::vector<std::string>(c.components.size(), "I"), c.wires);
    EXPECT_EQ(errors.text(), std::string("ERROR in b_automaton product: ") + c.line +
                                 " refused, no product built\n");
    EXPECT_TRUE(built->refused());
    EXPECT_EQ(built->wood_associee()->Nb_bdd_vars(), 0);
    EXPECT_EQ(built->nb_equ_def(), 0);
    EXPECT_EQ(built->nb_outputs(), 0);
  }
  // The components built well make a product that is not refused.
  stream_capture errors;
  // A single component that was built well gives a product with no error output.
  EXPECT_FALSE(product({p.get()}, {"P"}, {})->refused());
  EXPECT_EQ(errors.text(), "");
}

TEST(AutomatonProduct, FunctionsCopyThroughAnyMap) {
  const auto a = read_automaton(".model A\n.inputs v0 v1 v2 v3\n.end\n");
  const auto b = read_automaton(".model B\n.inputs w0 w1 w2 w3\n.end\n");
  ASSERT_TRUE(a && b);
  // The function is built in a's manager m and copied into b's manager t. Each copy is compared
  // with the same construction made directly in t.
  bddpp_manager* m = a->manager_associe();
  bddpp_manager* t = b->manager_associe();
  // Parity and majority-like functions share sub-functions along many paths.
  auto build = [](bddpp_manager* mm, const std::vector<long>& order) {
    bdd f = mm->Bdd_zero();
    bdd g = mm->Bdd_zero();
    for (const long i : order) {
      f = mm->Bdd_xor(f, mm->Bdd_var_by_index(i));
      g = mm->Bdd_or(g, mm->Bdd_and(f, mm->Bdd_var_by_index(i)));
    }
    return mm->Bdd_and(f, mm->Bdd_not(g));
  };
  // The map is indexed by a variable of m. The expected result builds over t's variables in the
  // order the map lists.
  const long reversed[] = {3, 2, 1, 0};
  const bdd f = build(m, {0, 1, 2, 3});
  EXPECT_EQ(a->bdd_isomorphe(t, f, reversed), build(t, {3, 2, 1, 0}));
  const long same[] = {0, 1, 2, 3};
  EXPECT_EQ(a->bdd_isomorphe(t, f, same), build(t, {0, 1, 2, 3}));
  EXPECT_EQ(a->bdd_isomorphe(t, m->Bdd_one(), same), t->Bdd_one());
  // A null map is accepted here for the constant zero.
  EXPECT_EQ(a->bdd_isomorphe(t, m->Bdd_zero(), nullptr), t->Bdd_zero());
  // A default-constructed bdd copies to a default-constructed bdd.
  EXPECT_EQ(a->bdd_isomorphe(t, bdd(), same), bdd());
}

// Two random automata, two outputs of the first feeding two inputs of the
// second: the product ticks like the pair simulated side by side.
TEST(AutomatonProduct, AProductTicksLikeItsComponentsSideBySide) {
  const auto a1 = read_automaton(random_blif(11, "A", 3, 4, 60, 3));
  const auto a2 = read_automaton(random_blif(12, "B", 3, 3, 60, 2));
  ASSERT_TRUE(a1 && a2);
  const auto pq = product({a1.get(), a2.get()}, {"P", "Q"}, {{0, 0, 1, 0}, {0, 1, 1, 1}});
  // A's outputs 0 and 1 feed B's inputs 0 and 1. That leaves B's input 2 as the product's fourth
  // input, and A's output 2 beside B's outputs.
  EXPECT_EQ(pq->inputs_list(), (std::list<std::string>{"Ai0", "Ai1", "Ai2", "Bi2"}));
  EXPECT_EQ(pq->outputs_list(), (std::list<std::string>{"Ao2", "Bo0", "Bo1"}));
  // The seven state variables are A's four followed by B's three, in component order.
  ASSERT_EQ(pq->nb_state_vars(), 7);
  EXPECT_FALSE(pq->refused());
  tick_runner r1(*a1), r2(*a2), rp(*pq);
  std::mt19937 random(5);
  for (int tick = 0; tick < 200; ++tick) {
    for (int i = 0; i < 3; ++i) {
      const int value = static_cast<int>(random() & 1);
      r1.set_input(i, value);
      rp.set_input(i, value);
    }
    const int value = static_cast<int>(random() & 1);
    r2.set_input(2, value);
    rp.set_input(3, value);
    // r1 ticks first so that its outputs can feed r2's wired inputs within the same tick, as the
    // product does through its local equations.
    ASSERT_EQ(r1.tick(), 1);
    r2.set_input(0, r1.output(0));
    r2.set_input(1, r1.output(1));
    ASSERT_EQ(r2.tick(), 1);
    ASSERT_EQ(rp.tick(), 1);
    // The product's output 0 is A's free output 2, and outputs 1 and 2 are B's.
    ASSERT_EQ(rp.output(0), r1.output(2)) << "tick " << tick;
    ASSERT_EQ(rp.output(1), r2.output(0)) << "tick " << tick;
    ASSERT_EQ(rp.output(2), r2.output(1)) << "tick " << tick;
    for (int s = 0; s < 4; ++s)
      ASSERT_EQ(rp.state(s), r1.state(s)) << "tick " << tick;
    for (int s = 0; s < 3; ++s)
      ASSERT_EQ(rp.state(4 + s), r2.state(s)) << "tick " << tick;
  }
}

}  // namespace
