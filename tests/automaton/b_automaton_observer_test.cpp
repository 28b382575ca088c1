// The equivalence observer, the merge of two automata and the
// cone-of-influence clean-up.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "automaton/b_automaton.h"
#include "automaton/b_automaton_connector.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/automaton_tools_support.h"
#include "tests/automaton/blif_test_support.h"

namespace {

using automaton_tools_test::output_over;
using automaton_tools_test::read_automaton;
using automaton_tools_test::read_fixture;
using automaton_tools_test::tick_runner;
using mox_test::stream_capture;

// Connectors are compared field by field.
bool same_wire(const b_automaton_connector& a, const b_automaton_connector& b) {
  return a.src_automaton == b.src_automaton && a.src_output == b.src_output &&
         a.dst_automaton == b.dst_automaton && a.dst_input == b.dst_input;
}

TEST(EquivalenceObserver, ListsWithoutCommonNameGiveConstantTrue) {
  int count = -1;
  std::vector<b_automaton_connector> wires;
  // wires gets one entry per name of both lists, here 3. With no shared name, every entry keeps
  // the default -1 fields.
  const std::unique_ptr<b_automaton> o(equiv_observer({"a", "b"}, {"c"}, count, wires));
  EXPECT_EQ(count, 0);
  ASSERT_EQ(wires.size(), 3u);
  for (const b_automaton_connector& w : wires)
    EXPECT_TRUE(same_wire(w, b_automaton_connector()));
  EXPECT_EQ(o->nb_inputs(), 0);
  EXPECT_EQ(o->outputs_list(), std::list<std::string>{"equiv"});
  // The observer has no inputs, and its single output is the constant true.
  EXPECT_EQ(o->bdd_exp_ident_associe("equiv"), o->manager_associe()->Bdd_one());
}

TEST(EquivalenceObserver, CommonNamesAreComparedAndWired) {
  int count = -1;
  std::vector<b_automaton_connector> wires;
  const std::unique_ptr<b_automaton> o(equiv_observer({"a", "b"}, {"b", "c"}, count, wires));
  // "b" is shared, so count is 2 and the observer has two inputs, one per automaton.
  EXPECT_EQ(count, 2);
  ASSERT_EQ(wires.size(), 4u);
  // {0, 1, 2, 0} wires output 1 of automaton 0 (its "b") to input 0 of automaton 2, the observer.
  // {1, 0, 2, 1} wires output 0 of automaton 1 to input 1.
  EXPECT_TRUE(same_wire(wires[0], {0, 1, 2, 0}));
  EXPECT_TRUE(same_wire(wires[1], {1, 0, 2, 1}));
  EXPECT_TRUE(same_wire(wires[2], b_automaton_connector()));
  EXPECT_EQ(o->inputs_list(),
            (std::list<std::string>{"equiv_observer_autom1_b", "equiv_observer_autom2_b"}));
  EXPECT_EQ(o->ident_associe("equiv"), 2);
  bddpp_manager* m = o->manager_associe();
  // equiv sits after the two inputs, at index 2, and is the equality of the two input variables.
  EXPECT_EQ(o->bdd_exp_ident_associe("equiv"),
            m->Bdd_eq(m->Bdd_var_by_index(0), m->Bdd_var_by_index(1)));
}

class ObserverOfACircuit : public ::testing::Test {
 protected:
  // Ticks the observer product with random inputs; "equiv" after each tick,
  // 2 after a tick that failed or when there is no such output.
  static std::vector<int> equiv_over(b_automaton& product, int ticks) {
    tick_runner runner(product);
    const int equiv = product.num_output("equiv");
    // A fixed seed keeps the input sequence the same on every run.
    std::mt19937 random(3);
    std::vector<int> found;
    for (int tick = 0; tick < ticks; ++tick) {
      for (int i = 0; i < product.nb_inputs(); ++i)
        runner.set_input(i, static_cast<int>(random() & 1));
      const int ok = runner.tick();
      // equiv is -1 when the product has no such output.
      found.push_back(ok == 1 && equiv >= 0 ? runner.output(equiv) : 2);
    }
    return found;
  }
};

TEST_F(ObserverOfACircuit, ACircuitIsEquivalentToItself) {
  const auto a = read_fixture("s1196.blif");
  ASSERT_NE(a, nullptr);
  const std::unique_ptr<b_automaton> product(observateur_equivalence(a.get(), a.get()));
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->outputs_list(), std::list<std::string>{"equiv"});
  // The two copies share their inputs, so the product has exactly the circuit's inputs while its
  // state variables are doubled.
  EXPECT_EQ(product->inputs_list(), a->inputs_list());
  EXPECT_EQ(product->nb_state_vars(), 2 * a->nb_state_vars());
  EXPECT_EQ(product->nom_state_var(0), "autom1_" + a->nom_state_var(0));
  // The compared outputs become locals named after the observer and the copy they come from.
  EXPECT_EQ(product->nom_local(0), "observer_equiv_observer_autom1_" + a->nom_output(0));
  EXPECT_EQ(product->nom_local(1), "observer_equiv_observer_autom2_" + a->nom_output(0));
  EXPECT_FALSE(product->refused());
  EXPECT_EQ(equiv_over(*product, 300), std::vector<int>(300, 1));
}

TEST_F(ObserverOfACircuit, AnOutputReversedIsSeenAtOnce) {
  const auto a = read_fixture("s1196.blif");
  const auto b = read_fixture("s1196.blif");
  ASSERT_TRUE(a && b);
  // reverse_output(3) negates one output of b, so the two copies differ on it at every tick and
  // equiv is 0 throughout.
  b->reverse_output(3);
  const std::unique_ptr<b_automaton> product(observateur_equivalence(a.get(), b.get()));
  EXPECT_EQ(equiv_over(*product, 20), std::vector<int>(20, 0));
}

TEST(EquivalenceObserver, ANullAutomatonGivesNull) {
  const auto a = read_automaton(".model m\n.inputs i\n.outputs o\n.names i o\n1 1\n.end\n");
  // Either builder returns nullptr when either operand is null.
  EXPECT_EQ(observateur_equivalence(a.get(), nullptr), nullptr);
  EXPECT_EQ(observateur_equivalence(nullptr, a.get()), nullptr);
  EXPECT_EQ(merge(nullptr, a.get()), nullptr);
  EXPECT_EQ(merge(a.get(), nullptr), nullptr);
}

TEST(Merge, AnOutputFeedsTheInputOfItsName) {
  const auto a1 = read_automaton(".model A\n.inputs i\n.outputs o\n.names i o\n0 1\n.end\n");
  const auto a2 = read_automaton(".model B\n.inputs o j\n.outputs p\n.names o j p\n11 1\n.end\n");
  ASSERT_TRUE(a1 && a2);
  const std::unique_ptr<b_automaton> m(merge(a1.get(), a2.get()));
  // a1's output o matches a2's input o, so o is no longer an input of the merge. a2's input
  // becomes the local inst1_o, defined as a1's output inst0_o.
  EXPECT_EQ(m->inputs_list(), (std::list<std::string>{"i", "j"}));
  EXPECT_EQ(m->outputs_list(), std::list<std::string>{"p"});
  EXPECT_EQ(m->locals_list(), (std::list<std::string>{"inst1_o", "inst0_o"}));
  EXPECT_EQ(m->bdd_exp_ident_associe("inst1_o"), m->bdd_ident_associe("inst0_o"));
  tick_runner runner(*m);
  for (const int i : {0, 1}) {
    runner.set_input(0, i);
    runner.set_input(1, 1);
    ASSERT_EQ(runner.tick(), 1);
    // p is (not i) and j. With j = 1 the output is 1 - i.
    EXPECT_EQ(runner.output(0), 1 - i);
  }
}

TEST(Merge, WithoutMatchingNamesItIsTheProductUnwired) {
  const auto a1 = read_automaton(".model A\n.inputs i\n.outputs o\n.names i o\n0 1\n.end\n");
  const auto a2 = read_automaton(".model B\n.inputs i\n.outputs p\n.names i p\n1 1\n.end\n");
  ASSERT_TRUE(a1 && a2);
  const std::unique_ptr<b_automaton> m(merge(a1.get(), a2.get()));
  // The shared input i appears once, both outputs stay, and no local is needed.
  EXPECT_EQ(m->inputs_list(), std::list<std::string>{"i"});
  EXPECT_EQ(m->outputs_list(), (std::list<std::string>{"o", "p"}));
  EXPECT_TRUE(m->locals_list().empty());
}

// st and u are latches: st (via ns) feeds q, u (via un) feeds nothing, and
// the local d is read by nobody.
const char kCone[] =
    ".model cone\n.inputs en\n.outputs q\n"
    ".names en st ns\n10 1\n01 1\n.names st q\n1 1\n.latch ns st 0\n"
    ".names en u un\n11 1\n.latch un u 0\n.names en d\n1 1\n.end\n";

TEST(UselessClean, ForgetsWhatNoOutputReadsAndKeepsTheLatchesItDoes) {
  const auto a = read_automaton(kCone);
  ASSERT_NE(a, nullptr);
  stream_capture out(std::cout);
  stream_capture errors;
  const std::vector<int> marks = a->useless_clean();
  // Marks by index: st, u, ns, un, en, q, d. Only st, its latch ns, what ns reads (en), and the
  // output q are kept.
  EXPECT_EQ(marks, (std::vector<int>{1, 0, 1, 0, 1, 1, 0}));
  EXPECT_EQ(out.text(),
            "useless_clean report:\n"
            " variable: u\n"
            " variable: un\n"
            " variable: d\n"
            "\n"
            "2 useless variables identified ... cancelling\n"
            "1 useless latches identified ... cancelling\n");
  // errors captures the diagnostic lines, which are pinned exactly.
  EXPECT_EQ(errors.text(),
            "b_automaton::useless_clean() A CONTROLER ...\n0\n"
            "en particulier ici ...\nen particulier ici ...\nen particulier ici ...\n");
  // After the clean-up, un and d are left without equations.
  EXPECT_EQ(a->identify_undef_variables(), (std::list<std::string>{"un", "d"}));
  // The kept latch still counts.
  EXPECT_EQ(output_over(*a, {1, 0, 0, 1, 0}), (std::vector<int>{0, 1, 1, 1, 0}));
}

TEST(UselessClean, AnAutomatonWhoseOutputsReadEverythingKeepsEverything) {
  const auto a = read_automaton(
      ".model counter\n.inputs en\n.outputs q\n"
      ".names en st ns\n10 1\n01 1\n.names st q\n1 1\n.latch ns st 0\n.end\n");
  ASSERT_NE(a, nullptr);
  stream_capture out(std::cout);
  stream_capture errors;
  // Every variable is read from q, so nothing is cancelled and both equations remain.
  EXPECT_EQ(a->useless_clean(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(out.text(),
            "useless_clean report:\n\n"
            "0 useless variables identified ... cancelling\n"
            "0 useless latches identified ... cancelling\n");
  EXPECT_EQ(a->nb_equ_def(), 2);
}

TEST(UselessClean, UseDetectionFollowsReadsAndLatchesWithinItsMarks) {
  const auto a = read_automaton(kCone);
  ASSERT_NE(a, nullptr);
  const Bddexpressionwood* forest = a->wood_associee();
  // From q: st, then its latch ns, then what ns reads (en).
  std::vector<int> marks(7, 0);
  // The call returns 1 when it marks something, and the same call with the marks already set
  // returns 0.
  EXPECT_EQ(internal_use_detection(forest, marks, a->ident_associe("q"), 2), 1);
  EXPECT_EQ(marks, (std::vector<int>{1, 0, 1, 0, 1, 1, 0}));
  EXPECT_EQ(internal_use_detection(forest, marks, a->ident_associe("q"), 2), 0);
  // Variables outside the forest or the marks, or without equation.
  std::vector<int> few(2, 0);
  // un lies beyond the two marks, yet its read of u (index 1) is marked, as the expectations show.
  EXPECT_EQ(internal_use_detection(forest, few, a->ident_associe("un"), 2), 1);
  EXPECT_EQ(few, (std::vector<int>{0, 1}));
  // An index beyond the forest, or a variable such as en with no equation, marks nothing and
  // returns 0.
  EXPECT_EQ(internal_use_detection(forest, few, 99, 2), 0);
  EXPECT_EQ(internal_use_detection(forest, few, a->ident_associe("en"), 2), 0);
}

// The cone writes q and this one reads it: unwired, their product declares q
// twice and is refused. What is built on it is refused in turn, with one
// line, and never says "equiv".
const char kReader[] = ".model R\n.inputs q\n.outputs r\n.names q r\n0 1\n.end\n";

std::unique_ptr<b_automaton> refused_product(const b_automaton& writer, const b_automaton& reader) {
  const b_automaton* components[] = {&writer, &reader};
  const std::string names[] = {"W", "R"};
  stream_capture errors;
  auto product = std::make_unique<b_automaton>(2, components, names, 0, nullptr);
  // The product must be refused with exactly one line naming q.
  EXPECT_EQ(errors.text(),
            "ERROR in b_automaton product: variable q declared twice, no product built\n");
  return product;
}

TEST_F(ObserverOfACircuit, WhatIsBuiltOnARefusedProductIsRefused) {
  const auto cone = read_automaton(kCone);
  const auto reader = read_automaton(kReader);
  ASSERT_TRUE(cone && reader);
  const auto refused = refused_product(*cone, *reader);
  ASSERT_TRUE(refused->refused());
  std::unique_ptr<b_automaton> refused_merge;
  {
    stream_capture errors;
    // The merge built on the refused product is made with its diagnostics captured and not
    // checked. It is refused in turn, which the fourth road relies on.
    refused_merge.reset(merge(refused.get(), cone.get()));
  }
  struct road {
    b_automaton* (*build)(const b_automaton*, const b_automaton*);
    const b_automaton* a1;
    const b_automaton* a2;
    const char* line;
  };
  // The first refused operand is named, so with both refused the line names component 0.
  const road roads[] = {
      {observateur_equivalence, refused.get(), cone.get(),
       "ERROR in b_automaton observer: component 0 refused, no observer built\n"},
      {observateur_equivalence, cone.get(), refused.get(),
       "ERROR in b_automaton observer: component 1 refused, no observer built\n"},
      {observateur_equivalence, refused.get(), refused.get(),
       "ERROR in b_automaton observer: component 0 refused, no observer built\n"},
      {observateur_equivalence, cone.get(), refused_merge.get(),
       "ERROR in b_automaton observer: component 1 refused, no observer built\n"},
      {merge, refused.get(), cone.get(),
       "ERROR in b_automaton merge: component 0 refused, no merge built\n"},
      {merge, reader.get(), refused.get(),
       "ERROR in b_automaton merge: component 1 refused, no merge built\n"},
  };
  for (const road& r : roads) {
    SCOPED_TRACE(r.line);
    stream_capture errors;
    const std::unique_ptr<b_automaton> built(r.build(r.a1, r.a2));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(errors.text(), r.line);
    EXPECT_TRUE(built->refused());
    // A refused result has an empty forest and no outputs, so equiv_over gives 2 on every tick.
    EXPECT_EQ(built->wood_associee()->Nb_bdd_vars(), 0);
    EXPECT_EQ(built->outputs_list(), std::list<std::string>());
    EXPECT_EQ(equiv_over(*built, 10), std::vector<int>(10, 2));
  }
  // The operands built well are not refused, and the cone still agrees with
  // itself.
  stream_capture errors;
  // Having been an operand of refused builds does not mark cone refused, and its observer with
  // itself keeps equiv at 1.
  const std::unique_ptr<b_automaton> itself(observateur_equivalence(cone.get(), cone.get()));
  const std::unique_ptr<b_automaton> merged(merge(cone.get(), reader.get()));
  EXPECT_EQ(errors.text(), "");
  EXPECT_FALSE(cone->refused() || itself->refused() || merged->refused());
  EXPECT_EQ(equiv_over(*itself, 100), std::vector<int>(100, 1));
}

// Ticks the observer product of a1 and a2 beside a1 and a2 themselves, on
// the same random inputs (by name): after each tick, "equiv" must tell
// whether the two agree on every output name they have in common.
void expect_equiv_tells_agreement(b_automaton& product, b_automaton& a1, b_automaton& a2,
                                  int ticks) {
  const int equiv = product.num_output("equiv");
  // A refused or malformed product would have no equiv output, and that stops the helper.
  ASSERT_GE(equiv, 0);
  tick_runner observed(product), first(a1), second(a2);
  std::mt19937 random(11);
  std::vector<int> told, agreed;
  for (int tick = 0; tick < ticks; ++tick) {
    for (int i = 0; i < product.nb_inputs(); ++i) {
      const std::string name = product.nom_input(i);
      const int value = static_cast<int>(random() & 1);
      observed.set_input(i, value);
      // Each operand gets the value of an input only if it has an input of that name.
      if (a1.num_input(name) >= 0) first.set_input(a1.num_input(name), value);
      if (a2.num_input(name) >= 0) second.set_input(a2.num_input(name), value);
    }
    ASSERT_EQ(observed.tick(), 1);
    ASSERT_EQ(first.tick(), 1);
    ASSERT_EQ(second.tick(), 1);
    int agree = 1;
    // Agreement is checked only on output names that both a1 and a2 have.
    for (int o = 0; o < a1.nb_outputs(); ++o) {
      const int p = a2.num_output(a1.nom_output(o));
      if (p >= 0 && first.output(o) != second.output(p)) agree = 0;
    }
    told.push_back(observed.output(equiv));
    agreed.push_back(agree);
  }
  EXPECT_EQ(told, agreed);
}

// An output "equiv" of one automaton that the other lacks would be shared
// with the observer's and ORed into it, and an input "equiv" would be the
// observer's output: such an observer is refused, the first such component
// named. Observers that are not refused tell by "equiv" whether the two
// automata agree, an output "equiv" of both being compared as any other.
TEST(EquivalenceObserver, AnEquivOfAnOperandIsRefusedOrCompared) {
  const std::string y_and_equiv =
      ".model A\n.inputs a\n.outputs y equiv\n.names a y\n1 1\n.names equiv\n1\n.end\n";
  const std::string not_y = ".model B\n.inputs a\n.outputs y\n.names a y\n0 1\n.end\n";
  const std::string equiv_input =
      ".model C\n.inputs a equiv\n.outputs y\n.names a equiv y\n11 1\n.end\n";
  const std::string both_a =
      ".model D\n.inputs a b\n.outputs y equiv\n.names a y\n1 1\n.names a b equiv\n11 1\n.end\n";
  const std::string both_b =
      ".model E\n.inputs a b\n.outputs y equiv\n.names a y\n1 1\n.names a equiv\n1 1\n.end\n";
  const std::string equiv_state =
      ".model S\n.inputs a\n.outputs y\n.latch n equiv 0\n.names a n\n1 1\n"
      ".names equiv y\n1 1\n.end\n";
  const std::string equiv_local =
      ".model L\n.inputs a\n.outputs y\n.names a equiv\n0 1\n.names equiv y\n1 1\n.end\n";
  struct observed_pair {
    const char* name;
    std::string a1;
    std::string a2;
    std::string line;  // empty when the observer is built
  };
  const std::string output_of = "ERROR in b_automaton observer: component ";
  const observed_pair pairs[] = {
      {"output equiv of a1", y_and_equiv, not_y,
       output_of + "0 has an output named equiv, no observer built\n"},
      {"output equiv of a2", not_y, y_and_equiv,
       output_of + "1 has an output named equiv, no observer built\n"},
      {"input equiv of a1", equiv_input, not_y,
       output_of + "0 has an input named equiv, no observer built\n"},
      {"input equiv of a2", y_and_equiv, equiv_input,
       output_of + "0 has an output named equiv, no observer built\n"},
      {"input equiv of a2 alone", not_y, equiv_input,
       output_of + "1 has an input named equiv, no observer built\n"},
      {"output equiv of both", both_a, both_b, ""},
      {"state and local equiv", equiv_state, equiv_local, ""},
      {"random pair", automaton_tools_test::random_blif(1, "r", 3, 3, 6, 2, true),
       automaton_tools_test::random_blif(2, "r", 3, 3, 6, 2, true), ""},
      {"random twins", automaton_tools_test::random_blif(3, "r", 3, 3, 6, 2, true),
       automaton_tools_test::random_blif(3, "r", 3, 3, 6, 2, true), ""},
  };
  for (const observed_pair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    const auto a1 = read_automaton(pair.a1);
    const auto a2 = read_automaton(pair.a2);
    ASSERT_TRUE(a1 && a2);
    stream_capture errors;
    const std::unique_ptr<b_automaton> product(observateur_equivalence(a1.get(), a2.get()));
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(errors.text(), pair.line);
    EXPECT_EQ(product->refused(), !pair.line.empty());
    // A refused observer has an empty forest and no equiv output. One that is built lists equiv as
    // its last output.
    if (product->refused()) {
      EXPECT_EQ(product->wood_associee()->Nb_bdd_vars(), 0);
      EXPECT_EQ(product->num_output("equiv"), -1);
    } else {
      EXPECT_EQ(product->outputs_list().back(), "equiv");
      expect_equiv_tells_agreement(*product, *a1, *a2, 64);
    }
  }
}

}  // namespace
