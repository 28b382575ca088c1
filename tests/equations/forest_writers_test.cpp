// The writers of one equation and of a whole forest, compared with whole
// expected texts. Node ids are global to the manager: the expected texts
// name them {key} and take them from the forest's own functions.

#include <functional>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "equations_test_support.h"

namespace {

// A dated forest over inputs a, b, c (order indexes 0 to 2) with
//   t (3) = 1, x (4) = a & !b, y (5) = b, z (6) = !a,
//   u (7) = (a & !b) | c, o (8) = !(a & !b),
// so that x and o share their root node, u shares the terminal, y is a
// plain copy and z a negated variable.
class sample_forest : public forest_test {
 protected:
  // Each var call makes the next variable in the order, so the order indexes follow the call
  // order: the inputs first, then t to o as the equation calls run. The ids map is read only once
  // the whole forest is built.
  sample_forest() {
    a = var("a"), b = var("b"), c = var("c");
    // In the expected texts this function's root P is written as a ? b : 1, which is !a | b. So x
    // reads P negated (x= !T[{P}]) and o, built from NOT(x_function), reads the same node plain.
    const bdd x_function = AND(a, NOT(b));
    // u's root R branches on a, and its then-branch Q is b ? c : 1. That is why the expected texts
    // name Q through then_node rather than through a function of its own.
    const bdd u_function = OR(x_function, c);
    // t's function is the constant one, so every node writer gives t a line that reads only the
    // terminal {1}.
    equation("t", var("t"), m->Bdd_one());
    equation("x", var("x"), x_function);
    equation("y", var("y"), b);
    equation("z", var("z"), NOT(a));
    equation("u", var("u"), u_function);
    equation("o", var("o"), NOT(x_function));
    // The dates must be computed before any writer runs. QxcTables also reads the late_dates
    // filled here.
    wood->compute_dates();
    // The keys 1, a, b, c name the terminal and the variable nodes, and P, Q, R name the internal
    // nodes. QxcTables adds date keys to this map later in its own fixture.
    ids = {{"1", m->Bdd_node_one()->global_id}, {"a", a.node()->global_id},
           {"b", b.node()->global_id},          {"c", c.node()->global_id},
           {"P", x_function.node()->global_id}, {"Q", u_function.node()->then_node->global_id},
           {"R", u_function.node()->global_id}};
  }

  // text with every {key} replaced by ids[key].
  std::string filled(std::string text) const {
    // Each key is replaced in turn. Every replacement is a run of digits with no braces, so it can
    // never form another key's mark. For example, with ids["P"] = 17, "T[{P}]" becomes "T[17]".
    for (const auto& [key, id] : ids) {
      const std::string mark = "{" + key + "}";
      // The search resumes at the replaced position. The digits written there hold no brace, so
      // the loop moves on to the next real mark.
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), std::to_string(id));
    }
    // The text is taken by value, so the table's expected literals are never changed.
    return text;
  }

  bdd a, b, c;
  // The map is keyed by mark name, and its values are global node ids or, after QxcTables adds
  // them, late dates.
  std::map<std::string, long> ids;
};

// One writer call paired with the whole text it must produce. The what string labels the case
// through SCOPED_TRACE, so a failure names its writer.
struct writer_case {
  const char* what;
  // The writer gets the forest and the stream. Each case then binds its own Put_ method and
  // arguments in the lambda, and one loop drives them all.
  std::function<void(Bddexpressionwood&, std::ostream&)> write;
  // The node-writer and qxc expected texts may hold {key} marks for filled. The sum-of-products
  // texts are compared as they stand.
  const char* expected;
};

// Only u is passed as an output, and in the Put_c texts only u's line is written as a store
// through a pointer (*u=).
const std::list<std::string> kOutputU{"u"};

// The evaluation order is t, x, y, z, u, o (t reads nothing).
const writer_case kNodeWriters[] = {
    {"Put_c", [](Bddexpressionwood& w, std::ostream& os) { w.Put_c(os, "T", kOutputU); },
     "   T[{1}]= !0;\n"
     "   t= T[{1}];\n"
     "  T[{b}]= b;\n"
     "  T[{P}]= a && T[{b}] || !a && T[{1}];\n"
     "   x= !T[{P}];\n"
     "   y= b;\n"
     "  T[{a}]= a;\n"
     "   z= !T[{a}];\n"
     "  T[{c}]= c;\n"
     "  T[{Q}]= b && T[{c}] || !b && T[{1}];\n"
     "  T[{R}]= a && T[{Q}] || !a && T[{c}];\n"
     "  *u= T[{R}];\n"
     "   o= T[{P}];\n"},
    {"Put_c with prefix and suffix",
     [](Bddexpressionwood& w, std::ostream& os) { w.Put_c(os, "T", kOutputU, "v_", "_s"); },
     "   T[{1}]= !0;\n"
     "   v_t_s= T[{1}];\n"
     "  T[{b}]= v_b_s;\n"
     "  T[{P}]= v_a_s && T[{b}] || !v_a_s && T[{1}];\n"
     "   v_x_s= !T[{P}];\n"
     "   v_y_s= v_b_s;\n"
     "  T[{a}]= v_a_s;\n"
     "   v_z_s= !T[{a}];\n"
     "  T[{c}]= v_c_s;\n"
     "  T[{Q}]= v_b_s && T[{c}] || !v_b_s && T[{1}];\n"
     "  T[{R}]= v_a_s && T[{Q}] || !v_a_s && T[{c}];\n"
     "  *v_u_s= T[{R}];\n"
     "   v_o_s= T[{P}];\n"},
    {"Put_ino_grafcet",
     [](Bddexpressionwood& w, std::ostream& os) {
       // The levels are indexed by order index, one for each variable. Level 1 gives an if/else
       // calling name_true and name_false.
       std::vector<int> levels(static_cast<size_t>(w.Nb_bdd_vars()), 1);
       levels[7] = 0;  // u: one call
       // Only x, u and y are written as calls. The other equations, z, t and o, stay plain
       // assignments. Because u is at level 0, it gets an if that calls u() with no else branch.
       w.Put_ino_grafcet(os, "T", {"x", "u", "y"}, "", "", levels);
     },
     "   T[{1}]= !0;\n"
     "   t= T[{1}];\n"
     "  T[{b}]= b;\n"
     "  T[{P}]= a && T[{b}] || !a && T[{1}];\n"
     "  if(!T[{P}])\n"
     "  {\n"
     "     x_true();\n"
     "  }\n"
     "  else\n"
     "  {\n"
     "     x_false();\n"
     "  }\n"
     "\n"
     "  if(b)\n"
     "  {\n"
     "     y_true();\n"
     "  }\n"
     "  else\n"
     "  {\n"
     "     y_false();\n"
     "  }\n"
     "\n"
     "  T[{a}]= a;\n"
     "   z= !T[{a}];\n"
     "  T[{c}]= c;\n"
     "  T[{Q}]= b && T[{c}] || !b && T[{1}];\n"
     "  T[{R}]= a && T[{Q}] || !a && T[{c}];\n"
     "  if(T[{R}])\n"
     "  {\n"
     "     u();\n"
     "  }\n"
     "\n"
     "   o= T[{P}];\n"},
    {"Put_csharp", [](Bddexpressionwood& w, std::ostream& os) { w.Put_csharp(os, "T"); },
     "  T[{1}]= !false;\n"
     "  t= T[{1}];\n"
     "  T[{b}]= b;\n"
     "  T[{P}]= a && T[{b}] || !a && T[{1}];\n"
     "  x= !T[{P}];\n"
     "  y= b;\n"
     "  T[{a}]= a;\n"
     "  z= !T[{a}];\n"
     "  T[{c}]= c;\n"
     "  T[{Q}]= b && T[{c}] || !b && T[{1}];\n"
     "  T[{R}]= a && T[{Q}] || !a && T[{c}];\n"
     "  u= T[{R}];\n"
     "  o= T[{P}];\n"},
    {"Put_csharp indented by 1, prefix and suffix",
     [](Bddexpressionwood& w, std::ostream& os) { w.Put_csharp(os, "T", "s.", "", 1); },
     " T[{1}]= !false;\n"
     " s.t= T[{1}];\n"
     " T[{b}]= s.b;\n"
     " T[{P}]= s.a && T[{b}] || !s.a && T[{1}];\n"
     " s.x= !T[{P}];\n"
     " s.y= s.b;\n"
     " T[{a}]= s.a;\n"
     " s.z= !T[{a}];\n"
     " T[{c}]= s.c;\n"
     " T[{Q}]= s.b && T[{c}] || !s.b && T[{1}];\n"
     " T[{R}]= s.a && T[{Q}] || !s.a && T[{c}];\n"
     " s.u= T[{R}];\n"
     " s.o= T[{P}];\n"},
    {"Put_lustre", [](Bddexpressionwood& w, std::ostream& os) { w.Put_lustre(os, "L"); },
     "   L[{1}]= not false;\n"
     "   t= L[{1}];\n"
     "  L[{b}]= b;\n"
     "  L[{P}]= a and L[{b}] or not a and L[{1}];\n"
     "   x= not L[{P}];\n"
     "   y= b;\n"
     "  L[{a}]= a;\n"
     "   z= not L[{a}];\n"
     "  L[{c}]= c;\n"
     "  L[{Q}]= b and L[{c}] or not b and L[{1}];\n"
     "  L[{R}]= a and L[{Q}] or not a and L[{c}];\n"
     "   u= L[{R}];\n"
     "   o= L[{P}];\n"},
    {"Put_lustre_arrayless",
     [](Bddexpressionwood& w, std::ostream& os) { w.Put_lustre_arrayless(os, "n"); },
     "   n_{1}= not false;\n"
     "   t= n_{1};\n"
     "  n_{b}= b;\n"
     "  n_{P}= a and n_{b} or not a and n_{1};\n"
     "   x= not n_{P};\n"
     "   y= b;\n"
     "  n_{a}= a;\n"
     "   z= not n_{a};\n"
     "  n_{c}= c;\n"
     "  n_{Q}= b and n_{c} or not b and n_{1};\n"
     "  n_{R}= a and n_{Q} or not a and n_{c};\n"
     "   u= n_{R};\n"
     "   o= n_{P};\n"},
    {"Put_doc", [](Bddexpressionwood& w, std::ostream& os) { w.Put_doc(os, "node"); },
     "   t= true;\n"
     "   node_{b}:= b;\n"
     "   node_{1}:= TRUE;\n"
     "   node_{P}:= a & node_{b} | !a & node_{1};\n"
     "   x= !node_{P}\n"
     "   y= b;\n"
     "   node_{a}:= a;\n"
     "   z= !node_{a}\n"
     "   node_{c}:= c;\n"
     "   node_{Q}:= b & node_{c} | !b & node_{1};\n"
     "   node_{R}:= a & node_{Q} | !a & node_{c};\n"
     "   u= node_{R}\n"
     "   o= node_{P}\n"},
    {"Put_blif", [](Bddexpressionwood& w, std::ostream& os) { w.Put_blif(os, "W"); },
     ".names W_{1}\n1\n\n"
     ".names W_{1} t\n1 1\n\n"
     ".names b W_{b}\n1 1\n\n"
     ".names a W_{b} W_{1} W_{P}\n11- 1\n0-1 1\n\n"
     ".names W_{P} x\n0 1\n\n"
     ".names b y\n1 1\n\n"
     ".names a W_{a}\n1 1\n\n"
     ".names W_{a} z\n0 1\n\n"
     ".names c W_{c}\n1 1\n\n"
     ".names b W_{c} W_{1} W_{Q}\n11- 1\n0-1 1\n\n"
     ".names a W_{Q} W_{c} W_{R}\n11- 1\n0-1 1\n\n"
     ".names W_{R} u\n1 1\n\n"
     ".names W_{P} o\n1 1\n\n"},
    {"Put_blif with a mask (x and y only)",
     [](Bddexpressionwood& w, std::ostream& os) {
       // The mask is indexed by order index. x and y (4 and 5) get 1, z (6) gets 2, and everything
       // else gets 0. In the expected text only x, y and the nodes they read are written. The
       // other equations leave bare newlines, and b's node line comes before the terminal's.
       std::vector<int> mask(static_cast<size_t>(w.Nb_bdd_vars()), 0);
       mask[4] = mask[5] = 1;
       mask[6] = 2;
       w.Put_blif(os, "W", mask);
     },
     "\n"
     ".names b W_{b}\n1 1\n\n"
     ".names W_{1}\n1\n\n"
     ".names a W_{b} W_{1} W_{P}\n11- 1\n0-1 1\n\n"
     ".names W_{P} x\n0 1\n\n"
     ".names b y\n1 1\n\n"
     "\n\n\n"},
    {"Put_vhdl",
     [](Bddexpressionwood& w, std::ostream& os) {
       // The inputs a, b, c become S registers that reset to '0' and latch on the rising edge. The
       // outputs u and q reset to '0', and u is assigned from S({R}) on the falling edge. The two
       // extra statements go into the reset branch and the falling-edge branch. In the
       // actualisation part, u's line is replaced by a comment.
       w.Put_vhdl(os, "S", {"a", "b", "c"}, {"u", "q"}, {"r <= '0'"}, {"r <= r_next"});
     },
     "process (reset,clk)\n"
     "begin\n"
     "  if (reset = '0') then \n"
     "    u <= '0';\n"
     "    q <= '0';\n"
     "    r <= '0';\n"
     "      S({a}) <= '0';\n"
     "      S({b}) <= '0';\n"
     "      S({c}) <= '0';\n"
     "  elsif ( clk'event and clk='1') then \n"
     "      S({a}) <= a;\n"
     "      S({b}) <= b;\n"
     "      S({c}) <= c;\n"
     "  elsif ( clk'event and clk='0') then \n"
     "      u <= S({R});\n"
     "    r <= r_next;\n"
     "   end if;\n"
     "end process;\n"
     "\n"
     "-- actualisation\n"
     "      S({1}) <= '1';\n"
     "      t <= S({1});\n"
     "      S({P}) <= (S({a}) and S({b})) or (not S({a}) and S({1}));\n"
     "      x <= not S({P});\n"
     "      y <= S({b});\n"
     "      z <= not S({a});\n"
     "      S({Q}) <= (S({b}) and S({c})) or (not S({b}) and S({1}));\n"
     "      S({R}) <= (S({a}) and S({Q})) or (not S({a}) and S({c}));\n"
     "      -- final output evaluation of u in process\n"
     "      o <= S({P});\n"},
};

}  // namespace

using ForestWriters = sample_forest;

// Each writer runs twice on fresh streams. The first text must match the filled expectation, and
// the second must match the first.
TEST_F(ForestWriters, NodeByNodeWritersWriteEveryNodeOnceInEvaluationOrder) {
  for (const writer_case& w : kNodeWriters) {
    SCOPED_TRACE(w.what);
    std::ostringstream os;
    // In each expected text every node appears on the left of exactly one line, before any line
    // that reads it.
    w.write(*wood, os);
    EXPECT_EQ(os.str(), filled(w.expected));
    // The marks are cleared at the start of every file: a second file is
    // the same text.
    std::ostringstream again;
    // The second text is compared with the first, not refilled, so any mark left over from the
    // first run would show up as a difference.
    w.write(*wood, again);
    EXPECT_EQ(again.str(), os.str());
  }
}

namespace {

// The integer argument is the cover type, 1 for every case here. These texts name variables and
// never nodes, so no marks are filled. Here o comes out as the cover b or not a of !(a & !b).
const writer_case kSumOfProductsWriters[] = {
    {"Put_basic_doc", [](Bddexpressionwood& w, std::ostream& os) { w.Put_basic_doc(os, 1); },
     "t = 1;\n"
     "x = a and not b;\n"
     "y = b;\n"
     "z = not a;\n"
     "u = a and not b or c;\n"
     "o = b or not a;\n"},
    {"Put_systemc", [](Bddexpressionwood& w, std::ostream& os) { w.Put_systemc(os, 1); },
     "    t = 1;\n"
     "    x = a && ! b;\n"
     "    y = b;\n"
     "    z = ! a;\n"
     "    u = a && ! b || c;\n"
     "    o = b || ! a;\n"},
    {"Put_cat", [](Bddexpressionwood& w, std::ostream& os) { w.Put_cat(os, "A", 1); },
     "   A[3]= 1;\n"
     "   A[4]= A[0] && !A[1];\n"
     "   A[5]= A[1];\n"
     "   A[6]= !A[0];\n"
     "   A[7]= A[0] && !A[1] || A[2];\n"
     "   A[8]= A[1] || !A[0];\n"},
    {"Put_esterel", [](Bddexpressionwood& w, std::ostream& os) { w.Put_esterel(os, 1); },
     "  present [tick] then\n    emit t\n  end present\n"
     "  ||\n"
     "  present [a and not b] then\n    emit x\n  end present\n"
     "  ||\n"
     "  present [b] then\n    emit y\n  end present\n"
     "  ||\n"
     "  present [not a] then\n    emit z\n  end present\n"
     "  ||\n"
     "  present [a and not b or c] then\n    emit u\n  end present\n"
     "  ||\n"
     "  present [b or not a] then\n    emit o\n  end present\n"},
    {"Put_latex", [](Bddexpressionwood& w, std::ostream& os) { w.Put_latex(os, 1); },
     "\\begin{itemize}\n"
     "\\item $t = 1$\n"
     "\\item $x = a.\\overline{b}$\n"
     "\\item $y = b$\n"
     "\\item $z = \\overline{a}$\n"
     "\\item $u = a.\\overline{b} + c$\n"
     "\\item $o = b + \\overline{a}$\n"
     "\\end{itemize}\n"},
};

}  // namespace

TEST_F(ForestWriters, SumOfProductsWritersLeaveTheMarksAlone) {
  for (const writer_case& w : kSumOfProductsWriters) {
    SCOPED_TRACE(w.what);
    // The marks are cleared before each writer, so a nonzero mark left on the terminal can only
    // come from that writer.
    m->Bdd_global_clear_marks();
    std::ostringstream os;
    w.write(*wood, os);
    EXPECT_EQ(os.str(), w.expected);
    // Only the terminal node's mark is checked, and every equation except y and z reaches the
    // terminal.
    EXPECT_EQ(m->Bdd_node_one()->mark, 0);
  }
}

namespace {

// qxc codes of a, b, c, t, x, y, z, u, o; u is not generated.
const long kCodes[] = {10, 11, 12, 13, 14, 15, 16, -1, 18};

}  // namespace

TEST_F(ForestWriters, QxcTables) {
  // The late dates are indexed by order index. u's date (index 7) is not needed because its code
  // is -1 and it is never written out.
  const long* late = wood->late_dates.get();
  // These keys go into this test's own fixture's ids, so filled can replace {Lt} and the others in
  // the texts below.
  ids["Lt"] = late[3], ids["Lx"] = late[4], ids["Ly"] = late[5], ids["Lz"] = late[6],
  ids["Lo"] = late[8];
  // The qxc_0_3_0 texts give each expression a table of input columns with its code last. The
  // other two list four numbered nodes first. Each expression line then ends with a node number
  // and a sign: x uses node 1 with -1, and o uses node 1 with 1.
  const writer_case cases[] = {
      {"Put_qxc_0_3_0 with comments",
       [](Bddexpressionwood& w, std::ostream& os) { w.Put_qxc_0_3_0(os, kCodes, 1, 1); },
       "// expression 3:  t= 1;\n0 {Lt}\n13:\n1;\n\n"
       "// expression 4:  x= a and not b;\n1 {Lx}\n10 11 14:\n1 0  1;\n\n"
       "// expression 5:  y= b;\n1 {Ly}\n11 15:\n1  1;\n\n"
       "// expression 6:  z= not a;\n1 {Lz}\n10 16:\n0  1;\n\n"
       "// no generate expression about:7:  u= a and not b or c;\n\n"
       "// expression 8:  o= b or not a;\n1 {Lo}\n10 11 18:\n- 1  1,\n0 -  1;\n\n"},
      {"Put_qxc_0_3_0 without comments",
       [](Bddexpressionwood& w, std::ostream& os) { w.Put_qxc_0_3_0(os, kCodes, 1, 0); },
       "0 {Lt}\n13:\n1;\n\n"
       "1 {Lx}\n10 11 14:\n1 0  1;\n\n"
       "1 {Ly}\n11 15:\n1  1;\n\n"
       "1 {Lz}\n10 16:\n0  1;\n\n"
       "1 {Lo}\n10 11 18:\n- 1  1,\n0 -  1;\n\n"},
      // Nodes numbered in one preorder over t, x, y, z, o: the terminal 0,
      // x's root 1, b 2, a 3.
      {"Put_qxc_2_0_4 with comments",
       [](Bddexpressionwood& w, std::ostream& os) { w.Put_qxc_2_0_4(os, kCodes, 1); },
       "4\n"
       "0: -1:-3:-3,1\n"
       "1: 10:2:0,1\n"
       "2: 11:0:0,-1\n"
       "3: 10:0:0,-1\n"
       "expressions:\n"
       "// expression 3:  t= 1;\n0 {Lt} 13:0,1\n"
       "// expression 4:  x= a and not b;\n1 {Lx} 14:1,-1\n"
       "// expression 5:  y= b;\n1 {Ly} 15:2,1\n"
       "// expression 6:  z= not a;\n1 {Lz} 16:3,-1\n"
       "// no generate expression about:7:  u= a and not b or c;\n\n"
       "// expression 8:  o= b or not a;\n1 {Lo} 18:1,1\n"},
      // The comments' node lines: only the nodes the node list left
      // unmarked (those of u alone).
      {"Put_qxc with comments",
       [](Bddexpressionwood& w, std::ostream& os) { w.Put_qxc(os, kCodes, 1); },
       "4\n"
       "0: -1:-3:-3,1\n"
       "1: 10:2:0,1\n"
       "2: 11:0:0,-1\n"
       "3: 10:0:0,-1\n"
       "expressions:\n"
       "// expression 3:   t= true;\n0 {Lt} 13:0,1,()\n"
       "// expression 4:   x= !node_{P}\n1 {Lx} 14:1,-1,(10 11 )\n"
       "// expression 5:   y= b;\n1 {Ly} 15:2,1,(11 )\n"
       "// expression 6:   z= !node_{a}\n1 {Lz} 16:3,-1,(10 )\n"
       "// no generate expression about:7:   node_{c}:= c;\n"
       "   node_{Q}:= b & node_{c} | !b & node_{1};\n"
       "   node_{R}:= a & node_{Q} | !a & node_{c};\n"
       "   u= node_{R}\n\n"
       "// expression 8:   o= node_{P}\n1 {Lo} 18:1,1,(10 11 )\n"},
      {"Put_qxc without comments",
       [](Bddexpressionwood& w, std::ostream& os) { w.Put_qxc(os, kCodes, 0); },
       "4\n"
       "0: -1:-3:-3,1\n"
       "1: 10:2:0,1\n"
       "2: 11:0:0,-1\n"
       "3: 10:0:0,-1\n"
       "expressions:\n"
       "0 {Lt} 13:0,1,()\n"
       "1 {Lx} 14:1,-1,(10 11 )\n"
       "1 {Ly} 15:2,1,(11 )\n"
       "1 {Lz} 16:3,-1,(10 )\n"
       "1 {Lo} 18:1,1,(10 11 )\n"},
  };
  // Unlike the node-writer test, each qxc writer is run only once.
  for (const writer_case& w : cases) {
    SCOPED_TRACE(w.what);
    std::ostringstream os;
    w.write(*wood, os);
    EXPECT_EQ(os.str(), filled(w.expected));
  }
}

TEST_F(ForestWriters, QxaListing) {
  // The set holds every order index from 0 to 8, so every variable is selected.
  std::set<long> all;
  for (long i = 0; i < 9; ++i)
    all.insert(i);
  std::ostringstream os;
  wood->Put_qxa(os, kCodes, all, 0);
  // There is one line per variable code, and u has none of its own. Its code -1 appears only in
  // the second set of a, b and c. For example, c (12) is read by u alone, so its line is {-1}. The
  // first set lists the codes each equation reads.
  EXPECT_EQ(os.str(),
            "10 : {}:1, {-1,14,16,18}:1;\n"
            "11 : {}:1, {-1,14,15,18}:1;\n"
            "12 : {}:1, {-1}:1;\n"
            "13 : {}:2, {}:0;\n"
            "14 : {10,11}:2, {}:0;\n"
            "15 : {11}:2, {}:0;\n"
            "16 : {10}:2, {}:0;\n"
            "18 : {10,11}:2, {}:0;\n");

  // Only selected variables appear in the sets; with a prefix every line
  // has its reference.
  std::ostringstream prefixed;
  // Only a and x are selected, yet every variable keeps its line. The prefix's quote is escaped in
  // each bracketed reference, which ends with .qxc: and the variable's code.
  wood->Put_qxa(prefixed, kCodes, {0, 4}, 0, "lib\"x");
  EXPECT_EQ(prefixed.str(),
            "10 : {}:1, {14}:1[\"lib\\\"x.qxc:10\"];\n"
            "11 : {}:1, {14}:1[\"lib\\\"x.qxc:11\"];\n"
            "12 : {}:1, {}:1[\"lib\\\"x.qxc:12\"];\n"
            "13 : {}:2, {}:0[\"lib\\\"x.qxc:13\"];\n"
            "14 : {10}:2, {}:0[\"lib\\\"x.qxc:14\"];\n"
            "15 : {}:2, {}:0[\"lib\\\"x.qxc:15\"];\n"
            "16 : {10}:2, {}:0[\"lib\\\"x.qxc:16\"];\n"
            "18 : {10}:2, {}:0[\"lib\\\"x.qxc:18\"];\n");
}
