// Conjunction, disjunction, negation and their compositions; the tests on
// handles.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_map.h"
#include "tests/support/stream_capture.h"

namespace {

// The function's value for every assignment of the manager's variables
// (bit i of the code is the variable at order index i).
std::vector<int> truth_table(const bddpp_manager& m, const bdd& f) {
  // Loops over all 2^var_count assignments, setting values[i] from bit i of the code. With three
  // variables, code 5 sets the variables at order indices 0 and 2, so table index i carries x in
  // bit 0.
  std::vector<int> table;
  std::vector<int> values(static_cast<size_t>(m.var_count));
  for (int code = 0; code < (1 << m.var_count); ++code) {
    for (int i = 0; i < m.var_count; ++i)
      values[static_cast<size_t>(i)] = (code >> i) & 1;
    table.push_back(m.Bdd_eval_for_literal(f, values.data()));
  }
  return table;
}

// Members initialise in declaration order, so m exists before x, y and z are created at order
// indices 0, 1 and 2.
class Connectives : public testing::Test {
 protected:
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  const bdd y = m.New_var_last("y");
  const bdd z = m.New_var_last("z");
};

TEST_F(Connectives, ComplementsAndConstants) {
  // Complements, constants and equal operands must all resolve without new nodes, so the total
  // size is compared before and after.
  const long size = m.Bdd_total_size();
  EXPECT_EQ(m.Bdd_and(x, m.Bdd_not(x)), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_or(x, m.Bdd_not(x)), m.Bdd_one());
  EXPECT_EQ(m.Bdd_and(m.Bdd_one(), m.Bdd_not(y)), m.Bdd_not(y));
  EXPECT_EQ(m.Bdd_or(m.Bdd_zero(), y), y);
  EXPECT_EQ(m.Bdd_and(m.Bdd_zero(), y), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_or(y, m.Bdd_one()), m.Bdd_one());
  EXPECT_EQ(m.Bdd_and(y, y), y);
  EXPECT_EQ(m.Bdd_or(m.Bdd_not(y), m.Bdd_not(y)), m.Bdd_not(y));
  EXPECT_EQ(m.Bdd_total_size(), size);
}

TEST_F(Connectives, EqualSidesFoldIntoOneNode) {
  // (x and y) or (not x and y) has equal branches under x, so it folds to y itself.
  const bdd f = m.Bdd_or(m.Bdd_and(x, y), m.Bdd_and(m.Bdd_not(x), y));
  EXPECT_EQ(f, y);
}

// Negation shares the node and only sets the link type to -1; negating again restores the original
// handle.
TEST_F(Connectives, TheNegationFlipsTheLinkOnly) {
  const bdd f = m.Bdd_and(x, y);
  const bdd g = m.Bdd_not(f);
  EXPECT_EQ(g.node(), f.node());
  EXPECT_EQ(g.link_type(), -1);
  EXPECT_EQ(m.Bdd_not(g), f);
}

TEST_F(Connectives, XorBuildsItsPartsInOrder) {
  const bdd f = m.Bdd_xor(x, y);
  // f AND NOT g takes id 5, (NOT f) AND g id 6 and their disjunction id 7.
  EXPECT_EQ(m.Bdd_total_size(), 8);
  // The xor node tests x with both children y's node and a complemented else link. Under its -1
  // link it reads x ? not y : y, which is x xor y. Xnor and eq reuse its complement, so the size
  // stays 8.
  EXPECT_EQ(f.node()->global_id, 7);
  EXPECT_EQ(f.link_type(), -1);
  EXPECT_EQ(f.node()->then_node, y.node());
  EXPECT_EQ(f.node()->else_node, y.node());
  EXPECT_EQ(f.node()->else_link_type, -1);
  EXPECT_EQ(m.Bdd_xnor(x, y), m.Bdd_not(f));
  EXPECT_EQ(m.Bdd_eq(x, y), m.Bdd_not(f));
  EXPECT_EQ(m.Bdd_total_size(), 8);
}

TEST_F(Connectives, IteBuildsItsPartsInOrder) {
  const bdd f = m.Bdd_ite(x, y, z);
  EXPECT_EQ(m.Bdd_total_size(), 8);
  EXPECT_EQ(f.node()->global_id, 7);
  EXPECT_EQ(f.link_type(), 1);
  EXPECT_EQ(f.node()->then_node, y.node());
  EXPECT_EQ(f.node()->else_node, z.node());
  EXPECT_EQ(f.node()->else_link_type, 1);
  // The integer forms give z for (-1, -1), y for (1, -1), and for (1, 0) the same handle as
  // Bdd_ite(x, y, z).
  EXPECT_EQ(m.Bdd_ite(-1, -1, y, z), z);
  EXPECT_EQ(m.Bdd_ite(1, -1, y, z), y);
  EXPECT_EQ(m.Bdd_ite(1, 0, y, z), f);
}

TEST_F(Connectives, EveryConnectiveComputesItsFunction) {
  // Each row pairs a pointer to a two-operand member with the bitwise function it must compute;
  // results are compared assignment by assignment on the truth tables of f and g.
  struct row {
    const char* name;
    bdd (bddpp_manager::*operation)(const bdd&, const bdd&);
    int (*expected)(int, int);
  };
  const row rows[] = {
      {"and", &bddpp_manager::Bdd_and, [](int p, int q) { return p & q; }},
      {"or", &bddpp_manager::Bdd_or, [](int p, int q) { return p | q; }},
      {"nand", &bddpp_manager::Bdd_nand, [](int p, int q) { return 1 - (p & q); }},
      {"nor", &bddpp_manager::Bdd_nor, [](int p, int q) { return 1 - (p | q); }},
      {"xor", &bddpp_manager::Bdd_xor, [](int p, int q) { return p ^ q; }},
      {"xnor", &bddpp_manager::Bdd_xnor, [](int p, int q) { return 1 - (p ^ q); }},
      {"eq", &bddpp_manager::Bdd_eq, [](int p, int q) { return 1 - (p ^ q); }},
      {"implication", &bddpp_manager::Bdd_implication, [](int p, int q) { return (1 - p) | q; }},
  };
  const bdd f = m.Bdd_or(x, m.Bdd_and(m.Bdd_not(y), z));
  const bdd g = m.Bdd_xor(y, z);
  const std::vector<int> tf = truth_table(m, f);
  const std::vector<int> tg = truth_table(m, g);
  for (const row& r : rows) {
    const std::vector<int> result = truth_table(m, (m.*r.operation)(f, g));
    for (size_t i = 0; i < result.size(); ++i) {
      EXPECT_EQ(result[i], r.expected(tf[i], tg[i])) << r.name << " at " << i;
    }
  }
  // Bit 0 of the index is x, so odd indices must take g's value and even ones f's.
  const std::vector<int> ite = truth_table(m, m.Bdd_ite(x, g, f));
  for (size_t i = 0; i < ite.size(); ++i)
    EXPECT_EQ(ite[i], (i & 1) ? tg[i] : tf[i]);
}

TEST_F(Connectives, Tests) {
  const bdd nx = m.Bdd_not(x);
  // The second argument names the constant tested for: one passes only with 1, zero with 0 or with
  // the argument left out. A null handle gives 0.
  EXPECT_EQ(m.Bdd_is_tautology(m.Bdd_one(), 1), 1);
  EXPECT_EQ(m.Bdd_is_tautology(m.Bdd_one(), 0), 0);
  EXPECT_EQ(m.Bdd_is_tautology(m.Bdd_zero(), 0), 1);
  EXPECT_EQ(m.Bdd_is_tautology(m.Bdd_zero()), 1);
  EXPECT_EQ(m.Bdd_is_tautology(x), 0);
  EXPECT_EQ(m.Bdd_is_tautology(bdd()), 0);
  EXPECT_EQ(m.Bdd_is_one_tautologic(m.Bdd_one()), 1);
  EXPECT_EQ(m.Bdd_is_one_tautologic(m.Bdd_zero()), 0);
  EXPECT_EQ(m.Bdd_is_zero_tautologic(m.Bdd_zero()), 1);
  EXPECT_EQ(m.Bdd_is_var(x), 1);
  EXPECT_EQ(m.Bdd_is_var(nx), 0);
  EXPECT_EQ(m.Bdd_is_negvar(nx), 1);
  EXPECT_EQ(m.Bdd_is_var(m.Bdd_one()), 0);
  EXPECT_EQ(m.Bdd_is_negvar(m.Bdd_zero()), 0);
  EXPECT_EQ(m.Bdd_is_var(m.Bdd_and(x, y)), 0);
  EXPECT_EQ(m.Bdd_is_var(bdd()), 0);

  // Both constants count as cubes, as do conjunctions of literals; a disjunction does not.
  EXPECT_EQ(m.Bdd_is_cube(m.Bdd_one()), 1);
  EXPECT_EQ(m.Bdd_is_cube(m.Bdd_zero()), 1);
  EXPECT_EQ(m.Bdd_is_cube(m.Bdd_and(nx, y)), 1);
  EXPECT_EQ(m.Bdd_is_cube(m.Bdd_and(m.Bdd_and(nx, y), m.Bdd_not(z))), 1);
  EXPECT_EQ(m.Bdd_is_cube(m.Bdd_or(x, y)), 0);

  // x and y shares no satisfying assignment with not x, so they exclude; x and y do share one.
  EXPECT_EQ(m.Bdds_exclude(m.Bdd_and(x, y), nx), 1);
  EXPECT_EQ(m.Bdds_exclude(x, y), 0);
  EXPECT_EQ(m.Bdd_equiv(m.Bdd_or(x, y), m.Bdd_not(m.Bdd_and(nx, m.Bdd_not(y)))), 1);
  EXPECT_EQ(m.Bdd_equiv(x, y), 0);
  EXPECT_EQ(m.Bdd_imply(m.Bdd_and(x, y), x), 1);
  EXPECT_EQ(m.Bdd_imply(x, m.Bdd_and(x, y)), 0);
}

TEST(ConnectivesTests, DecideOnTheGraphsWithoutBuildingNodes) {
  // Random functions of six variables, with many implications among them
  // (conjunctions of a function and another): each test answers what its
  // truth tables say, and no test creates a node.
  bddpp_manager m;
  std::vector<bdd> functions;
  for (int i = 0; i < 6; ++i)
    functions.push_back(m.New_var_last("v" + std::to_string(i)));
  functions.push_back(m.Bdd_one());
  functions.push_back(m.Bdd_zero());
  std::mt19937 random(4242);
  // Each new function is a conjunction or disjunction of two earlier ones, the first possibly
  // negated, so later functions often imply or are implied by earlier ones.
  while (functions.size() < 60) {
    const bdd& f = functions[random() % functions.size()];
    const bdd& g = functions[random() % functions.size()];
    const bdd nf = random() % 2 ? m.Bdd_not(f) : f;
    functions.push_back(random() % 2 ? m.Bdd_and(nf, g) : m.Bdd_or(nf, g));
  }
  std::vector<std::vector<int>> tables;
  for (const bdd& f : functions)
    tables.push_back(truth_table(m, f));
  // Counted after every function is built: the tests below must answer from the existing graphs
  // alone.
  const long nodes = m.Bdd_total_size();
  for (size_t i = 0; i < functions.size(); ++i) {
    for (size_t j = 0; j < functions.size(); ++j) {
      const std::vector<int>& f = tables[i];
      const std::vector<int>& g = tables[j];
      bool imply = true;
      bool exclude = true;
      for (size_t k = 0; k < f.size(); ++k) {
        imply = imply && (!f[k] || g[k]);
        exclude = exclude && !(f[k] && g[k]);
      }
      // Not f implies g exactly when f or g holds on every assignment.
      bool negation_implies = true;
      for (size_t k = 0; k < f.size(); ++k)
        negation_implies = negation_implies && (f[k] || g[k]);
      EXPECT_EQ(m.Bdd_imply(functions[i], functions[j]), imply ? 1 : 0) << i << " " << j;
      EXPECT_EQ(m.Bdd_imply(m.Bdd_not(functions[i]), functions[j]), negation_implies ? 1 : 0);
      EXPECT_EQ(m.Bdds_exclude(functions[i], functions[j]), exclude ? 1 : 0) << i << " " << j;
      EXPECT_EQ(m.Bdd_equiv(functions[i], functions[j]), f == g ? 1 : 0) << i << " " << j;
    }
  }
  EXPECT_EQ(m.Bdd_total_size(), nodes);
}

TEST_F(Connectives, Dependencies) {
  const bdd f = m.Bdd_and(x, m.Bdd_not(z));
  // A constant tested against the constant one gives 1. A negated variable counts as its variable,
  // so f depends on not z.
  EXPECT_EQ(m.Bdd_depends_on(m.Bdd_one(), m.Bdd_one()), 1);
  EXPECT_EQ(m.Bdd_depends_on(m.Bdd_one(), x), 0);
  EXPECT_EQ(m.Bdd_depends_on(f, z), 1);
  EXPECT_EQ(m.Bdd_depends_on(f, m.Bdd_not(z)), 1);
  EXPECT_EQ(m.Bdd_depends_on(f, y), 0);
  EXPECT_EQ(m.set_of_id_depend_on(f), (std::set<long>{0, 2}));
  EXPECT_TRUE(m.set_of_id_depend_on(m.Bdd_zero()).empty());
  // Inserting w before order index 0 shifts the indices of x and z to 1 and 3, while their ids
  // stay 0 and 2.
  m.New_var_before(0L, "w");
  EXPECT_EQ(m.set_of_index_depend_on(f), (std::set<long>{1, 3}));
  EXPECT_EQ(m.set_of_id_depend_on(f), (std::set<long>{0, 2}));
}

TEST_F(Connectives, Sizes) {
  // Sizes count the terminal node: zero is 1 node, x is 2. With complemented else links, x xor y
  // xor z needs one node per variable plus the terminal, so 4. Bdd_size leaves incremental_id 0
  // and mark 1 on the root.
  EXPECT_EQ(m.Bdd_size(m.Bdd_zero()), 1);
  EXPECT_EQ(m.Bdd_size(x), 2);
  EXPECT_EQ(m.Bdd_size(m.Bdd_and(x, y)), 3);
  const bdd f = m.Bdd_xor(m.Bdd_xor(x, y), z);
  EXPECT_EQ(m.Bdd_size(f), 4);
  EXPECT_EQ(f.node()->incremental_id, 0);
  EXPECT_EQ(f.node()->mark, 1);
  EXPECT_EQ(m.Bdd_node_size(z.node()), 2);
}

TEST_F(Connectives, Placeholders) {
  // Captures the error stream so the two warnings can be compared in order; Bdd_swap_vars returns
  // zero here.
  mox_test::stream_capture err;
  EXPECT_EQ(m.Bdd_dup(x), x);
  EXPECT_EQ(m.Bdd_swap_vars(x, x, y), m.Bdd_zero());
  EXPECT_EQ(err.take(),
            "Warning: bddpp_manager::Bdd_dup() is became useless ...\n"
            "bddpp_manager::Bdd_swap_vars(bdd f) A FAIRE\n");
}

// Every operation given a handle of another manager prints its own message and returns zero or 0.
// The size of m must stay unchanged.
TEST_F(Connectives, OperandsOfAnotherManagerAreRefused) {
  bddpp_manager other;
  const bdd a = other.New_var_last("a");
  const long size = m.Bdd_total_size();
  mox_test::stream_capture err;
  EXPECT_EQ(m.Bdd_and(a, x), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_or(x, a), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_not(a), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_xnor(a, a), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_ite(x, y, a), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_then(a), m.Bdd_zero());
  EXPECT_EQ(m.Bdd_equiv(a, a), 0);
  EXPECT_EQ(m.Bdds_exclude(a, a), 0);
  EXPECT_EQ(m.Bdd_is_var(a), 0);
  EXPECT_EQ(m.Bdd_depends_on(a, a), 0);
  EXPECT_TRUE(m.set_of_index_depend_on(a).empty());
  EXPECT_EQ(err.take(),
            "Error in bddpp_manager::Bdd_and(): bdd of another manager!\n"
            "Error in bddpp_manager::Bdd_or(): bdd of another manager!\n"
            "Error in bddpp_manager::Bdd_not(): bdd of another manager!\n"
            "Error in bddpp_manager::Bdd_xnor(): bdd of another manager!\n"
            "Error in bddpp_manager::Bdd_ite(): bdd of another manager!\n"
            "Error in bddpp_manager::Bdd_then(): bdd of another manager!\n"
            "Error in bddpp_manager::Bdd_equiv(): bdd of another manager!\n"
            "Error in bddpp_manager::Bdds_exclude(): bdd of another manager!\n"
            "Error in bddpp_manager::Bdd_node_depends_on():  bad Bdd manager or bdd(s) not "
            "initialized!\n"
            "Warning: call  bddpp_manager::set_of_index_depend_on() with a bad manager\n");
  EXPECT_EQ(m.Bdd_total_size(), size);
  EXPECT_EQ(a.node()->ref_count, 2);
}

// The apply of the connectives, written as plainly as possible and without
// any memo: the engine must create the very same nodes with the same ids.
class reference_apply {
 public:
  // Builds into the given manager through Find_or_create_bdd_node only, so node ids follow the
  // order of creation alone.
  explicit reference_apply(bddpp_manager& m) : m_(m) {}

  // The absorbing value is the link that makes the terminal node the absorbing constant: -1 (zero)
  // for and, 1 (one) for or.
  bdd and_(const bdd& f, const bdd& g) { return run(-1, f, g); }
  bdd or_(const bdd& f, const bdd& g) { return run(1, f, g); }
  bdd not_(const bdd& f) { return bdd(&m_, -f.link_type(), f.node()); }
  // The two conjunctions run before the disjunction, in this order. The engine must create its
  // nodes in the same sequence to get the same ids.
  bdd xor_(const bdd& f, const bdd& g) {
    const bdd nf = not_(f);
    const bdd ng = not_(g);
    const bdd left = and_(f, ng);
    const bdd right = and_(nf, g);
    return or_(left, right);
  }

 private:
  // Link starts at 1; apply leaves the result's link in it, and the handle pairs it with the
  // returned node.
  bdd run(int absorbing, const bdd& f, const bdd& g) {
    int link = 1;
    bdd_node* n = apply(absorbing, f.link_type(), f.node(), g.link_type(), g.node(), link);
    return bdd(&m_, link, n);
  }

  // A terminal operand whose link equals absorbing forces the absorbing constant; otherwise the
  // other operand is returned unchanged. For example, and_ of zero (link -1) and y gives the
  // terminal with link -1. Equal nodes give that operand when their links match, else the
  // absorbing constant, as in f and not f.
  bdd_node* apply(int absorbing, int a, bdd_node* x, int b, bdd_node* y, int& link) {
    bdd_node* one = m_.Bdd_node_one();
    bdd_node* r = nullptr;
    if (x == one) {
      r = a == absorbing ? one : y;
      link = a == absorbing ? absorbing : b;
    } else if (y == one) {
      r = b == absorbing ? one : x;
      link = b == absorbing ? absorbing : a;
    } else if (x == y) {
      r = a == b ? y : one;
      link = a == b ? b : absorbing;
    } else {
      // Only the operand with the smaller index is split; the other is passed whole to both
      // branches. Multiplying by else_link_type carries a complemented edge into the else branch.
      const long ix = x->var_index();
      const long iy = y->var_index();
      int tl = 1;
      int el = 1;
      bdd_node* t = nullptr;
      bdd_node* e = nullptr;
      if (ix < iy) {
        t = apply(absorbing, a, x->then_node, b, y, tl);
        e = apply(absorbing, a * x->else_link_type, x->else_node, b, y, el);
      } else if (iy < ix) {
        // Operands swap places here, which is harmless because and and or are commutative.
        t = apply(absorbing, b, y->then_node, a, x, tl);
        e = apply(absorbing, b * y->else_link_type, y->else_node, a, x, el);
      } else {
        t = apply(absorbing, a, x->then_node, b, y->then_node, tl);
        e = apply(absorbing, a * x->else_link_type, x->else_node, b * y->else_link_type,
                  y->else_node, el);
      }
      // Equal children with equal links make the test on this variable useless, so the child is
      // returned instead of a node.
      if (t == e && tl == el) {
        r = t;
        link = tl;
      } else {
        // The new node takes the smaller index with both child links; link is reset to 1 before
        // the call receives it.
        link = 1;
        r = m_.Find_or_create_bdd_node(std::min(ix, iy), tl, el, t, e, link);
      }
    }
    // Every return, terminal and reused results included, adds one reference. The counts here are
    // therefore the most the engine may reach.
    ++r->ref_count;
    return r;
  }

  bddpp_manager& m_;
};

using node_shape = std::tuple<int32_t, int32_t, int32_t, int32_t, int>;

// Keys each node by global_id and records its variable, child ids and else link, so graphs of two
// managers compare without pointers.
std::map<int32_t, node_shape> shapes_of(const bddpp_manager& m) {
  std::map<int32_t, node_shape> shapes;
  m.node_map->for_each([&](const bdd_node* n) {
    shapes[n->global_id] = node_shape{n->global_id, n->var_id, n->then_node->global_id,
                                      n->else_node->global_id, n->else_link_type};
  });
  return shapes;
}

// The same seeded sequence of operations runs on both managers; after each step the result's node
// id and link must match.
TEST(ConnectivesMemo, CreatesTheNodesOfThePlainApplyInTheSameOrder) {
  bddpp_manager engine;
  bddpp_manager plain;
  reference_apply reference(plain);
  std::vector<bdd> built_engine;
  std::vector<bdd> built_plain;
  for (int i = 0; i < 6; ++i) {
    built_engine.push_back(engine.New_var_last("v" + std::to_string(i)));
    built_plain.push_back(plain.New_var_last("v" + std::to_string(i)));
  }
  std::mt19937 random(12345);
  for (int step = 0; step < 300; ++step) {
    const size_t i = random() % built_engine.size();
    const size_t j = random() % built_engine.size();
    const unsigned op = random() % 4;
    // Only the first operand is ever negated; op values 2 and 3 both choose xor.
    const bool negate = random() % 2;
    bdd f_engine = negate ? engine.Bdd_not(built_engine[i]) : built_engine[i];
    bdd f_plain = negate ? reference.not_(built_plain[i]) : built_plain[i];
    if (op == 0) {
      built_engine.push_back(engine.Bdd_and(f_engine, built_engine[j]));
      built_plain.push_back(reference.and_(f_plain, built_plain[j]));
    } else if (op == 1) {
      built_engine.push_back(engine.Bdd_or(f_engine, built_engine[j]));
      built_plain.push_back(reference.or_(f_plain, built_plain[j]));
    } else {
      built_engine.push_back(engine.Bdd_xor(f_engine, built_engine[j]));
      built_plain.push_back(reference.xor_(f_plain, built_plain[j]));
    }
    ASSERT_EQ(built_engine.back().node()->global_id, built_plain.back().node()->global_id);
    ASSERT_EQ(built_engine.back().link_type(), built_plain.back().link_type());
  }
  EXPECT_EQ(shapes_of(engine), shapes_of(plain));
  EXPECT_EQ(engine.Bdd_total_size(), plain.Bdd_total_size());
  // The memo may only lower the over-counts, never below what is held.
  std::map<int32_t, int64_t> plain_counts;
  // The reference counts of the plain build are the upper bound for each node; each engine node
  // must still hold at least one reference.
  plain.node_map->for_each([&](const bdd_node* n) { plain_counts[n->global_id] = n->ref_count; });
  engine.node_map->for_each([&](const bdd_node* n) {
    EXPECT_LE(n->ref_count, plain_counts[n->global_id]);
    EXPECT_GE(n->ref_count, 1);
  });
}

TEST(ConnectivesDeathTest, ANullOperandEndsTheProcess) {
  bddpp_manager m;
  const bdd x = m.New_var_last("x");
  // A null operand prints its message and exits with code 1. Bdd_ite with an index of 5 reports
  // it, then reaches Bdd_and with a null operand.
  EXPECT_EXIT(m.Bdd_and(x, bdd()), testing::ExitedWithCode(1),
              "ERROR: call bddpp_manager::Bdd_and\\(\\) with null reference\nBdd_and\\(.*,.*\\)\n");
  EXPECT_EXIT(m.Bdd_or(bdd(), x), testing::ExitedWithCode(1),
              "ERROR: call bddpp_manager::Bdd_or\\(\\) with null reference\n$");
  EXPECT_EXIT(m.Bdd_ite(1, 5, x, x), testing::ExitedWithCode(1),
              "ERROR: abnormal index in bddpp_manager::Bdd_ite\\(\\)\n"
              "ERROR: call bddpp_manager::Bdd_and\\(\\) with null reference\n");
}

TEST(ConnectivesDeathTest, AMisplacedResultEndsTheProcess) {
  bddpp_manager m;
  const bdd a = m.New_var_last("a");
  m.New_var_last("b");
  const bdd c = m.New_var_last("c");
  // A broken node of b whose two children are a's node.
  const bdd broken(&m, 1, new bdd_node(&m, m.next_global_id++, 1, 1, 1, a.node(), a.node()));
  // Anding c with a node of b whose children are both a's node yields a result at index 0, above
  // operands at 1 and 2. The engine's order check prints the first operand and exits.
  EXPECT_EXIT(m.Bdd_and(broken, c), testing::ExitedWithCode(1),
              "INTERNAL ERROR in Bdd_and\\(\\): result has an index \\(0\\) less than the "
              "operands \\(1\\) and \\(2\\)!\n\n\nx= \n"
              "     if b \\(node: 0,index: 1\\)\n");
}

}  // namespace
