// Node-by-node code, structure dumps and node lists.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bdd/bddpp.h"
#include "tests/support/stream_capture.h"

namespace {

// With a before b (and c declared after them), f = a AND b gets global id 5
// over b's node (3) and the terminal (1).
class Emitters : public testing::Test {
 protected:
  // Writes n and every not-yet-marked node below it as one assignment per node into array A, in
  // C-like operators, and leaves those nodes marked, so a second call on the same node writes
  // nothing until the marks are cleared.
  std::string array_form(bdd_node* n) {
    std::ostringstream os;
    m.Print_node_for_eval(" || ", " && ", "!", "", "", "", "0", ";", "A", os, n);
    return os.str();
  }

  // Declared before a, b, c and f, because their initializers call m and members are initialized
  // in declaration order.
  bddpp_manager m;
  // Created in the order a, b, c, which gives the indices 0, 1 and 2 seen in the structure dumps
  // and node lists below.
  const bdd a = m.New_var_last("a");
  const bdd b = m.New_var_last("b");
  const bdd c = m.New_var_last("c");
  const bdd f = m.Bdd_and(a, b);
};

// Pins the ids that the expected strings of the other tests spell out; ASSERT stops here rather
// than report every later mismatch.
TEST_F(Emitters, ExampleIds) {
  ASSERT_EQ(f.node()->global_id, 5);
  ASSERT_EQ(b.node()->global_id, 3);
}

TEST_F(Emitters, ArrayForm) {
  // Children come first: b's node 3, then the terminal 1 with one more space of indent, then f's
  // node 5, whose else edge to the terminal is complemented and so written with "!".
  EXPECT_EQ(array_form(f.node()),
            "  A[3]= b;\n"
            "   A[1]= !0;\n"
            "  A[5]= a && A[3] || !a && !A[1];\n");
  // The walk marks the root it wrote, so the next call writes an empty string.
  EXPECT_EQ(f.node()->mark, 1);
  EXPECT_EQ(array_form(f.node()), "");
}

TEST_F(Emitters, ArrayFormWithIndentPrefixAndSuffix) {
  std::ostringstream os;
  // The extra "\t" argument replaces both default indents, the terminal's included. "I." and "_in"
  // wrap each variable name, and "not(" and ")" wrap each negation, as in not(I.a_in).
  m.Print_node_for_eval(" | ", " & ", "not(", ")", "I.", "_in", "false", ";", "\t", "N", os,
                        f.node());
  EXPECT_EQ(os.str(),
            "\tN[3]= I.b_in;\n"
            "\tN[1]= not(false);\n"
            "\tN[5]= I.a_in & N[3] | not(I.a_in) & not(N[1]);\n");
}

TEST_F(Emitters, ArraylessForms) {
  std::ostringstream os;
  // Names each node n_<id> instead of indexing an array; otherwise the lines match the array form.
  m.Print_node_for_eval_arrayless(" or ", " and ", "not ", "", "", "", "false", ";", "n", os,
                                  f.node());
  EXPECT_EQ(os.str(),
            "  n_3= b;\n"
            "   n_1= not false;\n"
            "  n_5= a and n_3 or not a and not n_1;\n");
  // Without this the nodes stay marked from the call above and the indented call writes nothing.
  m.Bdd_global_clear_marks();
  std::ostringstream indented;
  m.Print_node_for_eval_arrayless(" or ", " and ", "not ", "", "", "", "false", ";", "    ", "n",
                                  indented, f.node());
  EXPECT_EQ(indented.str(),
            "    n_3= b;\n"
            "    n_1= not false;\n"
            "    n_5= a and n_3 or not a and not n_1;\n");
}

TEST_F(Emitters, NusmvVhdlAndBlifForms) {
  const struct {
    const char* form;
    std::function<void(std::ostream&)> emit;
    const char* expected;
  } table[] = {
      {"NuSMV",
       [&](std::ostream& os) { m.Print_node_for_eval_NUSMV("", "", "  ", "node", os, f.node()); },
       "  node_3:= b;\n"
       "  node_1:= TRUE;\n"
       "  node_5:= a & node_3 | !a & !node_1;\n"},
      {"VHDL", [&](std::ostream& os) { m.Print_node_for_eval_VHDL("", "", "A", os, f.node()); },
       "      A(3) <= b;\n"
       "      A(1) <= '1';\n"
       "      A(5) <= (a and A(3)) or (not a and not A(1));\n"},
      {"BLIF", [&](std::ostream& os) { m.Print_node_for_eval_BLIF("", "", "W", os, f.node()); },
       ".names b W_3\n1 1\n\n"
       ".names W_1\n1\n\n"
       ".names a W_3 W_1 W_5\n11- 1\n0-0 1\n\n"},
  };
  for (const auto& row : table) {
    // Each emitter marks what it writes, so the marks are cleared before every row or later rows
    // come out empty.
    m.Bdd_global_clear_marks();
    std::ostringstream os;
    row.emit(os);
    EXPECT_EQ(os.str(), row.expected) << row.form;
  }
}

TEST_F(Emitters, RegularElseEdge) {
  // The else edge is regular here, so BLIF gets "0-1" and the array form A[4] without "!". The
  // terminal is the then child, so it is written before c's node.
  const bdd g = m.Bdd_or(a, c);  // if a then 1 else c
  std::ostringstream os;
  m.Print_node_for_eval_BLIF("", "", "W", os, g.node());
  EXPECT_EQ(os.str(),
            ".names W_1\n1\n\n"
            ".names c W_4\n1 1\n\n"
            ".names a W_1 W_4 W_6\n11- 1\n0-1 1\n\n");
  // The BLIF call left g's nodes marked.
  m.Bdd_global_clear_marks();
  EXPECT_EQ(array_form(g.node()),
            "   A[1]= !0;\n"
            "  A[4]= c;\n"
            "  A[6]= a && A[1] || !a && A[4];\n");
}

TEST_F(Emitters, TerminalAndVariableAlone) {
  // Bdd_zero's node is the terminal itself, so only the constant line appears. A null node writes
  // nothing.
  EXPECT_EQ(array_form(m.Bdd_zero().node()), "   A[1]= !0;\n");
  EXPECT_EQ(array_form(c.node()), "  A[4]= c;\n");
  EXPECT_EQ(array_form(nullptr), "");
}

TEST_F(Emitters, SharedNodesAreWrittenOncePerClearing) {
  const bdd g = m.Bdd_and(a, m.Bdd_not(b));
  const std::string first = array_form(f.node());
  // NOT (a AND NOT b) is "if a then b else true", reached complemented.
  EXPECT_EQ(g.link_type(), -1);
  // g's children 3 and 1 are still marked from writing f, so only g's own line is written, with a
  // regular else edge.
  EXPECT_EQ(array_form(g.node()), "  A[6]= a && A[3] || !a && A[1];\n");
  m.Bdd_global_clear_marks();
  EXPECT_EQ(array_form(f.node()), first);
  // Clearing only g's marks is enough to write its shared children 3 and 1 again.
  m.Bdd_clear_marks(g);
  EXPECT_EQ(array_form(g.node()),
            "  A[3]= b;\n"
            "   A[1]= !0;\n"
            "  A[6]= a && A[3] || !a && A[1];\n");
}

TEST_F(Emitters, VhdlInputs) {
  std::ostringstream os;
  // The input line marks b's node, so the later walk of f skips it and A(3) appears once.
  m.Print_node_for_eval_VHDL_input("in_", "_s", "A", os, "b");
  m.Print_node_for_eval_VHDL_reset_input("A", os, "a");
  // A name no variable has writes nothing, in both input forms.
  m.Print_node_for_eval_VHDL_reset_input("A", os, "nobody");
  m.Print_node_for_eval_VHDL_input("", "", "A", os, "nobody");
  m.Print_node_for_eval_VHDL("", "", "A", os, f.node());
  EXPECT_EQ(os.str(),
            "      A(3) <= in_b_s;\n"
            "      A(2) <= '0';\n"
            "      A(1) <= '1';\n"
            "      A(5) <= (a and A(3)) or (not a and not A(1));\n");
  EXPECT_EQ(a.node()->mark, 0);
}

TEST_F(Emitters, VhdlNodeName) {
  // A complemented handle gets the "not " prefix before the same node name.
  EXPECT_EQ(m.Bdd_not(f).vhdl_node_name("S"), "not S(5)");
  EXPECT_EQ(f.vhdl_node_name("S"), "S(5)");
}

TEST_F(Emitters, StructureDump) {
  std::ostringstream os;
  m.Print_bdd_structure(os, f);
  // "node" counts nodes in visit order from 0, "index" is the variable index (-1 at the terminal),
  // and a complemented edge is wrapped in not( ).
  EXPECT_EQ(os.str(),
            "if a (node: 0,index: 0)\n"
            "  b (node: 1,index: 1)\n"
            "else (not a)\n"
            "  not(\n"
            "      1 (node: 2,index: -1)\n"
            "     )\n");
  std::ostringstream negated;
  m.Print_bdd_structure(negated, m.Bdd_not(a));
  EXPECT_EQ(negated.str(),
            "not(\n"
            "     a (node: 0,index: 0)\n"
            "   )\n");
}

// The dump reads the names of this manager's variables: a handle on a node
// that is no function of it ends the process, as the covers do; an empty
// handle has no node to number or write.
TEST_F(Emitters, StructureDumpOfAHandleOfAnotherManager) {
  bddpp_manager other;
  // t and u come fifth and sixth, past m's three variables.
  for (const char* name : {"p", "q", "r", "s", "t", "u"})
    other.New_var_last(name);
  const bdd foreign = other.Bdd_and(other.Bdd_var_by_name("t"), other.Bdd_var_by_name("u"));
  const struct {
    const char* what;
    bdd f;
  } cases[] = {
      {"a function of another manager", foreign},
      {"this manager's name on another manager's node", bdd(&m, 1, foreign.node())},
      {"another manager's name on this manager's node", bdd(&other, 1, f.node())},
  };
  for (const auto& c : cases) {
    // The exit happens in a child process, so the test binary goes on to the next case.
    EXPECT_EXIT(
        {
          std::ostringstream os;
          m.Print_bdd_structure(os, c.f);
        },
        testing::ExitedWithCode(1),
        "^ERROR in bddpp_manager::Print_bdd_structure\\(\\):\n"
        "   bdd : adr manager= .*, is not allocated or associated with a bad BDD "
        "manager\\.\\.\\.\n$")
        << c.what;
  }
  mox_test::stream_capture err;
  std::ostringstream os;
  // An empty handle writes nothing; the only output is Bdd_incremental_id's warning on the
  // captured error stream.
  m.Print_bdd_structure(os, bdd());
  EXPECT_EQ(os.str(), "");
  EXPECT_EQ(err.take(), "Warning: call bddpp_manager::Bdd_incremental_id() with null reference!\n");
}

TEST_F(Emitters, StructureDumpOfSharedNodes) {
  // g = if a then b XOR c else (NOT b) AND c: c's node is written on
  // every path, the inner nodes once each.
  const bdd bc = m.Bdd_xor(b, c);
  const bdd g = m.Bdd_ite(a, bc, m.Bdd_and(bc, m.Bdd_not(b)));
  std::ostringstream os;
  // The node numbers count c's node once as 2 even though it is written on every path; the second
  // b node is numbered 4 after the terminal's 3.
  m.Print_bdd_structure(os, g);
  EXPECT_EQ(os.str(),
            "not(\n"
            "     if a (node: 0,index: 0)\n"
            "       if b (node: 1,index: 1)\n"
            "         c (node: 2,index: 2)\n"
            "       else (not b)\n"
            "         not(\n"
            "             c (node: 2,index: 2)\n"
            "            )\n"
            "     else (not a)\n"
            "       if b (node: 4,index: 1)\n"
            "         1 (node: 3,index: -1)\n"
            "       else (not b)\n"
            "         not(\n"
            "             c (node: 2,index: 2)\n"
            "            )\n"
            "   )\n");
}

TEST(EmittersShared, AnInnerNodeMetAgainIsNamedByItsNumber) {
  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  const bdd b = m.New_var_last("b");
  const bdd c = m.New_var_last("c");
  const bdd d = m.New_var_last("d");
  const bdd g = m.Bdd_and(m.Bdd_or(a, b), m.Bdd_xor(c, d));
  std::ostringstream os;
  m.Print_bdd_structure(os, g);
  m.Print_bdd_by_nodes_list(os, g);
  // When the walk meets the inner c node again under b, it writes "already found node: 1" instead
  // of the subtree. Each list entry reads: number, variable index, then-number, else-number, else
  // link type.
  EXPECT_EQ(os.str(),
            "not(\n"
            "     if a (node: 0,index: 0)\n"
            "       if c (node: 1,index: 2)\n"
            "         d (node: 2,index: 3)\n"
            "       else (not c)\n"
            "         not(\n"
            "             d (node: 2,index: 3)\n"
            "            )\n"
            "     else (not a)\n"
            "       if b (node: 4,index: 1)\n"
            "         already found node: 1\n"
            "       else (not b)\n"
            "         1 (node: 3,index: -1)\n"
            "   )\n"
            "nombre de noeud trouves: 5\n"
            "0: 0:1:4,1\n"
            "1: 2:2:2,-1\n"
            "2: 3:3:3,-1\n"
            "3: -1:-3:-3,1\n"
            "4: 1:1:3,1\n");
}

TEST_F(Emitters, NodeLists) {
  std::ostringstream os;
  m.Print_bdd_by_nodes_list(os, f);
  EXPECT_EQ(os.str(),
            "nombre de noeud trouves: 3\n"
            "0: 0:1:2,-1\n"
            "1: 1:2:2,-1\n"
            "2: -1:-3:-3,1\n");
  const long map[3] = {10, 20, 30};
  std::ostringstream mapped;
  // The map replaces each variable index by map[index], the terminal keeping -1, and the count
  // line is left out.
  m.Print_bdd_by_nodes_list(mapped, f, map);
  EXPECT_EQ(mapped.str(),
            "0: 10:1:2,-1\n"
            "1: 20:2:2,-1\n"
            "2: -1:-3:-3,1\n");
}

TEST_F(Emitters, NodeListsOfSeveralFunctions) {
  const std::list<bdd> fs{f, m.Bdd_not(b), m.Bdd_or(b, c)};
  std::ostringstream os;
  m.Print_bdds_list_by_nodes_list(os, fs);
  // The functions share one numbering: NOT b reuses b's node 1 and adds no entry, and b OR c adds
  // only 3 and 4. The header lists the variable names.
  EXPECT_EQ(os.str(),
            "bdd_vars: \n"
            "a,b,c;\n"
            "bdd_nodes: \n"
            "0: 0:1:2,-1\n"
            "1: 1:2:2,-1\n"
            "2: -1:-3:-3,1\n"
            "3: 1:2:4,1\n"
            "4: 2:2:2,-1\n");
  const long map[3] = {7, 8, 9};
  std::ostringstream mapped;
  // With a map, the header is replaced by the node count, 5.
  m.Print_bdds_list_by_nodes_list(mapped, fs, map);
  EXPECT_EQ(mapped.str(),
            "5\n"
            "0: 7:1:2,-1\n"
            "1: 8:2:2,-1\n"
            "2: -1:-3:-3,1\n"
            "3: 8:2:4,1\n"
            "4: 9:2:2,-1\n");
}

TEST(EmittersEmpty, NodeListOfNoFunction) {
  bddpp_manager m;
  std::ostringstream os;
  m.Print_bdds_list_by_nodes_list(os, std::list<bdd>());
  // With no variables the name line is just ";".
  EXPECT_EQ(os.str(), "bdd_vars: \n;\nbdd_nodes: \n");
}

TEST_F(Emitters, NodeEntries) {
  // Marks are cleared first so Bdd_incremental_id can number f's nodes 0, 1, 2, the numbers the
  // entries print; the terminal gets 2.
  m.Bdd_clear_marks(f);
  m.Bdd_incremental_id(f.node(), 0);
  std::ostringstream os;
  m.Print_bdd_node(os, m.Bdd_node_one());
  os << "|";
  Print_bdd_node(os, f.node());
  os << "|";
  // Both the free and the member overload write nothing for a null node.
  Print_bdd_node(os, nullptr);
  m.Print_bdd_node(os, nullptr);
  EXPECT_EQ(os.str(), "2: -1:-3:-3,1|0: 0:1:2,-1|");

  std::ostringstream expected;
  expected << static_cast<const void*>(f.node()) << ": 0:" << static_cast<const void*>(b.node())
           << ":" << static_cast<const void*>(m.Bdd_node_one()) << ",-1";
  std::ostringstream with_adress;
  m.Print_bdd_node_with_adress(with_adress, f.node());
  EXPECT_EQ(with_adress.str(), expected.str());
  std::ostringstream terminal;
  m.Print_bdd_node_with_adress(terminal, m.Bdd_node_one());
  // Only the part from the first colon is compared, since the terminal's own address varies; its
  // children print as -3.
  EXPECT_EQ(terminal.str().substr(terminal.str().find(':')), ": -1:-3:-3,1");
}

TEST_F(Emitters, CharsAndPlaceholders) {
  std::ostringstream os;
  // Chars writes the character count times; zero and negative counts write nothing.
  m.Chars('*', 3, os);
  m.Chars('*', 0, os);
  m.Chars('*', -2, os);
  EXPECT_EQ(os.str(), "***");
  mox_test::stream_capture err;
  m.Print_bdd_structure(stdout, f);
  EXPECT_EQ(err.take(), "bddpp_manager::Print_bdd_structure(FILE * file,bdd f) A FAIRE\n");
}

}  // namespace

namespace {

// The array form written by the definition itself: one recursive walk,
// post-order, then child before else child, each unmarked node once.
void reference_array_form(const bddpp_manager& m, bdd_node* n, std::ostream& os) {
  // The mark check comes first, so a node shared by several functions is written once until the
  // marks are cleared.
  if (n == nullptr || n->mark) return;
  n->mark = 1;
  const auto ref = [](const bdd_node* node) {
    return "A[" + std::to_string(node->global_id) + "]";
  };
  // The terminal is tested before var_id is read and is written as the negated zero constant.
  if (n == m.Bdd_node_one()) {
    os << "   " << ref(n) << "= !0;\n";
    return;
  }
  const std::string x = m.Name_var_by_id(n->var_id);
  // A plain variable node is written as its name without visiting its children, which is why b's
  // line in ArrayForm does not write the terminal.
  if (n->then_node == m.Bdd_node_one() && n->else_node == m.Bdd_node_one() &&
      n->else_link_type == -1) {
    os << "  " << ref(n) << "= " << x << ";\n";
    return;
  }
  // Then child before else child, both before the node itself, gives the post-order the emitter is
  // expected to match.
  reference_array_form(m, n->then_node, os);
  reference_array_form(m, n->else_node, os);
  os << "  " << ref(n) << "= " << x << " && " << ref(n->then_node) << " || !" << x << " && "
     << (n->else_link_type == 1 ? ref(n->else_node) : "!" + ref(n->else_node)) << ";\n";
}

}  // namespace

// Random functions written one after the other, the marks kept between them
// as a file does: the same lines in the same order as the recursive walk.
TEST(EmittersRandom, TheWalkWritesWhatTheRecursiveDefinitionWrites) {
  // A fixed seed makes every round reproducible.
  std::mt19937 rng(17);
  for (int round = 0; round < 30; ++round) {
    // A fresh manager each round restarts the ids and the marks.
    bddpp_manager m;
    std::vector<bdd> pool;
    for (int i = 0; i < 7; ++i)
      pool.push_back(m.New_var_last("v" + std::to_string(i)));
    for (int step = 0; step < 25; ++step) {
      const bdd f = pool[rng() % pool.size()], g = pool[rng() % pool.size()];
      switch (rng() % 4) {
        case 0:
          pool.push_back(m.Bdd_and(f, g));
          break;
        case 1:
          pool.push_back(m.Bdd_or(f, m.Bdd_not(g)));
          break;
        case 2:
          pool.push_back(m.Bdd_xor(f, g));
          break;
        default:
          // The third operand is drawn after the switch value, so the draw order stays fixed for
          // the seed.
          pool.push_back(m.Bdd_ite(f, g, pool[rng() % pool.size()]));
          break;
      }
    }
    std::ostringstream written, expected;
    // Both writers use the node marks, so each starts from cleared marks. Between functions the
    // marks are kept, so nodes shared with earlier functions are written once.
    m.Bdd_global_clear_marks();
    // Starts at 7 to skip the bare variables and write only the built functions.
    for (std::size_t k = 7; k < pool.size(); ++k)
      m.Print_node_for_eval(" || ", " && ", "!", "", "", "", "0", ";", "A", written,
                            pool[k].node());
    m.Bdd_global_clear_marks();
    for (std::size_t k = 7; k < pool.size(); ++k)
      reference_array_form(m, pool[k].node(), expected);
    EXPECT_EQ(written.str(), expected.str()) << "round " << round;
    pool.clear();
  }
}
