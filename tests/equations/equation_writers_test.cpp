// The writers of one equation on their edge cases, the writers of forests
// without equations or with abstract ones, and the qxa listing's critical
// paths.

#include <chrono>
#include <functional>
#include <list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "equations_test_support.h"
#include "tests/support/processor_time.h"

namespace {

// text_of runs one writer against a fresh string stream, so each case compares the whole text that
// writer produced.
std::string text_of(const std::function<void(std::ostream&)>& write) {
  std::ostringstream os;
  write(os);
  return os.str();
}

}  // namespace

using EquationWriters = forest_test;

TEST_F(EquationWriters, SumOfProductsOfOneProduct) {
  const bdd a = var("a"), b = var("b"), c = var("c");
  Bddexpression* e = equation("e", var("my_x"), AND(a, NOT(b)));
  (void)c;
  // Indexes are a 0, b 1, c 2 and my_x 3. The qxc writers take the codes of a and b (3 and 4) and
  // my_x's code 7, while c's entry -1 is never read.
  const long codes[] = {3, 4, -1, 7};
  e->early_date = 1;
  struct {
    const char* what;
    std::function<void(std::ostream&)> write;
    std::string expected;
  } const cases[] = {
      {"put_basic_doc", [&](std::ostream& os) { e->put_basic_doc(os, 1); }, "my_x = a and not b"},
      {"put_lustre_compatibilite", [&](std::ostream& os) { e->put_lustre_compatibilite(os, 1); },
       "  my_x= a and not b;"},
      {"put_systemc", [&](std::ostream& os) { e->put_systemc(os, 1); }, "my_x = a && ! b;"},
      {"put_cat", [&](std::ostream& os) { e->put_cat(os, "A", 1); }, "   A[3]= A[0] && !A[1];"},
      {"put_esterel", [&](std::ostream& os) { e->put_esterel(os, 1); },
       "  present [a and not b] then\n    emit my_x\n  end present"},
      {"put_latex", [&](std::ostream& os) { e->put_latex(os, 1); }, "$my\\_x = a.\\overline{b}$"},
      {"put_tree", [&](std::ostream& os) { e->put_tree(os); },
       "my_x=\n"
       "not(\n"
       "     if a (node: 0,index: 0)\n"
       "       b (node: 1,index: 1)\n"
       "     else (not a)\n"
       "       1 (node: 2,index: -1)\n"
       "   )\n"},
      {"put_qxc_0_3_0", [&](std::ostream& os) { e->put_qxc_0_3_0(os, codes, 1); },
       "1 0\n3 4 7:\n1 0  1;\n"},
      {"put_qxc", [&](std::ostream& os) { e->put_qxc(os, codes); },
       "1 0 7:" + std::to_string(e->right_member.node()->incremental_id) + ",-1,(3 4 )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(text_of(c.write), c.expected);
  }
}

TEST_F(EquationWriters, UnderscoresOfTheSumAreEscapedForLatex) {
  Bddexpression* e = equation("e", var("out_1"), OR(var("in_a"), NOT(var("in_b"))));
  EXPECT_EQ(text_of([&](std::ostream& os) { e->put_latex(os, 1); }),
            "$out\\_1 = in\\_a + \\overline{in\\_b}$");
}

// %, #, & and braces are each escaped with a backslash, and the negated term is written first.
TEST_F(EquationWriters, EverySpecialCharacterOfTheNamesIsEscapedForLatex) {
  Bddexpression* e = equation("e", var("y%1"), AND(var("a#b"), NOT(var("c&{d}"))));
  EXPECT_EQ(text_of([&](std::ostream& os) { e->put_latex(os, 1); }),
            "$y\\%1 = \\overline{c\\&\\{d\\}}.a\\#b$");
}

// false is written as the negation of the terminal node (!0), and true and false map to Esterel's
// tick and not tick.
TEST_F(EquationWriters, ConstantsAndNegatedVariables) {
  const bdd a = var("a");
  Bddexpression* one = equation("one", var("one"), m->Bdd_one());
  Bddexpression* zero = equation("zero", var("zero"), m->Bdd_zero());
  Bddexpression* not_a = equation("not_a", var("not_a"), NOT(a));
  const long codes[] = {0, 1, 2, 3};
  const std::string t = std::to_string(m->Bdd_node_one()->global_id);
  const std::string an = std::to_string(a.node()->global_id);
  struct {
    const char* what;
    std::function<void(std::ostream&)> write;
    std::string expected;
  } const cases[] = {
      {"put_c of false", [&](std::ostream& os) { zero->put_c(os, "T", {}); },
       "   T[" + t + "]= !0;\n   zero= !T[" + t + "];"},
      {"put_doc of true and false",
       [&](std::ostream& os) {
         one->put_doc(os, "n");
         zero->put_doc(os, "n");
       },
       "   one= true;   zero= false;"},
      {"put_doc of a negated variable", [&](std::ostream& os) { not_a->put_doc(os, "n"); },
       "   n_" + an + ":= a;\n   not_a= !n_" + an},
      {"put_esterel of true and false",
       [&](std::ostream& os) {
         one->put_esterel(os, 0);
         zero->put_esterel(os, 0);
       },
       "  present [tick] then\n    emit one\n  end present"
       "  present [not tick] then\n    emit zero\n  end present"},
      {"put_basic_doc of false", [&](std::ostream& os) { zero->put_basic_doc(os, 0); }, "zero = 0"},
      {"put_qxc_0_3_0 of false", [&](std::ostream& os) { zero->put_qxc_0_3_0(os, codes, 0); },
       "0 0\n2:\n0;\n"},
      {"put_blif of a negated variable", [&](std::ostream& os) { not_a->put_blif(os, "W"); },
       ".names a W_" + an + "\n1 1\n\n.names W_" + an + " not_a\n0 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Marks are cleared before each case so marks left by one case's writer cannot change the next
    // case's output.
    m->Bdd_global_clear_marks();
    EXPECT_EQ(text_of(c.write), c.expected);
  }
}

TEST_F(EquationWriters, CSharpIndentation) {
  Bddexpression* e = equation("e", var("x"), NOT(var("a")));
  const std::string id = std::to_string(m->Bdd_var_by_name("a").node()->global_id);
  const struct {
    int indentation;
    const char* lead;
  } cases[] = {{0, "  "}, {1, " "}, {2, "  "}, {3, "   "}, {-1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.indentation);
    m->Bdd_global_clear_marks();
    const std::string lead = c.lead;
    EXPECT_EQ(text_of([&](std::ostream& os) { e->put_csharp(os, "N", c.indentation); }),
              lead + "N[" + id + "]= a;\n" + lead + "x= !N[" + id + "];");
  }
}

TEST_F(EquationWriters, ListedVhdlOutputOfAVariableWritesItsNode) {
  const bdd a = var("a");
  Bddexpression* e = equation("e", var("x"), a);
  const std::string id = std::to_string(a.node()->global_id);
  // If x is among the listed outputs, put_vhdl assigns the node's signal and leaves a comment for
  // the final evaluation; otherwise it assigns x directly.
  EXPECT_EQ(text_of([&](std::ostream& os) { e->put_vhdl(os, "S", {"x"}); }),
            "      S(" + id + ") <= a;\n      -- final output evaluation of x in process");
  EXPECT_EQ(text_of([&](std::ostream& os) { e->put_vhdl(os, "S", {}); }), "      x <= a;");
}

TEST_F(EquationWriters, NothingWithoutAForestOrAMember) {
  const bdd a = var("a");
  Bddexpression detached;
  Bddexpression no_left(wood.get());
  Bddexpression* abstract = new Bddexpression("abs", wood.get(), var("x"), a, "box", 2, 0, 0);
  const long codes[] = {5, 6};
  // A detached equation, one without a left member and an abstract one each write nothing through
  // these writers.
  for (const Bddexpression* e : {&detached, &no_left, abstract}) {
    const std::string all = text_of([&](std::ostream& os) {
      e->put_c(os, "T", {});
      e->put_ino_grafcet(os, "T", {"x"}, "", "", {1, 1});
      e->put_csharp(os, "T");
      e->put_lustre(os, "T");
      e->put_lustre_arrayless(os, "T");
      e->put_vhdl(os, "T", {});
      e->put_blif(os, "T");
      e->put_basic_doc(os, 1);
      e->put_lustre_compatibilite(os, 1);
      e->put_systemc(os, 1);
      e->put_cat(os, "A", 1);
      e->put_esterel(os, 1);
      e->put_latex(os, 1);
      e->put_tree(os);
      e->put_qxc_0_3_0(os, codes, 1);
    });
    EXPECT_EQ(all, "");
  }
  EXPECT_EQ(text_of([&](std::ostream& os) { detached.put_doc(os, "n"); }), "");
  EXPECT_EQ(text_of([&](std::ostream& os) { no_left.put_doc(os, "n"); }), "   not defined!");
  EXPECT_EQ(text_of([&](std::ostream& os) { abstract->put_doc(os, "n"); }), "   x= ???");
  // An abstract equation's qxc_2_0_4 line ends in -3,-3 where a node reference would go.
  EXPECT_EQ(text_of([&](std::ostream& os) { abstract->put_qxc_2_0_4(os, codes); }), "2 0 6:-3,-3");
  abstract->add_specific_var_dependance(0);
  abstract->add_specific_var_dependance(40);  // beyond the forest: not generated
  // put_qxc lists the code of each dependency; index 40 lies outside the forest and is written -1.
  EXPECT_EQ(text_of([&](std::ostream& os) { abstract->put_qxc(os, codes); }),
            "2 0 6:-3,-3,(5 -1 )");
  std::vector<int> used(1, 7);
  // An abstract equation marks no node and leaves the vector as it was.
  abstract->Lustre_writing_node_used(used);
  EXPECT_EQ(used, std::vector<int>(1, 7));
}

TEST_F(EquationWriters, LustreNodesUsed) {
  const bdd a = var("a"), b = var("b");
  equation("x", var("x"), a);
  equation("y", var("y"), AND(a, b));
  std::vector<int> used(2, 5);
  // The vector is resized to the manager's total node count, and the 5s are overwritten. Only y's
  // two nodes and the terminal are set to 1; x = a adds no entry.
  wood->Lustre_writing_node_used(used);
  ASSERT_EQ(used.size(), static_cast<size_t>(m->Bdd_total_size()));
  const bdd y = wood->exp_by_bddname("y")->right_member;
  std::vector<int> expected(used.size(), 0);
  for (const bdd_node* n : {y.node(), y.node()->then_node, m->Bdd_node_one()})
    expected[static_cast<size_t>(n->global_id)] = 1;
  EXPECT_EQ(used, expected);
}

TEST(ForestWritersDetached, ForestsWithoutEquationsOrManager) {
  Bddexpressionwood empty;
  const long codes[] = {0};
  EXPECT_EQ(text_of([&](std::ostream& os) { empty.Put_latex(os, 1); }),
            "\\begin{itemize}\n\\end{itemize}\n");
  EXPECT_EQ(text_of([&](std::ostream& os) { empty.Put_qxc_2_0_4(os, codes, 1); }),
            "0\nexpressions:\n");
  EXPECT_EQ(text_of([&](std::ostream& os) {
              empty.Put_esterel(os, 1);
              empty.Put_basic_doc(os, 1);
              empty.Put_c(os, "T", {});
              empty.Put_blif(os, "W");
            }),
            "");
  // Even with no equations, Put_vhdl writes the clocked process skeleton and resets the output o.
  EXPECT_EQ(text_of([&](std::ostream& os) { empty.Put_vhdl(os, "S", {"i"}, {"o"}, {}, {}); }),
            "process (reset,clk)\nbegin\n  if (reset = '0') then \n    o <= '0';\n"
            "  elsif ( clk'event and clk='1') then \n  elsif ( clk'event and clk='0') then \n"
            "   end if;\nend process;\n\n-- actualisation\n");
  // A forest built from a null pointer sets every entry of the vector to 0, keeping its size, and
  // its writers write nothing.
  Bddexpressionwood nothing(static_cast<Bddexpressionwood*>(nullptr));
  std::vector<int> used(3, 1);
  nothing.Lustre_writing_node_used(used);
  EXPECT_EQ(used, std::vector<int>(3, 0));
  EXPECT_EQ(text_of([&](std::ostream& os) {
              nothing.Put_c(os, "T", {});
              nothing.Put_vhdl(os, "S", {}, {}, {}, {});
              nothing.Put_qxc(os, codes, 1);
            }),
            "");
}

TEST_F(EquationWriters, AbstractEquationsInForestWriters) {
  const bdd a = var("a");
  equation("x", var("x"), a);
  new Bddexpression("y", wood.get(), var("y"), a, "box", 0, 0, 0);
  wood->compute_dates();
  // The forest writers skip the abstract equation y and write only x.
  EXPECT_EQ(text_of([&](std::ostream& os) { wood->Put_basic_doc(os, 1); }), ";\nx = a;\n");
  EXPECT_EQ(text_of([&](std::ostream& os) { wood->Put_systemc(os, 1); }), "    \n    x = a;\n");
  EXPECT_EQ(text_of([&](std::ostream& os) { wood->Put_esterel(os, 1); }),
            "\n  ||\n  present [a] then\n    emit x\n  end present\n");
}

TEST_F(EquationWriters, QxaCriticalPathsAndReferences) {
  // a (0), x (1) = a, y (2) = x.
  const bdd a = var("a"), x = var("x");
  equation("x", x, a);
  Bddexpression* y = equation("y", var("y"), x);
  const long codes[] = {0, 1, 2};
  std::ostringstream os;
  // Each line gives a code, the codes upstream with the heaviest path up to and including the
  // equation, and the codes downstream with the heaviest path below it. A variable without an
  // equation counts 1, and each equation counts its weight W.
  wood->Put_qxa(os, codes, {0, 1, 2}, 0);
  EXPECT_EQ(os.str(),
            "0 : {}:1, {1,2}:2;\n"
            "1 : {0}:2, {2}:1;\n"
            "2 : {0,1}:3, {}:0;\n");
  y->setW(4);
  y->setExpDef("say \"hi\"\\");
  std::ostringstream weighted;
  wood->Put_qxa(weighted, codes, {0, 1, 2}, 0);
  // With W = 4 for y, y's path up is 1 + 1 + 4 = 6 and a's path down is 1 + 4 = 5. The definition
  // is appended in quotes, with quotes and backslashes escaped.
  EXPECT_EQ(weighted.str(),
            "0 : {}:1, {1,2}:5;\n"
            "1 : {0}:2, {2}:4;\n"
            "2 : {0,1}:6, {}:0[\"say \\\"hi\\\"\\\\\"];\n");
}

// A dependency given to an abstract equation may lie outside the forest:
// it has no entry in the code table and is written -1.
TEST_F(EquationWriters, QxaDependencyOutsideTheForestIsWrittenMinusOne) {
  var("a");
  var("x");
  std::set<long> reads{0, 7};
  new Bddexpression(1L, wood.get(), reads, "box", 0, 0);
  const std::vector<long> codes{10, 11};
  std::ostringstream os;
  wood->Put_qxa(os, codes.data(), {0, 1, 7}, 0);
  EXPECT_EQ(os.str(),
            "10 : {}:1, {11}:1;\n"
            "11 : {-1,10}:2, {}:0[\"box\"];\n");
  // set_reencoding maps each index below 2 to its code and every other index to -1, so -2, 2 and 7
  // merge into a single -1.
  EXPECT_EQ(set_reencoding({-2, 0, 1, 2, 7}, codes.data(), 2), (std::set<long>{-1, 10, 11}));
}

using EquationWritersDeathTest = EquationWriters;

TEST_F(EquationWritersDeathTest, QxaOnACycleCollapsesItOntoASelfDependence) {
  // The up critical path of x, past depth n, inlines y into x, which then
  // reads itself: the listing ends with the self-dependence report.
  const bdd x = var("x"), y = var("y");
  // x and y read each other, forming a cycle of two equations.
  equation("x", x, y);
  equation("y", y, x);
  const long codes[] = {0, 1};
  std::ostringstream os;
  EXPECT_EXIT(wood->Put_qxa(os, codes, {0, 1}, 0), ::testing::ExitedWithCode(1),
              "ERROR: detected self-dependance about variable : 0 !!!\nin associated wood:\n");
}

TEST_F(EquationWriters, QxaOnReconvergentLogicTakesLinearTime) {
  // Each rung reads both of the rung below: 2^n chains, n + 1 equations.
  const int n = 60;
  std::vector<bdd> rungs{var("r0"), var("r1")};
  for (int i = 2; i <= n; ++i) {
    rungs.push_back(var("r" + std::to_string(i)));
    // r_i = r_(i-1) XOR r_(i-2) for i from 2 to n. Only r0 and r_n have codes.
    equation("r", rungs[i], m->Bdd_xor(rungs[i - 1], rungs[i - 2]));
  }
  std::vector<long> codes(rungs.size(), -1);
  codes[0] = 0;
  codes[n] = n;
  const mox_test::processor_stopwatch watch;
  std::ostringstream os;
  wood->Put_qxa(os, codes.data(), {0, n}, 0);
  EXPECT_LT(watch.elapsed(), std::chrono::seconds(5));
  // r0's path down runs through r2 to r_n, which is n - 1 = 59 equations, and r_n's path up adds
  // r0 for n = 60. The test requires that time to stay under five seconds.
  EXPECT_EQ(os.str(), "0 : {}:1, {" + std::to_string(n) + "}:" + std::to_string(n - 1) + ";\n" +
                          std::to_string(n) + " : {0}:" + std::to_string(n) + ", {}:0;\n");
}

TEST_F(EquationWriters, ShortMaskAndLevelTablesAreNotReadPastTheirEnd) {
  // An entry the table does not have counts as masked out, or as level 0.
  const bdd a = var("a");
  equation("x", var("x"), a);
  equation("y", var("y"), NOT(a));
  wood->compute_dates();
  // Entries for a and x (indexes 0 and 1), none for y.
  EXPECT_EQ(text_of([&](std::ostream& os) {
              // The mask covers a and x, so y's equation is left out of the BLIF.
              wood->Put_blif(os, "W", {0, 1});
            }),
            ".names a x\n1 1\n\n\n");
  // With an empty level table, x is in the output list and is written as a call under its
  // condition, while y is written as node code.
  EXPECT_EQ(text_of([&](std::ostream& os) { wood->Put_ino_grafcet(os, "T", {"x"}, "", "", {}); }),
            "  if(a)\n  {\n     x();\n  }\n\n"
            "  T[" +
                std::to_string(a.node()->global_id) + "]= a;\n   y= !T[" +
                std::to_string(a.node()->global_id) + "];\n");
}
